/*
 * Fills a card with a friend's head, name, level and friend value. OnInitUICtrl finds the controls
 * once and Refresh writes them, without calling SetVisible itself.
 */
#include "social/friend/ui/interaction/up_friend_value_ui.h"

#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"

void UpFriendValueUI::OnInitUICtrl() {
  HOTFIX_VOID(UpFriendValueUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  headSprite = GetChildControl<engine::UISprite>("FriendWidget/HeadBgSprite/HeadSprite");
  badge.Bind(parentGO.Get(), "FriendWidget/");
  nameLabel = GetChildControl<engine::UILabel>("FriendWidget/NameLabel");
  lvLabel = GetChildControl<engine::UILabel>("FriendWidget/LvTitleLabel/LvLabel");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void UpFriendValueUI::Refresh(std::uint32_t _headId, std::uint32_t _friendValue, const std::string& _name, std::uint32_t _lv) {
  // Has to come before the writes below, because the controls are bound in OnInitUICtrl and there
  // is nothing to write to until the card's resource is loaded.
  CheckLoadResource();
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _headId);
  badge.Show(_friendValue);
  widget_tools::SetText(nameLabel, PlayerText::ForLabel(_name, PlayerText::kRoleNameBytes));
  widget_tools::SetText(lvLabel, std::to_string(_lv));
}
