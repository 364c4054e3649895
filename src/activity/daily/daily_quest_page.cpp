/*
 * Builds the rows of the daily page on demand and redraws them from DailyMgr's events. OnPreOpen
 * subscribes and OnPreClose unsubscribes, with one flag keeping the two paired. Each event ends in
 * a full Refresh, which reuses the rows already made.
 */
#include "activity/daily/daily_quest_page.h"

#include "activity/daily/daily_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "mainui/reward/reward_ui.h"
#include "ui/widgets/widget_tools.h"

namespace {
constexpr std::int32_t kTaskRowIndex = 2;
}  // namespace

DailyQuestPage::DailyQuestPage(engine::GameObject* _pageGO) {
  engine::UIGrid* grid = widget_tools::Control<engine::UIGrid>(_pageGO, "ScrollView/Grid");
  engine::GameObject* row = widget_tools::Child(_pageGO, "ScrollView/QuestWidget");
  if (grid != nullptr && row != nullptr) {
    // When the grid or the row template is missing, the dictionary stays null: Row then answers
    // null and Refresh skips the rows but still updates the boxes.
    dailyWigetDict = std::make_unique<UIGridTemplate<std::uint32_t, DailyInfoWidget>>(grid, row, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("quest book: the daily page has no row grid");
  }
  // Both containers are made even without a grid, so Refresh can use them unchecked.
  rewardContainer = std::make_unique<DailyActivenessRewardContainer>(widget_tools::Child(_pageGO, "TopContainer"));
  weeklyContainer = std::make_unique<WeeklyActivenessRewardContainer>(widget_tools::Child(_pageGO, "RightContainer"));
}

// The manager's events point at this page, so a page destroyed while open must unsubscribe first.
// After a normal close the flag makes this a no-op.
DailyQuestPage::~DailyQuestPage() { OnPreClose(); }

void DailyQuestPage::OnPreOpen() {
  // A second open without a close would otherwise add each handler twice.
  if (subscribed) return;
  subscribed = true;
  DailyMgr& daily = DailyMgr::Instance();
  daily.OnDailyUpdateAction.Add(this, &DailyQuestPage::Refresh);
  daily.OnRewardInfoSyncAction.Add(this, &DailyQuestPage::Refresh);
  daily.OnDailyRewardResAction.Add(this, &DailyQuestPage::OnDailyRewardRes);
}

void DailyQuestPage::OnPreClose() {
  if (!subscribed) return;
  subscribed = false;
  if (!DailyMgr::HasInstance()) return;
  DailyMgr& daily = DailyMgr::Instance();
  daily.OnDailyUpdateAction.Remove(this, &DailyQuestPage::Refresh);
  daily.OnRewardInfoSyncAction.Remove(this, &DailyQuestPage::Refresh);
  daily.OnDailyRewardResAction.Remove(this, &DailyQuestPage::OnDailyRewardRes);
}

DailyInfoWidget* DailyQuestPage::Row(std::uint32_t _key) {
  if (!dailyWigetDict) return nullptr;
  if (DailyInfoWidget* row = dailyWigetDict->GetValue(_key)) return row;
  return dailyWigetDict->Add(_key, std::make_unique<DailyInfoWidget>());
}

void DailyQuestPage::Refresh() {
  if (DailyInfoWidget* row = Row(kMonthCardKey)) row->RefreshMonthCard(1);
  if (DailyInfoWidget* row = Row(kGoodMonthCardKey)) row->RefreshMonthCard(2);
  if (DailyInfoWidget* row = Row(kForeverCardKey)) row->RefreshForeverCard();
  for (const auto& entry : DailyConfigMgr::Instance().config) {
    DailyInfoWidget* row = Row(entry.first);
    if (row == nullptr) continue;
    row->RefreshDaily(entry.second.get());
    row->SetIndex(kTaskRowIndex);
  }
  // Laid out once, after all rows exist and are filled.
  if (engine::UIGrid* grid = dailyWigetDict ? dailyWigetDict->GetUIGrid() : nullptr) grid->Reposition();
  weeklyContainer->Refresh();
  rewardContainer->Refresh();
}

void DailyQuestPage::OnDailyRewardRes(std::uint32_t _boxId) {
  if (const DailyQuestRwdConfig* box = DailyQuestRwdConfigMgr::Instance().GetConfig(_boxId)) {
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(box->rwdCfgMgr.GetRewardItemList(), true, nullptr);
  }
  // Runs even when the box has no row. The box answer changes no record in DailyMgr, so the opened
  // mark waits for the activeness push.
  Refresh();
}
