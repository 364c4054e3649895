#include "tools/localserver/core/berry/berry_feature.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "proto/berry.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kBerry = 500001;     // a berry of the berry plant table
constexpr std::uint32_t kSprinkler = 11101;  // item type 11009
constexpr std::uint32_t kPlot = 130001;      // plot row 1, in the town
constexpr std::uint32_t kRoutePlot = 130003;  // plot row 3, on the route

// A role in the town with two berries and, unless told otherwise, a sprinkler; the plots' stage
// time is 10 s and the once-a-second work runs when the test says.
class BerryTest : public ::testing::Test {
 public:
  explicit BerryTest(bool sprinkler = true)
      : harness([sprinkler](LocalServerOptions& o) {
          o.secondTimer = false;
          o.berryStageSeconds = 10;
          o.entryGiftGold = 0;
          o.demoItems = {{kBerry, 2}};
          if (sprinkler) o.demoItems.emplace_back(kSprinkler, 1);
        }) {}
  void SetUp() override { Enter(); }
  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-fern", "Fern");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    for (std::uint32_t plot : {130001u, 130002u}) {
      const auto announced = client->WaitFor<pb::MsgSoftSoilObjectSync>(MSG_SOFTSOIL_OBJECT_SYNC);
      ASSERT_TRUE(announced.has_value());
      EXPECT_EQ(announced->softsoilobject().id(), plot);
      EXPECT_EQ(announced->softsoilobject().cfgid(), plot - ServerBerries::kFirstObjectId);
      const auto state = client->WaitFor<pb::MsgBerrySoftSoilInfoSync>(MSG_BERRYSOFTSOIL_INFO_SYNC);
      ASSERT_TRUE(state.has_value());
      states[state->berrysoftsoilid()] = *state;
    }
  }
  // What the server sent before a heartbeat's answer has arrived; the plot states are kept.
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
    while (client->Unread(MSG_BERRYSOFTSOIL_INFO_SYNC) > 0) {
      const auto state = client->WaitFor<pb::MsgBerrySoftSoilInfoSync>(MSG_BERRYSOFTSOIL_INFO_SYNC);
      states[state->berrysoftsoilid()] = *state;
      ++pushes;
    }
    while (client->Unread(MSG_ITEM_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
      for (const auto& item : sync->iteminfo()) bag[item.itemid()] = item.overlap();
    }
  }
  void Seconds(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
      harness.Server().Clock().Shift(1);
      harness.Server().Game().RunSecond();
    }
    RoundTrip();
  }
  void Plant(std::uint32_t plot, std::uint32_t item) {
    pb::MsgBerrySoftSoilPlantReq req;
    req.set_berrysoftsoilid(plot);
    req.set_itemcfgid(item);
    client->Send(MSG_BERRYSOFTSOIL_PLANT_REQ, req);
  }
  void Water(std::uint32_t plot) {
    pb::MsgBerrySoftSoilWateringReq req;
    req.set_berrysoftsoilid(plot);
    client->Send(MSG_BERRYSOFTSOIL_WATERING_REQ, req);
  }
  void Pick(std::uint32_t plot) {
    pb::MsgBerrySoftSoilPickBerryReq req;
    req.set_berrysoftsoilid(plot);
    client->Send(MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, req);
  }
  // The refusals that arrived: replies naming plot 0. A reply naming a plot is a failure here.
  std::size_t Refusals() {
    RoundTrip();
    std::size_t refused = 0;
    const auto read = [&]<class Reply>(MsgTypes type) {
      while (client->Unread(type) > 0) {
        const auto reply = client->WaitFor<Reply>(type);
        if (!reply) return;
        if (reply->berrysoftsoilid() == 0) {
          ++refused;
        } else {
          ADD_FAILURE() << "a reply for plot " << reply->berrysoftsoilid();
        }
      }
    };
    read.operator()<pb::MsgBerrySoftSoilPlantRes>(MSG_BERRYSOFTSOIL_PLANT_RES);
    read.operator()<pb::MsgBerrySoftSoilWateringRes>(MSG_BERRYSOFTSOIL_WATERING_RES);
    read.operator()<pb::MsgBerrySoftSoilPickBerryRes>(MSG_BERRYSOFTSOIL_PICK_BERRY_RES);
    return refused;
  }
  const pb::MsgBerrySoftSoilInfoSync& State(std::uint32_t plot) { return states[plot]; }

  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::map<std::uint32_t, pb::MsgBerrySoftSoilInfoSync> states;
  int pushes = 0;
  std::map<std::uint32_t, std::uint32_t> bag;
  std::uint64_t role = 0;
};

