#include "activity/ui/festival_panels.h"

#include <algorithm>
#include <memory>

#include "activity/ui/activity_module_table.h"
#include "activity/ui/activity_one_pay_ui_module.h"

void RegisterFestivalPanels() {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  const auto rows = table.Rows();
  const auto single = eActivityType::eATYT_OnePay;
  if (std::any_of(rows.begin(), rows.end(), [single](const ActivityModuleTable::Row& r) { return r.type == single; })) return;
  table.Register(single, [single](engine::GameObject* container) -> std::unique_ptr<IActivityUIModule> {
    return std::make_unique<ActivityOnePayUIModule>(container, single);
  });
}
