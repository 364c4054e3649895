/*
 * Binds the PassButton child to LotterySceneMgr::FinishEffectShow, which chooses the show to end.
 */
#include "activity/lottery/lottery_pass_ui.h"

#include "activity/lottery/lottery_scene_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void LotteryPassUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "PassButton", [] { LotterySceneMgr::Instance().FinishEffectShow(); });
}
