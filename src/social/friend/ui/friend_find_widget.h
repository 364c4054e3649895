#pragma once
// One suggested or found player of the search tab: the player's look, the request button (or the
// answered mark once the server answered a request to him) and the information button. The row
// object is named after the player id. Owned by the search tab's grid or its pop-up; main thread
// only.
#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_row_look.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class FriendFindWidget : public IGridItemValue {
 public:
  // Raised after this row sent a friend request.
  std::function<void()> OnClickAction;

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const FriendFindUserInfo& _friendBaseInfo);
  const std::optional<FriendFindUserInfo>& GetFriendFindUserInfo() const { return friendBaseInfo; }

 private:
  void onApply();

  std::optional<FriendFindUserInfo> friendBaseInfo;
  FriendRowLook look;
  engine::ObjectRef<engine::UISprite> applyStateSprite;
  engine::ObjectRef<engine::UIButton> applyButton;
};
