/*
 * Looks for a script object that provides the charge screen, under a name that depends on the
 * running edition, and opens the built-in VipBuyUI when there is none.
 */
#include "store/vip/vip_buy_ui_tool.h"

#include <array>
#include <span>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "hotfix/model/il_object_model.h"
#include "store/ui/vip_buy_ui.h"
#include "ui/ui_framework_hooks.h"

void VipBuyUITool::ShowCharge() {
  HOTFIX_STATIC_VOID(VipBuyUITool, ShowCharge);
  const bool vask = UIFrameworkHooks::Instance().VaskLaunchRunning();
  ILObjectModel* screen =
      vask ? ILObjectModel::GetSingleInstance("Vask.VaskVipBuyUI", false) : ILObjectModel::GetSingleInstance("VipBuyUI", true);
  if (screen == nullptr) {
    // No signed script provides the screen: the built-in one opens.
    if (VipBuyUI* native = VipBuyUI::Instance()) native->SetVisible(true, false);
    return;
  }
  // The same two arguments as for the built-in screen, passed by name to the script. A failed call
  // only logs a warning; it does not fall back to the built-in screen.
  const std::array<ILObjectModel::Value, 2> args{ILObjectModel::Value(true), ILObjectModel::Value(false)};
  if (!screen->Invoke("SetVisible", std::span<const ILObjectModel::Value>(args))) ELOG_WARN("charge: the charge screen did not open");
}
