/*
 * Drives the walk manager from both ends: positions go in through SetPosition, server pushes
 * arrive as framed records through the network manager, and outgoing requests land in a list
 * instead of on a connection. The fixture builds two small scenes and a player whose view hops
 * straight to its target, so positions can be read right after a step. The walk manager is a
 * shared singleton, so it is initialised and released around every test. Tests normally enter the
 * town first, because conveys, areas and reports depend on the current scene. Where timing
 * matters, the fixture's clock advances frames of 0.1 s.
 */
#include "world/walk/walk_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "proto/proxy_player.pb.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_test_support.h"

namespace {

// One flag answers both questions, so a test can turn the same object from refusing to allowing;
// it starts out refusing. The walk manager stores plain pointers to its checks, so one living on a
// test's stack has to be unregistered before the test returns.
class RefusingCheck final : public ICheckCanWalk, public ICheckChangeScene {
 public:
  bool IsCanWalk() override { return allow; }
  bool IsCanChangeScene() override { return allow; }
  bool allow = false;
};

// The rectangle lies on the ground plane: its second axis is world z, not height. Rect(28, -2, 4,
// 4) therefore covers x from 28 to 32 and z from -2 to 2.
std::shared_ptr<ConveyConfig> Convey(std::int32_t id, std::int32_t from, std::int32_t to, engine::Rect rect,
                                     engine::Vector3 toPos) {
  auto row = std::make_shared<ConveyConfig>();
  row->ID = id;
  row->SceneId = from;
  row->ToScene = to;
  row->ConveyRect = rect;
  row->ToPosition = toPos;
  row->CenterPosition = {-100, 0, -100};
  return row;
}

// Test bodies run between SetUp and TearDown, and the members are destroyed only after TearDown.
// The manager is thus released while the player it can reach through the host is still alive.
class WalkMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    auto town = std::make_shared<SceneConfig>();
    town->ID = 101;
    town->Scene = "Scene_Town";
    // Along x the town has convey 1 at 28 to 32, convey 3 directly after it at 32 to 36, a gap,
    // and convey 2 at 40 to 42. Convey 2 leads back into scene 101, which makes it the same-scene
    // case; the other two leave the town.
    town->ConveyCfgMgr.config.Add(1, Convey(1, 101, 102, engine::Rect(28, -2, 4, 4), {5, 0, 5}));
    town->ConveyCfgMgr.config.Add(2, Convey(2, 101, 101, engine::Rect(40, -2, 2, 4), {50, 0, 50}));
    town->ConveyCfgMgr.config.Add(3, Convey(3, 101, 103, engine::Rect(32, -2, 4, 4), {1, 0, 1}));
    auto route = std::make_shared<SceneConfig>();
    route->ID = 102;
    route->Scene = "Scene_Fernleaf";
    SceneConfigMgr::Instance().config.Add(101, town);
    SceneConfigMgr::Instance().config.Add(102, route);
    // Id 7 marks the local player in the broadcast test, where the same message is treated
    // differently for object 9.
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The fixture owns the player across stage switches, so its node must not be destroyed along
    // with the scene being left.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    // The message is only borrowed during the call, so its bytes are kept and parsed again when a
    // test asks for them.
    walk.sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      sent.emplace_back(type, msg.SerializeAsString());
    };
    auto& f = SceneObjectFactory::Instance();
    f.npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos) {
      auto npc = std::make_unique<TestNpc>(id, std::move(row));
      npc->SetPosition(pos);
      return npc;
    };
    f.dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig>, engine::Vector3) {
      return std::make_unique<TestObject>(id, eGOT_DropItem);
    };
    f.proxyPlayer = [](const pb::ProxyPlayerObject& info) { return std::make_unique<TestObject>(info.id(), eGOT_Player); };
    SceneObjectMgr::Instance().Init();
    walk.Init();
  }
  // Takes the modules down in the reverse of their start order, so the walk manager lets go before
  // the scene objects disappear.
  void TearDown() override {
    walk.Release();
    SceneObjectMgr::Instance().Release();
  }

  // The scene row becomes current as soon as the push is handled, while the stage needs further
  // frames to finish loading; both are awaited. Clearing the list last means tests count only
  // requests they cause themselves. A failed ASSERT here leaves this helper only, not the calling
  // test.
  void EnterTown() {
    ReceiveSceneChange(101, {0, 0, 0});
    ASSERT_TRUE(walk.IsInSceneId(101));
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    sent.clear();
  }
  // Parses the recorded walk reports back in sending order and skips other requests, such as the
  // same-scene convey request.
  std::vector<pb::WalkReq> Reports() const {
    std::vector<pb::WalkReq> out;
    for (const auto& [type, body] : sent) {
      if (type != MSG_WALK_REQ) continue;
      out.emplace_back().ParseFromString(body);
    }
    return out;
  }

  WalkMgr& walk = WalkMgr::Instance();
  std::unique_ptr<TestObject> player;
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

