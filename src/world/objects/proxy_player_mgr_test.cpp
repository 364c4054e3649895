/*
 * Runs the manager inside a staged town, feeding it server messages and stepping frames by hand,
 * then reads the outcome from what was created, sent and raised. The fixture wires in the local
 * player, the object factory and a recording sender, and notes the game time of each creation. The
 * tests follow a player from announcement to leave or disconnect, the information cache up to its
 * expiry, taps with and without a walk, and following pets under the stored limit.
 */
#include "world/objects/proxy_player_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/local_save.h"
#include "core/services/login_events.h"
#include "core/services/local_save_def.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/time.h"
#include "login/setting/setting_mgr.h"
#include "proto/walk.pb.h"
#include "world/actor/actor_test_support.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/proxy_player_test_support.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

constexpr std::uint32_t kPetSpecies = 5;

// A species of 0 stands for a record without a pet, so kPetSpecies has to stay nonzero.
pb::ProxyPlayerObject Record(std::uint32_t id, float x, float z, bool withPet = false) {
  return ProxyRecord(id, x, z, withPet ? kPetSpecies : 0);
}

// Apart on the ground: the agent stands a little above the mesh.
float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Goes in as a network message, not as a direct call, so the handler registered by Init is
// exercised too.
void Announce(const pb::ProxyPlayerObject& record) {
  pb::ProxyPlayerObjectSync sync;
  *sync.mutable_ppobject() = record;
  ReceiveRecord(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
}

// The default kind 0 is what the leave handler takes for a player; another value makes the push
// about some other object.
void Leave(std::uint32_t id, std::uint32_t kind = 0) {
  pb::LeaveSync leave;
  leave.set_objecttype(kind);
  leave.set_objid(id);
  ReceiveRecord(MSG_LEAVE_SYNC, leave);
}

pb::MsgProxyPlayerInfoRes InfoRes(std::uint64_t playerId, std::uint32_t reqType) {
  return ProxyInfoRes(playerId, reqType, "Fennick");
}

// The town (101) over a flat mesh from (-50, -50) to (50, 50), the local player standing at the
// origin on a hop view, and other players made as the client makes them, from the shipped role
// models.
class ProxyPlayerTest : public StageFixture {
 protected:
  // Configs, factories and hosts are put in place before the scene change, and the ground and the
  // player's position after it, once the stage has settled.
  void SetUp() override {
    StageFixture::SetUp();
    UseContentRides();
    UseContentHudTemplates();
    auto town = std::make_shared<SceneConfig>();
    town->ID = 101;
    SceneConfigMgr::Instance().config.Add(101, town);
    auto pet = std::make_shared<PetConfig>();
    pet->ID = kPetSpecies;
    pet->FollowType = 1;
    pet->FollowScale = {1, 1, 1};
    PetConfigMgr::Instance().config.Set(kPetSpecies, pet);
    ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
    SceneObjectFactory::Instance().proxyPlayer = [](const pb::ProxyPlayerObject& info) {
      return std::make_unique<ProxyPlayerObject>(info);
    };
    // Id 7 is kept for the local player; the announced players use ids from 21 up, so the two
    // never meet.
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // Keeps the player's game object alive through the scene change below.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    // Swallows the walk messages, which these tests do not look at.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      // The message arrives as a reference to the base class, so its bytes are kept and a test
      // parses them back into the type it expects.
      sent.emplace_back(type, msg.SerializeAsString());
    };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    mgr.Init();
    // Stores the time beside the id so that both the order and the spacing of creations can be
    // checked.
    SceneObjectMgr::Instance().OnCreateObjectAction.Add([this](SceneObject* o) {
      created.emplace_back(o->GetID(), engine::Time::time());
    });
    ReceiveSceneChange(101, {0, 0, 0});
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    engine::NavMeshGeometry ground;
    ground.AddTopFace({{-50, -1, -50}, {50, 0, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    player->SetPosition({0, 0, 0});
    // Whatever was created during the scene change is no concern of the tests; they count from
    // here.
    created.clear();
  }
  // Releases in the reverse of the Init order, so the manager's handlers are already gone when the
  // scene objects are cleared.
  void TearDown() override {
    mgr.Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    engine::NavMesh::Clear();
    ClearContentRides();
  }
  // Frames in the modules' order: the other players' queue, the auto-walk, then the objects.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Time moves first, so the three modules below work with the same new time.
      clock.Step();
      mgr.Run();
      AutoWalkMgr::Instance().Run();
      SceneObjectMgr::Instance().Run();
    }
  }
  // Null when the id has no object or when the object is not another player's.
  ProxyPlayerObject* Other(std::uint32_t id) {
    return dynamic_cast<ProxyPlayerObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Player, id));
  }
  // Makes the announced players at once, one per creation interval.
  void MakeAll() { Frames(static_cast<int>(std::ceil(mgr.GetPPObjectMgr().GetQueue().size() * 1.5f / 0.1f)) + 1); }
  std::vector<std::uint32_t> CreatedIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [id, at] : created) ids.push_back(id);
    return ids;
  }

  ProxyPlayerMgr& mgr = ProxyPlayerMgr::Instance();
  std::unique_ptr<TestObject> player;
  std::vector<std::pair<std::uint32_t, float>> created;
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

