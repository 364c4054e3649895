// The scene pets from the server's pushes to the talk or the fight: creation after the main
// scene, the talk range, the reach of a tap, the talk-or-fight decision and the walk check.
#include "world/pets/scene_pet_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/text_config.h"
#include "core/loop/stage_test_support.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/login_events.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "proto/player.pb.h"
#include "proto/walk.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/pets/scene_pet_fight_mgr.h"
#include "world/pets/scene_pet_hosts.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_mgr.h"
#include "world/pets/scene_pet_talk_ui.h"
#include "world/walk/walk_tool.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// The species of the config rows and the default species of Record.
constexpr std::uint32_t kSpecies = 18;

// Row 2 fights from level 5; row 3 has a talk range too small to count; row 4 waits for a gym
// with no row; row 5 for a gym that has one.
std::shared_ptr<ScenePetConfig> Row(std::uint32_t id, float talkRange, std::uint32_t level, std::uint32_t gym, bool turns) {
  auto row = std::make_shared<ScenePetConfig>();
  row->ID = id;
  row->SceneId = 101;
  row->PetId = kSpecies;
  row->TalkRange = talkRange;
  row->FightPlayerLevelLimit = level;
  row->GymIdLimit = gym;
  // Fighting is allowed in each row, so only the level and gym limits can hold a fight back.
  row->IsFight = true;
  row->IsRotation = turns;
  return row;
}

// The rotation of 90, the scale of 1.5 and the line "Hiss" are read back by the tests, so changing
// them here means changing the expectations too.
pb::MsgScenePetObject Record(std::uint32_t id, std::uint32_t row, float x, float z, float species = 18.0f) {
  pb::MsgScenePetObject r;
  r.set_id(id);
  r.set_scenepetid(row);
  r.set_petcfgid(species);
  r.set_x(x);
  r.set_y(0.0f);
  r.set_z(z);
  r.set_rotationy(90.0f);
  r.set_scale(1.5f);
  r.set_talkcontent("Hiss");
  return r;
}

