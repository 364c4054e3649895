/*
 * Connects the gym, gold zone, hunting and store code to the screens and hosts that ask about
 * them, and opens screens by function type. Most host callbacks are filled only while empty, while
 * the scene query, the hint and the event relays are set anew on each install. Opening a function
 * asks the script first and then falls back to the client's own screens. Script natives are
 * registered through the domain-creation event, so an install has to run before the domain is
 * created for that domain to get them.
 */
#include "modules/client_challenge_ports.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "activity/daily/double_drop_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "config/tables/achievement_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/singleton.h"
#include "engine/script/script_domain.h"
#include "guild/script/consortia_scripts.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "modes/entry/challenge_enter_hosts.h"
#include "modes/goldzone/gold_zone_mgr.h"
#include "modes/gym/gym_mgr.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_catch_hosts.h"
#include "modes/hunting/ui/hunting_lendary_hosts.h"
#include "modes/hunting/ui/hunting_zone_ui.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/object/npc_event_tool.h"
#include "npc/store/npc_store_talk_mgr.h"
#include "store/manager/config_store_item_info.h"
#include "store/manager/store_tool.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_buy_item_module.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/tools/game_check_tool.h"
#include "ui/ui_mgr.h"
#include "world/pets/scene_pet_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

// Holds no state: each question goes to the manager at the moment it is asked, so the main screen
// cannot see an outdated answer.
class ChallengeZonePort : public IMainUIZonePort {
 public:
  bool IsInHuntingZone() override { return HuntingZoneMgr::Instance().IsInHuntingZone(); }
  bool IsInGym() override { return GymMgr::Instance().IsInGym(); }
  bool IsInGoldStoneZone() override { return GoldZoneMgr::Instance().IsInGoldStoneZone(); }
};

// GymMgr's run events, raised again where the time-count screen listens.
struct GymRelay {
  void OnStart() { UIDialogHooks::Instance().OnGymStartAction.Invoke(); }
  void OnQuit() { UIDialogHooks::Instance().OnGymQuitAction.Invoke(); }
  // The finished message is dropped here because the dialog event carries no arguments; a listener
  // that needs the result has to read it elsewhere.
  void OnFinished(const pb::MsgGymFinishedSync&) { UIDialogHooks::Instance().OnGymFinishedAction.Invoke(); }
};

// The activity list's change, raised again where the challenge screen listens.
struct ActivityRelay {
  void OnActivityInfo() { ChallengeEnterHosts::Instance().OnActivityInfoAction.Invoke(); }
};

// The screens the client itself has for the challenge functions, by screen name.
const char* NativeScreen(std::int32_t funcTokenType) {
  // Null means that the client has no screen for the function, which the caller turns into the
  // not-open hint. The names must match those the UI manager knows, since they are used for the
  // lookup as they stand.
  switch (static_cast<eFunctionTokenType>(funcTokenType)) {
    case eFunctionTokenType::eFTT_TrainChallenge: return "TrainChallengeUI";
    case eFunctionTokenType::eFTT_Hunter: return "HuntingZoneUI";
    case eFunctionTokenType::eFTT_RuneTower: return "RuneTowerUI";
    // A script screen: the UI manager makes it from the script's class of that name.
    case eFunctionTokenType::eFTT_NightPvp: return "NightPvpUI";
    case eFunctionTokenType::eFTT_Forest: return "ForestBattleUI";
    default: return nullptr;
  }
}

}  // namespace

