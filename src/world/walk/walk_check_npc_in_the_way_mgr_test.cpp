// The NPC guarding a way, driven with a scripted NPC: who is stopped, what the NPC does, the walk
// back and the resets.
#include "world/walk/walk_check_npc_in_the_way_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "proto/player.pb.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/npc_in_the_way_hosts.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// The turn about the vertical axis, in [0, 360).
float Yaw(SceneObject& o) {
  const float y = std::fmod(o.GetGameObject()->transform()->eulerAngles().y, 360.0f);
  // fmod keeps the sign of its first operand, so a turn of -90 arrives here as -90 and leaves as
  // 270. A tiny negative such as -0.0005 is passed on unchanged; adding 360 would give 359.9995
  // and fail a comparison with 0.
  return y < -0.001f ? y + 360.0f : y;
}

// An NPC at (10, 0, 0) watching x 8 to 12, z -5 to 5, with its return point beyond the area.
class ScriptedNpc : public NpcObject, public INpcInTheWay, public INpcWalkAround {
 public:
  // The position is fixed here, whatever position the factory is handed. The return point at x 14
  // lies 2 beyond the edge of the watched area at x 12, so a player stopped at x 8.5 has to cross
  // the rest of the area to reach it.
  ScriptedNpc(std::uint32_t id, std::shared_ptr<const NpcConfig> cfg) : NpcObject(id, std::move(cfg)) {
    gameObject = engine::GameObject::Create("npc" + std::to_string(id));
    gameObject->transform()->SetPosition({10, 0, 0});
    returnPos = {14, 0, 0};
    actualTalkContent = {"Not yet"};
  }
  // Both bounds are inclusive and the height is ignored. Of the steps in StepIn, x 7.5 is 2.5 away
  // from 10 and so outside, while x 8.5 is 1.5 away and inside.
  bool IsInCheckRect(engine::Vector3 p) const override { return std::abs(p.x - 10) <= 2 && std::abs(p.z) <= 5; }
  INpcInTheWay* GetNpcInTheWay() override { return this; }
  INpcWalkAround* GetNpcWalkAround() override { return this; }
  // Records the key instead of lowering a value, so a test can check both which key was used and
  // how often.
  void SubTalkIntegeterValue(const std::string& key) override { lowered.push_back(key); }
  std::vector<std::string> lowered;
};