TEST_F(ProxyPlayerTest, AnnouncedPlayersAppearOneByOneNearestFirstAndOfEqualOnesTheLaterFirst) {
  // Distances 5, 1, 3, 3 (a tie), 2 and 4 (heights ignored), announced in this order.
  const std::vector<pb::ProxyPlayerObject> records{Record(21, 5, 0), Record(22, 0, 1),  Record(23, 3, 0),
                                                   Record(24, 0, -3), Record(25, -2, 0), Record(26, 0, 4)};
  for (const auto& r : records) Announce(r);
  MakeAll();
  // 22 is at 1 and 25 at 2. Then 23 and 24 tie at a squared distance of 9, and 24 was queued
  // later, so it goes first; 26 at 4 and 21 at 5 follow.
  EXPECT_EQ(CreatedIds(), (std::vector<std::uint32_t>{22, 25, 24, 23, 26, 21}));
  for (std::size_t i = 1; i < created.size(); ++i) {
    // A creation falls on the first frame at or after the interval, so a gap lies between 1.4 and
    // one 0.1 second frame more; 1e-4 allows for float rounding.
    EXPECT_GE(created[i].second - created[i - 1].second, PPObjectMgr::CREATE_PP_OBJECT_INTERVAL - 1e-4f) << i;
    EXPECT_LT(created[i].second - created[i - 1].second, PPObjectMgr::CREATE_PP_OBJECT_INTERVAL + 0.1f + 1e-4f) << i;
  }
  // Each stands where it was announced, at its speed, named and marked as another player.
  const ProxyPlayerObject* far = Other(21);
  ASSERT_NE(far, nullptr);
  EXPECT_LT(Flat(far->GetPosition(), {5, 0, 0}), 0.01f);
  EXPECT_FLOAT_EQ(far->GetSpeed(), 4.0f);
  EXPECT_TRUE(mgr.GetPPObjectMgr().GetQueue().empty());
}

TEST_F(ProxyPlayerTest, NoPlayerIsMadeWhileThereIsNoLocalPlayerAndARepeatedAnnouncementChangesNothing) {
  WalkHosts::Instance().getPlayerObject = [] { return nullptr; };
  Announce(Record(21, 1, 1));
  // Thirty frames are about 3 seconds, well beyond one interval, so it is the absent local player
  // that holds the record back.
  Frames(30);
  EXPECT_TRUE(created.empty());
  WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
  // One frame is enough because the fruitless runs did not move the creation stamp.
  Frames(1);
  ASSERT_EQ(CreatedIds(), std::vector<std::uint32_t>{21});
  pb::ProxyPlayerObject moved = Record(21, 9, 9);
  Announce(moved);
  // Longer than one interval, so a second record for 21 would have been made by now had it been
  // queued.
  Frames(20);
  EXPECT_EQ(CreatedIds(), std::vector<std::uint32_t>{21});
  EXPECT_TRUE(mgr.GetPPObjectMgr().GetQueue().empty());
  EXPECT_LT(Flat(Other(21)->GetPosition(), {1, 0, 1}), 0.01f);
}

