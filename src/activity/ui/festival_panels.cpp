#include "activity/ui/festival_panels.h"

#include "activity/ui/activity_module_table.h"
#include "activity/ui/activity_one_pay_ui_module.h"

void RegisterFestivalPanels() {
  // The one-pay panel is told its activity type.
  ActivityModuleTable::Instance().RegisterOnce<ActivityOnePayUIModule>(eActivityType::eATYT_OnePay, eActivityType::eATYT_OnePay);
}