// Runs the real managers against pushes fed in as serialized messages and a clock stepped by hand.
// Outgoing scene pet messages are collected in sent instead of going to the network.
class ScenePetTest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ScenePetTalkUI>();
    DialogTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    // The first placeholder takes the pet's name and the second the level or the gym's title, as
    // in "Hissel fights from level 5".
    Messages("ScenePet_LvLimit\t{0} fights from level {1}\nScenePet_GymIdLimit\t{0} waits for {1}\n");
    // Two scenes are needed so that a test can switch from one to the other and catch pets waiting
    // in between.
    for (const std::uint32_t scene : {101u, 102u}) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = static_cast<std::int32_t>(scene);
      SceneConfigMgr::Instance().config.Add(row->ID, row);
    }
    auto pet = std::make_shared<PetConfig>();
    pet->ID = kSpecies;
    pet->Name = "Hissel";
    PetConfigMgr::Instance().config.Set(kSpecies, pet);
    // Species 14 needs a row of its own, because a status push makes no object for a species
    // missing from the pet table.
    auto other = std::make_shared<PetConfig>(*pet);
    other->ID = 14;
    PetConfigMgr::Instance().config.Set(14, other);
    auto& rows = ScenePetConfigMgr::Instance().config;
    rows.Set(2, Row(2, 2.0f, 5, 0, true));
    rows.Set(3, Row(3, 0.1f, 0, 0, false));
    // Gym 9 is deliberately given no row, while gym 8 gets one below.
    rows.Set(4, Row(4, 2.0f, 0, 9, true));
    rows.Set(5, Row(5, 2.0f, 0, 8, true));
    auto gym = std::make_shared<GymConfig>();
    gym->ID = 8;
    gym->Title = "Stone Gym";
    GymConfigMgr::Instance().config.Set(8, gym);
    // Reads gymFinished at the time of the call, so a test can finish the gym midway.
    ScenePetHosts::Instance().getGymFinishedCnt = [this](std::uint32_t id) { return id == 8 ? gymFinished : 0u; };

    // The objects must be real ScenePetObjects: the manager casts to that type and ignores
    // anything else.
    SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject& info) {
      return std::make_unique<ScenePetObject>(id, eGOT_ScenePet, info);
    };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The tests change scenes, and the player's game object has to survive the loads.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    // Walk messages are discarded so that sent holds only what the pet and talk managers send.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    // Stores the serialized bytes, since the message reference is good only during the call.
    const auto record = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    ScenePetMgr::Instance().sender = record;
    ScenePetTalkMgr::Instance().sender = record;
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    MainSceneOpenUIMgr::Instance().Init();
    ScenePetMgr::Instance().Init();
    ScenePetTalkMgr::Instance().Init();
    ScenePetFightMgr::Instance().Init();
    ScenePetTalkUI::Instance()->LoadResource();
    ScenePetTalkUI::Instance()->Init();
    // ScenePetMgr::Run is not among these. The one test that needs the panel fed adds it itself.
    engine::FrameDriver::Instance().update.Add([] {
      MainSceneOpenUIMgr::Instance().Run();
      AutoWalkMgr::Instance().Run();
      SceneObjectMgr::Instance().Run();
    });
    ReceiveSceneChange(101, {0, 0, 0});
    // The scene must be fully loaded before the ground is built and the player placed, and before
    // Shown can get a pet within two frames.
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    engine::NavMeshGeometry ground;
    // A flat floor with its top at height 0, reaching 50 from the origin each way, which covers
    // the walks of these tests.
    ground.AddTopFace({{-50, -1, -50}, {50, 0, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    player->SetPosition({0, 0, 0});
    // Starts below the level 5 that row 2 asks for, so its fight is refused until a test raises
    // the level.
    Level(1);
  }
  void TearDown() override {
    // The hook may refer to a local of the finished test, so it is emptied first.
    ScenePetHosts::Instance().showNearbyPets = nullptr;
    // The managers are released in the reverse of the order in which SetUp started them.
    ScenePetFightMgr::Instance().Release();
    ScenePetTalkMgr::Instance().Release();
    ScenePetMgr::Instance().Release();
    MainSceneOpenUIMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    engine::NavMesh::Clear();
    DialogTest::TearDown();
  }
  // Gives up after the limit without failing and returns the frames it took, so the caller must
  // assert the state it waited for.
  int Until(const std::function<bool()>& done, int limit = 300) {
    int frames = 0;
    while (!done() && frames < limit) {
      clock.Step();
      ++frames;
    }
    return frames;
  }
  // Sets the level the way the server does, through a push. The starting level in the message is
  // always 1, whatever the player had before.
  static void Level(std::uint32_t lv) {
    pb::MsgPlayerChangeLvSync change;
    change.set_fromlv(1);
    change.set_tolv(lv);
    change.set_frompower(0);
    change.set_topower(0);
    ReceiveRecord(MSG_PLAYER_CHANGE_LV_SYNC, change);
  }
  static void Announce(const pb::MsgScenePetObject& record) {
    pb::MsgScenePetObjectSync sync;
    *sync.mutable_scenepetobject() = record;
    ReceiveRecord(MSG_SCENEPET_OBJECT_SYNC, sync);
  }
  static void Status(std::uint32_t id, bool visible) {
    pb::MsgScenePetStatusSync status;
    status.set_objid(id);
    status.set_isvisible(visible);
    ReceiveRecord(MSG_SCENEPET_STATUS_SYNC, status);
  }
  static void FightState(std::uint32_t id, bool on) {
    pb::MsgScenePetFightStateRes state;
    state.set_objid(id);
    state.set_isfightstate(on);
    ReceiveRecord(MSG_SCENEPET_FIGHTSTATE_RES, state);
  }
  // A code of 0 accepts the fight command and the tests use 3 for a refusal. The command type 1 is
  // eSPCT_Fight.
  static void CommandRes(std::uint32_t id, std::uint32_t code) {
    pb::MsgScenePetSelectCommandRes res;
    res.set_scenepetid(id);
    res.set_commandtype(1);
    res.set_param1(0);
    res.set_param2(0);
    res.set_errorcode(code);
    ReceiveRecord(MSG_SCENEPET_SELECT_COMMAND_RES, res);
  }
  // Takes a pet from record to scene object. It returns null if none was made, so the callers
  // check the result before using it.
  ScenePetObject* Shown(const pb::MsgScenePetObject& record) {
    Announce(record);
    Status(record.id(), true);
    // Creation runs in a coroutine, so the object is looked up only after a couple of frames.
    clock.StepFrames(2);
    return Pet(record.id());
  }
  static ScenePetObject* Pet(std::uint32_t id) {
    return dynamic_cast<ScenePetObject*>(SceneObjectMgr::Instance().GetObject(eGOT_ScenePet, id));
  }
  static std::size_t Count() { return SceneObjectMgr::Instance().GetObjectList(eGOT_ScenePet).size(); }
  // Empties the list as it reads it, so each call reports only what was sent since the last one.
  std::vector<MsgTypes> TakeTypes() {
    std::vector<MsgTypes> types;
    for (const auto& [type, body] : sent) types.push_back(type);
    sent.clear();
    return types;
  }
  // The talk screen's line, when it shows one.
  static std::string Line() {
    ScenePetTalkUI* ui = ScenePetTalkUI::Instance();
    // An empty result covers a missing screen, a hidden one and one with no talk running. The
    // order matters, as each check guards the next.
    if (ui == nullptr || !ui->IsVisible() || ui->GetTalkWidget() == nullptr || !ui->GetTalkWidget()->IsTalk()) return "";
    return ui->GetTalkWidget()->infoLabel()->text();
  }
  // Needs a talk to be open, since the widget is used without a check.
  void Read() {
    clock.StepFrames(200);  // the typewriter finishes
    ScenePetTalkUI::Instance()->GetTalkWidget()->nextButton()->OnClick();
    clock.StepFrames(2);
  }

  std::shared_ptr<FakeLoopPorts> fake;
  // Owns the player; the walk hosts are handed only the raw pointer.
  std::unique_ptr<TestObject> player;
  std::vector<std::pair<MsgTypes, std::string>> sent;
  std::uint32_t gymFinished = 0;
};

TEST_F(ScenePetTest, AVisiblePetIsMadeOnceTheMainSceneIsLoadedAndOnlyWhileItsRecordStays) {
  // No record: a visible status does nothing.
  Status(40, true);
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 0u);
  // During a scene switch the pet waits for the main scene; two statuses make one object.
  ReceiveSceneChange(102, {0, 0, 0});
  Announce(Record(41, 2, 5, 0));
  Announce(Record(41, 3, 9, 9));  // a second record of the id is dropped
  Status(41, true);
  Status(41, true);
  // One frame is enough to show that the status alone creates nothing while the switch is under
  // way.
  clock.Step();
  EXPECT_EQ(Count(), 0u);
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  clock.StepFrames(2);
  ASSERT_EQ(Count(), 1u);
  ScenePetObject* pet = Pet(41);
  ASSERT_NE(pet, nullptr);
  // Position 5 and row 2 belong to the first record; the dropped one said 9 and row 3.
  EXPECT_EQ(pet->GetPosition().x, 5.0f);
  EXPECT_EQ(pet->GetScenePetConfig().ID, 2u);
  engine::GameObject* model = pet->GetGameObject();
  EXPECT_FLOAT_EQ(model->transform()->localScale().x, 1.5f);
  EXPECT_EQ(model->layer(), 0);
  // Hidden, the record stays and a later status shows it again; a withdrawal ends both.
  Status(41, false);
  EXPECT_EQ(Count(), 0u);
  Status(41, true);
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 1u);
  // Withdrawn while waiting for the main scene: nothing is made.
  Status(41, false);
  ReceiveSceneChange(101, {0, 0, 0});
  // This starts a creation that is left waiting for scene 101. The withdrawal below erases the
  // record, and the waiting creation finds it missing.
  Status(41, true);
  pb::LeaveSync leave;
  // The kind must be 2, since the manager ignores leave pushes for other kinds of object.
  leave.set_objecttype(2);
  leave.set_objid(41);
  ReceiveRecord(MSG_LEAVE_SYNC, leave);
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 0u);
  EXPECT_TRUE(ScenePetMgr::Instance().GetRecords().empty());
}

