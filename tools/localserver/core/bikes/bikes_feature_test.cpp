/*
 * Runs the bike requests against a local server through scripted clients and checks both the
 * replies and the rides pushed after them. The tests cover riding, buying, selling, the starter
 * setting, bikes tied to an activity and what survives a restart; the last one covers renaming a
 * role. Each harness is set up through its options, mostly with a chosen sum of diamonds. Messages
 * are read in the order the test expects, so leftovers are dropped where a later wait could take
 * an old one for the new.
 */
#include "tools/localserver/core/bikes/bikes_feature.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "proto/bike.pb.h"
#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::vector<std::uint32_t> Owned(const pb::MsgBikeInfoSync& sync) { return {sync.havebikeid().begin(), sync.havebikeid().end()}; }

// Builds a request whose first declared field is the bike id. Reflection is used because the three
// requests name that field differently (buycfgid, ridebikeid, bikecfgid); the field must be a
// uint32 for SetUInt32.
template <class T>
T Request(std::uint32_t id) {
  T req;
  const google::protobuf::FieldDescriptor* field = req.GetDescriptor()->field(0);
  req.GetReflection()->SetUInt32(&req, field, id);
  return req;
}

constexpr std::uint32_t kBikeDiamond = 2;
constexpr std::uint32_t kBikeScooter = 3;  // on sale for 200 diamonds

TEST(BikesFeature, RidesAreRiddenSoldBoughtAndKeptAcrossLogins) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.demoCurrency = {{kBikeDiamond, 500}}; });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{1});  // the bike table's first row
  EXPECT_EQ(sync->ridebikeid(), 0u);

  // This refusal brings no push, so the next MsgBikeInfoSync read below belongs to the ride on
  // bike 1 that succeeds.
  anna->Send(MSG_RIDE_BIKE_REQ, Request<pb::MsgRideBikeReq>(2));  // not owned
  auto ride = anna->WaitFor<pb::MsgRideBikeRes>(MSG_RIDE_BIKE_RES);
  ASSERT_TRUE(ride);
  EXPECT_EQ(ride->ridebikeid(), 0u);
  anna->Send(MSG_RIDE_BIKE_REQ, Request<pb::MsgRideBikeReq>(1));
  ride = anna->WaitFor<pb::MsgRideBikeRes>(MSG_RIDE_BIKE_RES);
  ASSERT_TRUE(ride);
  EXPECT_EQ(ride->ridebikeid(), 1u);
  sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->ridebikeid(), 1u);

  anna->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(kBikeScooter));
  ASSERT_TRUE(anna->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES));
  sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), (std::vector<std::uint32_t>{1, kBikeScooter}));
  // Selling the ridden bike gets off it first.
  anna->Send(MSG_SALE_BIKE_REQ, Request<pb::MsgSaleBikeReq>(1));
  const auto sale = anna->WaitFor<pb::MsgSaleBikeRes>(MSG_SALE_BIKE_RES);
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->bikecfgid(), 1u);
  sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{kBikeScooter});
  EXPECT_EQ(sync->ridebikeid(), 0u);
  // Ridden before the restart so that the stored ride differs from the 0 that a new role would
  // have.
  anna->Send(MSG_RIDE_BIKE_REQ, Request<pb::MsgRideBikeReq>(kBikeScooter));
  ASSERT_TRUE(anna->WaitFor<pb::MsgRideBikeRes>(MSG_RIDE_BIKE_RES));

  // A second login, after a restart, reads the stored state back; no second starter bike.
  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  sync = again->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  // Bike 1 was sold, and the existing ride row keeps the second entry from giving it again.
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{kBikeScooter});
  EXPECT_EQ(sync->ridebikeid(), kBikeScooter);
}

// Gives 0 both for an amount of 0 and for a sync without diamonds, so a check should expect a
// nonzero amount, as the 150 below does.
std::uint64_t BikeDiamonds(const pb::MsgCurrencyNumberSync& sync) {
  for (const auto& c : sync.currencynumber()) {
    if (c.type() == kBikeDiamond) return c.number();
  }
  return 0;
}

