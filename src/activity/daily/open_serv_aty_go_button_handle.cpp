/*
 * Maps a quest row's kind to one navigation call on the current go-to actions. Most branches first
 * check that the function is open, then open a screen, a tab or a script screen through small
 * helpers that report a failed opening. Other branches walk the player to a position, only show a
 * hint, or have nothing to open.
 */
#include "activity/daily/open_serv_aty_go_button_handle.h"

#include <string>

#include "activity/daily/daily_goto_actions.h"
#include "activity/daily/daily_info_goto_tool.h"
#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/gym_config.h"
#include "core/util/hotfix_hook.h"
#include "guild/script/consortia_scripts.h"

namespace {
using namespace daily_goto;

// Where the egg is handed out.
constexpr std::int32_t kEggScene = 302;
// A position within kEggScene, so the two constants have to change together.
const engine::Vector3 kEggPosition{36.16f, 0.715f, 142.04f};

}  // namespace

bool OpenServAtyGoButtonHandle::isOpenSysFunc(eFunctionTokenType func) { return DailyGotoActions::Current().CheckFuncIsOpen(func); }

bool OpenServAtyGoButtonHandle::Handle(const OpenServAtyRewardConfig* atyRwdCfg) {
  HOTFIX_RET(OpenServAtyGoButtonHandle, Handle, atyRwdCfg);
  if (atyRwdCfg == nullptr) return false;
  using K = eOpenServAtyType;
  using F = eFunctionTokenType;
  IDailyGotoActions& a = DailyGotoActions::Current();
  const std::int32_t kind = static_cast<std::int32_t>(atyRwdCfg->AtyType);
  // Passes the result through unchanged and calls the fallback only on failure, with the kind and
  // the screen's name.
  const auto done = [kind](bool opened, const char* name) {
    if (!opened) DailyGotoFallback("seven-day go-to", kind, name);
    return opened;
  };
  const auto screen = [&a, &done](const char* name) { return done(a.ShowScreen(name), name); };
  const auto tab = [&a, &done](const char* name, std::int32_t t) { return done(a.ShowAtTab(name, t), name); };
  const auto script = [&a, &done](eConsortiaScreen s) { return done(a.ShowConsortiaScreen(s), ConsortiaScreensScript::TypeName(s)); };
  // Used on the left of &&, so a function that is not open ends the branch before any screen is
  // tried, and the fallback for a failed opening is not called.
  const auto gated = [this](F func) { return isOpenSysFunc(func); };
  switch (atyRwdCfg->AtyType) {
    case K::eOSAT_PlayerLv:
    case K::eOSAT_FinishQuest:
    case K::eOSAT_BranchQuestNumber: return tab("QuestInfoUI", kQuestTabMain);
    case K::eOSAT_PetAddStar: return gated(F::eFTT_PetReinforce) && tab("PetNewUI", kPetTabReinforce);
    case K::eOSAT_PetEvolute: return gated(F::eFTT_PetEvolution) && tab("PetNewUI", kPetTabBaseInfo);
    case K::eOSAT_GoHunting: return gated(F::eFTT_Hunter) && tab("HuntingZoneUI", 0);
    // The answer is the function check alone; no screen is opened in this branch.
    case K::eOSAT_GoShip: return gated(F::eFTT_Boat);
    case K::eOSAT_Area:
    case K::eOSAT_AreaContinueWin:
    case K::eOSAT_AreaTotalWin: return gated(F::eFTT_ArenaLeague) && screen("ArenaNewUI");
    // The league's own screen, as the daily table opens it for the same function.
    case K::eOSAT_PvpLeague:
    case K::eOSAT_PvpLeagueContinueWin:
    case K::eOSAT_PvpLeagueTotalWin: return gated(F::eFTT_PvpLeague) && screen("PvpLeagueUI");
    case K::eOSAT_Gym:
    case K::eOSAT_GymStar: {
      // Param1 holds the gym's id for both gym kinds, and the row supplies the scene and the
      // position. A missing row answers false before any walk starts.
      const GymConfig* gym = GymConfigMgr::Instance().GetConfig(atyRwdCfg->Param1, false);
      if (gym == nullptr) return false;
      // The walk's own answer is returned without going through done, so a failed walk does not
      // call the fallback here.
      return a.WalkToScenePos(static_cast<std::int32_t>(gym->SceneId), gym->Position);
    }
    case K::eOSAT_CostDiamond:
    case K::eOSAT_CostGold: return tab("StoreUI", kStoreSecret);
    case K::eOSAT_PayCurrency: return tab("ChargeUI", 0);
    case K::eOSAT_DrawLottery: return gated(F::eFTT_LotteryEgg) && screen("LotteryEggUI");
    case K::eOSAT_BuyPower: return screen("BuyPowerUI");
    case K::eOSAT_BuyGold: return screen("BuyGoldUI");
    case K::eOSAT_FinishAllDailyQuest: return gated(F::eFTT_DailyQuest) && tab("QuestInfoUI", kQuestTabDaily);
    case K::eOSAT_InviteFriend: return gated(F::eFTT_Activity) && tab("ActivityUI", kActivityInviteFriend);
    case K::eOSAT_ShareGame: return tab("ShareUI", 0);
    case K::eOSAT_FriendAdd:
    case K::eOSAT_FriendGivePower: return gated(F::eFTT_Friend) && tab("FriendUI", kFriendMain);
    case K::eOSAT_EggGet: return a.WalkToScenePos(kEggScene, kEggPosition);
    // Answers true although nothing opens, so the caller doesn't take this kind for a failure.
    case K::eOSAT_EvolveTrail: return true;
    case K::eOSAT_RuneTowerNumber:
    case K::eOSAT_RuneTowerLayer: return gated(F::eFTT_RuneTower) && screen("RuneTowerUI");
    case K::eOSAT_FightNpc: return gated(F::eFTT_FightNpc) && tab("WorldNpcNewUI", 0);
    case K::eOSAT_PetExpedition:
    case K::eOSAT_PetExpeditionLayer: {
      // Opened by function type, not by screen name; "FixManager" is only the name handed to the
      // fallback.
      return gated(F::eFTT_TrainChallenge) && done(a.OpenFunctionScreen(F::eFTT_TrainChallenge), "FixManager");
    }
    case K::eOSAT_AttrConquest: return gated(F::eFTT_AttrConquest) && script(eConsortiaScreen::eCS_AttrTrial);
    // GuildScreen's answer is returned as it is, without the done step the script helper adds.
    case K::eOSAT_Forest: return gated(F::eFTT_Forest) && GuildScreen(a, eConsortiaScreen::eCS_ForestBattle);
    case K::eOSAT_PetLv: return tab("PetNewUI", kPetTabBaseInfo);
    case K::eOSAT_PetDegree: return gated(F::eFTT_PetDegree) && tab("PetNewUI", kPetTabDegree);
    case K::eOSAT_PetStar: return gated(F::eFTT_PetReinforce) && tab("PetNewUI", kPetTabStar);
    case K::eOSAT_PetTrain: return gated(F::eFTT_Train) && tab("PetNewUI", kPetTabTrain);
    case K::eOSAT_PetIntimacy: return gated(F::eFTT_Intimacy) && tab("PetNewUI", kPetTabIntimacy);
    // Showing the hint is the whole action for this kind, so it answers true, unlike the default
    // branch, which also shows a hint but answers false.
    case K::eOSAT_FightPower: a.Hint("OpenServAtyGoButtonHandle_0"); return true;
    case K::eOSAT_CrossLeague: return gated(F::eFTT_CrossServPvp) && screen("CrossServPvpUI");
    case K::eOSAT_HonorLeague: return gated(F::eFTT_HonorPvp) && script(eConsortiaScreen::eCS_HonorPvp);
    // The hint key is built from the kind's number, so kind 99 would ask for "OpenServGotoDesc99".
    // A new kind without its own case ends up here and needs a text under that key.
    default: a.Hint("OpenServGotoDesc" + std::to_string(kind)); return false;
  }
}
