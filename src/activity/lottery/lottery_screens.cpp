/*
 * Makes the five lottery screens known to the given manager; LotteryDetailUI has no header of its
 * own among the includes and comes in through another.
 */
#include "activity/lottery/lottery_screens.h"

#include "activity/lottery/lottery_egg_ui.h"
#include "activity/lottery/lottery_line_ui.h"
#include "activity/lottery/lottery_pass_ui.h"
#include "activity/lottery/lottery_reward_ui.h"
#include "ui/ui_mgr.h"

void RegisterLotteryScreens(UIMgr& mgr) {
  mgr.RegisterUIType<LotteryEggUI>();
  mgr.RegisterUIType<LotteryRewardUI>();
  mgr.RegisterUIType<LotteryLineUI>();
  mgr.RegisterUIType<LotteryDetailUI>();
  mgr.RegisterUIType<LotteryPassUI>();
}
