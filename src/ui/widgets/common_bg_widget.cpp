/*
 * Binds one shared hide action to both background buttons through the tool manager, so either
 * click ends in the screen's SetVisible.
 */
#include "ui/widgets/common_bg_widget.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

CommonBgWidget::CommonBgWidget(engine::GameObject* _parentGO, BaseUI* _baseUI)
    : parentGO(_parentGO),
      closeButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "CloseButton")),
      blurButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BlurButton")) {
  // The buttons keep the screen: it lives until the manager releases it, which also destroys them.
  auto hide = [ui = _baseUI] {
    // Without a screen the buttons are still bound, but a click does nothing.
    if (ui != nullptr) ui->SetVisible(false, false);
  };
  // Either button may be absent from the layout; the other is then still bound.
  if (engine::UIButton* b = closeButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(b, hide);
  if (engine::UIButton* b = blurButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(b, hide);
  HOTFIX_CTOR(CommonBgWidget, ctor, _parentGO, _baseUI);
}
