#include "tools/localserver/core/modes/fishing/fishing_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kReedRod = 110801;    // Param1 1
constexpr std::uint32_t kWillowRod = 110802;  // Param1 2
constexpr std::uint32_t kLake = 1;            // fish area row 1, on the route
constexpr std::uint32_t kRiver = 2;           // fish area row 2, further along the route
constexpr std::uint32_t kTownPond = 3;        // fish area row 3, in the town

// A role with both rods in the bag, walked onto the route's lake shore; the server's second work
// runs only when the test says, with a bite 4 s at the most after a cast and 30 s to pull (the
// server clock is the machine's, shifted: a loaded machine's own seconds must not end a bite early).
class FishingTest : public ::testing::Test {
 protected:
  FishingTest()
      : harness([](LocalServerOptions& o) {
          o.secondTimer = false;
          o.entryGiftGold = 0;
          o.fishBiteSeconds = 4;
          o.fishHookSeconds = 30;
          o.demoItems = {{kReedRod, 1}, {kWillowRod, 1}, {1001, 1}};
          o.demoPets = {{4, 5}};
        }) {}

  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play("device-reed", "Reed");
    ASSERT_TRUE(self);
    role = self->dbid();
    const auto rod = client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
    ASSERT_TRUE(rod.has_value());
    EXPECT_EQ(rod->selectrodparam(), 0u) << "a new role holds no rod in hand";
    DrainBag();
  }
  // The bag pushes that arrived so far.
  void DrainBag() {
    RoundTrip();
    while (client->Unread(MSG_ITEM_SYNC) > 0) (void)client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      harness.Server().Clock().Shift(1);
      harness.Server().Game().RunSecond();
    }
    RoundTrip();
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  // Through the town's convey onto the route, then along the shore into the lake's area.
  void ToTheLake() {
    client->ReportWalk(101, 30, 0);
    RoundTrip();
    harness.Server().Clock().Shift(20);
    client->ReportWalk(102, 30, 28);
    RoundTrip();
  }
  void UseRod(std::uint32_t item) {
    pb::MsgUseItemReq req;
    req.set_itemid(item);
    req.set_itemnumber(1);
    client->Send(MSG_USE_ITEM_REQ, req);
    const auto res = client->WaitFor<pb::MsgUseItemRes>(MSG_USE_ITEM_RES);
    ASSERT_TRUE(res.has_value());
    EXPECT_TRUE(res->issuccess());
    // The rod is not spent: whatever bag push the use sends changes no item.
    RoundTrip();
    while (client->Unread(MSG_ITEM_SYNC) > 0) EXPECT_EQ(client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC)->iteminfo_size(), 0);
  }
  void Cast(std::uint32_t area) {
    pb::MsgSceneFishReq req;
    req.set_fishcfgid(area);
    client->Send(MSG_SCENE_FISH_REQ, req);
  }
  void Pull() { client->Send(MSG_SCENE_FISH_ACTION_REQ, pb::MsgSceneFishActionReq()); }
  // Whether a cast is out: a pull is answered only then.
  bool CastOut() {
    Pull();
    RoundTrip();
    EXPECT_EQ(client->Unread(MSG_SCENE_FISH_ACTION_RES), 1u) << "every pull is answered";
    const auto res = client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
    // With no cast out the reply names nothing at all.
    return res && (res->isnothing() || res->isfight() || res->itemid() != 0);
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};

TEST_F(FishingTest, ARodIsChosenByItsUseKeptInTheBagAndPushedOnTheNextEntry) {
  UseRod(kWillowRod);
  const auto rod = client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ASSERT_TRUE(rod.has_value());
  EXPECT_EQ(rod->selectrodparam(), 2u);
  client.reset();
  client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-reed", "Reed"));
  const auto again = client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->selectrodparam(), 2u);
}