namespace {

// The client's own map of function screens, the one road: the script's FixManager forwards here.
void OpenFunctionScreen(std::int32_t funcTokenType) {
  // The NPC battles open on the NPC directory of the map the player stands on.
  if (static_cast<eFunctionTokenType>(funcTokenType) == eFunctionTokenType::eFTT_FightNpc) {
    // With the port unset the code falls through. NativeScreen has no entry for this function, so
    // the player then gets the not-open hint instead of silence.
    if (const auto& show = ApproachPorts::Instance().showWorldNpcByCurrentMap) {
      show();
      return;
    }
  }
  // The hunting zone opens on the day information it asks for, not at once.
  if (static_cast<eFunctionTokenType>(funcTokenType) == eFunctionTokenType::eFTT_Hunter && UIMgr::Instance().GetUI("HuntingZoneUI") != nullptr) {
    HuntingZoneUI::ShowUI();
    return;
  }
  // The train challenge opens on its main map, refreshed from the challenge information.
  if (static_cast<eFunctionTokenType>(funcTokenType) == eFunctionTokenType::eFTT_TrainChallenge && UIMgr::Instance().GetUI("TrainChallengeUI") != nullptr) {
    if (TrainChallengeUI* train = TrainChallengeUI::Instance()) train->ShowUI(0);
    return;
  }
  const char* name = NativeScreen(funcTokenType);
  // A function without a name and a name without a screen both end as null, so one check covers
  // the two cases.
  BaseUI* ui = name != nullptr ? UIMgr::Instance().GetUI(name) : nullptr;
  if (ui == nullptr) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
    return;
  }
  ui->SetVisible(true, false);
}

// The gym and gold zone screens are script code: they enter and leave through the same manager
// requests as every other caller, which keep their own checks (row, already inside).
void RegisterFieldModeNatives(engine::script::ScriptDomain& d) {
  using engine::script::FromValue;
  using engine::script::Value;
  // The count must match exactly: GymTitle with 0 or 2 arguments throws a script error before any
  // argument is read. The natives capture this lambda by value because they outlive the function
  // that declares it.
  const auto arity = [](std::span<const Value> args, std::size_t n, const char* name) {
    if (args.size() != n) throw engine::script::ScriptError(std::string("client.modes.") + name + " takes " + std::to_string(n) + " arguments");
  };
  d.RegisterNative("modes", "GymTitle", [arity](std::span<const Value> args) -> Value {
    arity(args, 1, "GymTitle");
    const GymConfig* row = GymConfigMgr::Instance().GetConfig(FromValue<std::uint32_t>(args[0]));
    // An unknown gym gives the script an empty value and no error, so the script has to check for
    // it.
    if (row == nullptr) return Value();
    // A row without a title shows its number: gym 7 would read "7".
    return Value(row->Title.value_or(std::to_string(row->ID)));
  });
  d.RegisterNative("modes", "GymEnter", [arity](std::span<const Value> args) -> Value {
    arity(args, 1, "GymEnter");
    GymMgr::Instance().EnterReq(FromValue<std::uint32_t>(args[0]));
    return Value();
  });
  d.RegisterNative("modes", "GymQuit", [arity](std::span<const Value> args) -> Value {
    arity(args, 0, "GymQuit");
    // Outside a gym nothing is sent and the script gets the same empty value, so it may call this
    // without checking first.
    if (GymMgr::Instance().IsInGym()) GymMgr::Instance().QuitReq();
    return Value();
  });
  d.RegisterNative("modes", "IsInGym", [arity](std::span<const Value> args) -> Value {
    arity(args, 0, "IsInGym");
    return Value(GymMgr::Instance().IsInGym());
  });
  d.RegisterNative("modes", "GoldZoneEnter", [arity](std::span<const Value> args) -> Value {
    arity(args, 2, "GoldZoneEnter");
    // Both arguments are converted before the request is made, so a value of the wrong type stops
    // the call before anything is sent.
    GoldZoneMgr::Instance().EnterReq(FromValue<std::uint32_t>(args[0]), FromValue<bool>(args[1]));
    return Value();
  });
  d.RegisterNative("modes", "GoldZoneExit", [arity](std::span<const Value> args) -> Value {
    arity(args, 0, "GoldZoneExit");
    GoldZoneMgr::Instance().Exit();
    return Value();
  });
  d.RegisterNative("modes", "IsInGoldZone", [arity](std::span<const Value> args) -> Value {
    arity(args, 0, "IsInGoldZone");
    return Value(GoldZoneMgr::Instance().IsInGoldStoneZone());
  });
}

// Made by the first install; a test's reset of every singleton lets the next one install again.
struct FunctionScreenNativeInstalled : Singleton<FunctionScreenNativeInstalled> {};

}  // namespace

