#pragma once
// The search tab's pop-up of the player found by name: one row like the suggested ones, hidden
// by its blur button or once its row sent a request. Main thread only.
#include <memory>

#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_find_widget.h"

class FriendFindSearchOneContainer {
 public:
  explicit FriendFindSearchOneContainer(engine::GameObject* _parentGO);

  void SetVisible(bool _value);
  bool IsVisible() const;
  void Refresh(const pb::MsgFriendBaseInfo& _playerInfo);
  FriendFindWidget* GetUserWidget() const { return userWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<FriendFindWidget> userWidget;
};
