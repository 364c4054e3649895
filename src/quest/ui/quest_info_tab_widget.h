#pragma once
// One tab button of the quest book: its names and sprites for the selected and unselected looks,
// its red point, and the click that asks the book for its page; the achievement tab also holds
// its sub-tab menu, shown while the tab is selected. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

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

class AchieveQuestTabContainer;

class QuestInfoTabWidget {
 public:
  // (tab, achievement sub-tab); the sub-tab is the catch-pet one unless the menu chose another.
  using TabAction = std::function<void(eQuestInfoUITabType, std::int32_t)>;
  static constexpr std::int32_t kAchieveCatchPet = 1;

  QuestInfoTabWidget(engine::GameObject* _root, eQuestInfoUITabType _tabType, TabAction _onTabAction);
  ~QuestInfoTabWidget();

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
  // The achievement tab's sub-tab menu; null for the other tabs.
  AchieveQuestTabContainer* GetAchieveTabContainer() const { return achieveTabContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> root;
  eQuestInfoUITabType tabType;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  engine::ObjectRef<engine::GameObject> redPointSprite;
  std::unique_ptr<AchieveQuestTabContainer> achieveTabContainer;
  TabAction onTabAction;
  bool selected = false;
};
