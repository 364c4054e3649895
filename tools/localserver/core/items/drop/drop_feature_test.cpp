#include "tools/localserver/core/items/drop/drop_feature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <memory>

#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/server/server_clock.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kTownDrop = 140001;   // point 1: drop row 11 at (6, 0, 14) in the town, range 1.5
constexpr std::uint32_t kDropToken = 7101;    // what drop row 11 gives

// A role in the town; a picked drop stays hidden 60 s, and the server's clock stands still but for
// the seconds the test counts, each with its once-a-second work.
class DropTest : public ::testing::Test {
 public:
  DropTest()
      : harness([](LocalServerOptions& o) {
          o.secondTimer = false;
          o.clockSource = [start = UnixNow()] { return start; };
          o.dropRespawnSeconds = 60;
          o.entryGiftGold = 0;
        }) {}
  void SetUp() override { Enter(); }
  // Enters the world and reads the town drop's announcement and status.
  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-pebble", "Pebble");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    const auto announced = client->WaitFor<pb::MsgDropItemObjectSync>(MSG_DROPITEM_OBJECT_SYNC);
    ASSERT_TRUE(announced.has_value());
    EXPECT_EQ(announced->dopritemobjs().id(), kTownDrop);
    EXPECT_EQ(announced->dopritemobjs().cfgid(), 11u);
    EXPECT_FLOAT_EQ(announced->dopritemobjs().z(), 14.0f);
    const auto status = client->WaitFor<pb::MsgDropItemStatusSync>(MSG_DROPITEM_STATUS_SYNC);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->dropitemid(), kTownDrop);
    visible = status->isvisible();
  }
  // Everything the server sent before a heartbeat's answer, read into the drop's state and the bag.
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
    while (client->Unread(MSG_DROPITEM_STATUS_SYNC) > 0) visible = client->WaitFor<pb::MsgDropItemStatusSync>(MSG_DROPITEM_STATUS_SYNC)->isvisible();
    while (client->Unread(MSG_ITEM_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
      for (const auto& item : sync->iteminfo()) bag[item.itemid()] = item.overlap();
    }
  }
  // Walks the role to (x, z) (the seconds that takes pass without the once-a-second work), then
  // picks; whether the pick was granted.
  bool PickFrom(float x, float z, float y = 0.0f) {
    harness.Server().Clock().Shift(static_cast<std::int64_t>(std::ceil(std::hypot(x - at.first, z - at.second) / 5.0f)));
    at = {x, z};
    pb::WalkReq walk;
    walk.set_sceneid(101);
    walk.set_x(x);
    walk.set_y(y);
    walk.set_z(z);
    walk.set_stepnumber(0);
    client->Send(MSG_WALK_REQ, walk);
    pb::MsgDropItemPickItemReq pick;
    pick.set_dropitemid(kTownDrop);
    client->Send(MSG_DROPITEM_PICKITEM_REQ, pick);
    return Granted();
  }
  // Whether the pick just sent was granted: a refusal is answered naming drop 0 of row 0.
  bool Granted() {
    RoundTrip();
    EXPECT_EQ(client->Unread(MSG_DROPITEM_PICKITEM_RES), 1u);
    const auto res = client->WaitFor<pb::MsgDropItemPickItemRes>(MSG_DROPITEM_PICKITEM_RES);
    if (!res) return false;
    if (res->dropitemid() == 0) {
      EXPECT_EQ(res->dropitemcfgid(), 0u);
      return false;
    }
    EXPECT_EQ(res->dropitemid(), kTownDrop);
    EXPECT_EQ(res->dropitemcfgid(), 11u);
    return true;
  }
  void Seconds(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
      harness.Server().Clock().Shift(1);
      harness.Server().Game().RunSecond();
    }
    RoundTrip();
  }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  bool visible = false;
  std::pair<float, float> at{12.0f, 10.0f};
  std::map<std::uint32_t, std::uint32_t> bag;
  std::uint64_t role = 0;
};

// The pick goes through the one grant path with the hiding: a bag that cannot take the token
// refuses both, so the drop stays in sight; with room the token is held and the drop hides.
TEST_F(DropTest, APickTheBagRefusesLeavesTheDropInSightAndOneWithRoomIsHeld) {
  ItemStore held(harness.Server().Db());
  ASSERT_TRUE(held.Apply(role, {{kDropToken, static_cast<std::int64_t>(UINT32_MAX)}}));
  EXPECT_FALSE(PickFrom(6, 14));
  EXPECT_TRUE(visible);
  EXPECT_EQ(held.Count(role, kDropToken), UINT32_MAX);

  ASSERT_TRUE(held.Apply(role, {{kDropToken, -1}}));
  EXPECT_TRUE(PickFrom(6, 14));
  EXPECT_FALSE(visible);
  EXPECT_EQ(held.Count(role, kDropToken), UINT32_MAX);
  EXPECT_EQ(bag[kDropToken], UINT32_MAX) << "the bag push names the new count";
}

TEST_F(DropTest, APickIsGrantedOnlyWithinTheRangeHorizontallyAndHidesTheDropUntilItsRespawnAcrossARerun) {
  EXPECT_TRUE(visible);
  struct Refused {
    float x, z;
    std::uint32_t drop;
    const char* why;
  };
  const Refused refused[] = {
      {12.6f, 14, kTownDrop, "0.1 beyond the range and the report spacing"},
      {6, 7.4f, kTownDrop, "0.1 beyond on z"},
      {6, 14, 140099, "no such drop"},
  };
  for (const Refused& r : refused) {
    pb::MsgDropItemPickItemReq pick;
    pick.set_dropitemid(r.drop);
    if (r.drop == kTownDrop) {
      EXPECT_FALSE(PickFrom(r.x, r.z)) << r.why;
    } else {
      client->Send(MSG_DROPITEM_PICKITEM_REQ, pick);
      EXPECT_FALSE(Granted()) << r.why;
    }
  }
  EXPECT_TRUE(visible);
  EXPECT_EQ(bag[kDropToken], 0u);

  // At exactly the range and the spacing, high above it: granted, hidden, the token in the bag.
  EXPECT_TRUE(PickFrom(12.5f, 14, 9.0f));
  EXPECT_FALSE(visible);
  EXPECT_EQ(bag[kDropToken], 1u);
  EXPECT_FALSE(PickFrom(12.5f, 14, 9.0f)) << "a hidden drop";

  // A rerun finds it hidden until its time is up, then it shows again.
  client.reset();
  Enter();
  EXPECT_FALSE(visible);
  Seconds(59);
  EXPECT_FALSE(visible);
  Seconds(1);
  EXPECT_TRUE(visible);
  client.reset();
  Enter();
  EXPECT_TRUE(visible);
  EXPECT_TRUE(PickFrom(6, 14));
  EXPECT_EQ(bag[kDropToken], 2u);
}

}  // namespace
