#pragma once
// The quest book's daily page as the daily tasks fill it: a row for month card 1 (key 100000),
// month card 2 (100001) and the forever card (100101), one per daily task (keyed by its id), laid
// out by the grid in the order of the rows' names, and the daily and weekly activeness boxes. It
// follows the daily tasks' pushes while the page is open, and a box's claim answer shows the box's
// rewards. Made once with the page, on the main thread.
#include <cstdint>
#include <memory>

#include "activity/daily/activeness_reward_containers.h"
#include "activity/daily/daily_info_widget.h"
#include "quest/ui/daily_quest_info_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
}

class DailyQuestPage : public IQuestDailyView {
 public:
  static constexpr std::uint32_t kMonthCardKey = 100000;
  static constexpr std::uint32_t kGoodMonthCardKey = 100001;
  static constexpr std::uint32_t kForeverCardKey = 100101;

  explicit DailyQuestPage(engine::GameObject* _pageGO);
  ~DailyQuestPage() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;

  DailyInfoWidget* GetRow(std::uint32_t _key) const { return dailyWigetDict ? dailyWigetDict->GetValue(_key) : nullptr; }
  UIGridTemplate<std::uint32_t, DailyInfoWidget>* GetRows() const { return dailyWigetDict.get(); }
  DailyActivenessRewardContainer* GetDailyBoxes() const { return rewardContainer.get(); }
  WeeklyActivenessRewardContainer* GetWeeklyBoxes() const { return weeklyContainer.get(); }

 private:
  DailyInfoWidget* Row(std::uint32_t _key);
  void OnDailyRewardRes(std::uint32_t _boxId);

  std::unique_ptr<UIGridTemplate<std::uint32_t, DailyInfoWidget>> dailyWigetDict;
  std::unique_ptr<DailyActivenessRewardContainer> rewardContainer;
  std::unique_ptr<WeeklyActivenessRewardContainer> weeklyContainer;
  bool subscribed = false;
};
