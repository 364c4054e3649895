/*
 * Runs the achievement page: it passes open, close and refresh on to the points bar and rebuilds
 * the row grid from the config. Opening subscribes to the manager and then refreshes, and later
 * achievement changes come back through the same Refresh. Closing or destroying the page ends the
 * subscription.
 */
#include "quest/achievement/ui/achieve_quest_info_ui_module.h"

#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/widgets/widget_tools.h"

AchieveQuestInfoUIModule::AchieveQuestInfoUIModule(engine::GameObject* _parentGO) : IQuestInfoUIModule(_parentGO) {
  topContainer = std::make_unique<AchieveQuestInfoTopContainer>(widget_tools::Child(_parentGO, "TopContainer"));
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* row = widget_tools::Child(_parentGO, "ScrollView/QuestWidget");
  // Without the grid or its row template there is no dictionary, and Refresh then updates only the
  // points bar.
  if (grid != nullptr && row != nullptr) achieveWidgetDict = std::make_unique<AchieveGrid>(grid, row, engine::UISorting::Alphabetic);
}

AchieveQuestInfoUIModule::~AchieveQuestInfoUIModule() { unsubscribe(); }

void AchieveQuestInfoUIModule::OnPreOpen() {
  if (topContainer) topContainer->OnPreOpen();
  if (!subscribed) {
    AchievementMgr::Instance().OnAchieveUpdateAction.Add(this, &AchieveQuestInfoUIModule::OnAchieveUpdateAction);
    subscribed = true;
  }
  // The bar's own OnPreOpen only subscribes; this call is what fills it.
  Refresh(eAchievementType::eAT_Unknown);
}

void AchieveQuestInfoUIModule::OnPreClose() {
  if (topContainer) topContainer->OnPreClose();
  unsubscribe();
  achieveType = eAchievementType::eAT_CatchPet;
}

void AchieveQuestInfoUIModule::unsubscribe() {
  if (subscribed && AchievementMgr::HasInstance()) {
    AchievementMgr::Instance().OnAchieveUpdateAction.Remove(this, &AchieveQuestInfoUIModule::OnAchieveUpdateAction);
  }
  subscribed = false;
}

void AchieveQuestInfoUIModule::Refresh(eAchievementType _type) {
  achieveType = _type;
  if (topContainer) topContainer->Refresh();
  if (!achieveWidgetDict) return;
  // Rows are made anew, so no row pointer may be kept across a Refresh.
  achieveWidgetDict->RemoveAll();
  for (eAchievementType type : kPageTypes) {
    const AchievementConfig* cfg = AchievementConfigTool::GetConfigByProcess(type);
    if (cfg == nullptr) continue;
    if (AchieveQuestInfoWidget* row = achieveWidgetDict->Add(cfg->ID, std::make_unique<AchieveQuestInfoWidget>())) row->Refresh(cfg);
  }
  // Laid out at once, by name.
  if (engine::UIGrid* grid = achieveWidgetDict->GetUIGrid()) grid->Reposition();
  achieveWidgetDict->SpringBeginDefault(50.0f);
}

bool AchieveQuestInfoUIModule::IsHaveRedPoint() {
  // Asks over the configs and not the grid, so the answer does not depend on the rows having been
  // built.
  return AchieveQuestInfoWidgetTool::IsHaveRedPoint(AchieveQuestInfoWidgetTool::AllConfigs());
}
