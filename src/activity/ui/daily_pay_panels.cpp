#include "activity/ui/daily_pay_panels.h"

#include <algorithm>
#include <memory>

#include "activity/ui/activity_daily_one_pay_ui_module.h"
#include "activity/ui/activity_daily_one_three_six_reward_ui_module.h"
#include "activity/ui/activity_daily_pay_reward_ui_module.h"
#include "activity/ui/activity_miraso_reward_ui_module.h"
#include "activity/ui/activity_module_table.h"
#include "activity/ui/activity_month_card_ui_module.h"

namespace {
template <class M>
void RegisterDailyPanelOnce(eActivityType _type) {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  const auto rows = table.Rows();
  if (std::any_of(rows.begin(), rows.end(), [_type](const ActivityModuleTable::Row& r) { return r.type == _type; })) return;
  table.Register(_type, [](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> { return std::make_unique<M>(container); });
}
}  // namespace

void RegisterDailyPayPanels() {
  RegisterDailyPanelOnce<ActivityDailyPayRewardUIModule>(eActivityType::eATT_DailySixPay);
  RegisterDailyPanelOnce<ActivityDailyOneThreeSixRewardUIModule>(eActivityType::eATT_DailyOneThreeSix);
  RegisterDailyPanelOnce<ActivityDailyOnePayUIModule>(eActivityType::eATT_DailyOnePay);
  RegisterDailyPanelOnce<ActivityMonthCardUIModule>(eActivityType::eATYT_MonthCard);
  RegisterDailyPanelOnce<ActivityMirasoRewardUIModule>(eActivityType::eATT_Miraso);
}
