#pragma once
// The quest book: the main quests page, the daily page and the achievement page (its tab shown
// while the achievement function is open), the tab bar with its red points, the quest icon's red
// point on the main screen, and the return to the last page shown through the screen context.
// Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "quest/achievement/ui/achieve_quest_info_ui_module.h"
#include "quest/ui/daily_quest_info_ui_module.h"
#include "quest/ui/main_quest_info_ui_module.h"
#include "quest/ui/quest_info_tab_container.h"
#include "ui/base_ui.h"

class QuestInfoUI : public TBaseUI<QuestInfoUI>, public IShowByTabUI {
 public:
  QuestInfoUI() = default;
  ~QuestInfoUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  void ShowUIByTabType(std::int32_t _tab) override { ShowUIByTabType(static_cast<eQuestInfoUITabType>(_tab)); }
  void ShowUIByTabType(eQuestInfoUITabType _tab);
  void ShowUIInfoModule(eQuestInfoUITabType _tab);
  void ShowAchieveUIInfo(eAchievementType _type);
  bool IsHaveRedPoint();
  // The pet screen's close: the daily tab, achievement tab and quest icon red points anew.
  void RefreshPetInfoRedPoint();
  void RefreshPetInfoRedPoint(std::uint32_t) { RefreshPetInfoRedPoint(); }

  eQuestInfoUITabType GetTabType() const { return tabType; }
  eQuestInfoUITabType GetLastTabType() const { return lastTabType; }
  QuestInfoTabContainer* GetTabContainer() const { return questInfoTabContainer.get(); }
  MainQuestInfoUIModule* GetMainModule() const { return mainModule.get(); }
  DailyQuestInfoUIModule* GetDailyModule() const { return dailyModule.get(); }
  AchieveQuestInfoUIModule* GetAchieveModule() const { return achieveModule.get(); }

 private:
  void ShowTab(eQuestInfoUITabType _tab, std::int32_t _achievementType);
  void ShowBackgrounds();
  void updateRedSprite();
  void updateTabRedSprites();
  void OnSystemFunctionUpdateAction();
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<QuestInfoTabContainer> questInfoTabContainer;
  std::unique_ptr<MainQuestInfoUIModule> mainModule;
  std::unique_ptr<DailyQuestInfoUIModule> dailyModule;
  std::unique_ptr<AchieveQuestInfoUIModule> achieveModule;
  engine::ObjectRef<engine::GameObject> background1;
  engine::ObjectRef<engine::GameObject> background2;
  eQuestInfoUITabType tabType = eQuestInfoUITabType::eQIUITT_Main;
  eQuestInfoUITabType lastTabType = eQuestInfoUITabType::eQIUITT_Main;
  bool subscribed = false;
};
