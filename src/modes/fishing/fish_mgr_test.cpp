/*
 * Drives the fishing manager through faked server messages and a stub player, and checks which
 * requests go out, which state is reported and what becomes of the rod and the ride. The fixture
 * sets up the areas and a player whose view records what it is told. Tests then move the player
 * with StepTo, speak for the server with PushRod, CastAnswer or Receive, and read back states,
 * events, view calls and sent frames. The manager is a singleton that outlives a test, so TearDown
 * must bring it back to no area, no rod and no show.
 */
#include "modes/fishing/fish_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

// The player's view as the show drives it: triggers fired and rides asked for.
class ShowView final : public IActorView {
 public:
  void MoveTo(engine::Vector3) override {}
  void Run() override {}
  void Stop() override {}
  // Keeps the current ride as well as the history: the show reads the ride back through
  // GetRideCfgId before it dismounts, and the tests compare the order of the requests.
  void RideBike(std::uint32_t bike) override {
    ride = bike;
    rides.push_back(bike);
  }
  bool IsAnimState(eAnimState) const override { return false; }
  void Trigger(const std::string& name) override { triggers.push_back(name); }
  std::uint32_t GetRideCfgId() const override { return ride; }

  std::uint32_t ride = 0;
  std::vector<std::uint32_t> rides;
  std::vector<std::string> triggers;
};

// Builds a rectangular area whose target point lies outside it, 5 past the far corner. Area(2, 10,
// 0, 20, 10) gets AreaId 1002 and the target (25, 0, 15).
std::shared_ptr<FishAreaConfig> Area(std::uint32_t id, float x0, float z0, float x1, float z1) {
  auto row = std::make_shared<FishAreaConfig>();
  row->ID = id;
  row->SceneId = 102;
  row->AreaId = 1000 + id;
  row->TargetPoint = {x1 + 5, 0, z1 + 5};
  row->Polygon = Polygon2D({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}});
  return row;
}

// The route with two fish areas side by side (1: x 0..10, 2: x 10..20, z 0..10), the player on
// the bank at (-5, 5) riding bike 3.
class FishMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    scene = std::make_shared<SceneConfig>();
    scene->ID = 102;
    // Each row goes into two tables under different keys: the global one by ID (1, 2), where the
    // show looks up its target, and the scene's own by AreaId (1001, 1002).
    for (auto row : {Area(1, 0, 0, 10, 10), Area(2, 10, 0, 20, 10)}) {
      FishAreaConfigMgr::Instance().config.Add(row->ID, row);
      scene->FishAreaCfgMgr.config.Set(row->AreaId, FishAreaConfigDict::List{row});
    }
    CurrentSceneHost::Instance().getSceneConfig = [this] { return scene.get(); };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    auto viewPtr = std::make_unique<ShowView>();
    // The player takes ownership of the view below, so this raw pointer is good only until
    // player.reset() in TearDown.
    view = viewPtr.get();
    view->ride = 3;
    player->SetActorView(std::move(viewPtr));
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    FishMgr& fish = FishMgr::Instance();
    fish.OnChangeFishingStateAction.Add([this](eFishingState s) { states.push_back(s); });
    fish.OnEnterFishAreaAction.Add([this] { events.push_back("enter"); });
    fish.OnExitFishAreaAction.Add([this] { events.push_back("exit"); });
    fish.Init();
    // A state reported during Init is dropped, so each test compares only what it caused itself.
    states.clear();
  }
  void TearDown() override {
    // The manager lives for the run: it leaves every area, the show and the rod behind it.
    FishMgr& fish = FishMgr::Instance();
    // This point is outside both areas. The step needs the player, and the rod push after it needs
    // the message handlers, so both come before Release and the resets below.
    StepTo(-50, -50);
    PushRod(0);
    fish.GetShowHandler().Cancel();
    fish.Release();
    fish.OnChangeFishingStateAction.Clear();
    fish.OnEnterFishAreaAction.Clear();
    fish.OnExitFishAreaAction.Clear();
    // These two host functions capture the fixture, so they must not outlive it.
    WalkHosts::Instance().getPlayerObject = nullptr;
    CurrentSceneHost::Instance().getSceneConfig = nullptr;
    FishAreaConfigMgr::Instance().config.Clear();
    player.reset();
    NetScreenFixture::TearDown();
  }
  // Hands the new position straight to the manager. SetPosition alone would go unnoticed, which
  // the stage switch test relies on.
  void StepTo(float x, float z) {
    player->SetPosition({x, 0, z});
    FishMgr::Instance().OnWalkPostionAction(player->GetPosition());
  }
  static void PushRod(std::uint32_t rod) {
    pb::MsgFishInfoSync sync;
    sync.set_selectrodparam(rod);
    Receive(MSG_FISH_INFO_SYNC, sync);
  }
  static void CastAnswer(std::uint32_t area) {
    pb::MsgSceneFishRes res;
    res.set_fishcfgid(area);
    Receive(MSG_SCENE_FISH_RES, res);
  }
  // The casts (their area) and pulls (0) sent since the last call.
  std::vector<std::uint32_t> Sent() {
    std::vector<std::uint32_t> out;
    // Frames of other types are skipped, so {1} means one cast for area 1 and no pull, whatever
    // else was sent.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == static_cast<std::uint32_t>(MSG_SCENE_FISH_REQ)) out.push_back(Parse<pb::MsgSceneFishReq>(f).fishcfgid());
      if (f.type == static_cast<std::uint32_t>(MSG_SCENE_FISH_ACTION_REQ)) out.push_back(0);
    }
    return out;
  }

  std::shared_ptr<SceneConfig> scene;
  std::unique_ptr<TestObject> player;
  ShowView* view = nullptr;
  std::vector<eFishingState> states;
  std::vector<std::string> events;
};