// A purchase pays the bike's diamonds once: the answer, the rides and the lowered amount, in that
// order. Every refusal changes nothing and gets a purchase reply naming bike 0, for which no
// success screen opens, then the rides as they stand.
TEST(BikesFeature, ABikeIsBoughtOnceForItsDiamondsAndEveryRefusalIsAnsweredByTheRides) {
  // 350 pays for the scooter at 200 and leaves 150, too little for bike 1 at 300 in the refusals
  // below.
  LocalServerHarness harness([](LocalServerOptions& o) { o.demoCurrency = {{kBikeDiamond, 350}}; });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC));
  // Clears what the login sent, so that the waits and the arrival order below concern the purchase
  // alone.
  anna->Pump();
  anna->Forget();

  anna->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(kBikeScooter));
  const auto res = anna->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->buycfgid(), kBikeScooter);
  const auto sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), (std::vector<std::uint32_t>{1, kBikeScooter}));
  const auto paid = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(paid);
  EXPECT_EQ(BikeDiamonds(*paid), 150u);
  const std::vector<std::uint32_t>& order = anna->Arrivals();
  // Distance of a type's latest arrival from the end of the list. For reply, rides, amounts in
  // that order the results are 2, 1 and 0, so the larger number arrived earlier. A type that never
  // arrived would give the list's full length, but the waits above have ruled that out.
  const auto at = [&order](std::uint32_t type) { return std::find(order.rbegin(), order.rend(), type) - order.rbegin(); };
  // Counted from the newest arrival back.
  EXPECT_GT(at(MSG_BUY_BIKE_RES), at(MSG_BIKE_INFO_SYNC));
  EXPECT_GT(at(MSG_BIKE_INFO_SYNC), at(MSG_CURRENCY_NUMBER_SYNC));

  struct Case {
    const char* why;
    std::uint32_t bike;
  };
  // One case for each way to be turned away: the first three stop in BuyRefusal, the last only at
  // the ledger, after the success answer has been queued.
  const Case refused[] = {
      {"owned already", kBikeScooter},
      {"not on sale", 2},
      {"not in the table", 99},
      {"too few diamonds: bike 1 costs 300, 150 are left", 1},
  };
  // Bike 1 is the starter: sold first, so only the diamonds stand in the way.
  anna->Send(MSG_SALE_BIKE_REQ, Request<pb::MsgSaleBikeReq>(1));
  ASSERT_TRUE(anna->WaitFor<pb::MsgSaleBikeRes>(MSG_SALE_BIKE_RES));
  // The sale pushed the rides as well; left unread, that push would pass for the first refusal's.
  anna->Pump();
  anna->Forget();
  for (const Case& c : refused) {
    SCOPED_TRACE(c.why);
    anna->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(c.bike));
    const auto res = anna->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->buycfgid(), 0u) << "bike 0: nothing bought";
    const auto rides = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
    ASSERT_TRUE(rides);
    EXPECT_EQ(Owned(*rides), std::vector<std::uint32_t>{kBikeScooter});
    anna->Pump();
    // A second reply would mean that the answer queued for the commit went out despite the
    // refusal. This matters most for the case with too few diamonds.
    EXPECT_EQ(anna->Unread(MSG_BUY_BIKE_RES), 0u);
    EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
    anna->Forget();
  }
}

TEST(BikesFeature, TheStarterBikeIsASetting) {
  // An explicit 0 is not the same as leaving the option unset, which would give the table's first
  // bike.
  LocalServerHarness harness([](LocalServerOptions& o) { o.starterBike = 0; });
  auto bo = harness.NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  const auto sync = bo->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_TRUE(Owned(*sync).empty());
  bo->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(99));  // not in the table: refused
  const auto bought = bo->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->buycfgid(), 0u);
  const auto rides = bo->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(rides);
  EXPECT_TRUE(Owned(*rides).empty());
  bo->Send(MSG_SALE_BIKE_REQ, Request<pb::MsgSaleBikeReq>(1));  // not owned: refused, naming bike 0
  const auto sale = bo->WaitFor<pb::MsgSaleBikeRes>(MSG_SALE_BIKE_RES);
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->bikecfgid(), 0u);
  bo->Pump();
  // Both purchase messages were read above, so a push found here could only come from the refused
  // sale, which sends its reply alone.
  EXPECT_EQ(bo->Unread(MSG_BUY_BIKE_RES), 0u);
  EXPECT_EQ(bo->Unread(MSG_BIKE_INFO_SYNC), 0u);
}