TEST_F(ScenePetTest, TheTalkRangeFallsBackTo1Point8AndAPetWithoutARowTurns) {
  const struct {
    std::uint32_t row;
    float range;
    bool turns;
  } cases[] = {{2, 2.0f, true}, {3, 1.8f, false}, {0, 1.8f, true}, {77, 1.8f, true}};
  // Ids 51 to 54 place the pets at x 10, 20, 30 and 40, far enough apart that each probe can find
  // only its own pet.
  std::uint32_t id = 50;
  for (const auto& c : cases) {
    ++id;
    ScenePetObject* pet = Shown(Record(id, c.row, 10.0f * static_cast<float>(id - 50), 0));
    ASSERT_NE(pet, nullptr) << c.row;
    EXPECT_FLOAT_EQ(pet->GetTalkRange(), c.range) << c.row;
    EXPECT_EQ(pet->IsRotation(), c.turns) << c.row;
    // The nearest-object pass reaches it as far as its talk range, no farther.
    const engine::Vector3 at = pet->GetGameObject()->transform()->position();
    // The probes stand 0.05 inside and 0.05 outside the range: for row 2 that is 1.95 and 2.05
    // from the pet.
    EXPECT_EQ(WalkTool::GetPlayerNearstSceneObject(eGOT_ScenePet, at + engine::Vector3(c.range - 0.05f, 0.0f, 0.0f)), pet) << c.row;
    EXPECT_EQ(WalkTool::GetPlayerNearstSceneObject(eGOT_ScenePet, at + engine::Vector3(c.range + 0.05f, 0.0f, 0.0f)), nullptr) << c.row;
  }
  // The float species is truncated to its row.
  ScenePetObject* pet = Shown(Record(60, 2, 20, 0, 14.9f));
  ASSERT_NE(pet, nullptr);
  ASSERT_NE(pet->GetPetConfig(), nullptr);
  EXPECT_EQ(pet->GetPetConfig()->ID, 14);
}

