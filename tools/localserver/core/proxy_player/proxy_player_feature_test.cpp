#include "tools/localserver/core/proxy_player/proxy_player_feature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "proto/proxy_player.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The announcements a client holds now, by object id.
std::map<std::uint32_t, pb::ProxyPlayerObject> Announced(ScriptClient& client) {
  std::map<std::uint32_t, pb::ProxyPlayerObject> out;
  while (client.Unread(MSG_PROXYPLAYER_OBJECT_SYNC) > 0) {
    const auto sync = client.WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
    if (sync) out[sync->ppobject().id()] = sync->ppobject();
  }
  return out;
}

std::vector<std::uint32_t> Broadcasts(ScriptClient& client) {
  std::vector<std::uint32_t> ids;
  while (client.Unread(MSG_WALK_BROCAST) > 0) {
    if (const auto b = client.WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST)) ids.push_back(b->objid());
  }
  return ids;
}

TEST(ProxyPlayerFeatureTest, RolesInOneSceneSeeEachOtherAppearWalkAndLeave) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  auto ben = harness.NewClient();
  const auto annaSelf = anna->Play("device-anna", "Anna");
  const auto benSelf = ben->Play("device-ben", "Ben");
  ASSERT_TRUE(annaSelf && benSelf);
  // Anna's first report: nobody else has reported in the town yet.
  anna->ReportWalk(101, 14, 10);
  anna->Pump();
  EXPECT_TRUE(Announced(*anna).empty());
  ben->ReportWalk(101, 16, 12);
  const auto toAnna = anna->WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
  const auto toBen = ben->WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
  ASSERT_TRUE(toAnna && toBen);
  EXPECT_EQ(toAnna->ppobject().id(), benSelf->id());
  EXPECT_EQ(toAnna->ppobject().dbid(), benSelf->dbid());
  EXPECT_EQ(toAnna->ppobject().name(), "Ben");
  EXPECT_FLOAT_EQ(toAnna->ppobject().x(), 16.0f);
  EXPECT_EQ(toBen->ppobject().id(), annaSelf->id());
  EXPECT_FLOAT_EQ(toBen->ppobject().z(), 10.0f);
  // Every further report is relayed to the other, never echoed.
  anna->ReportWalk(101, 18, 10);
  const auto walk = ben->WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->objecttype(), 0u);
  EXPECT_EQ(walk->objid(), annaSelf->id());
  EXPECT_EQ(walk->sceneid(), 101u);
  EXPECT_FLOAT_EQ(walk->x(), 18.0f);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_WALK_BROCAST), 0u);
  ben->Close();
  const auto leave = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  ASSERT_TRUE(leave);
  EXPECT_EQ(leave->objecttype(), 0u);
  EXPECT_EQ(leave->objid(), benSelf->id());
}

TEST(ProxyPlayerFeatureTest, LeavingTheSceneByItsConveySendsTheLeaveBothWays) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  auto ben = harness.NewClient();
  const auto annaSelf = anna->Play("device-anna", "Anna");
  const auto benSelf = ben->Play("device-ben", "Ben");
  ASSERT_TRUE(annaSelf && benSelf);
  anna->ReportWalk(101, 14, 10);
  ben->ReportWalk(101, 16, 12);
  ASSERT_TRUE(anna->WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC));
  ASSERT_TRUE(ben->WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC));
  // Into the town's convey to the route.
  anna->ReportWalk(101, 30, 0);
  const auto gone = ben->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  // The town's NPCs leave her too; the player's leave is the one of kind 0.
  auto left = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  for (int i = 0; i < 10 && left && left->objecttype() != 0; ++i) left = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  ASSERT_TRUE(gone && left);
  EXPECT_EQ(gone->objid(), annaSelf->id());
  EXPECT_EQ(left->objid(), benSelf->id());
  // Her walk's reports, the one in the convey too, reached him before she left.
  const std::vector<std::uint32_t> heard = Broadcasts(*ben);
  EXPECT_FALSE(heard.empty());
  for (const std::uint32_t id : heard) EXPECT_EQ(id, annaSelf->id());
  // On the route she is alone: her reports reach nobody in the town.
  anna->ReportWalk(102, 10, 9);
  anna->ReportWalk(102, 11, 9);
  ben->Pump();
  EXPECT_EQ(ben->Unread(MSG_WALK_BROCAST), 0u);
  EXPECT_EQ(ben->Unread(MSG_PROXYPLAYER_OBJECT_SYNC), 0u);
}

