/*
 * Ties one model preview to a UI texture. Refresh drops the old preview and asks ModelPreviewMgr
 * for a new one, Clear hands it back, and the turn control rotates it through the hooks given in
 * the constructor. Drags and frames reach the control only between OnPreOpen and OnPreClose.
 */
#include "world/preview/model_preview_widget.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "world/preview/model_preview_mgr.h"

// The turn hook uses modelPreview unchecked, so ModelTurnControl has to ask the model hook first.
ModelPreviewWidget::ModelPreviewWidget(engine::UITexture* _uiTexture)
    : uiTexture(_uiTexture),
      turner({[this](engine::Vector2 at) {
                const engine::UICamera* camera = engine::UICamera::main();
                const engine::UITexture* texture = uiTexture.Get();
                return camera != nullptr && texture != nullptr && camera->Raycast(at) == texture->gameObject();
              },
              [this] { return modelPreview != nullptr; }, [this](float degrees) { modelPreview->Rotate(degrees); }}) {}

ModelPreviewWidget::~ModelPreviewWidget() {
  turner.Unsubscribe();
  Clear();
}

void ModelPreviewWidget::OnPreOpen() { turner.Subscribe(); }

void ModelPreviewWidget::OnPreClose() {
  turner.Unsubscribe();
  Clear();
}

void ModelPreviewWidget::Refresh(CreateModelPreviewInfo& _info, float _scale) {
  Clear();
  _info.uiTexture = uiTexture;
  modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(&_info, _scale);
}

void ModelPreviewWidget::Clear() {
  turner.Clear();
  if (engine::UITexture* texture = uiTexture.Get()) texture->renderTexture.reset();
  // Also reached with a null preview, for example on the first Refresh.
  if (ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
  modelPreview = nullptr;
}

engine::Vector2 ModelPreviewWidget::GetTextureSize() const {
  const engine::UITexture* texture = uiTexture.Get();
  if (texture == nullptr) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}