TEST_F(ScenePetTest, ATapWithinOneAndAHalfTalkRangesTalksAtOnceAndAFartherOneWalksUpFirst) {
  ScenePetObject* near = Shown(Record(41, 2, 2.8f, 0));  // 1.4 talk ranges
  ASSERT_NE(near, nullptr);
  TargetSceneObjectMgr::Instance().OnSelectedTargetAction.Invoke(near, near->GetPosition());
  // No frame is stepped in between, so the request has to go out within the tap itself. The pet is
  // not in fight state, which makes it a talk and not a command.
  EXPECT_EQ(TakeTypes(), std::vector<MsgTypes>{MSG_SCENEPET_TALK_REQ});
  EXPECT_EQ(player->GetPosition().x, 0.0f);

  ScenePetObject* far = Shown(Record(42, 2, 0, 12));
  ASSERT_NE(far, nullptr);
  // The touch is at z 10 although the pet stands at z 12. The walk ends near 9.9, about 2.1 from
  // the pet and within the reach of 3.
  TargetSceneObjectMgr::Instance().OnSelectedTargetAction.Invoke(far, engine::Vector3(0, 0.5f, 10));
  // Nothing may be sent while the player is still on the way.
  EXPECT_TRUE(TakeTypes().empty());
  Until([this] { return !sent.empty(); });
  EXPECT_EQ(TakeTypes(), std::vector<MsgTypes>{MSG_SCENEPET_TALK_REQ});
  EXPECT_NEAR(player->GetPosition().z, 9.9f, 0.3f);
  // The answer shows the pet's line, with the pet turned to the player; reading it turns it back.
  pb::MsgScenePetTalkRes res;
  res.set_objid(42);
  ReceiveRecord(MSG_SCENEPET_TALK_RES, res);
  Until([] { return !Line().empty(); }, 40);
  EXPECT_EQ(Line(), "Hiss");
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
  // The record placed the pet at 90 degrees, so any other angle means it has turned.
  EXPECT_NE(far->GetGameObject()->transform()->eulerAngles().y, 90.0f);
  Read();
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  EXPECT_NEAR(far->GetGameObject()->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(ScenePetTest, APetInFightStateChecksTheLevelAndTheGymBeforeTheFightCommand) {
  ScenePetObject* leveled = Shown(Record(41, 2, 1, 0));
  ScenePetObject* missingGym = Shown(Record(42, 4, -1, 0));
  ScenePetObject* gymmed = Shown(Record(43, 5, 0, 1));
  ASSERT_TRUE(leveled && missingGym && gymmed);
  // The fight state has to arrive before the talk, because it decides whether reaching a pet leads
  // to a talk or to the fight checks.
  for (const std::uint32_t id : {41u, 42u, 43u}) FightState(id, true);
  ScenePetTalkMgr& talks = ScenePetTalkMgr::Instance();
  ScenePetFightMgr& fights = ScenePetFightMgr::Instance();

  talks.TalkToScenePet(leveled);
  // Gives the talk screen time to open before its line is read.
  clock.StepFrames(30);
  EXPECT_EQ(Line(), "Hissel fights from level 5");
  EXPECT_TRUE(TakeTypes().empty());
  Read();
  // A gym without a row stops the fight and shows nothing.
  talks.TalkToScenePet(missingGym);
  // Waits as long as the case above, so the empty line is not just a screen that has yet to open.
  clock.StepFrames(30);
  EXPECT_EQ(Line(), "");
  EXPECT_TRUE(TakeTypes().empty());
  talks.TalkToScenePet(gymmed);
  clock.StepFrames(30);
  EXPECT_EQ(Line(), "Hissel waits for Stone Gym");
  Read();
  gymFinished = 1;
  talks.TalkToScenePet(gymmed);
  // One finished visit to gym 8 is enough to satisfy row 5, and the command goes out at once.
  EXPECT_EQ(TakeTypes(), std::vector<MsgTypes>{MSG_SCENEPET_SELECT_COMMAND_REQ});
  EXPECT_EQ(fights.GetScenePetObject(), gymmed);
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
  // The battle is held from the command on, before the server has answered.
  EXPECT_FALSE(fights.IsCanFight());
  // Reaching the engaged pet again does nothing.
  talks.TalkToScenePet(gymmed);
  EXPECT_TRUE(TakeTypes().empty());
  // A refusal frees the player and takes the pet out of fight state, showing nothing.
  CommandRes(43, 3);
  EXPECT_EQ(fights.GetScenePetObject(), nullptr);
  EXPECT_TRUE(fights.IsCanFight());
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  EXPECT_FALSE(fights.IsInFightState(43));

  // At the level the fight goes out; its acceptance shows the line and holds the battle until read.
  Level(5);
  // Level 5 equals the limit of row 2, so the limit is inclusive.
  talks.TalkToScenePet(leveled);
  EXPECT_EQ(TakeTypes(), std::vector<MsgTypes>{MSG_SCENEPET_SELECT_COMMAND_REQ});
  CommandRes(41, 0);
  clock.StepFrames(30);
  EXPECT_EQ(Line(), "Hiss");
  // Acceptance alone does not release the battle; the line still has to be read.
  EXPECT_FALSE(fights.IsCanFight());
  Read();
  EXPECT_TRUE(fights.IsCanFight());
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());  // engaged until the fight ends
  // A lost connection forgets every fight state and the engagement.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(fights.GetScenePetObject(), nullptr);
  EXPECT_TRUE(fights.GetFightScenePetList().empty());
  EXPECT_TRUE(ScenePetMgr::Instance().GetRecords().empty());
}

// The player stands at (10, 0, 10), so distances are offsets from there. In the last ranking case
// the pets are 10, 1, 15 and 5 away: species 3 is within range but is cut as the fourth, and
// species 1 at 10 gets two footprints.
TEST(ScenePetNearby, TheNearestPetOfEachSpeciesTakesASlotWithFootprintsByItsDistance) {
  using Pets = std::vector<std::pair<std::uint32_t, engine::Vector3>>;
  using Slots = std::vector<NearbyScenePet>;
  const engine::Vector3 at{10, 0, 10};
  struct Case {
    const char* what;
    Pets pets;
    Slots slots;
  } cases[] = {
      {"none near", {{18, {40, 0, 10}}}, {}},
      // A third of the range and nearer is three footprints, two thirds two, the edge one; height
      // does not count.
      {"by distance",
       {{18, {10, 5, 34}}, {14, {26, 0, 10}}, {11, {10, 0, 18}}},
       {{11, 3}, {14, 2}, {18, 1}}},
      {"one slot a species, at its nearest", {{18, {30, 0, 10}}, {18, {12, 0, 10}}}, {{18, 3}}},
      {"the three nearest",
       {{1, {20, 0, 10}}, {2, {11, 0, 10}}, {3, {25, 0, 10}}, {4, {15, 0, 10}}},
       {{2, 3}, {4, 3}, {1, 2}}},
      {"a record without a species", {{0, {10, 0, 10}}}, {}},
  };
  // ChooseNearbyPets is static and works on its arguments alone, so no scene or manager has to be
  // set up.
  for (const Case& c : cases) EXPECT_EQ(ScenePetMgr::ChooseNearbyPets(at, c.pets), c.slots) << c.what;
}

TEST_F(ScenePetTest, ThePanelIsFedTheShownPetsNearThePlayerAndEmptiedWhenTheyGo) {
  std::vector<std::vector<NearbyScenePet>> fed;
  // Refers to the local list, so the hook must not be called once this test has ended.
  ScenePetHosts::Instance().showNearbyPets = [&](const std::vector<NearbyScenePet>& slots) { fed.push_back(slots); };
  engine::FrameDriver::Instance().update.Add([] { ScenePetMgr::Instance().Run(); });
  Shown(Record(41, 2, 5, 0));
  Shown(Record(42, 2, 30, 30));  // beyond the range
  // Showing the pets already stepped some frames; feeds from that time are dropped so that only
  // the settled state is judged.
  fed.clear();
  clock.StepFrames(4);  // the refresh comes every quarter second of game time
  ASSERT_FALSE(fed.empty());
  // The pet stands 5 from the player, within the first 8, hence three footprints.
  EXPECT_EQ(fed.back(), (std::vector<NearbyScenePet>{{kSpecies, 3}}));
  // Taken out of the scene with its record kept: nothing near.
  Status(41, false);
  clock.StepFrames(4);
  // An empty list has to be handed over, not skipped, or the panel would go on showing the pet
  // that left.
  EXPECT_TRUE(fed.back().empty());
}

}  // namespace