// A bike tied to an activity is sold only while the schedule holds that activity (its type and
// number) open.
TEST(BikesFeature, AnActivityBikeIsSoldOnlyWhileItsActivityIsOpen) {
  namespace bfs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const bfs::path folder = bfs::temp_directory_path() / ("bikes-activity-" + std::to_string(::getpid()));
  struct Case {
    const char* name;
    const char* schedule;
    bool sold;
  };
  // Only the first schedule has type 6 with number 2 open. The others each change one thing: the
  // open flag, the number, or the entry's presence.
  const Case cases[] = {
      {"open", R"({"activities": [{"type": 6, "number": 2, "start": 0, "end": 4000000000}]})", true},
      {"switched off", R"({"activities": [{"type": 6, "number": 2, "open": false, "start": 0, "end": 4000000000}]})", false},
      {"another number open", R"({"activities": [{"type": 6, "number": 3, "start": 0, "end": 4000000000}]})", false},
      {"not scheduled", R"({"activities": []})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder: the recursive copy does not overwrite existing files,
    // and nothing the previous case's server wrote may carry over.
    bfs::remove_all(folder);
    bfs::create_directories(folder);
    bfs::copy(LocalServerHarness::SourceDir() / "content" / "tables", folder / "tables", bfs::copy_options::recursive);
    // Appends bike 9 to the copied table, ending in the activity type 6 and number 2 that the
    // schedules are matched against. The temporary stream closes at the end of the statement, so
    // the row is on disk before the server starts.
    std::ofstream(folder / "tables" / "Bike.txt", std::ios::app) << "9\tFair Bike\tFair Bike\t1\teIR_Blue\tbike_basic\t100\t1\t501\tx\tx\t1\t6\t2\n";
    std::ofstream(folder / "activities.json") << c.schedule;
    LocalServerHarness harness([&folder](LocalServerOptions& o) {
      o.contentFolder = folder;
      o.serverDataFolder = folder;
      o.demoCurrency = {{kBikeDiamond, 500}};
    });
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    anna->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(9));
    const auto res = anna->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES);
    ASSERT_TRUE(res);
    // Funds and table row are the same in each case, so the schedule alone decides between 9 and
    // 0.
    EXPECT_EQ(res->buycfgid(), c.sold ? 9u : 0u);
  }
  bfs::remove_all(folder);
}

TEST(RoleRename, ANameIsTakenOnlyWhenItIsValidAndFree) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto bo = harness.NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  struct Case {
    std::string name;
    std::int32_t code;
    const char* kept;
  };
  // Code 1 is a name already held, -1 an invalid one (empty, 40 letters long, or bytes that cannot
  // occur in UTF-8) and 0 a success. The cases share one role, so the successful rename comes
  // last; placed earlier, it would change the kept name for those after it.
  const Case cases[] = {
      {"Anna", 1, "Bo"}, {"", -1, "Bo"}, {std::string(40, 'x'), -1, "Bo"}, {"\xff\xfe", -1, "Bo"}, {"Bolt", 0, "Bolt"},
  };
  for (const Case& c : cases) {
    pb::MsgPlayerChangeNameReq req;
    req.set_rolename(c.name);
    bo->Send(MSG_PLAYER_CHANGE_NAME_REQ, req);
    const auto res = bo->WaitFor<pb::MsgPlayerChangeNameRes>(MSG_PLAYER_CHANGE_NAME_RES);
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->errorcode(), c.code) << c.name;
    EXPECT_EQ(res->rolename(), c.kept) << c.name;
  }
  bo.reset();
  auto again = harness.NewClient();
  const auto self = again->Play("device-bo", "Bo");
  ASSERT_TRUE(self);
  // The login still passes "Bo", yet the device's existing role comes back under its stored new
  // name.
  EXPECT_EQ(self->name(), "Bolt");
}

}  // namespace
