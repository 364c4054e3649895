#pragma once
// One row of the friend list: the friend's look, the stamina buttons (give, collect, the given
// mark) and the whisper, duel, interaction and information buttons. The row object is named
// after the friend id padded to twenty digits, so the grid's name order is the id order. Owned
// by the friend list's grid; main thread only.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_row_look.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class FriendMainWidget : public IGridItemValue {
 public:
  static std::string RowName(std::uint64_t _friendId);

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgFriendInfo* _msgFriendInfo);
  const pb::MsgFriendInfo* GetFriendInfo() const { return msgFriendInfo; }

 private:
  void refreshFriendValue(std::int32_t _value);
  void onGive();
  void onGet();
  void onChat();
  void onPK();
  void onInteract();

  // The friend manager's own record: a refresh follows every change of its list.
  const pb::MsgFriendInfo* msgFriendInfo = nullptr;
  FriendRowLook look;
  engine::ObjectRef<engine::UILabel> friendValue1Label;
  engine::ObjectRef<engine::UILabel> friendValue2Label;
  engine::ObjectRef<engine::UILabel> friendValue3Label;
  engine::ObjectRef<engine::UISprite> giveStateSprite;
  engine::ObjectRef<engine::UIButton> giveButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::UILabel> openFuncInteractLabel;
};