TEST_F(ProxyPlayerTest, ALeaveBeforeHisTurnDropsThePlayerAndALeaveAfterRemovesHisObject) {
  Announce(Record(21, 1, 0));
  Announce(Record(22, 2, 0));
  Announce(Record(23, 3, 0));
  Frames(15);
  ASSERT_EQ(CreatedIds(), std::vector<std::uint32_t>{21});
  // 22 is still queued, so the push takes the record out before an object exists.
  Leave(22);
  // Neither queued nor made, or not a player: nothing changes.
  Leave(99);
  // Kind 1 is not a player, so 23 keeps his place and is made below.
  Leave(23, 1);
  MakeAll();
  EXPECT_EQ(CreatedIds(), (std::vector<std::uint32_t>{21, 23}));
  std::vector<std::uint32_t> removed;
  // The listener reads the id from the object, which must therefore still be valid while the event
  // is raised.
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add([&removed](SceneObject* o) { removed.push_back(o->GetID()); });
  Leave(21);
  EXPECT_EQ(removed, std::vector<std::uint32_t>{21});
  EXPECT_EQ(Other(21), nullptr);
  EXPECT_FALSE(mgr.GetPPObjectMgr().IsCreated(21));
  // He may be announced again once gone.
  Announce(Record(21, 1, 0));
  EXPECT_TRUE(mgr.GetPPObjectMgr().isPPObjListContain(21));
}

TEST_F(ProxyPlayerTest, InformationIsAskedOnceAndServedFromTheCacheUntilASecondTickFindsItThirtySecondsOld) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> raised;
  mgr.OnProxyPlayerInfoResAction.Add(
      [&raised](const pb::MsgProxyPlayerInfoRes& r) { raised.emplace_back(r.playerid(), r.reqtype()); });
  mgr.ProxyPlayerInfoReq(777, pb::Normal);
  ASSERT_EQ(sent.size(), 1u);
  pb::MsgProxyPlayerInfoReq req;
  ASSERT_TRUE(req.ParseFromString(sent[0].second));
  EXPECT_EQ(sent[0].first, MSG_PROXYPLAYER_INFO_REQ);
  EXPECT_EQ(req.playerid(), 777u);
  EXPECT_EQ(req.reqtype(), 1u);
  ReceiveRecord(MSG_PROXYPLAYER_INFO_RES, InfoRes(777, 1));
  // No frame has passed since the reply, so this equals the startTime in the cache and the waits
  // below can be measured from it.
  const float stored = engine::Time::time();
  // Asked again, for the cross-server channel: the cached record, retyped, and no message.
  mgr.ProxyPlayerInfoReq(777, pb::CrossServer);
  EXPECT_EQ(sent.size(), 1u);
  // The first pair comes from the reply, the second from the cache with the type of the new
  // request written in.
  EXPECT_EQ(raised, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{777, 1}, {777, 2}}));
  while (engine::Time::time() - stored < ProxyPlayerMgr::PROXYPLAYER_INFO_CACHED_SECONDS - 0.5f) clock.Step();
  // About half a second short of the limit, so a second tick must still keep the record.
  mgr.OnTimeEvent(eTimeEventType::eTET_Second);
  ASSERT_NE(mgr.GetCachedInfo(777), nullptr);
  // Only the second tick drops it; a minute tick does not.
  while (engine::Time::time() - stored < ProxyPlayerMgr::PROXYPLAYER_INFO_CACHED_SECONDS) clock.Step();
  mgr.OnTimeEvent(eTimeEventType::eTET_Minute);
  ASSERT_NE(mgr.GetCachedInfo(777), nullptr);
  mgr.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(mgr.GetCachedInfo(777), nullptr);
  mgr.ProxyPlayerInfoReq(777, pb::Normal);
  // With the entry gone, the same request goes to the server again, as the second message sent.
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(ProxyPlayerTest, AnAnswerNobodyAskedForIsCachedAndRaisedAndACachedOneIsRaisedOnlyToListeners) {
  ReceiveRecord(MSG_PROXYPLAYER_INFO_RES, InfoRes(4242, 1));
  ASSERT_NE(mgr.GetCachedInfo(4242), nullptr);
  EXPECT_EQ(mgr.GetCachedInfo(4242)->msgProxyPlayerInfo.name(), "Fennick");
  // No listener: nothing is raised and the cached type stays.
  mgr.ProxyPlayerInfoReq(4242, pb::CrossServer);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(mgr.GetCachedInfo(4242)->msgProxyPlayerInfo.reqtype(), 1u);
  std::vector<std::uint64_t> raised;
  mgr.OnProxyPlayerInfoResAction.Add([&raised](const pb::MsgProxyPlayerInfoRes& r) { raised.push_back(r.playerid()); });
  ReceiveRecord(MSG_PROXYPLAYER_INFO_RES, InfoRes(5151, 2));
  // The record of 4242 arrived before this listener and is not replayed to it; a reply is raised
  // when it arrives.
  EXPECT_EQ(raised, std::vector<std::uint64_t>{5151});
}

