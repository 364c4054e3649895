#pragma once
// One friend request waiting for the local player's answer: the asker's look, accept, refuse and
// the information button. The row object keeps its template name. Owned by the requests tab's
// grid; main thread only.
#include <optional>

#include "proto/friend.pb.h"
#include "social/friend/ui/friend_row_look.h"
#include "ui/widgets/list_item_value.h"

class FriendApplyWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgFriendBaseInfo* _userBaseInfo);
  const std::optional<pb::MsgFriendBaseInfo>& GetUserBaseInfo() const { return userBaseInfo; }

 private:
  void onAnswer(bool _accept);

  std::optional<pb::MsgFriendBaseInfo> userBaseInfo;
  FriendRowLook look;
};
