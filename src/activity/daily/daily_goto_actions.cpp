/*
 * Carries out go-to steps by passing them to the manager or script concerned, and tells the caller
 * when a target was not there. Callers reach it through Current, which yields one static instance
 * unless SetCurrent has put another in front. ShowAtTab and HasTeamPet also depend on the
 * TabScreens callbacks, where an empty callback counts as a missing target.
 */
#include "activity/daily/daily_goto_actions.h"

#include "config/tables/achievement_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "guild/script/consortia_scripts.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/unlock/function_token_mgr.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"
#include "world/walk/auto_walk_mgr.h"

namespace {

// Not owned: whoever sets it has to clear it before the object dies.
IDailyGotoActions* gotoActionsOverride = nullptr;

}  // namespace

bool DailyGotoActions::CheckFuncIsOpen(eFunctionTokenType func) { return FunctionTokenTool::CheckFuncIsOpen(func); }

bool DailyGotoActions::ShowScreen(const std::string& typeName) {
  BaseUI* ui = UIMgr::Instance().GetUI(typeName);
  if (ui == nullptr) return false;
  ui->SetVisible(true, false);
  return true;
}

bool DailyGotoActions::ShowAtTab(const std::string& typeName, std::int32_t tab) {
  const DailyGotoTabScreens& s = TabScreens();
  // Calling an empty std::function would throw, so an unfilled callback answers false here.
  const auto show = [](const std::function<bool()>& f) { return f && f(); };
  // Unlike the names below, an unfilled petNewUI falls through to the tabbed lookup at the end.
  if (typeName == "PetNewUI" && s.petNewUI) return s.petNewUI(tab);
  if (typeName == "HuntingZoneUI") return show(s.huntingZoneUI);
  if (typeName == "WorldNpcNewUI") return show(s.worldNpcNewUI);
  if (typeName == "ShareUI") return show(s.shareUI);
  if (typeName == "Share2UI") return show(s.share2NewPetDex);
  if (typeName == "ChargeUI") {
    VipBuyUITool::ShowCharge();
    return true;
  }
  // The screens that open on a tab by themselves (store, quest book, activities, friends).
  auto* tabbed = dynamic_cast<IShowByTabUI*>(UIMgr::Instance().GetUI(typeName));
  // A cast of null gives null, so a screen not found and one without tab support both answer
  // false.
  if (tabbed == nullptr) return false;
  tabbed->ShowUIByTabType(tab);
  return true;
}

std::optional<bool> DailyGotoActions::IsJoinedConsortia() { return ConsortiaMgrScript::Instance().FindJoinedConsortia(); }

bool DailyGotoActions::OpenFunctionScreen(eFunctionTokenType func) {
  return FixManagerScript::Instance().OpenUIByFunctionTokenType(static_cast<std::int32_t>(func));
}

bool DailyGotoActions::ShowConsortiaScreen(eConsortiaScreen screen) { return ConsortiaScreensScript::Instance().Show(screen); }

void DailyGotoActions::DelayFrame(std::function<void()> action) { CoDelegator::DelayFrameAction(std::move(action)); }

bool DailyGotoActions::WalkToScenePos(std::int32_t sceneId, engine::Vector3 pos) {
  // The outcome of the walk is not looked at; the answer is true in every case.
  AutoWalkMgr::Instance().WalkToScenePos(sceneId, pos, nullptr);
  return true;
}

bool DailyGotoActions::HasTeamPet(std::uint32_t slot) {
  const DailyGotoTabScreens& s = TabScreens();
  // Slot 1 alone has a callback; every other slot answers false.
  return slot == 1 && s.hasTeamPet1 && s.hasTeamPet1();
}

void DailyGotoActions::Hint(const std::string& key) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(key));
}

DailyGotoTabScreens& DailyGotoActions::TabScreens() {
  // Built on first use, so callbacks can be filled from start-up code in any order.
  static DailyGotoTabScreens screens;
  return screens;
}

IDailyGotoActions& DailyGotoActions::Current() {
  static DailyGotoActions own;
  return gotoActionsOverride != nullptr ? *gotoActionsOverride : own;
}

void DailyGotoActions::SetCurrent(IDailyGotoActions* actions) { gotoActionsOverride = actions; }
