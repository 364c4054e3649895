/*
 * Turns a click on an achievement row's go button into one navigation step. GotoBtnClicked picks a
 * case from the row's Action and acts through the object that Current returns, so swapping that
 * object redirects the step. Cases tied to a function token ask whether it is open before they try
 * a screen. The show methods answer false for a missing target, which GotoBtnClicked turns into a
 * log line or, for the forest, a hint.
 */
#include "quest/achievement/ui/achieve_go_actions.h"

#include "config/tables/achievement_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "guild/script/consortia_scripts.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/unlock/function_token_mgr.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"

namespace {

// Null means the client's own actions are in use. Anything else is borrowed and not deleted here,
// so whoever set it must put null back before destroying it.
IAchieveGoActions* current = nullptr;

// These must match the tab numbers that PetNewUI takes in ShowUIByTabType.
constexpr std::int32_t kPetTabBaseInfo = 1;
constexpr std::int32_t kPetTabDegree = 6;
constexpr std::int32_t kPetTabIntimacy = 7;
constexpr std::int32_t kPetTabStar = 8;
constexpr std::int32_t kPetTabTrain = 9;

void AchieveGoNotThere(std::uint32_t action, const std::string& target) {
  ELOG_INFO("achievement go: type {} leads to {}, not in this client", action, target);
}

}  // namespace

bool AchieveGoActions::CheckFuncIsOpen(eFunctionTokenType func) { return FunctionTokenTool::CheckFuncIsOpen(func); }

void AchieveGoActions::Hint(const std::string& key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(key)); }

bool AchieveGoActions::ShowScreen(const std::string& typeName) {
  BaseUI* ui = UIMgr::Instance().GetUI(typeName);
  if (ui == nullptr) return false;
  ui->SetVisible(true, false);
  return true;
}

// The cast gives null both for a missing screen and for one that does not implement IShowByTabUI,
// so either answers false.
bool AchieveGoActions::ShowPetTab(std::int32_t tab) {
  auto* pets = dynamic_cast<IShowByTabUI*>(UIMgr::Instance().GetUI("PetNewUI"));
  if (pets == nullptr) return false;
  pets->ShowUIByTabType(tab);
  return true;
}

// True means the port was set and has been called, not that a screen appeared.
bool AchieveGoActions::ShowWorldNpcByCurrentMap() {
  const ApproachPorts& ports = ApproachPorts::Instance();
  if (!ports.showWorldNpcByCurrentMap) return false;
  ports.showWorldNpcByCurrentMap();
  return true;
}

bool AchieveGoActions::OpenFunctionScreen(eFunctionTokenType func) {
  return FixManagerScript::Instance().OpenUIByFunctionTokenType(static_cast<std::int32_t>(func));
}

bool AchieveGoActions::ShowConsortiaScreen(eConsortiaScreen screen) { return ConsortiaScreensScript::Instance().Show(screen); }

IAchieveGoActions& AchieveGoActions::Current() {
  // Built on the first call even when a replacement is set.
  static AchieveGoActions own;
  return current != nullptr ? *current : own;
}

void AchieveGoActions::SetCurrent(IAchieveGoActions* actions) { current = actions; }

void AchieveQuestInfoWidgetTool::GotoBtnClicked(const AchievementConfig* _cfg) {
  HOTFIX_STATIC_VOID(AchieveQuestInfoWidgetTool, GotoBtnClicked, _cfg);
  if (_cfg == nullptr) return;
  using F = eFunctionTokenType;
  using A = eAchievementType;
  IAchieveGoActions& a = AchieveGoActions::Current();
  const std::uint32_t action = _cfg->Action;
  // The order of the test matters: a locked function ends the step at the left side, so the screen
  // is not touched and nothing is logged as missing.
  const auto screen = [&a, action](F func, const char* name) {
    if (a.CheckFuncIsOpen(func) && !a.ShowScreen(name)) AchieveGoNotThere(action, name);
  };
  // No function means no lock to ask about: the base info tab passes nullopt and goes straight to
  // the pet screen.
  const auto petTab = [&a, action](std::optional<F> func, std::int32_t tab) {
    if (func && !a.CheckFuncIsOpen(*func)) return;
    if (!a.ShowPetTab(tab)) AchieveGoNotThere(action, "PetNewUI");
  };
  const auto script = [&a, action](F func, eConsortiaScreen s) {
    if (a.CheckFuncIsOpen(func) && !a.ShowConsortiaScreen(s)) AchieveGoNotThere(action, ConsortiaScreensScript::TypeName(s));
  };
  // An Action without a case of its own reaches default, and the click does nothing.
  switch (static_cast<A>(static_cast<std::int32_t>(action))) {
    case A::eAT_CatchPet: a.Hint("AchieveQuestInfoWidgetTool_0"); break;
    case A::eAT_PetDex: a.Hint("AchieveQuestInfoWidgetTool_1"); break;
    case A::eAT_DefeatedNpc:
      if (a.CheckFuncIsOpen(F::eFTT_FightNpc) && !a.ShowWorldNpcByCurrentMap()) AchieveGoNotThere(action, "WorldNpcNewUI");
      break;
    case A::eAT_PetExpedition:
      if (a.CheckFuncIsOpen(F::eFTT_TrainChallenge) && !a.OpenFunctionScreen(F::eFTT_TrainChallenge)) AchieveGoNotThere(action, "FixManager");
      break;
    case A::eAT_AttrConquest: script(F::eFTT_AttrConquest, eConsortiaScreen::eCS_AttrTrial); break;
    case A::eAT_Hunting: break;
    // Does not use the script helper, because here a missing screen must tell the player; a locked
    // function still stops before this hint.
    case A::eAT_Forest:
      // The accessor has logged a screen the script lacks.
      if (a.CheckFuncIsOpen(F::eFTT_Forest) && !a.ShowConsortiaScreen(eConsortiaScreen::eCS_ForestBattle)) a.Hint("SystemNoOpen");
      break;
    case A::eAT_RuneTowerLoayer: screen(F::eFTT_RuneTower, "RuneTowerUI"); break;
    case A::eAT_PetLv: petTab(std::nullopt, kPetTabBaseInfo); break;
    case A::eAT_PetDegree: petTab(F::eFTT_PetDegree, kPetTabDegree); break;
    case A::eAT_PetStar: petTab(F::eFTT_PetReinforce, kPetTabStar); break;
    case A::eAT_PetTrain: petTab(F::eFTT_Train, kPetTabTrain); break;
    case A::eAT_PetIntimacy: petTab(F::eFTT_Intimacy, kPetTabIntimacy); break;
    case A::eAT_FightPower: a.Hint("OpenServAtyGoButtonHandle_0"); break;
    case A::eAT_Arena: screen(F::eFTT_ArenaLeague, "ArenaNewUI"); break;
    case A::eAT_PvpLeague: screen(F::eFTT_PvpLeague, "PvpLeagueUI"); break;
    case A::eAT_CrossLeague: screen(F::eFTT_CrossServPvp, "CrossServPvpUI"); break;
    case A::eAT_HonorLeague: script(F::eFTT_HonorPvp, eConsortiaScreen::eCS_HonorPvp); break;
    default: break;
  }
}
