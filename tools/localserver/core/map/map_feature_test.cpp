#include "tools/localserver/core/map/map_feature.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The content's maps: 1000 the town (open by its row, its pond's pet 20, two NPC stars at 3 and
// 6), 2000 the route (opened by entering it; pets 11, 14 and 18; 500 gold; one NPC star).
struct State {
  std::uint32_t map;
  bool open;
  bool claimed;
  std::vector<bool> stars;
  bool operator==(const State&) const = default;
};

std::vector<State> NextStates(ScriptClient& client) {
  const auto sync = client.WaitFor<pb::MsgMapItemInfoSync>(MSG_MAP_ITEMINFO_SYNC);
  EXPECT_TRUE(sync.has_value());
  std::vector<State> out;
  if (!sync) return out;
  for (const auto& m : sync->iteminfos()) {
    out.push_back({m.mapid(), m.isopen(), m.isgetmaprwd(), {m.isgetnpcstarrwd().begin(), m.isgetnpcstarrwd().end()}});
  }
  return out;
}

void Gm(ScriptClient& client, const std::string& command) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(command);
  client.Send(MSG_GM_COMMAND, gm);
}

void ClaimMap(ScriptClient& client, std::uint32_t map) {
  pb::MsgMapGetRwdReq req;
  req.set_mapid(map);
  client.Send(MSG_MAP_GETRWD_REQ, req);
}

// A walk into the town's convey to the route.
void WalkIntoTheRoute(ScriptClient& client) { client.ReportWalk(101, 30, 0, 1); }

// Reads the replies of `count` refused requests, each naming map 0, and finds no other.
template <class Reply>
void ExpectRefused(ScriptClient& client, MsgTypes type, int count) {
  for (int i = 0; i < count; ++i) {
    const auto res = client.WaitFor<Reply>(type);
    ASSERT_TRUE(res) << "refusal " << i << " unanswered";
    EXPECT_EQ(res->mapid(), 0u) << "refusal " << i;
  }
  client.Pump();
  EXPECT_EQ(client.Unread(type), 0u);
}

TEST(MapFeature, AMapOpensWhenTheRoleFirstEntersOneOfItsScenes) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  EXPECT_EQ(NextStates(*anna), (std::vector<State>{{1000, true, false, {false, false, false}}, {2000, false, false, {false, false, false}}}));
  WalkIntoTheRoute(*anna);
  EXPECT_EQ(NextStates(*anna), (std::vector<State>{{1000, true, false, {false, false, false}}, {2000, true, false, {false, false, false}}}));

  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  EXPECT_EQ(NextStates(*again)[1], (State{2000, true, false, {false, false, false}}));
}

TEST(MapFeature, TheCollectionRewardIsGrantedOnceAndOnlyForAFullDex) {
  // No entry gift: the first gold push is the reward's own.
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 0; });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  NextStates(*anna);
  WalkIntoTheRoute(*anna);
  NextStates(*anna);

  ClaimMap(*anna, 2000);  // no pet of the route caught yet
  ClaimMap(*anna, 1000);  // the town's pond pet is not caught
  ClaimMap(*anna, 9);  // no such map
  for (std::uint32_t species : {11u, 14u}) {
    Gm(*anna, "addpet " + std::to_string(species) + " 5");
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  ClaimMap(*anna, 2000);  // pet 18 is missing
  ExpectRefused<pb::MsgMapGetRwdRes>(*anna, MSG_MAP_GETRWD_RES, 4);
  EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);

  Gm(*anna, "addpet 18 5");
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  ClaimMap(*anna, 2000);
  const auto res = anna->WaitFor<pb::MsgMapGetRwdRes>(MSG_MAP_GETRWD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->mapid(), 2000u);
  const auto money = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money);
  ASSERT_EQ(money->currencynumber_size(), 1);
  EXPECT_EQ(money->currencynumber(0).type(), 1u);  // gold
  EXPECT_EQ(money->currencynumber(0).number(), 500u);
  EXPECT_EQ(NextStates(*anna)[1], (State{2000, true, true, {false, false, false}}));

  ClaimMap(*anna, 2000);  // a second claim
  ExpectRefused<pb::MsgMapGetRwdRes>(*anna, MSG_MAP_GETRWD_RES, 1);
  EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
}

