/*
 * Shows a given text on its own screen until the blur button hides it.
 */
#include "social/friend/ui/friend_switch_tip_ui.h"

#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

void FriendSwitchTipUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendSwitchTipUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  tipLabel = GetChildControl<engine::UILabel>("Label");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BackContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FriendSwitchTipUI::ShowUI(const std::optional<std::string>& _tip) {
  // Has to precede the text: tipLabel stays unbound until OnInitUICtrl has run.
  CheckLoadResource();
  if (!_tip || _tip->empty()) return;
  widget_tools::SetText(tipLabel, *_tip);
  SetVisible(true, false);
}