struct Refusal {
  const char* why;
  std::function<void(BerryTest&)> send;
};

// Requests on a bare plot, for a plot elsewhere or unknown, or with an item that does not grow:
// each answered naming plot 0, no change.
TEST_F(BerryTest, RequestsTheServerRefusesAreAnsweredWithPlotZeroAndChangeNothing) {
  RoundTrip();
  const std::uint32_t berries = bag[kBerry];
  EXPECT_EQ(berries, 2u);
  const Refusal refusals[] = {
      {"water a bare plot", [](BerryTest& t) { t.Water(kPlot); }},
      {"pick a bare plot", [](BerryTest& t) { t.Pick(kPlot); }},
      {"plant a sprinkler", [](BerryTest& t) { t.Plant(kPlot, kSprinkler); }},
      {"plant on the route from the town", [](BerryTest& t) { t.Plant(kRoutePlot, kBerry); }},
      {"plant on no plot", [](BerryTest& t) { t.Plant(999, kBerry); }},
      {"plant a berry not held", [](BerryTest& t) { t.Plant(kPlot, 500002); }},
      {"plant from across the town",
       [](BerryTest& t) {
         t.client->ReportWalk(101, 16, 26);
         t.Plant(kPlot, kBerry);
       }},
  };
  for (const Refusal& r : refusals) {
    r.send(*this);
    EXPECT_EQ(Refusals(), 1u) << r.why;
  }
  EXPECT_EQ(pushes, 0);
  EXPECT_EQ(bag[kBerry], berries);
  EXPECT_EQ(State(kPlot).berrystage(), 0u);
}

// Plant, then a stage per watering and stage time, kept across a reconnection; the ripe plant is
// picked for three berries and the plot is bare again.
TEST_F(BerryTest, APlotIsPlantedGrownOnlyWhenWateredAndPicked) {
  Plant(kPlot, kBerry);
  const auto planted = client->WaitFor<pb::MsgBerrySoftSoilPlantRes>(MSG_BERRYSOFTSOIL_PLANT_RES);
  ASSERT_TRUE(planted.has_value());
  EXPECT_EQ(planted->berrysoftsoilid(), kPlot);
  EXPECT_EQ(planted->itemcfgid(), kBerry);
  RoundTrip();
  EXPECT_EQ(bag[kBerry], 1u);
  EXPECT_EQ(State(kPlot).berrystage(), 1u);
  EXPECT_EQ(State(kPlot).berrycfgid(), kBerry);
  EXPECT_FALSE(State(kPlot).iswatering());
  Plant(kPlot, kBerry);
  EXPECT_EQ(Refusals(), 1u) << "a planted plot takes no second berry";
  // Dry, it does not grow.
  pushes = 0;
  Seconds(25);
  EXPECT_EQ(pushes, 0);
  for (std::uint32_t stage = 2; stage <= ServerBerries::kRipe; ++stage) {
    Water(kPlot);
    ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilWateringRes>(MSG_BERRYSOFTSOIL_WATERING_RES).has_value()) << stage;
    RoundTrip();
    EXPECT_TRUE(State(kPlot).iswatering());
    Water(kPlot);
    EXPECT_EQ(Refusals(), 1u) << "watered already, stage " << stage;
    // Half the stage time (the server clock is the machine's, shifted: a loaded machine's own
    // seconds must not reach the stage time early).
    Seconds(5);
    EXPECT_EQ(State(kPlot).berrystage(), stage - 1);
    Seconds(5);
    EXPECT_EQ(State(kPlot).berrystage(), stage);
    EXPECT_FALSE(State(kPlot).iswatering());
    if (stage == 3) {
      // The state is the server's: a new connection is told the stage reached.
      client.reset();
      states.clear();
      Enter();
      EXPECT_EQ(State(kPlot).berrystage(), 3u);
      EXPECT_EQ(State(kPlot).berrycfgid(), kBerry);
    }
  }
  EXPECT_EQ(State(kPlot).berrynumber(), ServerBerries::kPickYield);
  Water(kPlot);
  EXPECT_EQ(Refusals(), 1u) << "a ripe plant takes no water";
  RoundTrip();
  const std::uint32_t before = bag[kBerry];
  Pick(kPlot);
  const auto picked = client->WaitFor<pb::MsgBerrySoftSoilPickBerryRes>(MSG_BERRYSOFTSOIL_PICK_BERRY_RES);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(picked->berrycfgid(), kBerry);
  EXPECT_EQ(picked->berrynumber(), ServerBerries::kPickYield);
  RoundTrip();
  EXPECT_EQ(bag[kBerry], before + ServerBerries::kPickYield);
  EXPECT_EQ(State(kPlot).berrystage(), 0u);
  Pick(kPlot);
  EXPECT_EQ(Refusals(), 1u) << "picked once";
}