// One tap and its expected outcome. The walked field is checked right after the tap and selected
// after the walk has ended, so a case can walk and still select nobody.
struct TapCase {
  const char* name;
  engine::Vector3 other;     // where the other player stands
  bool tapOwnModel;          // the local player's model is tapped instead
  bool removeWhileWalking;   // the other player leaves during the walk
  bool selected;
  bool walked;
};

class ProxyPlayerTapTest : public ProxyPlayerTest, public ::testing::WithParamInterface<TapCase> {};

// Announces and creates one other player, taps, lets any walk run out, and then counts the
// selections.
TEST_P(ProxyPlayerTapTest, ATapSelectsAnotherPlayerOnceTheLocalPlayerStandsWithinReach) {
  const TapCase& c = GetParam();
  Announce(Record(21, c.other.x, c.other.z));
  MakeAll();
  ProxyPlayerObject* other = Other(21);
  ASSERT_NE(other, nullptr);
  std::vector<ProxyPlayerObject*> selected;
  mgr.OnProxyPlayerSelectedAction.Add([&selected](ProxyPlayerObject* o) { selected.push_back(o); });
  SceneObject* tapped = c.tapOwnModel ? static_cast<SceneObject*>(player.get()) : other;
  // Raised through the scene's tap event, so the subscription made in Init is covered as well.
  TargetSceneObjectMgr::Instance().OnSelectedTargetAction.Invoke(tapped, tapped->GetPosition());
  EXPECT_EQ(AutoWalkMgr::Instance().IsAutoWalk(), c.walked);
  if (c.removeWhileWalking) {
    Frames(3);
    // The removal clears the manager's target while the walk goes on; its callback then finds
    // nobody to select.
    Leave(21);
  }
  // Bounded at 400 frames, so a walk that never ends fails the assertion below and does not hang
  // the run.
  for (int i = 0; i < 400 && AutoWalkMgr::Instance().IsAutoWalk(); ++i) Frames(1);
  ASSERT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
  EXPECT_EQ(selected.size(), c.selected ? 1u : 0u);
  if (c.selected) {
    EXPECT_EQ(selected[0], other);
  }
  // Holds for all the cases, selected or not: the finished tap leaves no target behind.
  EXPECT_EQ(mgr.GetTargetObject(), nullptr);
}

