/*
 * Draws one debug button whose caption is looked up by key.
 */
#include "battle/manager/fight_debug.h"

#include "config/tools/msg_cfg_tool.h"

void FightDebug::DrawFuncGUI(IDebugGui& gui) {
  HOTFIX_VOID(FightDebug, DrawFuncGUI);
  DebugFunc(gui, MsgCfgTool::GetMessage("FightDebug_0"), nullptr);
}