TEST_F(FishMgrTest, TheFirstAreaHoldsUntilEveryAreaIsLeft) {
  FishMgr& fish = FishMgr::Instance();
  StepTo(5, 5);
  StepTo(15, 5);
  EXPECT_EQ(fish.GetFishAreaCfgId(), 1u) << "stepping into the next area keeps the first";
  // Both areas end at x 20, so this is the first step outside them all. The crossing at x 15
  // raised no event, which leaves one enter and one exit.
  StepTo(25, 5);
  EXPECT_EQ(fish.GetFishAreaCfgId(), 0u);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(states, std::vector<eFishingState>{eFishingState::eFS_None}) << "leaving clears the state";
}

// A flight puts the player elsewhere without a step: the stage switch leaves the area.
TEST_F(FishMgrTest, AStageSwitchWithoutAStepLeavesTheArea) {
  StepTo(5, 5);
  player->SetPosition({-30, 0, -30});
  // Both stages passed are eGS_Main: the event alone makes the manager look at the position again.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Main);
  EXPECT_EQ(FishMgr::Instance().GetFishAreaCfgId(), 0u);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

// Walks through the conditions one at a time: a cast needs an area, a rod and no cast already out,
// and a pull needs a cast out. Sent() empties the record, so each check covers only the calls
// since the one before.
TEST_F(FishMgrTest, CastsAndPullsGoOutOnlyWhenTheStateAllowsThem) {
  FishMgr& fish = FishMgr::Instance();
  fish.FishReq();
  fish.ActionReq();
  EXPECT_TRUE(Sent().empty()) << "outside every area";
  StepTo(5, 5);
  fish.FishReq();
  EXPECT_TRUE(Sent().empty()) << "no rod";
  PushRod(2);
  EXPECT_EQ(fish.GetSelectRod(), 2u);
  fish.ActionReq();
  EXPECT_TRUE(Sent().empty()) << "a pull with no cast out";
  fish.FishReq();
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{1});
  // The server's refusal names area 0: no cast is shown, the area is kept and a cast may go again.
  CastAnswer(0);
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_None);
  EXPECT_EQ(fish.GetFishAreaCfgId(), 1u);
  EXPECT_EQ(fish.GetShowHandler().GetRod(), nullptr);
  EXPECT_TRUE(fish.IsCanWalk());
  fish.FishReq();
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{1});
  CastAnswer(1);
  // The answer for area 1 has put a cast out, so this request is held back and only the pull,
  // recorded as 0, is sent.
  fish.FishReq();
  fish.ActionReq();
  EXPECT_EQ(Sent(), std::vector<std::uint32_t>{0}) << "a pull, but no second cast";
}

