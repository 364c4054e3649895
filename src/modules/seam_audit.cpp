/*
 * Takes a snapshot of which ports, hooks and hosts are filled and compares it with the list from
 * WaitingSeams(). AuditClientSeams reads the shared instances and turns each slot it reads into a
 * SeamState, a name with a filled flag; SeamAuditFaults looks for disagreement in both directions
 * and returns it as sentences. The name is the only link between the two sides, so both must spell
 * it alike. The flags show the moment of the call, so the audit tells something useful only after
 * the installers have run. A new slot has to be added here by hand to be audited.
 */
#include "modules/waiting_seams.h"

#include <algorithm>
#include <utility>

#include "activity/lottery/lottery_activity_ports.h"
#include "assets/manager/ab_set_host.h"
#include "assets/update/hot_update_host.h"
#include "battle/performance/skill_step_hosts.h"
#include "battle/tools/fight_tool_ports.h"
#include "battle/catch/fight_catch_ports.h"
#include "item/perfect_catch/perfect_catch_pet_ui.h"
#include "item/stylish/stylish_ui_tool.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_ui_panels.h"
#include "boot/data/game_data_center.h"
#include "core/loop/loop_ports.h"
#include "core/services/login_events.h"
#include "item/use/item_use_ports.h"
#include "login/debug/game_debug_mgr.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/main_ui_ports.h"
#include "store/manager/store_tool.h"
#include "store/ui/arena_invite_ports.h"
#include "store/ui/currency_bar_hosts.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "mainui/reward/reward_ports.h"
#include "login/login_host.h"
#include "login/role/select_role_ui.h"
#include "login/setting/setting_mgr.h"
#include "login/ui/login_screen_hooks.h"
#include "net/web/web_req_services.h"
#include "pet/growth/incubator/incubator_center_hosts.h"
#include "pet/growth/hatch/hatch_talk_hosts.h"
#include "pet/pet_ports.h"
#include "quest/guide/ui/guide_ui.h"
#include "npc/talk/npc_btn_handlers.h"
#include "modes/entry/challenge_enter_hosts.h"
#include "modes/hunting/ui/hunting_catch_hosts.h"
#include "modes/hunting/ui/hunting_lendary_hosts.h"
#include "npc/fight/npc_fight_ports.h"
#include "quest/talk/quest_tool.h"
#include "quest/ui/daily_quest_info_ui_module.h"
#include "pet/select/select_pet_mgr.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/formation/common_formation_hosts.h"
#include "pet/ui/storage/pet_computer_hosts.h"
#include "pet/ui/common/common_pet_info_hosts.h"
#include "pet/ui/widgets/pet_widget_hosts.h"
#include "proto/readers/evolved_trail_reward.h"
#include "rune/ui/rune_screen_hosts.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/i_chat_ui_module.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/pets/scene_pet_hosts.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_title_info_ui.h"
#include "world/walk/npc_in_the_way_hosts.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_event_tool.h"
#include "world/map/map_hosts.h"
#include "world/pets/hint/grass_hint_hosts.h"
#include "world/actor/actor_view_host.h"
#include "world/actor/follow_logic.h"
#include "world/actor/follow_pet_info_adapter.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/scene_object_factory.h"
#include "world/ui/proxy_player_screen_hooks.h"
#include "world/preview/model_preview_mgr.h"
#include "world/ui/scene_helper_hosts.h"
#include "world/walk/walk_fly_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

// The preview types that have a class, each built by its own subsystem.
constexpr std::pair<eModelPreviewType, const char*> kPreviewClasses[] = {
    {eMPT_Ride, "RideModelPreview"},
    {ePMT_Npc, "NpcModelPreview"},
    {ePMT_NpcUpper, "NpcUpperModelPreview"},
    {ePMT_Player, "PlayerModelPreview"},
    {ePMT_Stylish, "AvatarPartModelPreview"},
    {ePMT_Pet, "PetModelPreview"},
    {ePMT_PlayerAndPet, "PlayerAndPetModelPreview"},
    {ePMT_RuneTowerNpc, "RuneTowerNpcModelPreview"},
    {ePMT_AbilityPlane, "AbilityPlanePreview"},
    {ePMT_TrainChallengeNpc, "TrainChallengeModelPreview"},
};

// Appends one seam named owner, dot, name, so "LoopPorts" and "net" become LoopPorts.net. F is
// deduced because the slots differ in type; all they need is a conversion to bool that is false
// when empty, as std::function and pointers have. The slot comes in by reference and is only
// tested, neither copied nor called.
template <class F>
void Slot(std::vector<SeamState>& out, const char* owner, const char* name, const F& slot) {
  // std::string(owner) has to come first, because two const char pointers can't be added. The cast
  // is needed because a std::function converts to bool only explicitly and would not become the
  // flag by itself.
  out.push_back({std::string(owner) + "." + name, static_cast<bool>(slot)});
}

}  // namespace

// #slot turns the member's name into the seam's text, so the name reported and the member tested
// can't drift apart. Renaming a member therefore renames its seam, and a waiting-list entry for it
// must change in step. The parentheses keep the object expression whole before the member access.
// The owner text is free text that the compiler does not check, so it has to be the same on each
// line of a group.
#define SEAM_SLOT(out, owner, object, slot) Slot(out, owner, #slot, (object).slot)

