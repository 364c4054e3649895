#include "mainui/main_ui_ports.h"
#include "world/input/input_mgr.h"
#include "world/sound/sound_mgr.h"
#include "modules/client_ports.h"
#include "modules/client_stamina_ports.h"
#include "modules/client_stage_bundles.h"
#include "world/sound/sound_test_component.h"
#include "battle/show/npc_battle_show_ctrl.h"
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include "battle/devtools/battle_scene_debug.h"
#include "battle/manager/fight_debug.h"
#include "login/debug/game_debug_mgr.h"
#endif

#include "npc/talk/choice/npc_choice_talk_uis.h"

#include "item/drop/drop_item_object.h"
#include "item/ui/item_add_pet_exp_ui.h"

#include <memory>
#include <vector>

#include "battle/res/fight_camera_ctrl.h"
#include "core/loop/game_mgr.h"
#include "core/loop/game_process_mgr.h"
#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "config/framework/config_init_mgr.h"
#include "config/tables/scene_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/nav/nav_scene.h"
#include "hotfix/bridge/hot_app_config_bridge.h"
#include "modules/client_extra_value_bridge.h"
#include "boot/data/game_data_center.h"
#include "login/login_mgr.h"
#include "modules/client_channel_host.h"
#include "modules/client_hooks.h"
#include "modules/client_pet_ports.h"
#include "modules/client_rune_ports.h"
#include "modules/client_rune_tower_ports.h"
#include "modules/client_player_ports.h"
#include "modules/client_fight_ports.h"
#include "modules/client_common_store_ports.h"
#include "modules/client_guild_ports.h"
#include "modules/client_npc_ports.h"
#include "modules/client_npc_fight_ports.h"
#include "modules/client_guide_ports.h"
#include "quest/guide/guide_mgr.h"
#include "modules/client_quest_ports.h"
#include "modules/client_item_ports.h"
#include "modules/client_arena_ports.h"
#include "modules/client_cross_ports.h"
#include "modules/client_league_ports.h"
#include "modules/client_fishing_ports.h"
#include "modules/client_challenge_ports.h"
#include "modules/client_berry_ports.h"
#include "modules/client_lottery_ports.h"
#include "modules/client_train_ports.h"
#include "modules/client_icon_ports.h"
#include "modules/client_mainui_ports.h"
#include "modules/client_pet_info_routes.h"
#include "modules/client_chat_hosts.h"
#include "modules/client_reward_ports.h"
#include "modules/client_store_ports.h"
#include "modules/client_activity_ports.h"
#include "modules/client_outreach_ports.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "mainui/unlock/function_notice_mgr.h"
#include "mainui/unlock/function_notice_ui.h"
#include "modules/client_screens.h"
#include "modules/game_module_list.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "pet/select/select_pet_mgr.h"
#include "proto/player.pb.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "ui/base_ui.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_mgr.h"
#include "world/map/map_mgr.h"
#include "engine/physics/physics.h"
#include "login/setting/setting_mgr.h"
#include "world/actor/actor_template_components.h"
#include "world/actor/development_scene_components.h"
#include "battle/devtools/battle_test_component.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/actor/follow_pet_info_adapter.h"
#include "world/camera/change_camera_view.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_touch_port.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_fly_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/objects/player_object.h"
#include "world/ui/scene_helper_hosts.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "core/util/presentation_tools.h"
#include "world/ui/scene_helper_mgr.h"
#include "world/actor/bike_mgr.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/fx/fx_scene_components.h"
#include "world/fx/motion_blur_effects.h"
#include "world/pets/scene_pet_object.h"
#include "world/walk/npc_in_the_way_hosts.h"
#include "item/manager/item_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_talk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "pet/growth/hatch/hatch_npc_talks.h"
#include "pet/growth/hatch/hatch_talk_hosts.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/npc_object.h"