class NpcInTheWayTest : public StageFixture {
 protected:
  // The order matters: the hosts and the factory are filled before the managers start, and the
  // managers are started before the scene change is received, because WalkMgr registers its
  // handler for that message in Init.
  void SetUp() override {
    StageFixture::SetUp();
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = 101;
    SceneConfigMgr::Instance().config.Add(101, scene);
    // Guard casts what CreateNpcObject returns to ScriptedNpc, so this factory has to be in place
    // before a guard is made.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> cfg, engine::Vector3) {
      return std::make_unique<ScriptedNpc>(id, std::move(cfg));
    };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The switch to scene 101 below comes after the player is made, and his game object has to
    // outlive it.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    NpcInTheWayHosts& hosts = NpcInTheWayHosts::Instance();
    // Reads ownedItem when it is called, so a test can change what the player owns after SetUp.
    hosts.isContain = [this](std::uint32_t id) { return id == ownedItem; };
    hosts.isQuestAcceped = [](std::uint32_t id) { return id == 31; };
    hosts.isMainQuestFinished = [](std::uint32_t id) { return id == 41; };
    // The end of the talk is kept and not called, which holds the talk open until the test calls
    // talkDone itself.
    hosts.talk = [this](NpcObject& npc, const std::vector<std::string>& lines, std::function<void()> done) {
      talks.push_back(std::to_string(npc.GetID()) + ": " + lines.front());
      talkDone = std::move(done);
    };
    // Ends the mark at once, so whatever waits for it goes on within the same step and the tests
    // need no frames for it.
    hosts.showMark = [this](engine::GameObject*, std::function<void()> done) {
      ++marks;
      done();
    };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    check.Init();
    ReceiveSceneChange(101, {0, 0, 0});
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    engine::NavMeshGeometry ground;
    // The top of this box is at y 0, the height of the player and the NPC, and it spans the
    // watched area and the return point. The walk back needs it to find a path.
    ground.AddTopFace({{-50, -1, -50}, {50, 0, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    Level(9);
  }
  // Undoes SetUp in reverse: the check goes first, while the managers started before it are still
  // there.
  void TearDown() override {
    check.Release();
    PlayerMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    engine::NavMesh::Clear();
  }
  // Sets the level through the same push the server sends, so PlayerMgr has to be initialised
  // first. The old level in the message is a fixed 1, whatever the level was before.
  static void Level(std::uint32_t lv) {
    pb::MsgPlayerChangeLvSync change;
    change.set_fromlv(1);
    change.set_tolv(lv);
    change.set_frompower(0);
    change.set_topower(0);
    ReceiveRecord(MSG_PLAYER_CHANGE_LV_SYNC, change);
  }
  // An NPC of the model guarding with the four values.
  ScriptedNpc* Guard(const std::string& model, std::uint32_t lv, std::uint32_t accepted = 0, std::uint32_t unfinished = 0,
                     std::uint32_t item = 0) {
    auto cfg = std::make_shared<NpcConfig>();
    cfg->ID = 1003;
    cfg->Model = model;
    // Set for each guard, the placeholder included, so a guard that does not turn owes that to its
    // model and not to this flag.
    cfg->IsTalkRotation = true;
    // Each guard has the id 1003, so a test removes the one it has before it makes the next.
    auto* npc = dynamic_cast<ScriptedNpc*>(SceneObjectMgr::Instance().CreateNpcObject(1003, cfg, {10, 0, 0}));
    npc->lv = lv;
    npc->accptedQuestId = accepted;
    npc->unfinishedQuestId = unfinished;
    npc->ownItemId = item;
    return npc;
  }
  // The player steps from (7, 0, 0) into the area.
  void StepIn() {
    // Places the object directly, past WalkMgr and its checks. The two steps that follow go
    // through WalkMgr, first to a point outside the area and then to one inside, and pass false so
    // that the distance walked triggers no position message.
    player->SetPosition({7, 0, 0});
    WalkMgr::Instance().SetPosition({7.5f, 0, 0}, false);
    WalkMgr::Instance().SetPosition({8.5f, 0, 0}, false);
  }
  // Auto-walk is run by hand after each clock step; a walk back needs both to advance.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Step();
      AutoWalkMgr::Instance().Run();
    }
  }

  WalkCheckNpcInTheWayMgr& check = WalkCheckNpcInTheWayMgr::Instance();
  std::unique_ptr<TestObject> player;
  std::uint32_t ownedItem = 0;
  std::vector<std::string> talks;
  // The end of the latest talk, empty until a guard has talked.
  std::function<void()> talkDone;
  int marks = 0;
};

TEST_F(NpcInTheWayTest, EachConditionStopsOnlyThePlayerWhoMissesIt) {
  // The fields after the name are the guard's four values, then the item owned and the level of
  // the player. With lv 10 a player of level 9 is stopped and one of level 10 is not. The accepted
  // value works the other way round from the item: having quest 31 stops the player, while having
  // item 600001 lets him pass. The last row shows that passing the level test does not end the
  // checks.
  const struct {
    const char* name;
    std::uint32_t lv, accepted, unfinished, item, owned, level;
    bool stopped;
  } cases[] = {
      {"below the level", 10, 0, 0, 0, 0, 9, true},
      {"at the level", 10, 0, 0, 0, 0, 10, false},
      {"all four values 0", 0, 0, 0, 0, 0, 1, false},
      {"the quest accepted", 0, 31, 0, 0, 0, 9, true},
      {"another quest accepted", 0, 32, 0, 0, 0, 9, false},
      {"the main quest unfinished", 0, 0, 42, 0, 0, 9, true},
      {"the main quest finished", 0, 0, 41, 0, 0, 9, false},
      {"without the item", 0, 0, 0, 600001, 0, 9, true},
      {"with the item", 0, 0, 0, 600001, 600001, 9, false},
      {"at the level, a later test blocks", 10, 0, 0, 600001, 0, 10, true},
  };
  for (const auto& c : cases) {
    // The item and the level are set before the guard exists, so it is met with the case's values
    // already in force.
    ownedItem = c.owned;
    Level(c.level);
    ScriptedNpc* npc = Guard("npc_trainer", c.lv, c.accepted, c.unfinished, c.item);
    StepIn();
    EXPECT_EQ(check.GetInTheWayNpcObj() == npc, c.stopped) << c.name;
    EXPECT_EQ(WalkMgr::Instance().IsCanWalk(), !c.stopped) << c.name;
    EXPECT_NEAR(player->GetPosition().x, 8.5f, 0.01f) << c.name;  // the step inside was taken either way
    // Removing the guard has to lift the stop; otherwise the next case would start with a player
    // who cannot walk.
    SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, 1003);
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk()) << c.name;
  }
}