TEST_F(WalkMgrTest, ReportsComeEveryThreeUnitsBecauseOfTheFloorOfTwo) {
  EnterTown();
  // From the origin: 10 units in steps of 0.1 along z (no convey there).
  for (int i = 1; i <= 100; ++i) walk.SetPosition({0, 0, 0.1f * static_cast<float>(i)}, true);
  const auto reports = Reports();
  // Reports fall near 3.1, 6.2 and 9.3; a fourth would come near 12.4, past the 10 units walked.
  // The tolerance grows by one 0.1 step per report, since each may slip by a step and the next
  // counts on from there.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NEAR(reports[0].z(), 3.1f, 0.11f);
  EXPECT_NEAR(reports[1].z(), 6.2f, 0.21f);
  EXPECT_NEAR(reports[2].z(), 9.3f, 0.31f);
  EXPECT_EQ(reports[0].sceneid(), 101u);
  EXPECT_FALSE(reports[0].has_isautowalk());
}

TEST_F(WalkMgrTest, ARefusingCheckStopsOnceRaisesOnChangesAndSendsNothing) {
  EnterTown();
  std::vector<bool> states;
  walk.OnChangeWalkStateAction.Add([&](bool can) { states.push_back(can); });
  RefusingCheck check;
  // This step is allowed and gives the first true in the list of states. At one unit it is also
  // too short for a report, so the list of requests can still be empty further down.
  walk.SetPosition({0, 0, 1}, true);
  walk.RegCheckCanWalk(&check);
  // Registering the same check twice must not double its effect: three refused steps still stop
  // the player once and raise a single false.
  walk.RegCheckCanWalk(&check);
  for (int i = 0; i < 3; ++i) walk.SetPosition({0, 0, 10.0f + static_cast<float>(i)}, true);
  EXPECT_EQ(player->stops, 1);
  EXPECT_TRUE(sent.empty());
  check.allow = true;
  // Two allowed steps follow, but only the first changes the state, so one more true is raised,
  // not two.
  walk.SetPosition({0, 0, 1.1f}, true);
  walk.SetPosition({0, 0, 1.2f}, true);
  EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
  walk.UnRegCheckCanWalk(&check);
}

TEST_F(WalkMgrTest, AConveyReportsAtOnceAndASecondOneBeforeTheSceneChangeDoesNot) {
  EnterTown();
  int conveys = 0;
  walk.OnWalkConveyAction.Add([&](const ConveyConfig*) { ++conveys; });
  walk.SetPosition({0, 0, 0.1f}, true);
  walk.SetPosition({31.9f, 0, 0}, true);  // far step: a report of its own, then the convey's
  EXPECT_EQ(Reports().size(), 2u);
  const auto first = Reports().size();
  // x = 32.1 has left convey 1 and lies in convey 3. With the first convey still waiting for its
  // scene change, the second neither raises the event nor sends a report, and convey 1 remains the
  // current one.
  walk.SetPosition({32.1f, 0, 0}, true);  // the next convey, towards scene 103
  EXPECT_EQ(conveys, 1);
  EXPECT_EQ(Reports().size(), first);
  ASSERT_NE(walk.GetConveyConfig(), nullptr);
  EXPECT_EQ(walk.GetConveyConfig()->ID, 1);
  ReceiveSceneChange(102, {5, 0, 5});
  EXPECT_EQ(walk.GetConveyConfig(), nullptr);
  EXPECT_TRUE(walk.IsInSceneId(102));
}

