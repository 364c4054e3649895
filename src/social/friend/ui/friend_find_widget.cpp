/*
 * Draws one player row from a copied record and sends the friend request its button asks for. Init
 * binds the controls, Refresh stores and shows the record, and both click handlers read that
 * stored record, so after Clear they do nothing until the next Refresh.
 */
#include "social/friend/ui/friend_find_widget.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

void FriendFindWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  look.Bind(_parentGO);
  applyStateSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ButtonContainer/ApplyStateSprite");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "InfoButton", [this] {
    if (friendBaseInfo) FriendUITool::ShowPlayerInfo(friendBaseInfo->baseInfo.friendid());
  });
  applyButton = tools.SetButtonEvent(_parentGO, "ButtonContainer/ApplyButton", [this] { onApply(); });
}

void FriendFindWidget::Clear() {
  friendBaseInfo.reset();
  look.Clear();
}

void FriendFindWidget::Refresh(const FriendFindUserInfo& _friendBaseInfo) {
  friendBaseInfo = _friendBaseInfo;
  // isValid picks exactly one of the two controls: true shows the request button, false the mark.
  widget_tools::SetActive(applyButton, _friendBaseInfo.isValid);
  widget_tools::SetActive(applyStateSprite, !_friendBaseInfo.isValid);
  const pb::MsgFriendBaseInfo& info = _friendBaseInfo.baseInfo;
  look.Show(info.headimage(), info.name(), info.viptype(), info.lv(), info.isonline(), info.offlinetime());
  SetName(std::to_string(info.friendid()));
}

void FriendFindWidget::onApply() {
  if (!friendBaseInfo) return;
  if (FriendUITool::FriendCount() >= FriendUITool::kMaxFriends) {
    FriendUITool::Hint("FriendUI_FriendFull");
    return;
  }
  // Both refusals return before the message is built, so a refused click sends nothing and does
  // not raise OnClickAction.
  if (FriendMgr::Instance().IsHaveFriend(pb::eFT_Friend, friendBaseInfo->baseInfo.friendid())) {
    FriendUITool::Hint("FriendUI_HaveFriend");
    return;
  }
  pb::MsgFriendRequestReq req;
  pb::MsgFriendRequestBaseInfo* ask = req.add_requestinfo();
  ask->set_type(0);
  // The request identifies the player by name; the id serves only the local check above.
  ask->set_requestname(friendBaseInfo->baseInfo.name());
  NetMgr::Instance().SendMsg(MSG_FRIEND_REQUEST_REQ, req);
  // The pop-up hides itself from here, which may end this row's look but not the row.
  if (OnClickAction) OnClickAction();
}