// Outside the polygon, another scene's area, an unknown row, without a rod, without fatigue and a
// second cast: each gets a cast reply naming area 0, for which the screen starts no cast, then the
// rod as it stands.
TEST_F(FishingTest, CastsTheServerRefusesAreAnsweredByAreaZeroAndTheRod) {
  const auto refused = [this](std::uint32_t area, const char* why) {
    Cast(area);
    const auto res = client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES);
    ASSERT_TRUE(res.has_value()) << why;
    EXPECT_EQ(res->fishcfgid(), 0u) << why;
    EXPECT_TRUE(client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC).has_value()) << why;
    RoundTrip();
    EXPECT_EQ(client->Unread(MSG_SCENE_FISH_RES), 0u) << why;
  };
  refused(kLake, "the lake lies in another scene");
  ToTheLake();
  refused(kLake, "no rod chosen");
  UseRod(kReedRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  refused(kTownPond, "the pond lies in the town");
  refused(kRiver, "the role stands outside the river");
  refused(999, "no such row");
  // Without fatigue the stamina store refuses the cast, whatever the client's button showed.
  client->SendGm("fatigue 0");
  refused(kLake, "no fatigue left");
  client->SendGm("fatigue 5");
  RoundTrip();
  Cast(kLake);
  const auto res = client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->fishcfgid(), kLake);
  refused(kLake, "a cast is out");
}

// The bite comes within the longest wait and lasts the hook time; a pull in time lands an item of
// the reed rod's rows, a late one nothing, and one before the bite nothing.
TEST_F(FishingTest, TheBiteAndHookWindowsFollowTheServerClock) {
  UseRod(kReedRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ToTheLake();
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  RoundTrip();
  EXPECT_EQ(client->Unread(MSG_SCENE_FISH_HOOK_SYNC), 0u) << "no bite before the first second";
  int waited = 0;
  while (client->Unread(MSG_SCENE_FISH_HOOK_SYNC) == 0 && waited < 4) {
    Seconds(1);
    ++waited;
  }
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishHookSync>(MSG_SCENE_FISH_HOOK_SYNC).has_value()) << "no bite within the longest wait";
  Seconds(4);
  EXPECT_EQ(client->Unread(MSG_SCENE_FISH_TIMEPASSED_SYNC), 0u) << "the bite still waits";
  Pull();
  const auto landed = client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
  ASSERT_TRUE(landed.has_value());
  EXPECT_FALSE(landed->isnothing());
  EXPECT_FALSE(landed->isfight());
  EXPECT_TRUE(landed->itemid() == 110901u || landed->itemid() == 110902u) << landed->itemid();
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  EXPECT_EQ(bag->iteminfo(0).itemid(), landed->itemid());
  EXPECT_FALSE(CastOut()) << "the catch ends the cast";

  // Late: the bite gets away, and a pull after it finds no cast.
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  Seconds(4);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishHookSync>(MSG_SCENE_FISH_HOOK_SYNC).has_value());
  Seconds(30);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishTimePassedSync>(MSG_SCENE_FISH_TIMEPASSED_SYNC).has_value());
  EXPECT_FALSE(CastOut());

  // Early: nothing on the line.
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  Pull();
  const auto early = client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
  ASSERT_TRUE(early.has_value());
  EXPECT_TRUE(early->isnothing());
}