namespace {

// The hot-loaded application's readiness, as the re-skinned edition's stage switch waits on it.
class HotAppState final : public IHotAppState {
 public:
  bool IsCfgLoadFinished() override { return HotAppConfigBridge().IsCfgLoadFinished(); }
  bool IsUILoadFinished() override { return HotAppConfigBridge().IsUILoadFinished(); }
};

// The start-up screens through the screen manager and the UI initialiser. A listed screen whose
// class is not part of this build is skipped; it still counts as loaded in the background, so the
// main stage does not wait for a screen that can never come.
class StartupScreens final : public IStartupUI {
 public:
  std::vector<std::string> GetPreLoadUIList() override { return UIInitMgr::PreLoadUINames(); }
  std::vector<std::string> GetEnterGameLoadUIList() override { return UIInitMgr::EnterGameUINames(); }
  void LoadResource(const std::string& screen) override {
    if (BaseUI* ui = Find(screen)) ui->LoadResource();
  }
  void InitUI(const std::string& screen) override {
    if (BaseUI* ui = Find(screen)) ui->Init();
  }
  std::uint32_t AddBackThreadLoadNumber() override { return UIInitMgr::Instance().AddBackThreadLoadNumber(); }
  std::uint32_t GetLoadedBackThreadCfgNumber() override { return UIInitMgr::Instance().GetLoadedBackThreadCfgNumber(); }
  void SetInitUIAllLoaded() override { UIInitMgr::Instance().SetInitUIAllLoaded(); }
  bool IsInitUIAllLoaded() override { return UIInitMgr::Instance().IsInitUIAllLoaded(); }
  void SetGuideUIVisible(bool visible) override { SetShown("GuideUI", visible); }
  void SetSystemTipsUIVisible(bool visible) override { SetShown("SystemTipsUI", visible); }
  void SetUIRootActive(bool active) override {
    if (engine::GameObject* root = UIMgr::Instance().GetUIRoot()) root->SetActive(active);
  }
  // The show queue waits while the experience item screen fills its bar.
  bool IsItemAddPetExpAnimating() override {
    const ItemAddPetExpUI* ui = ItemAddPetExpUI::Instance();
    return ui != nullptr && ui->IsVisible() && ui->IsChangingExp();
  }

 private:
  static BaseUI* Find(const std::string& screen) {
    UIMgr& mgr = UIMgr::Instance();
    return mgr.GetUI(screen);
  }
  // Only a screen that is there and in the other state is touched: hiding a closed screen would
  // record a close that never had an open.
  static void SetShown(const std::string& screen, bool visible) {
    BaseUI* ui = Find(screen);
    if (ui != nullptr && ui->IsVisible() != visible) ui->SetVisible(visible, false);
  }
};

// The walk manager's scene-change checks and current scene, and the guide's state for the core.
// The walk checks of the login layer reach the walk manager through the same port.
class WalkWorldState final : public IWorldState {
 public:
  void RegCheckChangeScene(ICheckChangeScene* check) override { WalkMgr::Instance().RegCheckChangeScene(check); }
  void UnRegCheckChangeScene(ICheckChangeScene* check) override {
    if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckChangeScene(check);
  }
  void RegCheckCanWalk(ICheckCanWalk* check) override { WalkMgr::Instance().RegCheckCanWalk(check); }
  void UnRegCheckCanWalk(ICheckCanWalk* check) override {
    if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckCanWalk(check);
  }
  std::string GetSceneName(const SceneConfig& scene) override { return scene.Scene.value_or(""); }
  std::optional<std::int32_t> GetSceneRegionType() override {
    const SceneConfig* scene = WalkMgr::HasInstance() ? WalkMgr::Instance().GetSceneConfig() : nullptr;
    if (scene == nullptr) return std::nullopt;
    return static_cast<std::int32_t>(scene->RegionType);
  }
  bool IsGuiding() override { return GuideMgr::HasInstance() && GuideMgr::Instance().IsGuiding(); }
};

}  // namespace

WorldEntry::WorldEntry() = default;

WorldEntry::~WorldEntry() {
  if (!installed) return;
  if (PlayerMgr::HasInstance()) {
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &WorldEntry::relayPlayerInfo);
    PlayerMgr::Instance().OnPlayerChangeLvAction.Remove(this, &WorldEntry::relayPlayerChangeLv);
  }
  if (StageMgr::HasInstance()) {
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &WorldEntry::onSwitchGameStageSuccess);
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &WorldEntry::relayStartSwitchGameStage);
  }
  if (GameProcessMgr::HasInstance()) GameProcessMgr::Instance().OnResourceLoadFinishedAction.Remove(this, &WorldEntry::relayResourceLoadFinished);
}

