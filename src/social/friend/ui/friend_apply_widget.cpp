/*
 * Shows one asker and sends the accept or refuse answer for that player alone. Refresh stores a
 * copy of the record, which the three button handlers read when clicked, and Clear empties it so
 * that they do nothing until the next Refresh. The row does not remove itself after answering; the
 * requests tab redraws its grid when the manager reports back.
 */
#include "social/friend/ui/friend_apply_widget.h"

#include "engine/core/game_object.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void FriendApplyWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  look.Bind(_parentGO);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "InfoButton", [this] {
    if (userBaseInfo) FriendUITool::ShowPlayerInfo(userBaseInfo->friendid());
  });
  tools.SetButtonEvent(_parentGO, "ButtonContainer/AgressButton", [this] { onAnswer(true); });
  tools.SetButtonEvent(_parentGO, "ButtonContainer/RejectButton", [this] { onAnswer(false); });
}

void FriendApplyWidget::Clear() {
  userBaseInfo.reset();
  look.Clear();
}

void FriendApplyWidget::Refresh(const pb::MsgFriendBaseInfo* _userBaseInfo) {
  // A null record leaves the row as it was, with its former player still shown and still
  // answerable.
  if (_userBaseInfo == nullptr) return;
  // Copied, so the buttons keep working on the same player even if the manager's entry is changed
  // or removed before the next Refresh.
  userBaseInfo = *_userBaseInfo;
  look.Show(_userBaseInfo->headimage(), _userBaseInfo->name(), _userBaseInfo->viptype(), _userBaseInfo->lv(), _userBaseInfo->isonline(),
            _userBaseInfo->offlinetime());
}

void FriendApplyWidget::onAnswer(bool _accept) {
  if (!userBaseInfo) return;
  // The count is read at the click, not when the row was drawn, so friends gained in the meantime
  // are included. Refusing skips this test.
  if (_accept && FriendUITool::FriendCount() >= FriendUITool::kMaxFriends) {
    FriendUITool::Hint("FriendUI_FriendFull");
    return;
  }
  pb::MsgFriendResponseReq req;
  pb::MsgFriendResponseInfo* answer = req.add_friendresponseinfo();
  answer->set_playerid(userBaseInfo->friendid());
  answer->set_isaccepted(_accept);
  NetMgr::Instance().SendMsg(MSG_FRIEND_RESPONSE_REQ, req);
}