// A landed item goes through the one grant path: with both of the lake's reed catches at their
// most the line comes up empty and the bag is unchanged; with room the catch is held.
TEST_F(FishingTest, ACatchTheBagRefusesComesUpEmptyAndOneWithRoomIsHeld) {
  UseRod(kReedRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ToTheLake();
  ItemStore bag(harness.Server().Db());
  const auto fill = [&](std::int64_t below) {
    for (std::uint32_t item : {110901u, 110902u}) {
      ASSERT_TRUE(bag.Apply(role, {{item, static_cast<std::int64_t>(UINT32_MAX) - below - bag.Count(role, item)}}));
    }
  };
  const auto land = [&] {
    Cast(kLake);
    EXPECT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
    pb::GMCommandMsg gm;
    gm.set_gmcommand("fish bite");
    client->Send(MSG_GM_COMMAND, gm);
    EXPECT_TRUE(client->WaitFor<pb::MsgSceneFishHookSync>(MSG_SCENE_FISH_HOOK_SYNC).has_value());
    Pull();
    return client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
  };
  fill(0);
  const auto refused = land();
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->isnothing());
  EXPECT_EQ(bag.Count(role, 110901), UINT32_MAX);
  EXPECT_EQ(bag.Count(role, 110902), UINT32_MAX);

  fill(1);
  const auto landed = land();
  ASSERT_TRUE(landed.has_value());
  EXPECT_FALSE(landed->isnothing());
  ASSERT_TRUE(landed->itemid() == 110901u || landed->itemid() == 110902u) << landed->itemid();
  EXPECT_EQ(bag.Count(role, landed->itemid()), UINT32_MAX);
  EXPECT_EQ(bag.Count(role, landed->itemid() == 110901u ? 110902u : 110901u), UINT32_MAX - 1);
}

// The willow rod's row of the lake is a pet: a pull on its bite starts a wild battle.
TEST_F(FishingTest, AHookedPetIsFought) {
  UseRod(kWillowRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ToTheLake();
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  client->Send(MSG_GM_COMMAND, [] {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("fish bite");
    return gm;
  }());
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishHookSync>(MSG_SCENE_FISH_HOOK_SYNC).has_value());
  Pull();
  const auto res = client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_TRUE(res->isfight());
  const auto begin = client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin.has_value());
}

// A hooked pet's battle the referee refuses (a battle is open already) is answered as a pull with
// no cast out: no fight, no catch, and nothing the role holds changes.
TEST_F(FishingTest, AHookedPetWhoseBattleIsRefusedAnswersNoFightAndChangesNothing) {
  UseRod(kWillowRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ToTheLake();
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  client->SendGm("fish bite");
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishHookSync>(MSG_SCENE_FISH_HOOK_SYNC).has_value());
  client->SendGm("fight wild 4 3");
  ASSERT_TRUE(client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN).has_value());
  DrainBag();
  ItemStore bag(harness.Server().Db());
  const auto held = [&] {
    std::map<std::uint32_t, std::uint32_t> out;
    for (std::uint32_t item : {kReedRod, kWillowRod, 1001u, 110901u, 110902u}) out[item] = bag.Count(role, item);
    return out;
  };
  PetStore pets(harness.Server().Db());
  const auto petsHeld = [&] { return pets.List(role, PetStore::kTeam).size() + pets.List(role, PetStore::kBag).size(); };
  const auto before = held();
  const std::size_t petsBefore = petsHeld();
  client->Forget();
  Pull();
  const auto res = client->WaitFor<pb::MsgSceneFishActionRes>(MSG_SCENE_FISH_ACTION_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_FALSE(res->isfight());
  EXPECT_FALSE(res->isnothing());
  EXPECT_EQ(res->itemid(), 0u);
  RoundTrip();
  EXPECT_EQ(client->Unread(MSG_FIGHT_BEGIN), 0u) << "no second battle";
  EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(client->Unread(MSG_PET_GETNEWPET_SYNC), 0u);
  EXPECT_EQ(held(), before);
  EXPECT_EQ(petsHeld(), petsBefore);
  EXPECT_FALSE(CastOut()) << "the pull ended the cast";
}

// Walking out of the area and leaving the scene end a cast.
TEST_F(FishingTest, LeavingTheAreaEndsTheCast) {
  UseRod(kReedRod);
  (void)client->WaitFor<pb::MsgFishInfoSync>(MSG_FISH_INFO_SYNC);
  ToTheLake();
  Cast(kLake);
  ASSERT_TRUE(client->WaitFor<pb::MsgSceneFishRes>(MSG_SCENE_FISH_RES).has_value());
  harness.Server().Clock().Shift(5);
  client->ReportWalk(102, 30, 44);
  RoundTrip();
  EXPECT_FALSE(CastOut());
}

}  // namespace
