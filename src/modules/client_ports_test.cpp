/*
 * Runs InstallClientPorts against real singletons and checks what then comes back through the loop
 * ports, the screen framework's hooks and the scene helper's hosts. One fixture installs the ports
 * alone. The other builds on the stage fixture, adds a single scene row and steps frames, so that
 * a server scene change can travel through the walk manager and the game process to the main
 * stage. The tests share process-wide state, so each fixture clears the port it wants filled
 * before installing and resets the singletons afterwards.
 */
#include "modules/client_ports.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_data.h"

#include "config/tables/scene_config.h"
#include "core/loop/game_process_mgr.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "world/objects/current_scene_host.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"
#include "core/loop/target_scene_object_mgr.h"
#include "modules/waiting_seams.h"
#include "proto/scene_pet.pb.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "core/loop/stage_test_support.h"
#include "engine/core/instance_registry.h"
#include "ui/ui_framework_hooks.h"
#include "world/camera/change_camera_view.h"
#include "world/ui/scene_helper_hosts.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_mgr.h"

namespace {

class ClientPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The install fills a port only when its slot is empty. Clearing this one makes sure the test
    // talks to newly made start-up screens and not to an object left by an earlier test.
    LoopPorts::Get().ui.reset();
    InstallClientPorts();
  }
  void TearDown() override { engine::InstanceRegistry::ResetAll(); }
};

// A listed screen whose class is not in this build is passed over, and still counts towards the
// main stage's gate, which would otherwise wait for ever.
TEST_F(ClientPortsTest, StartUpScreensSkipScreensOfNoClassAndStillCountThem) {
  const auto& ui = LoopPorts::Get().ui;
  ASSERT_NE(ui, nullptr);
  UIInitMgr::Instance().Init();
  // Neither call returns anything to check: the lookup must give null for this name, so the
  // guarded calls are skipped and the test goes on.
  ui->LoadResource("NoSuchUI");
  ui->InitUI("NoSuchUI");
  // The count is compared with its own earlier value, so the test does not depend on where it
  // starts: from 0, the add returns 1 and the getter then reads 1.
  const std::uint32_t before = ui->GetLoadedBackThreadCfgNumber();
  EXPECT_EQ(ui->AddBackThreadLoadNumber(), before + 1);
  EXPECT_EQ(ui->GetLoadedBackThreadCfgNumber(), before + 1);
  EXPECT_EQ(ui->GetPreLoadUIList(), UIInitMgr::PreLoadUINames());
  EXPECT_FALSE(ui->IsItemAddPetExpAnimating());
}

// Without a script application nothing is waited for once the enter-game screens are in.
TEST_F(ClientPortsTest, EnterGameScreensAreAllLoadedOnceSetWhenNoScriptApplicationRuns) {
  const auto& ui = LoopPorts::Get().ui;
  // Checked before the set as well, since a gate that stood open from the beginning would pass the
  // second check alone.
  EXPECT_FALSE(ui->IsInitUIAllLoaded());
  ui->SetInitUIAllLoaded();
  EXPECT_TRUE(ui->IsInitUIAllLoaded());
}

// The screens run only once the screen manager has heard that the pre-load screens are ready;
// the game process raises that, the screen framework's relay carries it.
TEST_F(ClientPortsTest, ThePreLoadScreensBeingReadyReachesTheScreenManager) {
  UIMgr& screens = UIMgr::Instance();
  screens.Init();
  // Init alone must leave the manager waiting; otherwise the check after the event would prove
  // nothing about the relay.
  ASSERT_FALSE(screens.Inited());
  GameProcessMgr::Instance().OnResourceLoadFinishedAction.Invoke();
  EXPECT_TRUE(screens.Inited());
}

