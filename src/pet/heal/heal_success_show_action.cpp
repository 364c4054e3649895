/*
 * Plays the heal sound and tip, and answers the walk manager's check through one flag. Show clears
 * the flag; the tip's callback or a later IsCanWalk call sets it again.
 */
#include "pet/heal/heal_success_show_action.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/sound/sound_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

bool TipsShowing() {
  const SystemTipsUI* tips = SystemTipsUI::Instance();
  return tips != nullptr && tips->IsVisible();
}

}  // namespace

HealSuccessShowAction::HealSuccessShowAction() { WalkMgr::Instance().RegCheckCanWalk(this); }

HealSuccessShowAction::~HealSuccessShowAction() {
  // The walk manager may already be gone at shutdown, and Instance must not be called then.
  if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void HealSuccessShowAction::Show() {
  HOTFIX_VOID(HealSuccessShowAction, Show);
  std::string text = MsgCfgTool::GetMsgByMsgId("Shortcut_Heal");
  SoundMgr::Instance().PlaySFX("SFX_HEALED");
  // Cleared before ShowTips, so that a callback run during that call isn't overwritten.
  isCanWalk = false;
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr) {
    isCanWalk = true;
    return;
  }
  tips->ShowTips({std::move(text)}, [this] { isCanWalk = true; }, false);
}

bool HealSuccessShowAction::IsCanWalk() {
  HOTFIX_RET(HealSuccessShowAction, IsCanWalk);
  if (!isCanWalk && !TipsShowing()) isCanWalk = true;
  return isCanWalk;
}
