#pragma once
// One black-listed player: the look, the information button and the remove button. The row
// object keeps its template name. Owned by the black-list tab's grid; main thread only.
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_row_look.h"
#include "ui/widgets/list_item_value.h"

class FriendBlackListWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgFriendInfo* _msgFriendInfo);
  const pb::MsgFriendInfo* GetFriendInfo() const { return msgFriendInfo; }

 private:
  void onRemove();

  // The friend manager's own record.
  const pb::MsgFriendInfo* msgFriendInfo = nullptr;
  FriendRowLook look;
};
