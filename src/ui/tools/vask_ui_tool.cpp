#include "ui/tools/vask_ui_tool.h"

#include "core/loop/loop_ports.h"
#include "ui/base_ui.h"

std::string VaskUITool::GetResourceName(const BaseUI& ui) {
  std::string name = ui.ResourceName();
  return LoopPorts::IsVask() ? "Vask" + name : name;
}