TEST_F(ClientPortsTest, TheScreenFrameworkReadsTheStageManagersStage) {
  const auto& hooks = UIFrameworkHooks::Instance();
  ASSERT_TRUE(hooks.currentGameStage);
  EXPECT_EQ(hooks.currentGameStage(), static_cast<std::int32_t>(StageMgr::Instance().GetCurrentGameStage()));
  // Starts at -1 so that a relay that never fires is not mistaken for a delivered stage.
  std::int32_t target = -1;
  UIFrameworkHooks::Instance().OnStartSwitchGameStageAction.Add([&](std::int32_t to, std::int32_t) { target = to; });
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Login);
  // The relay casts the core's stage to a plain integer, so the framework's own stage numbers must
  // equal the core's.
  EXPECT_EQ(target, UIGameStage::eGS_Main);
}

// Entering the world while another stage switch is under way (the role stage's, say) waits for it
// to end, then takes the client to the main stage.
// The world's scene comes from the server's scene change once the player is in the world.
class WorldEntryTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    fake->sceneOfRow = "Scene_Town";
    // A filled slot is kept by the install, so the world port is emptied first to get the one
    // backed by the walk manager.
    LoopPorts::Get().world.reset();
    InstallClientPorts();
    auto town = std::make_shared<SceneConfig>();
    town->ID = 101;
    town->Scene = "Scene_Town";
    // The key, the row's ID and the number in the scene change must agree, here 101. RegionType
    // keeps its default, which the region check later reads as 0.
    SceneConfigMgr::Instance().config.Add(101, town);
    GameProcessMgr::Instance().Init();
    WalkMgr::Instance().Init();
    // Gives the walk manager its turn on each frame update, so a scene change that is being held
    // can go ahead while a test steps.
    engine::FrameDriver::Instance().update.Add([] { WalkMgr::Instance().Run(); });
  }
  void TearDown() override {
    engine::InstanceRegistry::ResetAll();
    LoopPorts& ports = LoopPorts::Get();
    // Empties all the slots, so the next install fills them anew.
    ports = LoopPorts();
  }
  static void SceneChangeTo(std::uint32_t scene) { ReceiveSceneChange(scene, {12, 0, 10}); }
};

TEST_F(WorldEntryTest, TheServersSceneIsEnteredAfterTheWorldEntryAndAnyStageSwitchUnderWay) {
  StageMgr& stages = StageMgr::Instance();
  std::vector<std::string> loaded;
  engine::SceneManager::sceneLoaded().Add([&](const engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name); });
  stages.SwitchStage(eGS_SelectRole, "");
  ASSERT_TRUE(stages.IsInSwitchStage());
  SceneChangeTo(101);
  // The condition is never true, so this uses up its 5 steps and gives the held change a chance to
  // go wrong.
  StepUntil([] { return false; }, 5);
  EXPECT_TRUE(WalkMgr::Instance().IsReadySwitchScene()) << "held until the player is in the world";
  fake->Deliver(GameProcessMgr::kMsgPlayerEnterWorld);
  // Waits for the stage and for the end of the switch, so the checks below read a settled state.
  StepUntil([&] { return stages.IsInGameStage(eGS_Main) && !stages.IsInSwitchStage(); });
  EXPECT_TRUE(stages.IsInGameStage(eGS_Main));
  // Shows that the role stage's switch was completed and not dropped in favour of the main stage.
  EXPECT_EQ(stages.GetLastGameStage(), eGS_SelectRole);
  EXPECT_EQ(loaded.back(), "Scene_Town");
  ASSERT_NE(CurrentSceneHost::Instance().GetSceneConfig(), nullptr);
  EXPECT_EQ(CurrentSceneHost::Instance().GetSceneConfig()->ID, 101);
  // A missing scene would give an empty optional, which does not equal 0.
  EXPECT_EQ(LoopPorts::Get().world->GetSceneRegionType(), 0);
}

