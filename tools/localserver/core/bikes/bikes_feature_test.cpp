#include "tools/localserver/core/bikes/bikes_feature.h"

#include <gtest/gtest.h>

#include "proto/bike.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::vector<std::uint32_t> Owned(const pb::MsgBikeInfoSync& sync) { return {sync.havebikeid().begin(), sync.havebikeid().end()}; }

template <class T>
T Request(std::uint32_t id) {
  T req;
  const google::protobuf::FieldDescriptor* field = req.GetDescriptor()->field(0);
  req.GetReflection()->SetUInt32(&req, field, id);
  return req;
}

TEST(BikesFeature, RidesAreRiddenSoldBoughtAndKeptAcrossLogins) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{1});  // the bike table's first row
  EXPECT_EQ(sync->ridebikeid(), 0u);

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

  anna->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(2));
  ASSERT_TRUE(anna->WaitFor<pb::MsgBuyBikeRes>(MSG_BUY_BIKE_RES));
  sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), (std::vector<std::uint32_t>{1, 2}));
  // Selling the ridden bike gets off it first.
  anna->Send(MSG_SALE_BIKE_REQ, Request<pb::MsgSaleBikeReq>(1));
  const auto sale = anna->WaitFor<pb::MsgSaleBikeRes>(MSG_SALE_BIKE_RES);
  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->bikecfgid(), 1u);
  sync = anna->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{2});
  EXPECT_EQ(sync->ridebikeid(), 0u);
  anna->Send(MSG_RIDE_BIKE_REQ, Request<pb::MsgRideBikeReq>(2));
  ASSERT_TRUE(anna->WaitFor<pb::MsgRideBikeRes>(MSG_RIDE_BIKE_RES));

  // A second login, after a restart, reads the stored state back; no second starter bike.
  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  sync = again->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Owned(*sync), std::vector<std::uint32_t>{2});
  EXPECT_EQ(sync->ridebikeid(), 2u);
}

TEST(BikesFeature, TheStarterBikeIsASetting) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.starterBike = 0; });
  auto bo = harness.NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  const auto sync = bo->WaitFor<pb::MsgBikeInfoSync>(MSG_BIKE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_TRUE(Owned(*sync).empty());
  bo->Send(MSG_BUY_BIKE_REQ, Request<pb::MsgBuyBikeReq>(99));  // not in the table: refused
  bo->Send(MSG_SALE_BIKE_REQ, Request<pb::MsgSaleBikeReq>(1));  // not owned: refused
  bo->Pump();
  EXPECT_EQ(bo->Unread(MSG_BUY_BIKE_RES), 0u);
  EXPECT_EQ(bo->Unread(MSG_SALE_BIKE_RES), 0u);
  EXPECT_EQ(bo->Unread(MSG_BIKE_INFO_SYNC), 0u);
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
  EXPECT_EQ(self->name(), "Bolt");
}

}  // namespace