// The pick goes through the one grant path with the bare plot: a bag that cannot take the three
// berries refuses both, so the plant stays ripe; with room the berries are held.
TEST_F(BerryTest, APickTheBagRefusesLeavesThePlantRipe) {
  Plant(kPlot, kBerry);
  ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilPlantRes>(MSG_BERRYSOFTSOIL_PLANT_RES).has_value());
  for (std::uint32_t stage = 2; stage <= ServerBerries::kRipe; ++stage) {
    Water(kPlot);
    ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilWateringRes>(MSG_BERRYSOFTSOIL_WATERING_RES).has_value()) << stage;
    Seconds(10);
  }
  ASSERT_EQ(State(kPlot).berrystage(), ServerBerries::kRipe);
  ItemStore held(harness.Server().Db());
  ASSERT_TRUE(held.Apply(role, {{kBerry, static_cast<std::int64_t>(UINT32_MAX) - 2 - held.Count(role, kBerry)}}));
  Pick(kPlot);
  EXPECT_EQ(Refusals(), 1u);
  EXPECT_EQ(held.Count(role, kBerry), UINT32_MAX - 2);
  EXPECT_EQ(State(kPlot).berrystage(), ServerBerries::kRipe);

  ASSERT_TRUE(held.Apply(role, {{kBerry, -1}}));
  Pick(kPlot);
  ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilPickBerryRes>(MSG_BERRYSOFTSOIL_PICK_BERRY_RES).has_value());
  RoundTrip();
  EXPECT_EQ(held.Count(role, kBerry), UINT32_MAX);
  EXPECT_EQ(State(kPlot).berrystage(), 0u);
}

// The reach is the server's own: each request from beyond the plot's range (by the position the
// walk last reported) is refused with nothing taken, and taken again once the role is back.
TEST_F(BerryTest, RequestsFromBeyondThePlotsReachAreRefusedWithNothingTaken) {
  const auto away = [this] { client->ReportWalk(101, 16, 26); };
  const auto near = [this] { client->ReportWalk(101, 5, 7); };
  near();
  Plant(kPlot, kBerry);
  ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilPlantRes>(MSG_BERRYSOFTSOIL_PLANT_RES).has_value());
  RoundTrip();
  away();
  Water(kPlot);
  EXPECT_EQ(Refusals(), 1u) << "watering from across the town";
  EXPECT_FALSE(State(kPlot).iswatering());
  near();
  for (std::uint32_t stage = 2; stage <= ServerBerries::kRipe; ++stage) {
    Water(kPlot);
    ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilWateringRes>(MSG_BERRYSOFTSOIL_WATERING_RES).has_value()) << stage;
    Seconds(10);
  }
  ASSERT_EQ(State(kPlot).berrystage(), ServerBerries::kRipe);
  const std::uint32_t berries = bag[kBerry];
  pushes = 0;
  away();
  Pick(kPlot);
  EXPECT_EQ(Refusals(), 1u) << "picking from across the town";
  EXPECT_EQ(pushes, 0);
  EXPECT_EQ(bag[kBerry], berries);
  EXPECT_EQ(State(kPlot).berrystage(), ServerBerries::kRipe);
  near();
  Pick(kPlot);
  ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilPickBerryRes>(MSG_BERRYSOFTSOIL_PICK_BERRY_RES).has_value());
  RoundTrip();
  EXPECT_EQ(bag[kBerry], berries + ServerBerries::kPickYield);
}

class BerryWithoutSprinklerTest : public BerryTest {
 protected:
  BerryWithoutSprinklerTest() : BerryTest(false) {}
};

TEST_F(BerryWithoutSprinklerTest, WateringNeedsASprinklerHeld) {
  Plant(kPlot, kBerry);
  ASSERT_TRUE(client->WaitFor<pb::MsgBerrySoftSoilPlantRes>(MSG_BERRYSOFTSOIL_PLANT_RES).has_value());
  Water(kPlot);
  EXPECT_EQ(Refusals(), 1u);
  EXPECT_FALSE(State(kPlot).iswatering());
}

}  // namespace
