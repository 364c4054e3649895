/*
 * Wires the PassButton child to OnPass once the base class has set up its controls.
 */
#include "pet/growth/hatch/hatch_egg_pass_ui.h"

#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void HatchEggPassUI::OnInitUICtrl() {
  HOTFIX_VOID(HatchEggPassUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "PassButton", [this] { OnPass(); });
}