// Builds the result in one straight pass. Nothing removes duplicates: a slot written twice would
// appear twice and, if at fault, be reported twice. The order of the blocks does not change which
// faults are found, only the order in which SeamAuditFaults reports them, so the slots of one
// owner may stand in several places, as those of UIWidgetHooks do.
std::vector<SeamState> AuditClientSeams() {
  std::vector<SeamState> out;
  // These hosts answer for themselves through IsInstalled() and count as one seam each, so the
  // name is the bare host name without a dot. A waiting-list entry has to read LoginHost, with
  // nothing after it.
  out.push_back({"LoginHost", LoginHost::Instance().IsInstalled()});
  out.push_back({"LoginEventsHost", LoginEventsHost::Instance().IsInstalled()});
  out.push_back({"TirqSDKLogicHost", TirqSDKFrameWork::TirqSDKLogicHost::Instance().IsInstalled()});
  out.push_back({"SDKChannelHost", PlovFramework::SDKChannelHost::Instance().IsInstalled()});
  out.push_back({"HotUpdateHost", HotUpdateHost::IsInstalled()});
  out.push_back({"ABSetHost", ABSetHost::IsInstalled()});
  // The owner offers a query for one part of itself, so the name is written by hand in the same
  // owner.part form that Slot builds. Nothing ties this text to the query: renaming the method
  // would leave the seam name as it was.
  out.push_back({"GameDataCenter.accountSource", GameDataCenter::Instance().HasAccountSource()});
  // The four parts of the web services have a query each and are reported apart. With only the
  // context installed, this block gives one true flag and three false ones, and each of the three
  // then needs its own waiting-list entry.
  const WebReqServices& web = WebReqServices::Instance();
  out.push_back({"WebReqServices.context", web.IsContextInstalled()});
  out.push_back({"WebReqServices.host", web.IsHostInstalled()});
  out.push_back({"WebReqServices.playerSource", web.IsPlayerSourceInstalled()});
  out.push_back({"WebReqServices.vestPlayerSource", web.IsVestPlayerSourceInstalled()});

  const LoopPorts& ports = LoopPorts::Get();
  // The local holds the prefix shared by the group. Its text goes into the seam, not the
  // variable's name, so the name to list is LoopPorts.edition and not lp.edition.
  const char* lp = "LoopPorts";
  SEAM_SLOT(out, lp, ports, edition);
  SEAM_SLOT(out, lp, ports, bundles);
  SEAM_SLOT(out, lp, ports, tables);
  SEAM_SLOT(out, lp, ports, ui);
  SEAM_SLOT(out, lp, ports, hotApp);
  SEAM_SLOT(out, lp, ports, net);
  SEAM_SLOT(out, lp, ports, login);
  SEAM_SLOT(out, lp, ports, quality);
  SEAM_SLOT(out, lp, ports, world);
  SEAM_SLOT(out, lp, ports, sceneObjects);

  const SkillStepHosts& steps = SkillStepHosts::Instance();
  SEAM_SLOT(out, "SkillStepHosts", steps, build);

  // Bound as a reference to the shared hooks, so the flags show what is installed now. Each hook
  // is judged alone: showHint being filled says nothing about useItem.
  const UIDialogHooks& d = UIDialogHooks::Instance();
  const char* dn = "UIDialogHooks";
  SEAM_SLOT(out, dn, d, showHint);
  SEAM_SLOT(out, dn, d, mainSceneOpenUI);
  SEAM_SLOT(out, dn, d, quitApplication);
  SEAM_SLOT(out, dn, d, isItemContain);
  SEAM_SLOT(out, dn, d, useItem);
  SEAM_SLOT(out, dn, d, hasPlayerObject);
  SEAM_SLOT(out, dn, d, isInFight);
  SEAM_SLOT(out, dn, d, gymPassedTime);
  SEAM_SLOT(out, dn, d, isBackgroundVisible);
  SEAM_SLOT(out, dn, d, backgroundTopDownSpriteHeight);
  SEAM_SLOT(out, dn, d, isBackgroundMoreSquare);
  SEAM_SLOT(out, dn, d, channelId);
  SEAM_SLOT(out, dn, d, effectMaxDuration);
  SEAM_SLOT(out, dn, d, stylishSpriteName);
  SEAM_SLOT(out, dn, d, festivalPayRMBSprite);
  SEAM_SLOT(out, dn, d, festivalPayFreeSprite);

  // `loadResource` is left out: its empty slot is the local asset manager, the real answer.
  const UIFrameworkHooks& f = UIFrameworkHooks::Instance();
  // A slot left out of the audit must also stay off the waiting list, unless its entry is marked
  // unseen. A plain entry for UIFrameworkHooks.loadResource would be reported by SeamAuditFaults
  // as no seam.
  const char* fn = "UIFrameworkHooks";
  SEAM_SLOT(out, fn, f, playSFX);
  SEAM_SLOT(out, fn, f, currentGameStage);
  SEAM_SLOT(out, fn, f, checkUIGuideTrigger);
  SEAM_SLOT(out, fn, f, addSceneRepelUI);
  SEAM_SLOT(out, fn, f, isMainSceneUI);
  SEAM_SLOT(out, fn, f, loadingUpdateLoadedUI);
  SEAM_SLOT(out, fn, f, backgroundSetActive);
  SEAM_SLOT(out, fn, f, isVestPack);
  SEAM_SLOT(out, fn, f, isVaskLaunchRunning);
  SEAM_SLOT(out, fn, f, isHotUILoadFinished);
  SEAM_SLOT(out, fn, f, filterTalkLine);
  SEAM_SLOT(out, fn, f, createScriptUI);
  SEAM_SLOT(out, fn, f, getMainCamera);
  SEAM_SLOT(out, fn, f, setCameraBlur);

  const UIWidgetHooks& w = UIWidgetHooks::Instance();
  // The other UIWidgetHooks slots that are audited follow after the player title lists, through
  // the same reference.
  SEAM_SLOT(out, "UIWidgetHooks", w, selectHeadImageIndex);
  const PlayerInfoPorts& pi = PlayerInfoPorts::Instance();
  // Several of the arena and league slots here have namesakes in CommonPvpRankHosts near the end
  // of this function. getArenaPoint is in both, and filling one leaves the other as it was, so
  // each needs its own installation or its own waiting-list entry.
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getTeamPets);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getFightPower);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getPetFightPower);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getCatchedPetDexCnt);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, isOpenSysFunc);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getConsortiaName);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, makePetIcon);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getAvatarInfo);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, showPetInfo);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getArenaRankIndex);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getArenaPoint);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getArenaGrade);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, setArenaGradeSprite);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getLeagueRankIndex);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, getLeaguePoint);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, isHaveMonthCard);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, isHaveForeverCard);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, isGrowthFundBuyed);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, logout);
  SEAM_SLOT(out, "PlayerInfoPorts", pi, openTitleUI);
  const PlayerTitleListFactories& titles = PlayerTitleListFactories::Instance();
  SEAM_SLOT(out, "PlayerTitleListFactories", titles, leagueTitleList);
  SEAM_SLOT(out, "PlayerTitleListFactories", titles, arenaTitleList);
  SEAM_SLOT(out, "UIWidgetHooks", w, createPetObjectSkin);
  SEAM_SLOT(out, "UIWidgetHooks", w, dressAvatar);
  SEAM_SLOT(out, "UIWidgetHooks", w, activityTimeSpan);
  SEAM_SLOT(out, "UIWidgetHooks", w, activityDetailInfoReq);
  SEAM_SLOT(out, "UIWidgetHooks", w, showActivityDesc);

  // The login screens' other slots fall back to the client's own SDK and bundle services.
  SEAM_SLOT(out, "LoginScreenHooks", LoginScreenHooks::Instance(), playMusic);
  SEAM_SLOT(out, "DebugHooks", DebugHooks::Instance(), clearBundleCache);
  SEAM_SLOT(out, "DebugHooks", DebugHooks::Instance(), startGuide);
  SEAM_SLOT(out, "SettingHooks", SettingHooks::Instance(), enableFollowPet);
  SEAM_SLOT(out, "SettingHooks", SettingHooks::Instance(), openRedeemCodeUI);
  const ProxyPlayerScreenHooks& pp = ProxyPlayerScreenHooks::Instance();
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, isFunctionUnlock);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, friendCount);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, isHaveFriend);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, isBlackListFull);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, invitePlayer);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, chatWithPlayer);
  SEAM_SLOT(out, "ProxyPlayerScreenHooks", pp, makeTeamPetItem);
  SEAM_SLOT(out, "SelectRoleHooks", SelectRoleHooks::Instance(), pauseAllSound);
  SEAM_SLOT(out, "SelectRoleHooks", SelectRoleHooks::Instance(), resumeAllSound);

  // The flag says that a factory is set, not that it can build a view for a given actor.
  out.push_back({"ActorViewHost.factory", ActorViewHost::Instance().HasFactory()});
  const SceneObjectFactory& objects = SceneObjectFactory::Instance();
  const char* on = "SceneObjectFactory";
  // Each kind of scene object is a seam of its own. With all but berrySoftSoil filled, five of the
  // six flags are true and the one gap is reported by name.
  SEAM_SLOT(out, on, objects, player);
  SEAM_SLOT(out, on, objects, proxyPlayer);
  SEAM_SLOT(out, on, objects, npc);
  SEAM_SLOT(out, on, objects, scenePet);
  SEAM_SLOT(out, on, objects, dropItem);
  SEAM_SLOT(out, on, objects, berrySoftSoil);
  SEAM_SLOT(out, "ScenePetHosts", ScenePetHosts::Instance(), getGymFinishedCnt);
  SEAM_SLOT(out, "ScenePetHosts", ScenePetHosts::Instance(), showNearbyPets);
  SEAM_SLOT(out, "IncubatorCenterHosts", IncubatorCenterHosts::Instance(), openSelectIncubatorEgg);
  SEAM_SLOT(out, "IncubatorCenterHosts", IncubatorCenterHosts::Instance(), openBuyIncubator);
  const HatchTalkHosts& hatchTalk = HatchTalkHosts::Instance();
  SEAM_SLOT(out, "HatchTalkHosts", hatchTalk, talk);
  SEAM_SLOT(out, "HatchTalkHosts", hatchTalk, openHatchMenu);
  SEAM_SLOT(out, "HatchTalkHosts", hatchTalk, openEggMenu);
  SEAM_SLOT(out, "HatchTalkHosts", hatchTalk, openFossilScreen);
  SEAM_SLOT(out, "NpcStoreScreenHosts", NpcStoreScreenHosts::Instance(), showItemStore);
  SEAM_SLOT(out, "NpcStoreScreenHosts", NpcStoreScreenHosts::Instance(), showHairStore);
  const NpcInTheWayHosts& way = NpcInTheWayHosts::Instance();
  // isQuestAcceped and isMainQuestFinished come back under NpcEventHosts below. The owner prefix
  // keeps them apart: NpcInTheWayHosts.isQuestAcceped and NpcEventHosts.isQuestAcceped are two
  // seams, and one waiting-list entry can't cover both. The spelling is the member's own, and an
  // entry has to copy it letter for letter.
  SEAM_SLOT(out, "NpcInTheWayHosts", way, isQuestAcceped);
  SEAM_SLOT(out, "NpcInTheWayHosts", way, isMainQuestFinished);
  SEAM_SLOT(out, "NpcInTheWayHosts", way, isContain);
  SEAM_SLOT(out, "NpcInTheWayHosts", way, talk);
  SEAM_SLOT(out, "NpcInTheWayHosts", way, showMark);
  out.push_back({"NpcMgr.talkStarter", NpcMgr::Instance().HasTalkStarter()});
  const NpcEventHosts& npcEvents = NpcEventHosts::Instance();
  SEAM_SLOT(out, "NpcEventHosts", npcEvents, isQuestAcceped);
  SEAM_SLOT(out, "NpcEventHosts", npcEvents, isMainQuestFinished);
  SEAM_SLOT(out, "NpcEventHosts", npcEvents, getGymFinishCnt);
  SEAM_SLOT(out, "NpcEventHosts", npcEvents, getPayRealCurrencyNumber);
  const QuestFightPorts& questFights = QuestFightPorts::Instance();
  // Two parts of this owner are asked through queries, and only autoWalk is read as a slot by the
  // macro. The names still come out in one form, QuestFightPorts.stamina beside
  // QuestFightPorts.autoWalk, so the comparison with the waiting list treats them alike.
  out.push_back({"QuestFightPorts.fightStarter", questFights.IsFightStarterFilled()});
  out.push_back({"QuestFightPorts.stamina", questFights.IsStaminaFilled()});
  SEAM_SLOT(out, "QuestFightPorts", questFights, autoWalk);
  out.push_back({"QuestDailyPorts.dailySource", QuestDailyPorts::Instance().IsDailySourceFilled()});
  SEAM_SLOT(out, "CurrentSceneHost", CurrentSceneHost::Instance(), getSceneConfig);
  SEAM_SLOT(out, "FollowPetInfoHost", FollowPetInfoHost::Instance(), getPetInfoByPetId);
  SEAM_SLOT(out, "FollowPetInfoHost", FollowPetInfoHost::Instance(), getFollowPetInstId);
  SEAM_SLOT(out, "FollowViewHost", FollowViewHost::Instance(), create);
  const SceneHelperHosts& helper = SceneHelperHosts::Instance();
  SEAM_SLOT(out, "SceneHelperHosts", helper, getChangeCameraViewControl);
  SEAM_SLOT(out, "SceneHelperHosts", helper, setCurChangeViewPolygonNull);
  SEAM_SLOT(out, "SceneHelperHosts", helper, addMotionBlur);
  SEAM_SLOT(out, "SceneHelperHosts", helper, playSound);
  SEAM_SLOT(out, "SceneHelperHosts", helper, getCurRideBikeId);
  const WalkHosts& walk = WalkHosts::Instance();
  const char* wh = "WalkHosts";
  // isAutoWalk is also a slot of MainUIBackHosts, audited further down. The two are filled
  // separately, so walking may be wired for one and still wait for the other.
  SEAM_SLOT(out, wh, walk, getPlayerObject);
  SEAM_SLOT(out, wh, walk, checkAndUpdateRobotNavigate);
  SEAM_SLOT(out, wh, walk, isRobotNavigateEnable);
  SEAM_SLOT(out, wh, walk, isAutoWalk);
  SEAM_SLOT(out, wh, walk, autoWalkInScene);
  SEAM_SLOT(out, wh, walk, getCurFatigueValue);
  SEAM_SLOT(out, wh, walk, refreshAvatar);
  SEAM_SLOT(out, wh, walk, showHintByMsgId);
  SEAM_SLOT(out, "WalkFlyMgr", WalkFlyMgr::Instance(), isMapOpen);
  const MapHosts& maps = MapHosts::Instance();
  SEAM_SLOT(out, "MapHosts", maps, isFunctionOpen);
  SEAM_SLOT(out, "MapHosts", maps, showRewardPreview);
  SEAM_SLOT(out, "MapHosts", maps, hideRewardPreview);
  SEAM_SLOT(out, "GrassHintHosts", GrassHintHosts::Instance(), showPetInfo);
  // Comparing with nullptr gives the same answer as the cast in Slot, for a std::function as for a
  // pointer. The member's name stands on this line twice, as text and as code, and both have to
  // change together.
  out.push_back({"SelectPetHooks.setSceneHelperActive", SelectPetHooks::Instance().setSceneHelperActive != nullptr});
  const PetPorts& pets = PetPorts::Instance();
  // A PetPorts member is a pointer to a whole port, so the port is one seam: once the pointer is
  // set, the flag is true whatever its methods answer. These three names are the ones in
  // kPetWaitingSeams, and IsPetSeamWaiting makes the same null test the other way round, returning
  // true where filled is false here.
  out.push_back({"PetPorts.rune", pets.rune != nullptr});
  out.push_back({"PetPorts.extraValue", pets.extraValue != nullptr});
  out.push_back({"PetPorts.player", pets.player != nullptr});
  const ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  // One seam for each row of kPreviewClasses. The type is what gets looked up and the text only
  // makes the name, so a wrong pairing would report a state under the wrong class. After
  // InstallTrainPorts has run, the row of ePMT_TrainChallengeNpc gives
  // ModelPreviewMgr.TrainChallengeModelPreview with a true flag. A preview type without a row here
  // is not audited, so a new class needs a new row.
  for (const auto& [type, name] : kPreviewClasses) {
    out.push_back({std::string("ModelPreviewMgr.") + name, previews.HasPreviewClass(type)});
  }
  const ItemUsePorts& itemUse = ItemUsePorts::Instance();
  // The six item-use ports are set one by one, so item use may have its walk port while its fight
  // port is still null. The flag tells which of them are there, and an empty one has to be listed
  // under its own name.
  out.push_back({"ItemUsePorts.walk", itemUse.walk != nullptr});
  out.push_back({"ItemUsePorts.itemScreens", itemUse.itemScreens != nullptr});
  out.push_back({"ItemUsePorts.petScreens", itemUse.petScreens != nullptr});
  out.push_back({"ItemUsePorts.rewards", itemUse.rewards != nullptr});
  out.push_back({"ItemUsePorts.fight", itemUse.fight != nullptr});
  out.push_back({"ItemUsePorts.power", itemUse.power != nullptr});
  // The remaining PetPorts members that are audited. They are not in kPetWaitingSeams, so
  // IsPetSeamWaiting answers false for their names even while they are null; the flags here are
  // what show their state.
  out.push_back({"PetPorts.holdings", pets.holdings != nullptr});
  out.push_back({"PetPorts.functions", pets.functions != nullptr});
  out.push_back({"PetPorts.degree", pets.degree != nullptr});
  out.push_back({"PetPorts.hints", pets.hints != nullptr});
  SEAM_SLOT(out, "PetWidgetHosts", PetWidgetHosts::Instance(), showUseItem);
  SEAM_SLOT(out, "PetWidgetHosts", PetWidgetHosts::Instance(), showCharacter);
  const RuneScreenHosts& runeScreens = RuneScreenHosts::Instance();
  // Slots that work as a pair are audited apart. If showRunePress is filled and hideRunePress is
  // not, RuneScreenHosts.hideRunePress shows up as unfilled and, unless it is listed, as a fault.
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, showReinforce);
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, showConvertNew);
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, showConvert);
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, refreshOperatorButtons);
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, showRunePress);
  SEAM_SLOT(out, "RuneScreenHosts", runeScreens, hideRunePress);
  const MainUIPorts& mainUI = MainUIPorts::Instance();
  // The text and the member on each of these lines are not tied together by the macro. A copied
  // line with only one side changed would compile and report one port's state under another port's
  // name.
  out.push_back({"MainUIPorts.world", mainUI.world != nullptr});
  out.push_back({"MainUIPorts.map", mainUI.map != nullptr});
  out.push_back({"MainUIPorts.joystick", mainUI.joystick != nullptr});
  out.push_back({"MainUIPorts.team", mainUI.team != nullptr});
  out.push_back({"MainUIPorts.vip", mainUI.vip != nullptr});
  out.push_back({"MainUIPorts.fieldPet", mainUI.fieldPet != nullptr});
  out.push_back({"MainUIPorts.charge", mainUI.charge != nullptr});
  out.push_back({"MainUIPorts.activity", mainUI.activity != nullptr});
  out.push_back({"MainUIPorts.zone", mainUI.zone != nullptr});
  out.push_back({"MainUIPorts.guide", mainUI.guide != nullptr});
  out.push_back({"MainUIPorts.runeTower", mainUI.runeTower != nullptr});
  out.push_back({"MainUIPorts.iconBar", mainUI.iconBar != nullptr});
  const MainIconHosts& icons = MainIconHosts::Instance();
  const char* ih = "MainIconHosts";
  // Questions such as isOpenServFinish and actions such as fishReq are audited in the same way.
  // What counts is that the slot is filled; Slot does not call it, so running the audit opens no
  // screen and sends no request through these slots.
  SEAM_SLOT(out, ih, icons, isActivityOpen);
  SEAM_SLOT(out, ih, icons, isOpenRankAtyTime);
  SEAM_SLOT(out, ih, icons, isOpenServFinish);
  SEAM_SLOT(out, ih, icons, hasNewerRecruitTodayRwd);
  SEAM_SLOT(out, ih, icons, showCharge);
  SEAM_SLOT(out, ih, icons, talkToNpc);
  SEAM_SLOT(out, ih, icons, pickDropItem);
  SEAM_SLOT(out, ih, icons, talkToScenePet);
  SEAM_SLOT(out, ih, icons, fightWithScenePet);
  SEAM_SLOT(out, ih, icons, berryStage);
  SEAM_SLOT(out, ih, icons, showSelectItem);
  SEAM_SLOT(out, ih, icons, fishReq);
  SEAM_SLOT(out, ih, icons, fishActionReq);
  SEAM_SLOT(out, ih, icons, getSelectRod);
  const MainUIBackHosts& back = MainUIBackHosts::Instance();
  const char* bh = "MainUIBackHosts";
  // These slots belong to the back bar and are separate from the CurrencyBarHosts slots that
  // follow. Having closeCurrencyUI and showCurrencyByOtherUI filled does not fill anything on the
  // currency bar itself.
  SEAM_SLOT(out, bh, back, isAutoWalk);
  SEAM_SLOT(out, bh, back, stopAutoWalk);
  SEAM_SLOT(out, bh, back, closeCurrencyUI);
  SEAM_SLOT(out, bh, back, setCurrencyRightPosition);
  SEAM_SLOT(out, bh, back, showCurrencyByOtherUI);
  const CurrencyBarHosts& bar = CurrencyBarHosts::Instance();
  const char* cb = "CurrencyBarHosts";
  // A value and the screens around it are separate seams: getPower may be filled while
  // showPowerInfo and showBuyPower still wait. showBuyPower is also a slot of NpcFightPorts, with
  // a flag of its own.
  SEAM_SLOT(out, cb, bar, getPower);
  SEAM_SLOT(out, cb, bar, getPvpTicket);
  SEAM_SLOT(out, cb, bar, showFatigueInfo);
  SEAM_SLOT(out, cb, bar, showPowerInfo);
  SEAM_SLOT(out, cb, bar, showPvpTicketInfo);
  SEAM_SLOT(out, cb, bar, showBuyPower);
  SEAM_SLOT(out, cb, bar, showBuyGold);
  // The slot sits on the manager itself, so the manager's class name serves as the owner.
  SEAM_SLOT(out, "MainSceneUIMgr", MainSceneUIMgr::Instance(), hotSetVisible);
  const PetScreenPorts& petScreens = PetScreenPorts::Instance();
  // This owner is audited in both forms. The first five members are compared with nullptr by hand,
  // the later ones go through the macro after the PetDexHosts lines. Both give a name with the
  // PetScreenPorts prefix and a flag that is false when empty, so the waiting list needs no
  // distinction between them.
  out.push_back({"PetScreenPorts.computer", petScreens.computer != nullptr});
  out.push_back({"PetScreenPorts.routes", petScreens.routes != nullptr});
  out.push_back({"PetScreenPorts.showActivityTab", petScreens.showActivityTab != nullptr});
  out.push_back({"PetScreenPorts.isActivityOpen", petScreens.isActivityOpen != nullptr});
  out.push_back({"PetScreenPorts.showStoreGiftBag", petScreens.showStoreGiftBag != nullptr});
  SEAM_SLOT(out, "PetDexHosts", PetDexHosts::Instance(), showPetInfo);
  SEAM_SLOT(out, "PetDexHosts", PetDexHosts::Instance(), captureScreen);
  SEAM_SLOT(out, "PetDexHosts", PetDexHosts::Instance(), hideShareScreen);
  SEAM_SLOT(out, "PetScreenPorts", petScreens, showSkillMachine);
  SEAM_SLOT(out, "PetScreenPorts", petScreens, addScriptComponent);
  SEAM_SLOT(out, "PetScreenPorts", petScreens, setComputerRedPoint);
  SEAM_SLOT(out, "PetScreenPorts", petScreens, refreshQuestPetRedPoint);
  SEAM_SLOT(out, "PetScreenPorts", petScreens, refreshSevenDayPetRedPoint);
  SEAM_SLOT(out, "PetConvertHosts", PetConvertHosts::Instance(), shownPetObjId);
  SEAM_SLOT(out, "PetConvertHosts", PetConvertHosts::Instance(), showRewards);
  SEAM_SLOT(out, "PetConvertHosts", PetConvertHosts::Instance(), convertLotteryToken);
  const LotteryActivityPorts& lottery = LotteryActivityPorts::Instance();
  // Each reader of activity data has its own slots: PetScreenPorts.isActivityOpen,
  // MainIconHosts.isActivityOpen and these are filled independently, so one of them working is no
  // sign that the others do.
  SEAM_SLOT(out, "LotteryActivityPorts", lottery, getActivityInfo);
  SEAM_SLOT(out, "LotteryActivityPorts", lottery, getMsgAtyRwdItemList);
  SEAM_SLOT(out, "LotteryActivityPorts", lottery, getAtyThingToRewardItem);
  SEAM_SLOT(out, "LotteryActivityPorts", lottery, showCurrencyPurchase);
  SEAM_SLOT(out, "ArenaInvitePorts", ArenaInvitePorts::Instance(), getTodayBuyInviteCnt);
  SEAM_SLOT(out, "CommonFormationHosts", CommonFormationHosts::Instance(), makeSortContainer);
  const PetComputerHosts& box = PetComputerHosts::Instance();
  SEAM_SLOT(out, "PetComputerHosts", box, selectPetInfo);
  SEAM_SLOT(out, "PetComputerHosts", box, reinforceBagPetClicked);
  SEAM_SLOT(out, "CommonPetInfoHosts", CommonPetInfoHosts::Instance(), sharePetInfo);
  const EvolvedTrailRewardRoute& trail = EvolvedTrailRewardRoute::Instance();
  SEAM_SLOT(out, "EvolvedTrailRewardRoute", trail, onEvolveTrailAutoFightResAction);
  SEAM_SLOT(out, "EvolvedTrailRewardRoute", trail, activityThingRewards);
  const RewardPorts& rewards = RewardPorts::Instance();
  SEAM_SLOT(out, "RewardPorts", rewards, createShiny);
  SEAM_SLOT(out, "RewardPorts", rewards, startShiny);
  SEAM_SLOT(out, "RewardPorts", rewards, stopShiny);
  SEAM_SLOT(out, "RewardPorts", rewards, showPetInfo);
  SEAM_SLOT(out, "RewardPorts", rewards, showItemPress);
  SEAM_SLOT(out, "RewardPorts", rewards, hideItemPress);
  SEAM_SLOT(out, "RewardPorts", rewards, showGainApproach);
  SEAM_SLOT(out, "RewardPorts", rewards, showRune);
  SEAM_SLOT(out, "RewardPorts", rewards, getAtyMsgRwdItem);
  SEAM_SLOT(out, "RewardPorts", rewards, getMsgFirstAtyRwdItem);
  const RewardEventRoutes& rr = RewardEventRoutes::Instance();
  const char* rn = "RewardEventRoutes";
  // Seam names are compared whole, not by prefix. An entry for RewardEventRoutes.npcAutoFight does
  // not cover RewardEventRoutes.npcAutoFightRes, which is a slot of its own at the end of this
  // group.
  SEAM_SLOT(out, rn, rr, firstChargeReward);
  SEAM_SLOT(out, rn, rr, chargeGiftBag);
  SEAM_SLOT(out, rn, rr, diamondBuyGiftBag);
  SEAM_SLOT(out, rn, rr, mapRwd);
  SEAM_SLOT(out, rn, rr, npcAutoFight);
  SEAM_SLOT(out, rn, rr, runeTowerAutoFight);
  SEAM_SLOT(out, rn, rr, runeConvert);
  SEAM_SLOT(out, rn, rr, writeInviter);
  SEAM_SLOT(out, rn, rr, dailyGift);
  SEAM_SLOT(out, rn, rr, miraso);
  SEAM_SLOT(out, rn, rr, goldZoneAutoFight);
  SEAM_SLOT(out, rn, rr, gymAutoFight);
  SEAM_SLOT(out, rn, rr, sign);
  SEAM_SLOT(out, rn, rr, npcAutoFightRes);
  SEAM_SLOT(out, rn, rr, learnNewSkill);
  const RewardFlyEventRoutes& fr = RewardFlyEventRoutes::Instance();
  const char* flyRoutes = "RewardFlyEventRoutes";
  // The owner names RewardEventRoutes and RewardFlyEventRoutes are close, but they are two objects
  // with different slots. An entry filed under the wrong one matches no seam, and the check of the
  // waiting list reports it.
  SEAM_SLOT(out, flyRoutes, fr, questReward);
  SEAM_SLOT(out, flyRoutes, fr, achieveReward);
  SEAM_SLOT(out, flyRoutes, fr, dailyReward);
  SEAM_SLOT(out, flyRoutes, fr, monthDiamond);
  SEAM_SLOT(out, flyRoutes, fr, foreverDiamond);
  SEAM_SLOT(out, flyRoutes, fr, openServAtyReward);
  SEAM_SLOT(out, flyRoutes, fr, openServPoint);
  SEAM_SLOT(out, flyRoutes, fr, buyPower);
  SEAM_SLOT(out, flyRoutes, fr, fatigue);
  const ApproachPorts& approach = ApproachPorts::Instance();
  // The first ten ApproachPorts slots. The others that are audited come after the NPC fight and
  // hunting groups, through the same reference, so look in both places before adding one.
  SEAM_SLOT(out, "ApproachPorts", approach, itemNumber);
  SEAM_SLOT(out, "ApproachPorts", approach, isSceneOpen);
  SEAM_SLOT(out, "ApproachPorts", approach, walkToScenePos);
  SEAM_SLOT(out, "ApproachPorts", approach, isMainQuestFinished);
  SEAM_SLOT(out, "ApproachPorts", approach, isPassedGymBySceneId);
  SEAM_SLOT(out, "ApproachPorts", approach, isJoinConsortia);
  SEAM_SLOT(out, "ApproachPorts", approach, requireNpcFightInfo);
  SEAM_SLOT(out, "ApproachPorts", approach, getFightInfoRes);
  SEAM_SLOT(out, "ApproachPorts", approach, autoFightNpc);
  SEAM_SLOT(out, "ApproachPorts", approach, buyCnt);
  const NpcFightPorts& npcFights = NpcFightPorts::Instance();
  // isMainQuestFinished appears here for the fourth time, after NpcInTheWayHosts, NpcEventHosts
  // and ApproachPorts. Each of the four slots is filled by itself, and an entry may leave the
  // waiting list only together with its own slot being installed.
  SEAM_SLOT(out, "NpcFightPorts", npcFights, isMainQuestFinished);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, isQuestTargetFinished);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, curPower);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, showBuyPower);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, vipLevel);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, showVipMsgBox);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, closeWorldNpc);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, diamonds);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, isInGym);
  SEAM_SLOT(out, "ChallengeEnterHosts", ChallengeEnterHosts::Instance(), isDoubleNpcDrop);
  SEAM_SLOT(out, "HuntingCatchHosts", HuntingCatchHosts::Instance(), isNpcItemStoreTalked);
  SEAM_SLOT(out, "HuntingCatchHosts", HuntingCatchHosts::Instance(), showStoreBuy);
  SEAM_SLOT(out, "HuntingLendaryHosts", HuntingLendaryHosts::Instance(), gotoReq);
  SEAM_SLOT(out, "NpcFightPorts", npcFights, showSweepResult);
  SEAM_SLOT(out, "ApproachPorts", approach, showLotteryEgg);
  SEAM_SLOT(out, "ApproachPorts", approach, showStoreBySecretCategoryTab);
  SEAM_SLOT(out, "ApproachPorts", approach, showStoreByCategoryType);
  SEAM_SLOT(out, "ApproachPorts", approach, openUIByFunctionTokenType);
  SEAM_SLOT(out, "ApproachPorts", approach, showRuneTower);
  SEAM_SLOT(out, "ApproachPorts", approach, showNpcStore);
  SEAM_SLOT(out, "ApproachPorts", approach, showItemPiecesMerge);
  SEAM_SLOT(out, "ApproachPorts", approach, showPetConvert);
  SEAM_SLOT(out, "ApproachPorts", approach, showSelectMutilItems);
  SEAM_SLOT(out, "ApproachPorts", approach, showWorldNpcByCurrentMap);
  SEAM_SLOT(out, "ApproachPorts", approach, showWorldNpcByNpc);
  SEAM_SLOT(out, "FightToolPorts", FightToolPorts::Instance(), fishAreaCfgId);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), showFightResult);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), showPetDexInfo);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), setExcepPetInfoVisible);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), isGuiding);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), forceGuideFinish);
  SEAM_SLOT(out, "FightCatchPorts", FightCatchPorts::Instance(), playerAvatarInfo);
  SEAM_SLOT(out, "PerfectCatchPorts", PerfectCatchPorts::Instance(), showItemSelect);
  // Not the same seam as ApproachPorts.isPassedGymBySceneId, in spite of the like name. Either may
  // be filled while the other still waits.
  SEAM_SLOT(out, "StorePorts", StorePorts::Instance(), isPassedGym);
  SEAM_SLOT(out, "StylishUnlockPorts", StylishUnlockPorts::Instance(), isNpcTalked);
  const FightUIPanelHosts& fightPanels = FightUIPanelHosts::Instance();
  const char* fp = "FightUIPanelHosts";
  SEAM_SLOT(out, fp, fightPanels, topLeft);
  SEAM_SLOT(out, fp, fightPanels, bottomRight);
  SEAM_SLOT(out, fp, fightPanels, middleRight);
  SEAM_SLOT(out, fp, fightPanels, ballRow);
  SEAM_SLOT(out, fp, fightPanels, dialog);
  SEAM_SLOT(out, fp, fightPanels, petDetail);
  SEAM_SLOT(out, fp, fightPanels, removeThrowBall);
  SEAM_SLOT(out, fp, fightPanels, isRuneTowerFight);
  const FightCommandPorts& commands = FightCommandPorts::Instance();
  const char* fc = "FightCommandPorts";
  // isHaveForeverCard also exists in PlayerInfoPorts, and showItemPress and hideItemPress in
  // RewardPorts. Filling those does not reach the fight commands, so the slots here have to be
  // installed too or stand on the waiting list.
  SEAM_SLOT(out, fc, commands, isHaveForeverCard);
  SEAM_SLOT(out, fc, commands, itemContainer);
  SEAM_SLOT(out, fc, commands, showFightBag);
  SEAM_SLOT(out, fc, commands, showFightDialog);
  SEAM_SLOT(out, fc, commands, showSkillPress);
  SEAM_SLOT(out, fc, commands, hideSkillPress);
  SEAM_SLOT(out, fc, commands, showPetPress);
  SEAM_SLOT(out, fc, commands, hidePetPress);
  SEAM_SLOT(out, fc, commands, showItemPress);
  SEAM_SLOT(out, fc, commands, hideItemPress);
  const CommonStoreHosts& store = CommonStoreHosts::Instance();
  SEAM_SLOT(out, "CommonStoreHosts", store, getConsortiaLv);
  SEAM_SLOT(out, "CommonStoreHosts", store, isJoinedConsortia);
  SEAM_SLOT(out, "CommonStoreHosts", store, showBuyItemModule);
  SEAM_SLOT(out, "CommonStoreHosts", store, closeBuyItemUI);
  const ChatModuleHosts& chat = ChatModuleHosts::Instance();
  SEAM_SLOT(out, "ChatModuleHosts", chat, getPlayerInviteCode);
  SEAM_SLOT(out, "ChatModuleHosts", chat, getBanTalkLeftTime);
  SEAM_SLOT(out, "ChatModuleHosts", chat, sendTalkMsg);
  const CommonPvpRankHosts& rank = CommonPvpRankHosts::Instance();
  const char* rk = "CommonPvpRankHosts";
  SEAM_SLOT(out, rk, rank, crossServPvpHandler);
  SEAM_SLOT(out, rk, rank, arenaHandler);
  SEAM_SLOT(out, rk, rank, honorPvpHandler);
  SEAM_SLOT(out, rk, rank, pvpLeagueHandler);
  // The PvpLeague pair and the League pair below it differ only by a few letters. If
  // getPvpLeaguePoint is empty but getLeaguePoint, which is filled, is listed by mistake,
  // SeamAuditFaults reports two faults: the first as unlisted, the second as filled but still
  // listed.
  SEAM_SLOT(out, rk, rank, getPvpLeagueRankIndex);
  SEAM_SLOT(out, rk, rank, getPvpLeaguePoint);
  SEAM_SLOT(out, rk, rank, getLeagueRankIndex);
  SEAM_SLOT(out, rk, rank, getLeaguePoint);
  SEAM_SLOT(out, rk, rank, getArenaRankIndex);
  SEAM_SLOT(out, rk, rank, getArenaPoint);
  SEAM_SLOT(out, rk, rank, setArenaGradeSprite);
  SEAM_SLOT(out, rk, rank, showRivalPets);
  // The finders are a static member of GuideUI and not a shared instance, so the reference binds
  // to that member directly. The owner text is the name of the type, which makes the seam
  // GuideTargetFinders.petTeamEntry and not GuideUI.petTeamEntry.
  const GuideTargetFinders& guideTargets = GuideUI::targetFinders;
  SEAM_SLOT(out, "GuideTargetFinders", guideTargets, petStorageEntry);
  SEAM_SLOT(out, "GuideTargetFinders", guideTargets, petTeamEntry);
  SEAM_SLOT(out, "GuideTargetFinders", guideTargets, firstPetStorageEntry);
  SEAM_SLOT(out, "GuideTargetFinders", guideTargets, topFriendSearchEntry);
  SEAM_SLOT(out, "GuideTargetFinders", guideTargets, petStorageTotem);
  // The result holds its own strings and plain flags and keeps no link to the slots. It does not
  // change when a port is installed later; a fresh view needs a new call.
  return out;
}