TEST_F(WalkMgrTest, ASameSceneConveyHoldsWalkingUntilItsAnswerARefusalOrADisconnection) {
  EnterTown();
  walk.SetPosition({41, 0, 0}, true);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().first, MSG_WALK_FORCE_CONVEY_REQ);
  EXPECT_TRUE(walk.IsConveyInSameScene());
  // A held step is dropped entirely: the player stays at x = 41 instead of going to the origin.
  walk.SetPosition({0, 0, 5}, true);
  EXPECT_FLOAT_EQ(player->GetPosition().x, 41.0f);
  // Neither an unknown convey nor another row than the one asked ends the hold.
  for (const std::uint32_t other : {99u, 1u}) {
    pb::MsgWalkForceConveyRes unknown;
    unknown.set_conveyid(other);
    ReceiveRecord(MSG_WALK_FORCE_CONVEY_RES, unknown);
    EXPECT_TRUE(walk.IsConveyInSameScene()) << other;
    EXPECT_FLOAT_EQ(player->GetPosition().x, 41.0f) << other;
  }
  pb::MsgWalkForceConveyRes res;
  res.set_conveyid(2);
  ReceiveRecord(MSG_WALK_FORCE_CONVEY_RES, res);
  EXPECT_FALSE(walk.IsConveyInSameScene());
  // The matching answer places the player at the convey row's own target, x = 50, as the reply
  // carries just the id.
  EXPECT_FLOAT_EQ(player->GetPosition().x, 50.0f);

  // The server's refusal names convey 0: the player walks on from where he stands, and the same
  // convey is asked again only once he has left it.
  EnterTown();
  walk.SetPosition({41, 0, 1}, true);
  ASSERT_TRUE(walk.IsConveyInSameScene());
  pb::MsgWalkForceConveyRes refused;
  refused.set_conveyid(0);
  ReceiveRecord(MSG_WALK_FORCE_CONVEY_RES, refused);
  EXPECT_FALSE(walk.IsConveyInSameScene());
  EXPECT_FLOAT_EQ(player->GetPosition().x, 41.0f);
  sent.clear();
  walk.SetPosition({41, 0, 0.5f}, true);
  EXPECT_FALSE(walk.IsConveyInSameScene()) << "still in the refused convey";
  EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const auto& m) { return m.first == MSG_WALK_FORCE_CONVEY_REQ; }));
  // x = 38 lies in the gap between conveys 3 and 2, so this step clears the refusal without
  // starting another convey.
  walk.SetPosition({38, 0, 0.5f}, true);
  walk.SetPosition({41, 0, 0}, true);
  EXPECT_TRUE(walk.IsConveyInSameScene()) << "back in after leaving it";

  // A lost answer: the disconnection ends the hold (and the current scene).
  EnterTown();
  walk.SetPosition({41, 0, 1}, true);
  ASSERT_TRUE(walk.IsConveyInSameScene());
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(walk.IsConveyInSameScene());
  EXPECT_EQ(walk.GetSceneConfig(), nullptr);
}

