/*
 * Sets up a display page that collects up to two reward icons and gives its buy button an empty
 * click action.
 */
#include "activity/ui/activity_daily_one_pay_ui_module.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

ActivityDailyOnePayUIModule::ActivityDailyOnePayUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_DailyOnePay) {
  if (_parentGO == nullptr) return;
  for (int i = 1; i <= 2; ++i) {
    // A missing icon is skipped, so the list may hold fewer than two, and positions then don't
    // match the numbers in the names.
    if (engine::GameObject* icon = widget_tools::Child(_parentGO, "RwdItemWidget" + std::to_string(i))) {
      rwdItemWidgetList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  buyButton = UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "BuyButton", [] {}, MSG_UNKNOWN, nullptr);
}

ActivityDailyOnePayUIModule::~ActivityDailyOnePayUIModule() = default;