TEST(ProxyPlayerFeatureTest, WanderersAreStoredAnnouncedAndStepRoundTheirSquareUnlessAPlayerIsNear) {
  // Far from the town's square round its named position (20, 6).
  LocalServerHarness harness([](LocalServerOptions& o) {
    o.wanderers = 2;
    o.startX = 58;
    o.startZ = 58;
  });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna->ReportWalk(101, 60, 60);
  anna->Pump();
  const auto met = Announced(*anna);
  ASSERT_EQ(met.size(), 2u);
  const std::uint32_t first = WandererStore::ObjectIdOf(101, 0);
  const std::uint32_t second = WandererStore::ObjectIdOf(101, 1);
  ASSERT_TRUE(met.count(first) && met.count(second));
  EXPECT_FALSE(met.at(first).name().empty());
  EXPECT_NE(met.at(first).name(), met.at(second).name());
  EXPECT_FLOAT_EQ(met.at(first).x(), 17.0f);
  EXPECT_FLOAT_EQ(met.at(first).z(), 3.0f);
  EXPECT_FLOAT_EQ(met.at(second).x(), 23.0f);
  // The first report already stepped them on, except the first one: his next corner was taken.
  EXPECT_EQ(Broadcasts(*anna), (std::vector<std::uint32_t>{second}));
  anna->ReportWalk(101, 61, 60);
  anna->Pump();
  EXPECT_EQ(Broadcasts(*anna), (std::vector<std::uint32_t>{first, second}));
  // Walked round the shop into the middle of their square (her reports step them on as she
  // goes), where they stand wherever they are: both hold.
  anna->ReportWalk(101, 40, 6);
  anna->ReportWalk(101, 20, 6);
  anna->Pump();
  engine::Vector3 firstAt(17, 0, 3);
  while (anna->Unread(MSG_WALK_BROCAST) > 0) {
    const auto b = anna->WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
    if (b && b->objid() == first) firstAt = engine::Vector3(b->x(), b->y(), b->z());
  }
  anna->ReportWalk(101, 20, 6);
  anna->Pump();
  EXPECT_TRUE(Broadcasts(*anna).empty());
  // They are kept in the database where they stand.
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT x, z FROM wanderers WHERE object_id = ?");
  s.Bind(1, static_cast<std::int64_t>(first));
  ASSERT_TRUE(s.Step());
  EXPECT_DOUBLE_EQ(s.Real(0), firstAt.x);
  EXPECT_DOUBLE_EQ(s.Real(1), firstAt.z);
}

TEST(ProxyPlayerFeatureTest, TheInformationRequestIsAnsweredFromTheDatabaseWithTheAskedType) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.wanderers = 1; });
  auto anna = harness.NewClient();
  auto ben = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto benSelf = ben->Play("device-ben", "Ben");
  ASSERT_TRUE(benSelf);
  pb::MsgProxyPlayerInfoReq req;
  req.set_playerid(benSelf->dbid());
  req.set_reqtype(2);
  anna->Send(MSG_PROXYPLAYER_INFO_REQ, req);
  const auto res = anna->WaitFor<pb::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->playerid(), benSelf->dbid());
  EXPECT_EQ(res->reqtype(), 2u);
  EXPECT_EQ(res->name(), "Ben");
  EXPECT_EQ(res->lv(), 1u);
  EXPECT_TRUE(res->isonline());
  req.set_playerid(WandererStore::DbidOf(101, 0));
  req.set_reqtype(1);
  anna->Send(MSG_PROXYPLAYER_INFO_REQ, req);
  const auto wanderer = anna->WaitFor<pb::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
  ASSERT_TRUE(wanderer);
  EXPECT_FALSE(wanderer->name().empty());
  // A wanderer's team is made on the first request and kept: the same pets answer again.
  ASSERT_GE(wanderer->teampetinfos_size(), 1);
  EXPECT_LE(wanderer->teampetinfos_size(), 3);
  for (const pb::MsgPetInfo& pet : wanderer->teampetinfos()) {
    EXPECT_NE(pet.petobjid(), 0u);
    EXPECT_GE(pet.level(), 3u);
    EXPECT_LE(pet.level(), 12u);
  }
  anna->Send(MSG_PROXYPLAYER_INFO_REQ, req);
  const auto again = anna->WaitFor<pb::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->SerializeAsString(), wanderer->SerializeAsString());
  // Nobody of that id: answered for player 0 with kind 0, which no information screen takes.
  req.set_playerid(123456789);
  anna->Send(MSG_PROXYPLAYER_INFO_REQ, req);
  const auto nobody = anna->WaitFor<pb::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
  ASSERT_TRUE(nobody);
  EXPECT_EQ(nobody->playerid(), 0u);
  EXPECT_EQ(nobody->reqtype(), 0u);
  EXPECT_EQ(nobody->teampetinfos_size(), 0);
}

}  // namespace
