/*
 * Puts "Vask" before the screen's own resource name in that edition, so "MailUI" becomes
 * "VaskMailUI".
 */
#include "ui/tools/vask_ui_tool.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/loop_ports.h"
#include "ui/base_ui.h"

std::string VaskUITool::GetResourceName(const BaseUI& ui) {
  HOTFIX_STATIC_RET(VaskUITool, GetResourceName, ui);
  std::string name = ui.ResourceName();
  return LoopPorts::IsVask() ? "Vask" + name : name;
}
