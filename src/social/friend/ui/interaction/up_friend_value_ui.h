#pragma once
// A pop-up card of a friend with the friend value between the two players. Nothing in this
// client reports a rise of that value, so only a caller that learns one opens it. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "social/friend/ui/interaction/friend_interact_panels.h"
#include "ui/base_ui.h"

class UpFriendValueUI : public TBaseUI<UpFriendValueUI> {
 public:
  void OnInitUICtrl() override;
  void Refresh(std::uint32_t _headId, std::uint32_t _friendValue, const std::string& _name, std::uint32_t _lv);

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  FriendValueBadge badge;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
};
