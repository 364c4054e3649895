/*
 * Keeps a grid of quest rows in step with the quest manager: opening subscribes to its changes and
 * draws, and a change runs Refresh again. Refresh reuses rows by quest id, then lays out and
 * scrolls the grid. Without the grid or the row template no grid is made, and Refresh does
 * nothing.
 */
#include "quest/ui/main_quest_info_ui_module.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "quest/manager/quest_mgr.h"
#include "ui/widgets/widget_tools.h"

MainQuestInfoUIModule::MainQuestInfoUIModule(engine::GameObject* _parentGO) : IQuestInfoUIModule(_parentGO) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* row = widget_tools::Child(_parentGO, "ScrollView/QuestWidget");
  if (grid != nullptr && row != nullptr) questWigetDict = std::make_unique<QuestGrid>(grid, row, engine::UISorting::Alphabetic);
}

MainQuestInfoUIModule::~MainQuestInfoUIModule() { unsubscribe(); }

void MainQuestInfoUIModule::OnPreOpen() {
  // Opening twice without a close must not subscribe twice; the refresh below still runs.
  if (!subscribed) {
    QuestMgr::Instance().OnQuestChangeAction.Add(this, &MainQuestInfoUIModule::OnQuestChange);
    subscribed = true;
  }
  Refresh();
}

void MainQuestInfoUIModule::OnPreClose() { unsubscribe(); }

void MainQuestInfoUIModule::unsubscribe() {
  if (subscribed && QuestMgr::HasInstance()) QuestMgr::Instance().OnQuestChangeAction.Remove(this, &MainQuestInfoUIModule::OnQuestChange);
  subscribed = false;
}

void MainQuestInfoUIModule::Refresh() {
  if (!questWigetDict) return;
  const std::vector<QuestInfoPtr> quests = QuestMgr::Instance().GetAllQuestInfo();
  std::vector<std::uint32_t> ids;
  ids.reserve(quests.size());
  for (const QuestInfoPtr& quest : quests) ids.push_back(quest->questId);
  // With rows 1, 2, 3 and quests 2, 3, 4, row 1 goes here; the loop then refreshes 2 and 3 and
  // adds 4.
  questWigetDict->DeleteNoInList(ids);
  std::int32_t index = 0;
  for (const QuestInfoPtr& quest : quests) {
    MainQuestInfoWidget* row = questWigetDict->GetValue(quest->questId);
    if (row == nullptr) row = questWigetDict->Add(quest->questId, std::make_unique<MainQuestInfoWidget>());
    // The row ignores the index. Its place comes from the name set in this call, so the layout has
    // to follow the loop.
    if (row != nullptr) row->Refresh(quest, index);
    ++index;
  }
  // Laid out at once, by name.
  if (engine::UIGrid* grid = questWigetDict->GetUIGrid()) grid->Reposition();
  questWigetDict->ScrollToPos({35, -55, 0}, {0, 7});
}