TEST_F(WorldEntryTest, EnteringTheWorldAgainInTheSameSceneSwitchesNothing) {
  StageMgr& stages = StageMgr::Instance();
  // Here the player enters before the scene change arrives, the reverse of the test above; both
  // orders must reach the main stage.
  fake->Deliver(GameProcessMgr::kMsgPlayerEnterWorld);
  SceneChangeTo(101);
  StepUntil([&] { return stages.IsInGameStage(eGS_Main) && !stages.IsInSwitchStage(); });
  ASSERT_TRUE(stages.IsInGameStage(eGS_Main));
  int switches = 0;
  // Added after the first entry has settled, so that entry's own switch is not counted.
  stages.OnStartSwitchGameStageAction.Add([&](eGameStage, eGameStage) { ++switches; });
  fake->Deliver(GameProcessMgr::kMsgPlayerEnterWorld);
  SceneChangeTo(101);
  // Lets 20 steps pass, because a switch could also start some frames after the messages.
  StepUntil([] { return false; }, 20);
  EXPECT_EQ(switches, 0);
}

}  // namespace

namespace {

TEST_F(ClientPortsTest, ATouchedSceneNodeSelectsItsSceneObject) {
  // No listed seam is filled by the ports.
  for (const std::string& fault : SeamAuditFaults()) EXPECT_EQ(fault.find("is filled"), std::string::npos) << fault;
  EXPECT_TRUE(ActorViewHost::Instance().HasFactory());
  const auto& port = LoopPorts::Get().sceneObjects;
  ASSERT_NE(port, nullptr);
  // Replaces the creator the install put in, and must do so before the pet is created below, so
  // that a plain test object is made.
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<TestObject>(id, eGOT_ScenePet);
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.Init();
  TargetSceneObjectMgr& targets = TargetSceneObjectMgr::Instance();
  targets.Init();
  SceneObject* pet = objects.CreateScenePetObject(4, pb::MsgScenePetObject());
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(port->GetAllObjects(eGOT_ScenePet), std::vector<SceneObject*>{pet});
  SceneObject* selected = nullptr;
  targets.OnSelectedTargetAction.Add([&](SceneObject* o, engine::Vector3) { selected = o; });
  // Raised on the port itself, where the input manager's tap relay would pass a touch on; the
  // pet's node has to lead back to the pet.
  port->OnTouchSceneObjectAction().Invoke(engine::Vector3{1, 0, 1}, pet->GetGameObject());
  EXPECT_EQ(selected, pet);
  EXPECT_EQ(targets.GetTargetObject(), pet);
  // The target manager still returns the pet at this point, so it is released before the manager
  // that created it.
  targets.Release();
  objects.Release();
}

TEST_F(ClientPortsTest, TheSceneHelperFindsTheViewChangerAndResetsItsArea) {
  const SceneHelperHosts& hosts = SceneHelperHosts::Instance();
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  engine::GameObject* node = engine::GameObject::Create(ChangeCameraViewControl::kObjectName);
  auto* control = node->AddComponent<ChangeCameraViewControl>();
  auto* area = node->AddComponent<ChangeCameraViewPolygon>();
  // Set beforehand so that the reset has something to clear.
  control->curChangeViewPolygon = area;
  EXPECT_EQ(hosts.getChangeCameraViewControl(plain), nullptr);
  ASSERT_EQ(hosts.getChangeCameraViewControl(node), control);
  hosts.setCurChangeViewPolygonNull(control);
  EXPECT_EQ(control->curChangeViewPolygon, nullptr);
  // The host takes any behaviour and casts it; a polygon fails the cast, so the call returns
  // without effect.
  hosts.setCurChangeViewPolygonNull(plain->AddComponent<ChangeCameraViewPolygon>());  // not a changer: nothing
  engine::World::Instance().DestroyNow(plain);
  engine::World::Instance().DestroyNow(node);
}

// Scene content of the assembled client may carry the development and position helpers.
TEST_F(ClientPortsTest, SceneContentMayCarryTheDevelopmentAndPositionHelpers) {
  for (const char* type : {"MoveTo", "FollowGameObjectPosition", "AvatarTest", "EasyFollowTest", "PlayerAvatar"}) {
    EXPECT_NE(engine::SceneComponentTypes::Find(type), nullptr) << type;
  }
}

}  // namespace