#undef SEAM_SLOT

// An empty result means that the slots and the waiting list agree. There are three kinds of fault:
// a slot that is empty but not listed, one that is filled but still listed, and an entry that
// names no audited seam. All faults are collected before returning, so one run shows the whole
// difference.
std::vector<std::string> SeamAuditFaults() {
  const std::vector<WaitingSeam>& waiting = WaitingSeams();
  // Tells whether a name is on the waiting list, by exact comparison and a linear search. It does
  // not look at the unseen mark, so an entry marked unseen still counts as listed, and it is still
  // reported if an audited seam of that name turns out to be filled.
  const auto listed = [&](std::string_view name) {
    return std::any_of(waiting.begin(), waiting.end(), [&](const WaitingSeam& w) { return w.seam == name; });
  };
  std::vector<std::string> faults;
  // Taken once, so that both loops below judge the same snapshot.
  const std::vector<SeamState> seams = AuditClientSeams();
  for (const SeamState& s : seams) {
    // An empty slot is acceptable only if someone has listed it. With PetPorts.rune null and no
    // entry of that name, the result gains "PetPorts.rune is on its default and not on the waiting
    // list". The two tests exclude each other, so one seam state adds at most one fault here.
    if (!s.filled && !listed(s.seam)) faults.push_back(s.seam + " is on its default and not on the waiting list");
    // Catches the entry left behind after its port was installed. It forces the entry to go in the
    // same change that fills the slot, so the list does not go stale.
    if (s.filled && listed(s.seam)) faults.push_back(s.seam + " is filled but still on the waiting list");
  }
  // The loop above starts from the audited seams and so can't notice an entry that matches none of
  // them. This one starts from the list and finds entries that are misspelled, or whose member was
  // renamed or removed.
  for (const WaitingSeam& w : waiting) {
    // An entry marked unseen is accepted without a search, since the mark stands for a seam that
    // this audit does not read. Any other entry has to equal an audited name, whether that seam is
    // filled or not; its state was already judged above.
    const bool known =
        w.unseen || std::any_of(seams.begin(), seams.end(), [&](const SeamState& s) { return s.seam == w.seam; });
    if (!known) faults.push_back(std::string(w.seam) + " is on the waiting list but is no seam");
  }
  return faults;
}
