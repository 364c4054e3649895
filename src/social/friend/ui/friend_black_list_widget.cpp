/*
 * Shows one black-listed player and wires the row's information and remove buttons. Unlike the
 * request row, it keeps a pointer to the record it was given instead of a copy, and both handlers
 * read through that pointer at the click. Clear sets it to null, which turns both into no-ops
 * until the next Refresh.
 */
#include "social/friend/ui/friend_black_list_widget.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void FriendBlackListWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  look.Bind(_parentGO);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "InfoButton", [this] {
    if (msgFriendInfo != nullptr) FriendUITool::ShowPlayerInfo(msgFriendInfo->friendid());
  });
  tools.SetButtonEvent(_parentGO, "ButtonContainer/RemoveButton", [this] { onRemove(); });
}

void FriendBlackListWidget::Clear() {
  msgFriendInfo = nullptr;
  look.Clear();
}

void FriendBlackListWidget::Refresh(const pb::MsgFriendInfo* _msgFriendInfo) {
  // Null is ignored, so the previous pointer and look stay in place; only Clear detaches the row
  // from its record.
  if (_msgFriendInfo == nullptr) return;
  // No ownership is taken. The record has to stay alive until the next Refresh replaces the
  // pointer or Clear drops it.
  msgFriendInfo = _msgFriendInfo;
  look.Show(_msgFriendInfo->headimage(), _msgFriendInfo->name(), _msgFriendInfo->viptype(), _msgFriendInfo->lv(),
            _msgFriendInfo->isonline(), _msgFriendInfo->offlinetime());
}

void FriendBlackListWidget::onRemove() {
  if (msgFriendInfo == nullptr) return;
  if (FriendUITool::IsBlackListFull()) {
    FriendUITool::Hint("FriendUI_BlackListFull");
    return;
  }
  if (FriendMgr::Instance().IsHaveFriend(pb::eFT_BlackList, msgFriendInfo->friendid())) {
    FriendUITool::Hint("FriendUI_HaveBlackList");
    return;
  }
  // Every row's player is on the black list, and the server has no request that takes one off it.
  ELOG_INFO("friends: player {} is not on the black list; nothing to remove", msgFriendInfo->friendid());
}
