/*
 * Registers the nine dialog screen types with the manager it is given, one call for each type. A
 * further screen of this folder needs its include and its own RegisterUIType line here before the
 * manager can know it.
 */
#include "ui/dialog/dialog_screens.h"

#include "ui/dialog/brocast_ui.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/dialog/loading_ui.h"
#include "ui/dialog/message_box2_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/dialog/time_count_ui.h"
#include "ui/dialog/waiting_ui.h"
#include "ui/ui_mgr.h"

void RegisterDialogScreens(UIMgr& mgr) {
  mgr.RegisterUIType<BrocastUI>();
  mgr.RegisterUIType<CommonRuleUI>();
  mgr.RegisterUIType<ConfirmBoxUI>();
  mgr.RegisterUIType<LoadingUI>();
  mgr.RegisterUIType<MessageBox2UI>();
  mgr.RegisterUIType<MessageBoxUI>();
  mgr.RegisterUIType<SystemTipsUI>();
  mgr.RegisterUIType<TimeCountUI>();
  mgr.RegisterUIType<WaitingUI>();
}
