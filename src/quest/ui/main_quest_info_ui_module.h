#pragma once
// The quest book's main page: one row per quest the quest manager holds, ordered by row name,
// rebuilt on every quest change while the page is open. It has no red point of its own.
#include <cstdint>
#include <memory>

#include "quest/ui/main_quest_info_widget.h"
#include "ui/widgets/i_quest_info_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

class MainQuestInfoUIModule : public IQuestInfoUIModule {
 public:
  using QuestGrid = UIGridTemplate<std::uint32_t, MainQuestInfoWidget>;

  explicit MainQuestInfoUIModule(engine::GameObject* _parentGO);
  ~MainQuestInfoUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;

  QuestGrid* GetQuestGrid() const { return questWigetDict.get(); }

 private:
  void OnQuestChange(QuestInfoPtr) { Refresh(); }
  void unsubscribe();

  std::unique_ptr<QuestGrid> questWigetDict;
  bool subscribed = false;
};
