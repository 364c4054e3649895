#pragma once
// One tab button of the quest book: its names and sprites for the selected and unselected looks,
// its red point, and the click that asks the book for its page. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

enum class eQuestInfoUITabType : std::int32_t {
  eQIUITT_None = 0,
  eQIUITT_Main = 1,
  eQIUITT_Daily = 2,
  eQIUITT_Achievement = 3,
};

class QuestInfoTabWidget {
 public:
  // (tab, achievement sub-tab); the sub-tab is the catch-pet one unless the menu chose another.
  using TabAction = std::function<void(eQuestInfoUITabType, std::int32_t)>;
  static constexpr std::int32_t kAchieveCatchPet = 1;

  QuestInfoTabWidget(engine::GameObject* _root, eQuestInfoUITabType _tabType, TabAction _onTabAction);

  void SetSelected(bool _selected);
  void SetRedSprite(bool _red);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // The template decides the places.
  void SetLocalPosition(float, float) {}

  eQuestInfoUITabType GetTabType() const { return tabType; }
  bool IsSelected() const { return selected; }
  bool IsRed() const;
  engine::GameObject* GetRoot() const { return root.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> root;
  eQuestInfoUITabType tabType;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  engine::ObjectRef<engine::GameObject> redPointSprite;
  engine::ObjectRef<engine::GameObject> achieveTabContainer;
  TabAction onTabAction;
  bool selected = false;
};