// The first player is about 1.70 away, inside the reach of 1.8. The others stand at (12, 5), a
// distance of 13, so tapping them needs a walk. The local player's own model is at distance 0,
// hence no walk, and it is no ProxyPlayerObject, hence no selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProxyPlayerTapTest,
    ::testing::Values(TapCase{"InReachAtOnce", {1.2f, 0, 1.2f}, false, false, true, false},
                      TapCase{"OutOfReachAfterTheWalk", {12, 0, 5}, false, false, true, true},
                      TapCase{"TheLocalPlayersOwnModel", {12, 0, 5}, true, false, false, false},
                      TapCase{"RemovedDuringTheWalk", {12, 0, 5}, false, true, false, true}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The expected number is the smaller of the limit and the number of players.
struct FollowCase {
  std::int32_t limit;   // the stored "FOLLOW_PET_CNT"; -1 leaves it unset (5)
  int players;          // each with a follow pet
  int shown;
};

class ProxyPlayerFollowPetTest : public ProxyPlayerTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ProxyPlayerFollowPetTest, OtherPlayersShowTheirPetsUpToTheStoredLimitAndTheSettingTurnsThemOff) {
  const FollowCase& c = GetParam();
  // Stored before the players are made, because their pets already count against the limit at
  // creation.
  if (c.limit >= 0) LocalSave::SetInt(LocalSaveDef::FOLLOW_PET_CNT, c.limit);
  // All stand at z = 3 with x rising from 1, so a higher id is farther away and is made later.
  for (int i = 0; i < c.players; ++i) Announce(Record(static_cast<std::uint32_t>(30 + i), static_cast<float>(i + 1), 3, true));
  MakeAll();
  ASSERT_EQ(created.size(), static_cast<std::size_t>(c.players));
  EXPECT_EQ(mgr.GetFollowPetCount(), c.shown);
  // The nearest players, made first, are the ones with pets.
  for (int i = 0; i < c.players; ++i) EXPECT_EQ(Other(static_cast<std::uint32_t>(30 + i))->GetFollowPet() != nullptr, i < c.shown) << i;
  mgr.EnableFollowPet(false);
  EXPECT_EQ(mgr.GetFollowPetCount(), 0);
  mgr.EnableFollowPet(true);
  // After switching off and on again the count alone is checked, not which players got the pets.
  EXPECT_EQ(mgr.GetFollowPetCount(), c.shown);
  // The value lives in the local save and would otherwise carry over into later cases.
  LocalSave::DeleteKey(LocalSaveDef::FOLLOW_PET_CNT);
}

// Unset means 5, so 6 players show 5 pets; a limit of 2 shows 2 of 3, a limit of 0 shows none, and
// a limit of 10 is not reached by 3 players.
INSTANTIATE_TEST_SUITE_P(Limits, ProxyPlayerFollowPetTest,
                         ::testing::Values(FollowCase{-1, 6, 5}, FollowCase{2, 3, 2}, FollowCase{0, 2, 0},
                                           FollowCase{10, 3, 3}));

// Sends three changes in turn: a pet for a player without one, a change under the local player's
// id, and one that carries no pet.
TEST_F(ProxyPlayerTest, APetChangeReplacesTheRecordsPetAndAChangeForAnIdThatIsNoOtherPlayerIsIgnored) {
  Announce(Record(21, 1, 1));
  MakeAll();
  ProxyPlayerObject* other = Other(21);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->GetFollowPet(), nullptr);
  pb::MsgPPObjectChangeFollowPetSync change;
  change.set_playerid(21);
  *change.mutable_followpetinfo() = Record(21, 0, 0, true).followpetinfo();
  ReceiveRecord(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, change);
  ASSERT_NE(other->GetFollowPet(), nullptr);
  EXPECT_EQ(other->GetProxyPlayerInfo().followpetinfo().petcfgid(), kPetSpecies);
  // The local player's id: not another player's object.
  change.set_playerid(7);
  // Nothing is expected beyond getting through: the handler returns when the id leads to no other
  // player's object.
  ReceiveRecord(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, change);
  // No pet in the change: his pet goes.
  change.set_playerid(21);
  // Clearing the field makes its presence check false, which the handler passes on as a null pet.
  change.clear_followpetinfo();
  ReceiveRecord(MSG_PROXYPLAYER_CHANGE_FOLLOWPET_SYNC, change);
  EXPECT_EQ(other->GetFollowPet(), nullptr);
}

TEST_F(ProxyPlayerTest, ADisconnectForgetsTheQueueAndTheMadeRecords) {
  Announce(Record(21, 1, 0));
  Announce(Record(22, 2, 0));
  // Long enough for 21 to be made but not 22, so the disconnect meets one record in each
  // container.
  Frames(15);
  ASSERT_EQ(CreatedIds(), std::vector<std::uint32_t>{21});
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.GetPPObjectMgr().GetQueue().empty());
  // Only the manager's records are counted here; clearing them does not remove the scene object of
  // 21.
  EXPECT_EQ(mgr.GetPPObjectMgr().CreatedCount(), 0u);
}

}  // namespace
