#pragma once
// The quest book's tab bar: the three tab buttons in their template places, one selected at a
// time; choosing a tab selects its button and asks the book to show the tab's page. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "quest/ui/quest_info_tab_widget.h"

namespace engine {
class GameObject;
class UIScrollView;
}  // namespace engine

class QuestInfoTabContainer {
 public:
  using ShowPage = std::function<void(eQuestInfoUITabType, std::int32_t)>;

  QuestInfoTabContainer(engine::GameObject* _root, ShowPage _showPage);

  void ShowTabInfo(eQuestInfoUITabType _tabType, std::int32_t _achievementType);
  QuestInfoTabWidget* GetQuestTabWidget(eQuestInfoUITabType _tabType) const;
  void SprintTop();

 private:
  engine::ObjectRef<engine::GameObject> root;
  engine::ObjectRef<engine::UIScrollView> uiScrollView;
  std::map<eQuestInfoUITabType, std::unique_ptr<QuestInfoTabWidget>> questInfoTabDict;
  ShowPage showPage;
};
