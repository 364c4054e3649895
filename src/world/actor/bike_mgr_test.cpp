/*
 * Feeds server messages to the BikeMgr singleton and checks what it holds, which frames it sends
 * and which calls reach a fake actor view. The fixture brings up the scene and player managers
 * along with it, because a sync mounts the ride on the player's object. Tests that look at the
 * view call EnterWorld, which makes that object; the others need only Push.
 */
#include "world/actor/bike_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/stage_test_support.h"
#include "login/login_mgr.h"
#include "login/net_screen_fixture.h"
#include "proto/bike.pb.h"
#include "proto/player.pb.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/player/player_mgr.h"

namespace {

class BikeMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    // The factories stand ready before a player message can arrive: EnterWorld's message makes a
    // TestObject under the id it was sent, and the host asks for a view for it.
    SceneObjectFactory::Instance().player = [](const pb::PlayerSelfInfoSync& info) {
      return std::make_unique<TestObject>(info.id(), eGOT_Player);
    };
    ActorViewHost::Instance().SetFactory([this](SceneObject&) {
      auto v = std::make_unique<FakeActorView>();
      // The host owns the view; this pointer borrows it and names the one made last.
      view = v.get();
      return v;
    });
    SceneObjectMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    bikes.Init();
    bikes.OnInfoUpdateAction.Add([this] { ++updates; });
  }
  void TearDown() override {
    bikes.Release();
    PlayerMgr::Instance().Release();
    SceneObjectMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Switches to the main stage, then sends the player's own info, whose arrival creates the object
  // and its view. Tests may Push before or after this.
  void EnterWorld() {
    StageMgr::Instance().SwitchStage(eGS_Main, "Main");
    // Stops after 50 steps, so a switch that never finishes ends in a failed check and not in an
    // endless loop.
    for (int i = 0; i < 50 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step();
    pb::PlayerSelfInfoSync self;
    self.set_id(1001);
    self.set_dbid(7);
    self.set_name("Wanderer");
    self.set_roletype(1);
    pb::MsgPlayerAvatarInfo* avatar = self.mutable_avatarinfo();
    for (int i = 0; i < avatar->GetDescriptor()->field_count(); ++i) {
      // Gives 0 to every avatar field through reflection, so a new field needs no edit here.
      // SetUInt32 accepts only singular uint32 fields; another kind would abort the run.
      avatar->GetReflection()->SetUInt32(avatar, avatar->GetDescriptor()->field(i), 0);
    }
    self.set_headimage(1);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    clock.Step();
    // ASSERT leaves just the function it stands in, which must therefore return void.
    ASSERT_NE(view, nullptr);
  }
  // Goes through the registered handler, as a real message does, and stands for the whole state:
  // owned rides left out are forgotten.
  static void Push(std::vector<std::uint32_t> owned, std::uint32_t ridden) {
    pb::MsgBikeInfoSync sync;
    for (std::uint32_t id : owned) sync.add_havebikeid(id);
    sync.set_ridebikeid(ridden);
    Receive(MSG_BIKE_INFO_SYNC, sync);
  }

  BikeMgr& bikes = BikeMgr::Instance();
  std::shared_ptr<FakeLoopPorts> fake;
  FakeActorView* view = nullptr;
  int updates = 0;
};

TEST_F(BikeMgrTest, ThePushSetsTheRidesAndMountsOrDismountsThePlayer) {
  EnterWorld();
  // Making the player can itself record a ride call, so the list is emptied to count the pushes
  // alone.
  view->calls.clear();
  Push({5, 3}, 5);
  EXPECT_EQ(bikes.GetHaveBikeList(), (std::vector<std::uint32_t>{5, 3}));
  EXPECT_EQ(bikes.GetCurRideBikeId(), 5u);
  EXPECT_TRUE(bikes.IsHaveBike(3));
  EXPECT_FALSE(bikes.IsHaveBike(4));
  // Ridden id 0 reaches the view as "RideBike 0", the dismount, and ride 5 drops out of the owned
  // list.
  Push({3}, 0);
  EXPECT_EQ(bikes.GetHaveBikeList(), std::vector<std::uint32_t>{3});
  EXPECT_EQ(view->calls, (std::vector<std::string>{"RideBike 5", "RideBike 0"}));
  EXPECT_EQ(updates, 2);
}

TEST_F(BikeMgrTest, APlayerMadeAfterThePushRidesTheBikeHeldThen) {
  Push({5}, 5);
  EXPECT_EQ(updates, 1);
  EnterWorld();
  EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "RideBike 5"), view->calls.end());
}

TEST_F(BikeMgrTest, RequestsGoOutOnlyWhenTheyChangeSomething) {
  Push({5, 3}, 5);
  bikes.RideBike(5);
  bikes.SaleBike(0);
  EXPECT_TRUE(TakeSent().empty());
  // 0 differs from the ridden 5, so getting off is a real request, whereas selling 0 above was
  // dropped.
  bikes.RideBike(0);
  bikes.SaleBike(3);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_RIDE_BIKE_REQ));
  EXPECT_EQ(Parse<pb::MsgRideBikeReq>(sent[0]).ridebikeid(), 0u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_SALE_BIKE_REQ));
  EXPECT_EQ(Parse<pb::MsgSaleBikeReq>(sent[1]).bikecfgid(), 3u);
}

TEST_F(BikeMgrTest, AnswersArePassedOnButChangeNothingUntilThePush) {
  EnterWorld();
  view->calls.clear();
  std::vector<std::string> heard;
  bikes.OnRideBikeAction.Add([&](std::uint32_t id) { heard.push_back("ride " + std::to_string(id)); });
  bikes.OnSaleBikeAction.Add([&](std::uint32_t id) { heard.push_back("sale " + std::to_string(id)); });
  bikes.OnBuyBikeAction.Add([&](std::uint32_t id) { heard.push_back("buy " + std::to_string(id)); });
  pb::MsgRideBikeRes ride;
  ride.set_ridebikeid(5);
  Receive(MSG_RIDE_BIKE_RES, ride);
  pb::MsgSaleBikeRes sale;
  sale.set_bikecfgid(3);
  Receive(MSG_SALE_BIKE_RES, sale);
  pb::MsgBuyBikeRes buy;
  buy.set_buycfgid(4);
  Receive(MSG_BUY_BIKE_RES, buy);
  EXPECT_EQ(heard, (std::vector<std::string>{"ride 5", "sale 3", "buy 4"}));
  EXPECT_TRUE(view->calls.empty());
  // The ride reply named 5, yet the held id stays 0 because no sync came.
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);
  EXPECT_EQ(updates, 0);
}

TEST_F(BikeMgrTest, ALostConnectionForgetsTheRides) {
  Push({5, 3}, 5);
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);
  EXPECT_FALSE(bikes.IsHaveBike(5));
  EXPECT_TRUE(bikes.GetHaveBikeList().empty());
}

}  // namespace