void OpenUIByFunctionTokenType(std::int32_t funcTokenType) {
  // True from the script means that it dealt with the function, and nothing more is done. The
  // script's way back, the OpenFunctionScreen native, calls the inner function and not this one;
  // otherwise a forwarding script would end up here again and loop.
  if (FixManagerScript::Instance().OpenUIByFunctionTokenType(funcTokenType)) return;
  OpenFunctionScreen(funcTokenType);
}

void InstallChallengePorts() {
  // The singleton's existence is the flag. The creation event takes a further callback with each
  // Add, so without this check a second install would register the natives twice for a domain.
  if (!FunctionScreenNativeInstalled::HasInstance()) {
    (void)FunctionScreenNativeInstalled::Instance();
    // Natives belong to one script domain, so they are registered from the creation event, and a
    // domain made later gets its own set.
    HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](engine::script::ScriptDomain& d) {
      d.RegisterNative("guild", "OpenFunctionScreen", [](std::span<const engine::script::Value> args) -> engine::script::Value {
        if (args.size() != 1) throw engine::script::ScriptError("client.guild.OpenFunctionScreen takes 1 argument");
        OpenFunctionScreen(engine::script::FromValue<std::int32_t>(args[0]));
        return engine::script::Value();
      });
      RegisterFieldModeNatives(d);
    });
  }
  UIDialogHooks& dialogs = UIDialogHooks::Instance();
  if (!dialogs.gymPassedTime) dialogs.gymPassedTime = [] { return GymMgr::Instance().GetPassedTime(); };
  ScenePetHosts& scenePets = ScenePetHosts::Instance();
  if (!scenePets.getGymFinishedCnt) {
    scenePets.getGymFinishedCnt = [](std::uint32_t gym) { return GymMgr::Instance().GetGymFinishedCnt(gym); };
  }
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.isPassedGymBySceneId) {
    approach.isPassedGymBySceneId = [](std::uint32_t scene) { return GymMgr::Instance().IsPassedGymBySceneId(scene); };
  }
  // The outer function is handed over, so an approach also gives the script its turn before the
  // client's map is used.
  if (!approach.openUIByFunctionTokenType) approach.openUIByFunctionTokenType = &OpenUIByFunctionTokenType;
  HuntingCatchHosts& huntingCatch = HuntingCatchHosts::Instance();
  if (!huntingCatch.isNpcItemStoreTalked) {
    huntingCatch.isNpcItemStoreTalked = [](std::uint32_t npc) { return NpcStoreTalkMgr::Instance().IsNpcTalked(pb::eNpcStoreTalkType::eNSTT_Item, npc); };
  }
  if (!huntingCatch.showStoreBuy) {
    huntingCatch.showStoreBuy = [](std::uint32_t store) {
      // Without the dialog nothing opens. The item info and the module around it are made afresh
      // for each call, so one purchase leaves no state for the next.
      if (BuyItemUI* dialog = BuyItemUI::Instance()) dialog->ShowBuyItemModule(std::make_shared<StoreBuyItemModule>(std::make_shared<ConfigStoreItemInfo>(store)));
    };
  }
  HuntingLendaryHosts& huntingLendary = HuntingLendaryHosts::Instance();
  if (!huntingLendary.gotoReq) huntingLendary.gotoReq = [](std::uint32_t pet) { (void)LendaryComeMgrScript::Instance().GotoReq(pet); };
  StorePorts& stores = StorePorts::Instance();
  if (!stores.isPassedGym) stores.isPassedGym = [](std::uint32_t scene) { return GymMgr::Instance().IsPassedGymBySceneId(scene); };
  MainUIPorts& mainUI = MainUIPorts::Instance();
  // The port is a shared object and not a function, hence the null check; one installed earlier is
  // kept.
  if (mainUI.zone == nullptr) mainUI.zone = std::make_shared<ChallengeZonePort>();
  NpcFightPorts& npcFights = NpcFightPorts::Instance();
  if (!npcFights.isInGym) npcFights.isInGym = [] { return GymMgr::Instance().IsInGym(); };
  NpcEventHosts& npcEvents = NpcEventHosts::Instance();
  if (!npcEvents.getGymFinishCnt) {
    npcEvents.getGymFinishCnt = [](std::uint32_t gym) -> std::optional<std::uint32_t> {
      const pb::MsgGymInfo* info = GymMgr::Instance().GetGymInfo(gym);
      // No record gives nullopt, while a gym with a record and no finish gives 0; the caller can
      // treat these differently.
      if (info == nullptr) return std::nullopt;
      return info->finishcnt();
    };
  }
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.gymAutoFight) {
    // The first function subscribes a reward handler and the second takes it off again. Both must
    // name the same handler and method, or the removal would not match what was added.
    routes.gymAutoFight = {
        [](RewardEventHandler& h) { GymMgr::Instance().OnAutoFightResAction.Add(&h, &RewardEventHandler::onGymAutoFightResAction); },
        [](RewardEventHandler& h) {
          // A handler may be taken off after the manager has gone, for instance during a reset;
          // asking for the instance then would bring the manager back.
          if (GymMgr::HasInstance()) GymMgr::Instance().OnAutoFightResAction.Remove(&h, &RewardEventHandler::onGymAutoFightResAction);
        }};
  }
  if (!routes.goldZoneAutoFight) {
    routes.goldZoneAutoFight = {
        [](RewardEventHandler& h) {
          GoldZoneMgr::Instance().OnAutoFightResAction.Add(&h, &RewardEventHandler::onGoldZonenAutoFightResAction);
        },
        [](RewardEventHandler& h) {
          // The same guard as for the gym: no manager means no subscription left to remove.
          if (GoldZoneMgr::HasInstance()) {
            GoldZoneMgr::Instance().OnAutoFightResAction.Remove(&h, &RewardEventHandler::onGoldZonenAutoFightResAction);
          }
        }};
  }
  // The enter buttons of the zones ask whether the player may leave the walk manager's scene.
  GameCheckTool::SetSceneQuery([]() -> std::shared_ptr<const SceneConfig> {
    // The walk manager is only asked when it exists. Without it, or without a current scene, the
    // query answers null.
    const SceneConfig* scene = WalkMgr::HasInstance() ? WalkMgr::Instance().GetSceneConfig() : nullptr;
    // The walk manager gives a plain pointer, so the row is fetched again by its ID to get the
    // shared pointer that the query has to return.
    return scene != nullptr ? SceneConfigMgr::Instance().GetSharedConfig(scene->ID) : nullptr;
  });
  GameCheckTool::SetHint([](const std::string& text) { UIDialogHooks::Instance().ShowHint(text); });
  ChallengeEnterHosts& entry = ChallengeEnterHosts::Instance();
  if (!entry.isDoubleNpcDrop) entry.isDoubleNpcDrop = [] { return DoubleDropMgr::Instance().IsDoubleNpcDrop(); };
  static ActivityRelay activities;
  // Removing the relay before adding it keeps a second install from raising the challenge screen's
  // event twice for one change.
  ActivityInfoMgr::Instance().OnActivityInfoAction.RemoveOwner(&activities);
  ActivityInfoMgr::Instance().OnActivityInfoAction.Add(&activities, &ActivityRelay::OnActivityInfo);
  // Static, since the gym events keep calling through its address after the install has returned.
  static GymRelay relay;
  GymMgr& gyms = GymMgr::Instance();
  // All three subscriptions are dropped before they are made again, so one gym start reaches the
  // time-count screen once even after several installs.
  gyms.OnGymStartAction.RemoveOwner(&relay);
  gyms.OnGymQuitAction.RemoveOwner(&relay);
  gyms.OnGymFinishedAction.RemoveOwner(&relay);
  gyms.OnGymStartAction.Add(&relay, &GymRelay::OnStart);
  gyms.OnGymQuitAction.Add(&relay, &GymRelay::OnQuit);
  gyms.OnGymFinishedAction.Add(&relay, &GymRelay::OnFinished);
}
