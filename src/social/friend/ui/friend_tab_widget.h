#pragma once
// One tab button of the friends window: its selected and unselected looks and its red point; a
// click hands its tab to the tab row. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// The friends window's tabs, numbered as their buttons "TabButton1" to "TabButton4".
enum class eFriendTabType : std::int32_t { eFTT_Main = 1, eFTT_Find = 2, eFTT_Apply = 3, eFTT_BlackList = 4 };

class FriendTabWidget {
 public:
  FriendTabWidget(engine::GameObject* _parentGO, eFriendTabType _tabType, std::function<void(eFriendTabType)> _onTabAction);

  void SetSelected(bool _value);
  void SetRedSprite(bool _val);
  bool IsRedSpriteShown() const;
  eFriendTabType GetTabType() const { return tabType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eFriendTabType tabType;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> nameNoSelectedLabel;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UISprite> noSelectedSprite;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  std::function<void(eFriendTabType)> onTabAction;
};