TEST_F(WalkMgrTest, BroadcastsPlaceOrWalkAtTheirThresholds) {
  EnterTown();
  pb::ProxyPlayerObject info;
  info.set_id(9);
  auto* other = static_cast<TestObject*>(SceneObjectMgr::Instance().CreateProxyPlayerObject(info));
  ASSERT_NE(other, nullptr);
  auto view = std::make_unique<FakeActorView>();
  // The object takes ownership of the view; this plain pointer is for reading the recorded calls
  // and is valid only while the object keeps that view.
  FakeActorView* otherView = view.get();
  other->SetActorView(std::move(view));
  const struct {
    std::uint32_t id;
    float dx;
    bool moved;  // placed at once (others) or moved at all (own echo)
  } cases[] = {{9, 12.1f, true}, {9, 11.9f, false}, {7, 17.0f, false}, {7, 19.0f, true}};
  for (const auto& c : cases) {
    SceneObject* obj = c.id == 7 ? static_cast<SceneObject*>(player.get()) : other;
    obj->SetPosition({0, 0, 0});
    otherView->calls.clear();
    int events = 0;
    const auto token = walk.OnWalkPostionAction.Add([&](engine::Vector3) { ++events; });
    pb::WalkBrocast b;
    b.set_objecttype(0);
    b.set_objid(c.id);
    b.set_sceneid(101);
    b.set_x(c.dx);
    b.set_y(0);
    b.set_z(0);
    ReceiveRecord(MSG_WALK_BROCAST, b);
    // Runs a frame before the results are read, so that work the broadcast starts as a routine can
    // go ahead.
    clock.Step();
    walk.OnWalkPostionAction.Remove(token);
    const bool placed = obj->GetPosition().x == c.dx;
    EXPECT_EQ(placed, c.moved) << c.id << " " << c.dx;
    if (c.id == 9) {
      // Below the limit the other player's view must have been given something to do; above it the
      // object is placed and the view is left alone.
      EXPECT_EQ(otherView->calls.empty(), c.moved) << c.dx;
    } else {
      // The position event is raised for the own echo even when the player is not moved.
      EXPECT_EQ(events, 1) << c.dx;
    }
  }
}

TEST_F(WalkMgrTest, ASceneChangeWaitsForTheChecksAndOneToTheCurrentSceneIsDropped) {
  EnterTown();
  RefusingCheck check;
  walk.RegCheckChangeScene(&check);
  ReceiveSceneChange(102, {5, 0, 5});
  // The refusal keeps the push pending over a run of the module, and the town stays current
  // meanwhile.
  walk.Run();
  EXPECT_TRUE(walk.IsReadySwitchScene());
  EXPECT_TRUE(walk.IsInSceneId(101));
  check.allow = true;
  walk.Run();
  EXPECT_FALSE(walk.IsReadySwitchScene());
  EXPECT_TRUE(walk.IsInSceneId(102));
  EXPECT_FLOAT_EQ(player->GetPosition().x, 5.0f);
  walk.UnRegCheckChangeScene(&check);
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });

  // A position unlike the pushed one shows that the dropped change does not move the player
  // either.
  player->SetPosition({8, 0, 8});
  ReceiveSceneChange(102, {1, 0, 1});
  EXPECT_FALSE(walk.IsReadySwitchScene());
  EXPECT_FLOAT_EQ(player->GetPosition().x, 8.0f);

  ReceiveSceneChange(555, {1, 0, 1});  // no such row: it stays waiting
  walk.Run();
  EXPECT_TRUE(walk.IsReadySwitchScene());
}

