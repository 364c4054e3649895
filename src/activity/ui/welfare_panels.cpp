#include "activity/ui/welfare_panels.h"

#include <algorithm>
#include <memory>

#include "activity/ui/activity_daily_sign_ui_module.h"
#include "activity/ui/activity_food_ui_module.h"
#include "activity/ui/activity_level_ui_module.h"
#include "activity/ui/activity_login_ui_module.h"
#include "activity/ui/activity_module_table.h"

namespace {
template <class M>
void RegisterOnce(eActivityType _type) {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  const auto rows = table.Rows();
  if (std::any_of(rows.begin(), rows.end(), [_type](const ActivityModuleTable::Row& r) { return r.type == _type; })) return;
  table.Register(_type, [](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> { return std::make_unique<M>(container); });
}
}  // namespace

void RegisterWelfarePanels() {
  RegisterOnce<ActivityLoginUIModule>(eActivityType::eATT_AccumulateLogin);
  RegisterOnce<ActivityDailySignUIModule>(eActivityType::eATYT_DailySign);
  RegisterOnce<ActivityLevelUIModule>(eActivityType::eATT_Level);
  RegisterOnce<ActivityFoodUIModule>(eActivityType::eATYT_Food);
}
