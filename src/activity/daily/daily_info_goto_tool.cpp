/*
 * Turns a task kind into calls on IDailyGotoActions through a single switch. Where a kind depends
 * on a function, Jump first asks whether that function is open, and a refused check ends the jump
 * there. A missing target ends in one of two hints: DailyGotoFallback's text for the kind or
 * GuildScreen's SystemNoOpen. The actions are fetched from DailyGotoActions::Current on each call,
 * so a replacement set there covers the whole path.
 */
#include "activity/daily/daily_info_goto_tool.h"

#include <string>

#include "activity/daily/daily_goto_actions.h"
#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "core/util/hotfix_hook.h"
#include "guild/script/consortia_scripts.h"
#include "engine/log/log.h"

using namespace daily_goto;

bool GuildScreen(IDailyGotoActions& actions, eConsortiaScreen screen) {
  // The result lets a caller chain a second step, as the guild donation kind does.
  if (actions.ShowConsortiaScreen(screen)) return true;
  actions.Hint("SystemNoOpen");
  return false;
}

void DailyGotoFallback(const char* table, std::int32_t kind, const char* target) {
  ELOG_INFO("{}: kind {} leads to {}, not in this client", table, kind, target);
  // Kind 16 gives the key OpenServGotoDesc16; table and target reach only the log.
  DailyGotoActions::Current().Hint("OpenServGotoDesc" + std::to_string(kind));
}

bool DailyInfoGotoTool::CheckFuncIsOpen(eFunctionTokenType func) { return DailyGotoActions::Current().CheckFuncIsOpen(func); }

void DailyInfoGotoTool::GotoBtnClicked(const DailyConfig* dailyCfg) {
  HOTFIX_STATIC_VOID(DailyInfoGotoTool, GotoBtnClicked, dailyCfg);
  if (dailyCfg != nullptr) Jump(dailyCfg->TaskTypeNumber);
}