// The collection reward goes through the one grant path with the claim's mark: a purse that
// cannot hold the 500 gold refuses both, so the reward stays to be claimed once there is room.
TEST(MapFeature, ACollectionRewardTheHoldingsRefuseStaysUnclaimed) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 0; });
  auto anna = harness.NewClient();
  const auto self = anna->Play("device-anna", "Anna");
  ASSERT_TRUE(self);
  NextStates(*anna);
  WalkIntoTheRoute(*anna);
  NextStates(*anna);
  for (std::uint32_t species : {11u, 14u, 18u}) {
    Gm(*anna, "addpet " + std::to_string(species) + " 5");
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  CurrencyStore wallet(harness.Server().Db());
  ASSERT_TRUE(wallet.Add(self->dbid(), 1, static_cast<std::uint64_t>(INT64_MAX) - wallet.Amount(self->dbid(), 1)));
  ClaimMap(*anna, 2000);
  ExpectRefused<pb::MsgMapGetRwdRes>(*anna, MSG_MAP_GETRWD_RES, 1);
  EXPECT_EQ(anna->Unread(MSG_MAP_ITEMINFO_SYNC), 0u);
  EXPECT_EQ(wallet.Amount(self->dbid(), 1), static_cast<std::uint64_t>(INT64_MAX));

  ASSERT_TRUE(wallet.Take(self->dbid(), 1, 1000));
  ClaimMap(*anna, 2000);
  ASSERT_TRUE(anna->WaitFor<pb::MsgMapGetRwdRes>(MSG_MAP_GETRWD_RES));
  EXPECT_EQ(NextStates(*anna)[1], (State{2000, true, true, {false, false, false}}));
  EXPECT_EQ(wallet.Amount(self->dbid(), 1), static_cast<std::uint64_t>(INT64_MAX) - 500);
}

TEST(MapFeature, AnNpcStarRewardWaitsForItsStars) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  NextStates(*anna);
  for (std::uint32_t index : {0u, 1u, 2u}) {  // stars 3 and 6 not reached; no third star
    pb::MsgMapNpcStarGetRewardReq req;
    req.set_mapid(1000);
    req.set_index(index);
    anna->Send(MSG_MAP_NPCSTAR_GETREWARD_REQ, req);
  }
  ExpectRefused<pb::MsgMapNpcStarGetRewardRes>(*anna, MSG_MAP_NPCSTAR_GETREWARD_RES, 3);
  EXPECT_EQ(anna->Unread(MSG_MAP_ITEMINFO_SYNC), 0u);
}

void Fly(ScriptClient& client, std::uint32_t map, bool costDiamond = false) {
  pb::MsgMapFlyReq req;
  req.set_mapid(map);
  req.set_costdiamond(costDiamond);
  client.Send(MSG_MAP_FLY_REQ, req);
}

TEST(MapFeature, AFlyGoesToAnOpenMapsFlyPositionAndIsStored) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(anna->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  NextStates(*anna);
  Fly(*anna, 1000);  // the town is where she stands
  Fly(*anna, 2000);  // the route is not open before she enters it
  Fly(*anna, 77);    // no such map
  // Each refusal answered with the empty reply, and no one moves.
  ASSERT_TRUE(anna->RoundTrip());
  EXPECT_EQ(anna->Unread(MSG_MAP_FLY_RES), 3u);
  EXPECT_EQ(anna->Unread(MSG_SCENE_CHANGE), 0u);
  anna->Forget();

  WalkIntoTheRoute(*anna);
  ASSERT_TRUE(anna->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  Fly(*anna, 1000, true);  // no diamonds are kept
  ASSERT_TRUE(anna->RoundTrip());
  EXPECT_EQ(anna->Unread(MSG_MAP_FLY_RES), 1u);
  EXPECT_EQ(anna->Unread(MSG_SCENE_CHANGE), 0u);
  anna->Forget();
  Fly(*anna, 1000);
  ASSERT_TRUE(anna->WaitFor<pb::MsgMapFlyRes>(MSG_MAP_FLY_RES));
  const auto change = anna->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(change);
  EXPECT_EQ((std::array{change->cursceneid(), change->nextsceneid()}), (std::array{102u, 101u}));
  EXPECT_EQ((std::array{change->x(), change->y(), change->z()}), (std::array{12.0f, 0.0f, 10.0f}));

  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto entry = again->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->nextsceneid(), 101u);  // not the route, where she stood before the fly
}

}  // namespace
