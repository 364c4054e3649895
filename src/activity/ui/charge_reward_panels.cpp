/*
 * Pairs four activity types with the module classes that draw them, through the shared table. The
 * calls pass only an enum value and a class, no container, so a further panel takes one include
 * and one line.
 */
#include "activity/ui/charge_reward_panels.h"

#include "activity/ui/activity_charge_ui_module.h"
#include "activity/ui/activity_day_pay_ui_module.h"
#include "activity/ui/activity_diamond_cost_ui_module.h"
#include "activity/ui/activity_growing_fund_ui_module.h"
#include "activity/ui/activity_module_table.h"

void RegisterChargeRewardPanels() {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  table.RegisterOnce<ActivityChargeUIModule>(eActivityType::eATT_AccumulateCharge);
  table.RegisterOnce<ActivityDiamondCostUIModule>(eActivityType::eATT_DiamondCost);
  table.RegisterOnce<ActivityDayPayUIModule>(eActivityType::eATT_DayPayAccmulate);
  table.RegisterOnce<ActivityGrowingFundUIModule>(eActivityType::eATT_GrowthFund);
}