void DailyInfoGotoTool::Jump(DailyTaskType taskType) {
  HOTFIX_STATIC_VOID(DailyInfoGotoTool, Jump, taskType);
  using T = DailyTaskType;
  using F = eFunctionTokenType;
  IDailyGotoActions& a = DailyGotoActions::Current();
  const std::int32_t kind = static_cast<std::int32_t>(taskType);
  // A false answer needs no hint here, as the check itself shows the unlock reminder.
  const auto gated = [&a](F func) { return a.CheckFuncIsOpen(func); };
  const auto screen = [&a, kind](const char* name) {
    if (!a.ShowScreen(name)) DailyGotoFallback("daily go-to", kind, name);
  };
  const auto tab = [&a, kind](const char* name, std::int32_t t) {
    if (!a.ShowAtTab(name, t)) DailyGotoFallback("daily go-to", kind, name);
  };
  // A mode's script screen the script lacks gets the fallback hint, as a missing screen does.
  const auto script = [&a, kind](eConsortiaScreen s) {
    if (!a.ShowConsortiaScreen(s)) DailyGotoFallback("daily go-to", kind, ConsortiaScreensScript::TypeName(s));
  };
  // Unlike script above, a missing screen gets SystemNoOpen, not the kind's own hint.
  const auto guild = [&a](eConsortiaScreen s) { return GuildScreen(a, s); };
  switch (taskType) {
    case T::eDTT_CostPower:
    case T::eDTT_FightNpc:
      if (gated(F::eFTT_FightNpc)) tab("WorldNpcNewUI", 0);
      break;
    case T::eDTT_CatchPet: a.Hint("AchieveQuestInfoWidgetTool_0"); break;
    case T::eDTT_PetUpStar:
      if (gated(F::eFTT_PetReinforce)) tab("PetNewUI", kPetTabStar);
      break;
    case T::eDTT_ReinforceRune:
      if (gated(F::eFTT_RuneReinforce)) tab("PetNewUI", kPetTabRune);
      break;
    case T::eDTT_FightPlayer: a.Hint("DailyInfoGotoTool_1"); break;
    case T::eDTT_ShareGame:
      // Without a pet in slot 1 nothing happens, not even a hint.
      if (a.HasTeamPet(1)) tab("Share2UI", 0);
      break;
    case T::eDTT_RuneTower:
      if (gated(F::eFTT_RuneTower)) screen("RuneTowerUI");
      break;
    case T::eDTT_Arena:
      if (gated(F::eFTT_ArenaLeague)) screen("ArenaNewUI");
      break;
    // The answer is dropped: the check is made only for the reminder it shows when locked.
    case T::eDTT_Boat: (void)gated(F::eFTT_Boat); break;
    case T::eDTT_EvolveTail: break;
    case T::eDTT_PvpLeague:
      if (gated(F::eFTT_PvpLeague)) screen("PvpLeagueUI");
      break;
    case T::eDTT_HonorPvp:
      if (gated(F::eFTT_HonorPvp)) script(eConsortiaScreen::eCS_HonorPvp);
      break;
    case T::eDTT_LotteryEgg:
      if (gated(F::eFTT_LotteryEgg)) screen("LotteryEggUI");
      break;
    case T::eDTT_BuyPower: screen("BuyPowerUI"); break;
    case T::eDTT_BuyStoreItem:
    case T::eDTT_CostDiamond: tab("StoreUI", kStoreSecret); break;
    case T::eDTT_BuyGold: screen("BuyGoldUI"); break;
    case T::eDTT_ConsortiaDonation: {
      const std::optional<bool> joined = a.IsJoinedConsortia();
      // None and false differ: none means the guild script could not answer and gets the fallback,
      // false means a player without a guild. Testing the optional first also keeps the
      // dereference below valid.
      if (!joined) {
        DailyGotoFallback("daily go-to", kind, "ConsortiaMgr");
        break;
      }
      if (!*joined) {
        a.Hint("DailyInfoGotoTool_3");
        break;
      }
      // The donation screen follows on a later frame, and only if the guild screen opened. The
      // lambda captures nothing and asks Current again, because the local reference a no longer
      // exists when it runs.
      if (guild(eConsortiaScreen::eCS_Info)) a.DelayFrame([] { GuildScreen(DailyGotoActions::Current(), eConsortiaScreen::eCS_Donation); });
      break;
    }
    case T::eDTT_AttrConquest:
      if (gated(F::eFTT_AttrConquest)) script(eConsortiaScreen::eCS_AttrTrial);
      break;
    case T::eDTT_Forest:
      if (gated(F::eFTT_Forest)) guild(eConsortiaScreen::eCS_ForestBattle);
      break;
    case T::eDTT_Expedition:
      // The order of the two tests matters: with the function locked, the right side is not run,
      // so neither the screen nor the fallback hint appears.
      if (gated(F::eFTT_TrainChallenge) && !a.OpenFunctionScreen(F::eFTT_TrainChallenge)) DailyGotoFallback("daily go-to", kind, "FixManager");
      break;
    case T::eDTT_PetUpDegree:
      if (gated(F::eFTT_PetDegree)) tab("PetNewUI", kPetTabDegree);
      break;
    case T::eDTT_PetTrain:
      if (gated(F::eFTT_Train)) tab("PetNewUI", kPetTabTrain);
      break;
    case T::eDTT_PetIntimacy:
      if (gated(F::eFTT_Intimacy)) tab("PetNewUI", kPetTabIntimacy);
      break;
    case T::eDTT_SendFriendPower:
      if (gated(F::eFTT_Friend)) tab("FriendUI", kFriendMain);
      break;
    case T::eDTT_Detective:
      if (gated(F::eFTT_Detective)) guild(eConsortiaScreen::eCS_Detective);
      break;
    case T::eDTT_CorssPvpLeague:
      if (gated(F::eFTT_CrossServPvp)) screen("CrossServPvpUI");
      break;
    case T::eDTT_Hunting:
      if (gated(F::eFTT_Hunter)) tab("HuntingZoneUI", 0);
      break;
    case T::eDTT_DefeatPet: a.Hint("FixDailyInfoGotoTool_0"); break;
    // Kinds without a case, such as 0 or 32, end here silently.
    default: break;
  }
}
