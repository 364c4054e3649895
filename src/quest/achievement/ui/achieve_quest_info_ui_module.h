#pragma once
// The quest book's achievement page: its points bar and one row per achievement type in a fixed
// order (the chain's current row of each type that has rows), ordered by row name; rebuilt on
// every achievement change while the page is open. The sub-tab asked for is kept, but every
// type is listed whichever was chosen. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "config/tables/achievement_config.h"
#include "quest/achievement/ui/achieve_quest_info_top_container.h"
#include "quest/achievement/ui/achieve_quest_info_widget.h"
#include "ui/widgets/i_quest_info_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

class AchieveQuestInfoUIModule : public IQuestInfoUIModule {
 public:
  using AchieveGrid = UIGridTemplate<std::uint32_t, AchieveQuestInfoWidget>;
  static constexpr std::array<eAchievementType, 18> kPageTypes{
      eAchievementType::eAT_CatchPet,    eAchievementType::eAT_PetDex,        eAchievementType::eAT_PetLv,
      eAchievementType::eAT_PetDegree,   eAchievementType::eAT_PetStar,       eAchievementType::eAT_PetTrain,
      eAchievementType::eAT_PetIntimacy, eAchievementType::eAT_FightPower,    eAchievementType::eAT_DefeatedNpc,
      eAchievementType::eAT_PetExpedition, eAchievementType::eAT_AttrConquest, eAchievementType::eAT_Hunting,
      eAchievementType::eAT_Forest,      eAchievementType::eAT_RuneTowerLoayer, eAchievementType::eAT_Arena,
      eAchievementType::eAT_PvpLeague,   eAchievementType::eAT_CrossLeague,   eAchievementType::eAT_HonorLeague};

  explicit AchieveQuestInfoUIModule(engine::GameObject* _parentGO);
  ~AchieveQuestInfoUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override { Refresh(achieveType); }
  void Refresh(eAchievementType _type);
  bool IsHaveRedPoint() override;

  eAchievementType GetAchieveType() const { return achieveType; }
  AchieveGrid* GetGrid() const { return achieveWidgetDict.get(); }
  AchieveQuestInfoTopContainer* GetTopContainer() const { return topContainer.get(); }

 private:
  void OnAchieveUpdateAction() { Refresh(achieveType); }
  void unsubscribe();

  std::unique_ptr<AchieveQuestInfoTopContainer> topContainer;
  std::unique_ptr<AchieveGrid> achieveWidgetDict;
  eAchievementType achieveType = eAchievementType::eAT_CatchPet;
  bool subscribed = false;
};