TEST_F(WalkMgrTest, TheNoFatigueHintShowsAtMostOnceInFourSeconds) {
  auto town = SceneConfigMgr::Instance().GetSharedConfig(101);
  auto area = std::make_shared<PetAreaConfig>();
  area->AreaId = 4;
  // The square reaches 50 units each way, so the walk from about z = -29 to z = 36 stays inside
  // it, and at x = 0 it meets no convey.
  area->Polygon = Polygon2D({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
  std::const_pointer_cast<SceneConfig>(town)->PetAreaCfgMgr.config.Add(4, area);
  std::vector<float> hints;
  WalkHosts::Instance().getCurFatigueValue = [] { return 0u; };
  WalkHosts::Instance().showHintByMsgId = [&](const std::string& key) {
    EXPECT_EQ(key, "LackFatigue_CantMeetFiledPet");
    hints.push_back(engine::Time::time());
  };
  clock.StepFrames(50);  // 5 s in: the first hint is due at once
  EnterTown();
  // Walking at 5.5 units a second in steps of one frame (0.1 s).
  for (int i = 1; i <= 120; ++i) {
    walk.SetPosition({0, 0, 0.55f * static_cast<float>(i) - 30.0f}, true);
    clock.Step();
  }
  ASSERT_GE(hints.size(), 2u);
  // The walk lasts 12 s, 120 steps of 0.1 s, long enough for a second hint; successive hints must
  // be strictly more than 4 s apart.
  for (std::size_t i = 1; i < hints.size(); ++i) EXPECT_GT(hints[i] - hints[i - 1], 4.0f);
  EXPECT_EQ(walk.GetLastSendPetAreaId(), 4u);
}

TEST_F(WalkMgrTest, TheNearestObjectGoesByKindOrderThenDistanceWithinReach) {
  EnterTown();
  auto npcRow = [](float range) {
    auto row = std::make_shared<NpcConfig>();
    row->TalkRange = range;
    row->Model = "npc_a";
    return row;
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  // A talk range of 0.1 gives a reach of 2.5, while 0.11 is used as it is. The farther NPC
  // therefore wins from the origin: 2.5 is just within its reach, but 0.2 is beyond the other's
  // 0.11.
  SceneObject* nearNpc = objects.CreateNpcObject(1, npcRow(0.1f), {0, 0, 2.5f});  // reach 2.5: on its circle
  objects.CreateNpcObject(2, npcRow(0.11f), {0, 0, 0.2f});                        // reach 0.11: out
  std::vector<SceneObject*> near;
  walk.OnNearSceneObjectAction.Add([&](SceneObject* o) { near.push_back(o); });
  walk.SetPosition({0, 0, 0}, true);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near.back(), nearNpc);
  // A drop item within its reach wins over the nearer NPC.
  SceneObject* drop = objects.CreateDropItemObject(3, nullptr, {});
  drop->SetPosition({0.9f, 0, 0.2f});
  // The player now stands exactly on NPC 2, at distance 0, with the drop 0.9 away. The drop is
  // still chosen, because the kind is compared before the distance.
  walk.SetPosition({0, 0, 0.2f}, true);
  EXPECT_EQ(near.back(), drop);
}

TEST_F(WalkMgrTest, TheNearestObjectIsForgottenWithTheConnectionThatTookTheSceneObjects) {
  EnterTown();
  auto row = std::make_shared<NpcConfig>();
  row->TalkRange = 1.0f;
  row->Model = "npc_a";
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.CreateNpcObject(1, row, {0, 0, 0.5f});
  std::vector<SceneObject*> near, left;
  walk.OnNearSceneObjectAction.Add([&](SceneObject* o) { near.push_back(o); });
  walk.OnLeaveSceneObjectAction.Add([&](SceneObject* o) { left.push_back(o); });
  walk.SetPosition({0, 0, 0}, true);
  ASSERT_EQ(near.size(), 1u);
  // The order matters: the disconnection makes the manager forget its nearest object before
  // ClearAll destroys it. A pointer kept past that would dangle, and the next step would raise a
  // leave event with it.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  objects.ClearAll();
  EnterTown();
  // The released NPC is never touched again: nothing left, nothing near.
  walk.SetPosition({0, 0, 0.2f}, true);
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(near.size(), 1u);
}

TEST_F(WalkMgrTest, TheNearestObjectIsMeasuredAtItsNodesWorldPosition) {
  EnterTown();
  SceneObject* drop = SceneObjectMgr::Instance().CreateDropItemObject(1, nullptr, {});
  engine::GameObject* parent = engine::GameObject::Create("holder");
  parent->transform()->SetPosition({10, 0, 0});
  drop->GetGameObject()->transform()->SetParent(parent->transform(), false);  // local origin, world (10, 0, 0)
  std::vector<SceneObject*> near;
  walk.OnNearSceneObjectAction.Add([&](SceneObject* o) { near.push_back(o); });
  walk.SetPosition({0, 0, 0}, true);
  EXPECT_TRUE(near.empty());
  walk.SetPosition({10, 0, 0.5f}, true);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near.back(), drop);
  engine::DestroyImmediate(parent);  // the drop's node goes with it: nothing is near any more
  walk.SetPosition({10, 0, 0.5f}, true);
  EXPECT_EQ(near.size(), 1u);
}

}  // namespace
