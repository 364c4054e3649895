/*
 * Binds four activity types to the panel classes given as template arguments, so another panel
 * would need its own type value and its own RegisterOnce line.
 */
#include "activity/ui/welfare_panels.h"

#include "activity/ui/activity_daily_sign_ui_module.h"
#include "activity/ui/activity_food_ui_module.h"
#include "activity/ui/activity_level_ui_module.h"
#include "activity/ui/activity_login_ui_module.h"
#include "activity/ui/activity_module_table.h"

void RegisterWelfarePanels() {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  table.RegisterOnce<ActivityLoginUIModule>(eActivityType::eATT_AccumulateLogin);
  table.RegisterOnce<ActivityDailySignUIModule>(eActivityType::eATYT_DailySign);
  table.RegisterOnce<ActivityLevelUIModule>(eActivityType::eATT_Level);
  table.RegisterOnce<ActivityFoodUIModule>(eActivityType::eATYT_Food);
}
