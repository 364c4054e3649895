#include "activity/ui/charge_reward_panels.h"

#include <algorithm>
#include <memory>

#include "activity/ui/activity_charge_ui_module.h"
#include "activity/ui/activity_day_pay_ui_module.h"
#include "activity/ui/activity_diamond_cost_ui_module.h"
#include "activity/ui/activity_growing_fund_ui_module.h"
#include "activity/ui/activity_module_table.h"

namespace {
template <class M>
void RegisterPanelOnce(eActivityType _type) {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  const auto rows = table.Rows();
  if (std::any_of(rows.begin(), rows.end(), [_type](const ActivityModuleTable::Row& r) { return r.type == _type; })) return;
  table.Register(_type, [](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> { return std::make_unique<M>(container); });
}
}  // namespace

void RegisterChargeRewardPanels() {
  RegisterPanelOnce<ActivityChargeUIModule>(eActivityType::eATT_AccumulateCharge);
  RegisterPanelOnce<ActivityDiamondCostUIModule>(eActivityType::eATT_DiamondCost);
  RegisterPanelOnce<ActivityDayPayUIModule>(eActivityType::eATT_DayPayAccmulate);
  RegisterPanelOnce<ActivityGrowingFundUIModule>(eActivityType::eATT_GrowthFund);
}