void WorldEntry::Install() {
  HOTFIX_VOID(WorldEntry, Install);
  if (installed) return;
  installed = true;
  PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &WorldEntry::relayPlayerInfo);
  PlayerMgr::Instance().OnPlayerChangeLvAction.Add(this, &WorldEntry::relayPlayerChangeLv);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &WorldEntry::onSwitchGameStageSuccess);
  // The screen framework hears of the pre-load screens being ready (its screens run from then on)
  // and of stage switches through its own relays.
  GameProcessMgr::Instance().OnResourceLoadFinishedAction.Add(this, &WorldEntry::relayResourceLoadFinished);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &WorldEntry::relayStartSwitchGameStage);
}

void WorldEntry::relayResourceLoadFinished() {
  CreateAnnouncementScreens(UIMgr::Instance());
  if (UIFrameworkHooks::HasInstance()) UIFrameworkHooks::Instance().OnResourceLoadFinishedAction.Invoke();
}

void WorldEntry::relayStartSwitchGameStage(eGameStage target, eGameStage current) {
  if (UIFrameworkHooks::HasInstance()) {
    UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Invoke(static_cast<std::int32_t>(target), static_cast<std::int32_t>(current));
  }
}

void WorldEntry::relayPlayerInfo() {
  const PlayerMgr& player = PlayerMgr::Instance();
  GameDataCenter::Instance().OnPlayerInfoChanged(player.GetDBID(), player.GetRoleName(),
                                                 static_cast<std::uint32_t>(player.GetLevel()), player.GetRoleType());
}

void WorldEntry::relayPlayerChangeLv(const pb::MsgPlayerChangeLvSync& change) {
  relayPlayerInfo();
  TirqSDKFrameWork::TirqSDKLogicHost::Instance().OnPlayerLevChangeAction.Invoke(change.tolv());
}

void WorldEntry::onSwitchGameStageSuccess(eGameStage current, eGameStage) {
  if (current != eGS_Main) return;
  CloseLoginRoadScreens(UIMgr::Instance());
  // The token push may come before the scene is up or the notice table has loaded, and a return
  // to the login road makes the strip anew: it takes the current notice once the scene is up.
  FunctionNoticeMgr::Instance().refresh();
  const FunctionNoticeConfig* next = FunctionNoticeMgr::Instance().GetNextOpenFunction();
  if (FunctionNoticeUI* strip = FunctionNoticeUI::Instance(); strip != nullptr && next != nullptr) {
    strip->refresh(next);
    strip->Show(true);
  }
}

namespace {

struct SceneTapRelay {
  void OnSceneTapped(engine::Vector3 at, engine::GameObject* go) {
    if (const auto& objects = LoopPorts::Get().sceneObjects) objects->OnTouchSceneObjectAction().Invoke(at, go);
  }
};

class InputJoystick final : public IMainUIJoystickPort {
 public:
  void SetJoystickVisible(bool _visible) override { InputMgr::Instance().SetJoystickVisible(_visible); }
};

}  // namespace