TEST_F(NpcInTheWayTest, TheGuardCallsOutTalksAndWalksThePlayerBackThroughTheAreaOnce) {
  ScriptedNpc* npc = Guard("npc_trainer", 10);
  bool raised = false;
  check.OnNpcInTheWayAction.Add([&raised] { raised = true; });
  StepIn();
  EXPECT_TRUE(raised);
  // The step inside was accepted, so this stop does not come from the refusal branch of
  // WalkMgr::SetPosition but from the handling of the step.
  EXPECT_EQ(player->stops, 1);
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(talks, std::vector<std::string>{"1003: Not yet"});
  // Each faces the other.
  EXPECT_NEAR(Yaw(*player), 90.0f, 0.5f);
  // The player at x 8.5 looks along +x, a turn of 90, and the NPC at x 10 looks back along -x, a
  // turn of 270.
  EXPECT_NEAR(Yaw(*npc), 270.0f, 0.5f);
  // Further steps are refused until the talk is done.
  WalkMgr::Instance().SetPosition({9, 0, 0}, false);
  EXPECT_NEAR(player->GetPosition().x, 8.5f, 0.01f);
  talkDone();
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  // The way from x 8.5 to x 14 is 5.5 long, and its first 3.5 still lie inside the watched area,
  // so this also tries whether the guard stops him again.
  Frames(200);
  EXPECT_NEAR(player->GetPosition().x, 14.0f, 0.3f);
  EXPECT_EQ(talks.size(), 1u);  // crossing the area on the way back stopped no one
  EXPECT_EQ(check.GetInTheWayNpcObj(), nullptr);
  EXPECT_EQ(npc->lowered, std::vector<std::string>{"WalkCheckNpcInTheWayMgr"});
}

TEST_F(NpcInTheWayTest, APlaceholderTalksWithoutAMarkOrTurningAndTheResetsFreeThePlayer) {
  // Level and conditions are the same as for the guard in the test above; only the model differs,
  // so the missing mark and the missing turn follow from it.
  ScriptedNpc* npc = Guard("Empty_NPC_01", 10);
  StepIn();
  EXPECT_EQ(marks, 0);
  EXPECT_EQ(talks.size(), 1u);
  EXPECT_NEAR(Yaw(*player), 0.0f, 0.5f);
  EXPECT_NEAR(Yaw(*npc), 0.0f, 0.5f);
  // Removed while it talks: walking is allowed at once, and the talk's end changes nothing.
  SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, 1003);
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  talkDone();
  EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
  // A finished stage switch resets a stop.
  Guard("npc_trainer", 10);
  StepIn();
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
  // Raises the event directly, without a real switch, so the guard is still there and only the
  // listener can have lifted the stop.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGameStage::eGS_Main, eGameStage::eGS_Main);
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  EXPECT_EQ(check.GetInTheWayNpcObj(), nullptr);
  // Released, the check takes no part in walking.
  SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, 1003);
  Guard("npc_trainer", 10);
  check.Release();
  StepIn();
  EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
  EXPECT_NEAR(player->GetPosition().x, 8.5f, 0.01f);
  // Starts the check again, so TearDown finds it as SetUp left it.
  check.Init();
}

}  // namespace