// Each message sets its state whatever came before, and drives the show.
TEST_F(FishMgrTest, MessagesDriveTheStateAndTheShow) {
  FishMgr& fish = FishMgr::Instance();
  FishShowHandler& show = fish.GetShowHandler();
  StepTo(5, 5);
  PushRod(3);
  CastAnswer(1);
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_Start);
  EXPECT_FALSE(fish.IsCanWalk());
  EXPECT_FALSE(show.IsCanWalk());
  ASSERT_NE(show.GetRod(), nullptr);
  EXPECT_EQ(view->rides, std::vector<std::uint32_t>{0}) << "off the bike to fish";
  Receive(MSG_SCENE_FISH_HOOK_SYNC, pb::MsgSceneFishHookSync());
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_Hook);
  pb::MsgSceneFishActionRes res;
  res.set_isnothing(false);
  Receive(MSG_SCENE_FISH_ACTION_RES, res);
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_None);
  EXPECT_TRUE(show.IsPutAwayPending()) << "the rod stays out a moment";
  EXPECT_FALSE(show.IsCanWalk());
  // 130 steps of 0.01 s make 1.3 s, just past the 1.2 s of kPutAwaySeconds after which the show
  // puts the rod away.
  for (int i = 0; i < 130; ++i) clock.Step(0.01f);
  EXPECT_TRUE(show.IsCanWalk());
  EXPECT_EQ(show.GetRod(), nullptr);
  EXPECT_EQ(view->rides, (std::vector<std::uint32_t>{0, 3})) << "back on the bike";
  // The first three triggers come from the cast, the bite and the result; "Reset" comes from
  // Cancel once the delay has run out.
  EXPECT_EQ(view->triggers, (std::vector<std::string>{"FishStart", "FishShake", "FishEnd", "Reset"}));
  EXPECT_EQ(states, (std::vector<eFishingState>{eFishingState::eFS_Start, eFishingState::eFS_Hook, eFishingState::eFS_None}));

  // The bite got away: the rod goes away at once.
  CastAnswer(1);
  // No clock step follows, so the checks below would fail if this message went through the
  // put-away delay.
  Receive(MSG_SCENE_FISH_TIMEPASSED_SYNC, pb::MsgSceneFishTimePassedSync());
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_None);
  EXPECT_TRUE(show.IsCanWalk());
}

TEST_F(FishMgrTest, LeavingTheAreasOrTheConnectionMidCastPutsTheRodAway) {
  FishMgr& fish = FishMgr::Instance();
  FishShowHandler& show = fish.GetShowHandler();
  StepTo(5, 5);
  PushRod(1);
  CastAnswer(1);
  ASSERT_FALSE(show.IsCanWalk());
  StepTo(-5, 5);
  EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_None);
  EXPECT_TRUE(show.IsCanWalk()) << "placed elsewhere, the player walks again";
  EXPECT_EQ(show.GetRod(), nullptr);

  // A lost connection mid-cast or while the rod waits to go away after a pull: the rod is put
  // away, the ride comes back and the player walks.
  for (const bool pulled : {false, true}) {
    SCOPED_TRACE(pulled ? "after the pull" : "mid-cast");
    // Each round enters the area afresh, because the round before, like the check above the loop,
    // ended outside at (-5, 5).
    StepTo(5, 5);
    CastAnswer(1);
    if (pulled) Receive(MSG_SCENE_FISH_ACTION_RES, pb::MsgSceneFishActionRes());
    // The hold must stand in both rounds: after a pull the rod still waits out its delay, and no
    // clock step lets that end before the connection is lost.
    ASSERT_FALSE(show.IsCanWalk());
    ASSERT_NE(show.GetRod(), nullptr);
    ASSERT_EQ(view->ride, 0u);
    NetMgr::Instance().OnDisconnectAction.Invoke();
    EXPECT_TRUE(show.IsCanWalk());
    EXPECT_EQ(show.GetRod(), nullptr);
    EXPECT_EQ(view->ride, 3u);
    EXPECT_EQ(fish.GetFishingState(), eFishingState::eFS_None);
    StepTo(-5, 5);
  }
}

TEST(FishRodObjectTest, EachRodParameterNamesItsModel) {
  EXPECT_EQ(FishRodObject::ModelName(1), "Fish-CJ-01");
  EXPECT_EQ(FishRodObject::ModelName(2), "Fish-ZJ-01");
  EXPECT_EQ(FishRodObject::ModelName(3), "Fish-GJ-01");
  // 0 and 7 have no case of their own and fall back to the model of parameter 1.
  EXPECT_EQ(FishRodObject::ModelName(0), "Fish-CJ-01");
  EXPECT_EQ(FishRodObject::ModelName(7), "Fish-CJ-01");
}

}  // namespace