void InstallClientPorts() {
  LoopPorts& ports = LoopPorts::Get();
  if (ports.ui == nullptr) ports.ui = std::make_shared<StartupScreens>();
  if (ports.sceneObjects == nullptr) ports.sceneObjects = std::make_shared<SceneObjectTouchPort>();
  // A touch on the scene, as the input manager finds it, reaches the scene-object selection;
  // added again after a reset of the singletons, never twice.
  static SceneTapRelay sceneTap;
  InputMgr::Instance().OnTouchSceneObjectAction.Remove(&sceneTap, &SceneTapRelay::OnSceneTapped);
  InputMgr::Instance().OnTouchSceneObjectAction.Add(&sceneTap, &SceneTapRelay::OnSceneTapped);
  if (MainUIPorts::Instance().joystick == nullptr) MainUIPorts::Instance().joystick = std::make_shared<InputJoystick>();
  if (ports.world == nullptr) ports.world = std::make_shared<WalkWorldState>();
  if (ports.bundles == nullptr) ports.bundles = std::make_shared<ClientStageBundles>();
  CurrentSceneHost& currentScene = CurrentSceneHost::Instance();
  if (!currentScene.getSceneConfig) currentScene.getSceneConfig = [] { return WalkMgr::Instance().GetSceneConfig(); };
  // The loaded scene's walkable ground becomes its navigation mesh; the start-up, login and
  // battle scenes have none and need none.
  engine::NavScene::Install([](std::string_view scene) {
    return SceneConfigMgr::Instance().GetConfigByName(scene) != nullptr;
  });
  // The script application hears that the tables are loaded, and its readiness gates the stages.
  ConfigInitMgr::Instance().SetHotApp(std::make_shared<HotAppConfigBridge>());
  UIFrameworkHooks& hooks = UIFrameworkHooks::Instance();
  if (!hooks.currentGameStage) hooks.currentGameStage = [] { return static_cast<std::int32_t>(StageMgr::Instance().GetCurrentGameStage()); };
  if (!hooks.isHotUILoadFinished) hooks.isHotUILoadFinished = [] { return HotAppConfigBridge().IsUILoadFinished(); };
  // Process-wide, like the ports: the channel host singleton keeps a pointer to it.
  static ClientChannelHost channelHost;
  PlovFramework::SDKChannelHost::Instance().SetHost(&channelHost);
  if (ports.hotApp == nullptr) ports.hotApp = std::make_shared<HotAppState>();
  InstallClientHooks();
  InstallPetPorts();
  InstallRunePorts();
  InstallExtraValueBridge();
  InstallPlayerPorts();
  InstallItemUsePorts();
  InstallStaminaPorts();
  InstallMainUIPorts();
  InstallIconBarPorts();
  InstallFishingPorts();
  InstallBerryPorts();
  InstallLotteryPorts();
  InstallTrainPorts();
  InstallRewardPorts();
  InstallPetInfoRoutes();
  InstallChatHosts();
  InstallFightPorts();
  InstallCommonStorePorts();
  InstallGuildPorts();
  InstallStorePorts();
  InstallActivityPorts();
  InstallOutreachPorts();
  InstallNpcPorts();
  InstallLeaguePorts();
  InstallArenaPorts();
  InstallCrossPorts();
  InstallQuestPorts();
  InstallGuidePorts();
  InstallNpcFightPorts();
  InstallRuneTowerPorts();
  InstallChallengePorts();
  WorldEntry::Instance().Install();
  WalkFlyMgr& fly = WalkFlyMgr::Instance();
  if (!fly.isMapOpen) fly.isMapOpen = [](std::uint32_t id) { return MapMgr::Instance().IsOpen(id); };
  WalkHosts& walk = WalkHosts::Instance();
  if (!walk.getPlayerObject) walk.getPlayerObject = [] { return PlayerMgr::Instance().GetPlayerObject(); };
  SceneObjectFactory& objects = SceneObjectFactory::Instance();
  if (!objects.player) {
    objects.player = [](const pb::PlayerSelfInfoSync& info) -> std::unique_ptr<SceneObject> { return std::make_unique<PlayerObject>(info); };
  }
  if (!objects.proxyPlayer) {
    objects.proxyPlayer = [](const pb::ProxyPlayerObject& info) -> std::unique_ptr<SceneObject> {
      return std::make_unique<ProxyPlayerObject>(info);
    };
  }
  if (!objects.dropItem) {
    objects.dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig> row, engine::Vector3 pos) -> std::unique_ptr<SceneObject> {
      return std::make_unique<DropItemObject>(id, eGOT_DropItem, std::move(row), pos);
    };
  }
  if (!objects.scenePet) {
    objects.scenePet = [](std::uint32_t id, const pb::MsgScenePetObject& info) -> std::unique_ptr<SceneObject> {
      return std::make_unique<ScenePetObject>(id, eGOT_ScenePet, info);
    };
  }
  // The hatching NPC functions' talks speak on the talk screen and end on the choice screens.
  {
    static HatchNpcTalk hatchTalk;
    static EggNpcTalk eggTalk;
    static FossileNpcTalk fossilTalk;
    HatchTalkHosts& hosts = HatchTalkHosts::Instance();
    hosts.talk = [](NpcObject* npc, const std::vector<std::string>& lines, std::function<void()> done) {
      NpcTalkUI* ui = npc != nullptr && SceneObjectMgr::Instance().GetObject(eGOT_Npc, npc->GetID()) == npc ? NpcTalkUI::Instance() : nullptr;
      if (ui != nullptr) {
        ui->Talk(npc, lines, std::move(done));
      } else if (done) {
        done();
      }
    };
    hosts.openHatchMenu = [](NpcObject*) {
      if (NpcHatchTalkUI* ui = NpcHatchTalkUI::Instance()) ui->SetVisible(true, false);
    };
    hosts.openEggMenu = [](NpcObject*) {
      if (NpcEggTalkUI* ui = NpcEggTalkUI::Instance()) ui->SetVisible(true, false);
    };
    hosts.openFossilScreen = [](NpcObject* npc, const ItemConfig& item) {
      if (NpcFossileTalkUI* ui = NpcFossileTalkUI::Instance()) ui->ShowUI(npc, &item);
    };
    NpcTalkMgr::Instance().GetSpecificNpcMgr().SetTalks({&hatchTalk, &eggTalk, &fossilTalk});
    NpcMgr::Instance().OnNpcCommandResAction.Remove(&fossilTalk, &FossileNpcTalk::onNpcCommandResAction);
    NpcMgr::Instance().OnNpcCommandResAction.Add(&fossilTalk, &FossileNpcTalk::onNpcCommandResAction);
  }
  NpcInTheWayHosts& way = NpcInTheWayHosts::Instance();
  if (!way.isContain) way.isContain = [](std::uint32_t id) { return ItemMgr::Instance().IsContain(id); };
  SettingHooks& settings = SettingHooks::Instance();
  if (!settings.enableFollowPet) settings.enableFollowPet = [](bool on) { ProxyPlayerMgr::Instance().EnableFollowPet(on); };
  // Every scene object walks, stops and rides through its actor view.
  RegisterActorTemplateComponents();
  RegisterBattleSceneComponents();
  // The flash an NPC's model plays when he starts a battle; a model or scene may preset its colours.
  NPCBattleShowCtrl::RegisterComponentTypes();
  // Scene content may carry the development and position helpers.
  RegisterDevelopmentSceneComponents();
  RegisterBattleDevComponents();
  ActorViewHost& actors = ActorViewHost::Instance();
  if (!actors.HasFactory()) actors.SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
  // Follow pets of the player's own pets read them from the pet store.
  FollowPetInfoHost& followPets = FollowPetInfoHost::Instance();
  if (!followPets.getPetInfoByPetId) {
    followPets.getPetInfoByPetId = [](std::uint64_t id) -> std::optional<pb::MsgPetInfo> {
      const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id);
      return pet ? std::optional<pb::MsgPetInfo>(*pet) : std::nullopt;
    };
  }
  if (!followPets.getFollowPetInstId) followPets.getFollowPetInstId = [] { return PetMgr::Instance().GetFollowPetInstId(); };
  // The main scenes' cameras follow the local player.
  RegisterSceneCameraComponents();
  SceneHelperHosts& helper = SceneHelperHosts::Instance();
  // The main scene's helper resets the view areas when the main scene is entered.
  if (!helper.getChangeCameraViewControl) {
    helper.getChangeCameraViewControl = [](engine::GameObject* go) -> engine::Behaviour* {
      return go != nullptr ? go->GetComponent<ChangeCameraViewControl>() : nullptr;
    };
  }
  if (!helper.setCurChangeViewPolygonNull) {
    helper.setCurChangeViewPolygonNull = [](engine::Behaviour* changer) {
      if (auto* control = dynamic_cast<ChangeCameraViewControl*>(changer)) control->SetCurChangeViewPolygonNull();
    };
  }
  // The starter stage hides the world's helper objects.
  SelectPetHooks& selectPet = SelectPetHooks::Instance();
  if (!selectPet.setSceneHelperActive) {
    selectPet.setSceneHelperActive = [](bool active) { SceneHelperMgr::Instance().SetActive(active); };
  }
  if (!helper.playSound) helper.playSound = [](const std::string& name) { SoundMgr::Instance().PlaySound(name); };
  // The visual components scene content attaches, their shaders, and the main camera's blur.
  RegisterFxShaders();
  RegisterFxSceneComponents();
  RegisterFxTemplateComponents();
  Sound_Test::RegisterSceneType();
  if (!helper.addMotionBlur) {
    helper.addMotionBlur = [](engine::GameObject* cam) -> engine::Behaviour* {
      if (cam == nullptr) return nullptr;
      auto* blur = cam->GetComponent<MotionBlurEffects>();
      return blur != nullptr ? blur : cam->AddComponent<MotionBlurEffects>();
    };
  }
  // The 3D player widgets dress their role models as every avatar is dressed; the widget's own
  // layer (its camera's) is kept.
  UIWidgetHooks& widgetAvatars = UIWidgetHooks::Instance();
  if (!widgetAvatars.dressAvatar) {
    widgetAvatars.dressAvatar = [](engine::GameObject* player, std::int32_t role, const pb::MsgPlayerAvatarInfo& info) {
      if (player == nullptr) return;
      const std::int32_t layer = player->layer();
      ActorAvatar(player, static_cast<ePlayerRoleType>(role)).Refresh(info);
      Layer::SetLayer(player, layer);
    };
  }
  if (!helper.getCurRideBikeId) {
    helper.getCurRideBikeId = [] { return BikeMgr::Instance().GetCurRideBikeId(); };
    // The scene's music follows the ride.
    BikeMgr::Instance().OnInfoUpdateAction.Add([] { SceneHelperHosts::Instance().OnBikeInfoUpdateAction.Invoke(); });
  }
  // The walk manager's auto-walk and the local player's parts.
  if (!walk.isAutoWalk) walk.isAutoWalk = [] { return AutoWalkMgr::Instance().IsAutoWalk(); };
  if (!walk.autoWalkInScene) {
    walk.autoWalkInScene = [](engine::Vector3 pos, std::function<void()> done) {
      AutoWalkMgr::Instance().WalkToCurScenePosition(pos, [done = std::move(done)](bool, bool) {
        if (done) done();
      });
    };
  }
  if (!walk.isRobotNavigateEnable) {
    walk.isRobotNavigateEnable = [] {
      const auto* player = dynamic_cast<PlayerObject*>(WalkHosts::Instance().GetPlayerObject());
      return player != nullptr && player->IsRobotNavigateEnable();
    };
  }
  if (!walk.checkAndUpdateRobotNavigate) {
    walk.checkAndUpdateRobotNavigate = [] {
      if (auto* player = dynamic_cast<PlayerObject*>(WalkHosts::Instance().GetPlayerObject())) player->CheckAndUpdateRobotNavigate();
    };
  }
  if (!walk.refreshAvatar) {
    walk.refreshAvatar = [](SceneObject& object, const pb::MsgPlayerAvatarInfo& info) {
      auto* player = dynamic_cast<PlayerBaseObject*>(&object);
      if (player != nullptr && player->GetActorAvatar() != nullptr) player->GetActorAvatar()->Refresh(info);
    };
  }
}

#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
// The developer build's debug menu with its pages, on one object kept across scene loads.
static void InstallDebugMenu() {
  if (GameDebugMgr::Instance() != nullptr) return;
  engine::GameObject* go = engine::GameObject::Create("GameDebugMgr");
  GameDebugMgr* mgr = go->AddComponent<GameDebugMgr>();
  mgr->RegisterModule(go->AddComponent<LogDebug>());
  mgr->RegisterModule(go->AddComponent<AssetBundleDebug>());
  mgr->RegisterModule(go->AddComponent<FightDebug>());
  mgr->RegisterModule(go->AddComponent<BattleSceneDebug>());
}
#endif

void PrepareClientModules() {
  GameMgr::Instance().SetModuleCatalog(GameModuleList());
  RegisterClientScreens(UIMgr::Instance());
  InstallClientPorts();
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
  InstallDebugMenu();
#endif
}

