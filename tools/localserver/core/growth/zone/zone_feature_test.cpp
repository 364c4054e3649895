/*
 * Plays a scripted client against a local server and checks what entering a zone costs, which
 * scenes the role moves between and what a refusal answers. The fixture logs in one client, with
 * or without a single cost item in its bag, and a test then sends requests and reads the replies
 * from that client's unread messages. Checking that nothing was sent needs a heartbeat round trip
 * first: once the heartbeat is answered, the requests sent before it have been handled, and an
 * unread count of zero means something.
 */
#include "tools/localserver/core/growth/zone/zone_feature.h"

#include <gtest/gtest.h>

#include <memory>

#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "proto/zone.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kZoneCostItem = 7101;  // zone 1's cost; its scene is 3002

class ZoneTest : public ::testing::Test {
 public:
  void Start(bool withToken) {
    harness = std::make_unique<LocalServerHarness>([withToken](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      if (withToken) o.demoItems = {{kZoneCostItem, 1}};
    });
    client = harness->NewClient();
    ASSERT_TRUE(client->Play("device-quarry", "Quarry"));
    // Reads the login's own scene change, which would otherwise count as unread and break the
    // later checks that a refusal moves nobody.
    ASSERT_TRUE(client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE).has_value());
  }
  // Whether an answer of that type came before a heartbeat's answer.
  bool Answered(MsgTypes type) {
    while (client->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)client->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);
    client->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(client->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC).has_value());
    return client->Unread(type) > 0;
  }
  // The zone a refused entry's own reply names (0); none when no reply came.
  std::optional<std::uint32_t> RefusedEntry() {
    // No reply and a reply naming zone 0 stay apart: a silent server gives nullopt, which fails a
    // comparison with 0u. Reading the reply also takes it off the unread count, so the next call
    // sees a new one.
    if (!Answered(MSG_EVOLVESTONEZONE_ENTER_RES)) return std::nullopt;
    const auto res = client->WaitFor<pb::MsgEvolveStoneZoneEnterRes>(MSG_EVOLVESTONEZONE_ENTER_RES);
    return res ? std::optional(res->id()) : std::nullopt;
  }
  void EnterZone(std::uint32_t id) {
    pb::MsgEvolveStoneZoneEnterReq req;
    req.set_id(id);
    client->Send(MSG_EVOLVESTONEZONE_ENTER_REQ, req);
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> client;
};

TEST_F(ZoneTest, WithoutItsCostItemTheZoneIsNotEnteredAndLeavingOutsideAZoneIsRefused) {
  Start(false);
  EnterZone(1);
  EXPECT_EQ(RefusedEntry(), 0u);
  EXPECT_EQ(client->Unread(MSG_SCENE_CHANGE), 0u);
  EXPECT_EQ(client->Unread(MSG_EVOLVESTONEZONE_INFO_SYNC), 0u);
  client->Send(MSG_EVOLVESTONEZONE_EXIT_REQ, pb::MsgEvolveStoneZoneExitReq());
  EXPECT_TRUE(Answered(MSG_EVOLVESTONEZONE_EXIT_RES));
  EXPECT_EQ(client->Unread(MSG_SCENE_CHANGE), 0u);
  EnterZone(9);  // no such zone
  EXPECT_EQ(RefusedEntry(), 0u);
}

TEST_F(ZoneTest, EnteringTakesTheCostMovesTheRoleInAndReportsTheZoneLeavingBringsItBack) {
  Start(true);
  client->ReportWalk(101, 20, 6);
  // The walk report is not answered here, so this round trip makes sure it was handled before the
  // entry; the exit below is expected to lead back to that reported place.
  ASSERT_FALSE(Answered(MSG_EVOLVESTONEZONE_ENTER_RES));
  // The entry's bag push is read; the next one is the entry's cost.
  while (client->Unread(MSG_ITEM_SYNC) > 0) (void)client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  EnterZone(1);
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  const auto in = client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(in.has_value());
  EXPECT_EQ(in->nextsceneid(), 3002u);
  const auto entered = client->WaitFor<pb::MsgEvolveStoneZoneEnterRes>(MSG_EVOLVESTONEZONE_ENTER_RES);
  ASSERT_TRUE(entered.has_value());
  EXPECT_EQ(entered->id(), 1u);
  const auto info = client->WaitFor<pb::MsgEvolveStoneZoneInfoSync>(MSG_EVOLVESTONEZONE_INFO_SYNC);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->id(), 1u);
  EXPECT_EQ(info->winnpc_size(), 0);
  bool tokenGone = false;
  // The push names the spent item with a count of 0 instead of leaving it out, so the check looks
  // for that entry, not for an absence.
  for (const auto& item : bag->iteminfo()) tokenGone |= item.itemid() == kZoneCostItem && item.overlap() == 0;
  EXPECT_TRUE(tokenGone);
  EnterZone(1);
  EXPECT_EQ(RefusedEntry(), 0u) << "already in a zone";
  EXPECT_EQ(client->Unread(MSG_SCENE_CHANGE), 0u);

  client->Send(MSG_EVOLVESTONEZONE_EXIT_REQ, pb::MsgEvolveStoneZoneExitReq());
  const auto back = client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back.has_value());
  // Scene 101 at 20, 6 is the place given to ReportWalk before the entry.
  EXPECT_EQ(back->nextsceneid(), 101u);
  EXPECT_FLOAT_EQ(back->x(), 20.0f);
  EXPECT_FLOAT_EQ(back->z(), 6.0f);
  EXPECT_TRUE(client->WaitFor<pb::MsgEvolveStoneZoneExitRes>(MSG_EVOLVESTONEZONE_EXIT_RES).has_value());
}

}  // namespace
