/*
 * Links a stage widget to a screen and to the turn control. The stage is hidden on construction,
 * shown on open, and cleared and hidden on close, after input has been detached.
 */
#include "world/preview/ui3d_wrapper_widget.h"

#include "engine/ui/ui_camera.h"

UI3dWrapperWidget::UI3dWrapperWidget(UI3dBaseWidget* _baseWidget, engine::GameObject* _dragColliGO)
    : baseWidget(_baseWidget),
      dragColliGO(_dragColliGO),
      turner({[this](engine::Vector2 at) {
                const engine::UICamera* camera = engine::UICamera::main();
                const engine::GameObject* hit = camera != nullptr ? camera->Raycast(at) : nullptr;
                // Two nulls compare equal: without a collider object, a drag that hits nothing is
                // the one that turns.
                return hit == dragColliGO.Get();
              },
              [this] { return baseWidget != nullptr; }, [this](float degrees) { baseWidget->Rotate(degrees); }}) {
  if (baseWidget != nullptr) baseWidget->SetVisible(false);
}

UI3dWrapperWidget::~UI3dWrapperWidget() = default;

void UI3dWrapperWidget::OnPreOpen() {
  turner.Subscribe();
  if (baseWidget != nullptr) baseWidget->SetVisible(true);
}

void UI3dWrapperWidget::OnPreClose() {
  turner.Unsubscribe();
  Clear();
  if (baseWidget != nullptr) baseWidget->SetVisible(false);
}

void UI3dWrapperWidget::Clear() {
  turner.Clear();
  if (baseWidget != nullptr) baseWidget->Clear();
}
