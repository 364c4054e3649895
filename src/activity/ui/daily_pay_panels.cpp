/*
 * Links five activity types to the module classes that present them, one table call each. The enum
 * value is the key and the class the template argument, so the pairs must be matched by hand; a
 * swapped pair would put a panel under the wrong activity.
 */
#include "activity/ui/daily_pay_panels.h"

#include "activity/ui/activity_daily_one_pay_ui_module.h"
#include "activity/ui/activity_daily_one_three_six_reward_ui_module.h"
#include "activity/ui/activity_daily_pay_reward_ui_module.h"
#include "activity/ui/activity_miraso_reward_ui_module.h"
#include "activity/ui/activity_module_table.h"
#include "activity/ui/activity_month_card_ui_module.h"

void RegisterDailyPayPanels() {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  table.RegisterOnce<ActivityDailyPayRewardUIModule>(eActivityType::eATT_DailySixPay);
  table.RegisterOnce<ActivityDailyOneThreeSixRewardUIModule>(eActivityType::eATT_DailyOneThreeSix);
  table.RegisterOnce<ActivityDailyOnePayUIModule>(eActivityType::eATT_DailyOnePay);
  table.RegisterOnce<ActivityMonthCardUIModule>(eActivityType::eATYT_MonthCard);
  table.RegisterOnce<ActivityMirasoRewardUIModule>(eActivityType::eATT_Miraso);
}
