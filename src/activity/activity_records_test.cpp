/*
 * Sends activity records through encoding, framing and parsing, and checks what comes out the
 * other end. Both tests share one round-trip helper. The first looks at values that were left out,
 * the second at exact float bits and at a field the schema lacks.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <google/protobuf/unknown_field_set.h>

#include "activity/activity_test_support.h"
#include "net/protocol_tools.h"
#include "proto/activity.pb.h"

namespace {

using namespace activity_test;

template <class R>
R RoundTrip(const R& record) {
  const std::vector<std::uint8_t> bytes = ProtocolTools::Encode(record);
  // The frame carries the same message id whatever R is, even for a lone reward item; the template
  // argument decides which type is parsed.
  auto back = ProtocolTools::ParseFrom<R>(ProtocolTools::MakeFrame(MSG_ACTIVITY_INFO_RES, bytes));
  EXPECT_TRUE(back.has_value());
  // A failed parse is recorded above, and the default record lets the caller go on without reading
  // an empty optional.
  return back.value_or(R());
}

TEST(ActivityRecordsTest, AnEmptyListStaysAListAndTheOptionalThingParametersReadAsZero) {
  const pb::MsgActivityInfoRes empty = RoundTrip(pb::MsgActivityInfoRes());
  EXPECT_EQ(empty.msgatyinfos_size(), 0);

  const pb::MsgActivityThingRewardItem thing = RoundTrip(Thing(6, 1001, 3, 0, 0));
  // Thing() sets parameters 1 to 4 only, so the fifth is truly absent here and its getter falls
  // back to zero.
  EXPECT_FALSE(thing.has_thingparam5());
  EXPECT_EQ(thing.thingparam5(), 0u);
  EXPECT_EQ(thing.thingparam6(), 0u);
  EXPECT_EQ(thing.thingparam1(), 1001u);
}

TEST(ActivityRecordsTest, FloatParametersRoundTripBitExactAndUnknownFieldsAreKept) {
  pb::MsgActivityInfo info = Activity(17, true, 2, {Reward(0, 1, {Thing(5, 1001, 2002)}, 2.5f, 1e-7f)});
  info.set_param1(2.5f);
  info.set_param8(-0.1f);
  // A field this client does not declare (tag 40, varint 7).
  info.mutable_unknown_fields()->AddVarint(40, 7);
  const pb::MsgActivityInfoRes back = RoundTrip(List({info}));
  ASSERT_EQ(back.msgatyinfos_size(), 1);
  const pb::MsgActivityInfo& got = back.msgatyinfos(0);
  // Comparing bits is stricter than ==, which would treat 0.0f and -0.0f as equal.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.param1()), std::bit_cast<std::uint32_t>(2.5f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.param8()), std::bit_cast<std::uint32_t>(-0.1f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.msgatyrwditem(0).condition2()), std::bit_cast<std::uint32_t>(1e-7f));
  ASSERT_EQ(got.unknown_fields().field_count(), 1);
  EXPECT_EQ(got.unknown_fields().field(0).number(), 40);
  EXPECT_EQ(got.unknown_fields().field(0).varint(), 7u);
  // Written again, the unknown field goes out with the rest.
  EXPECT_EQ(ProtocolTools::Encode(got), ProtocolTools::Encode(info));
}

}  // namespace
