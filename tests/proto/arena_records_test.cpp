// Bytes on the wire of the arena records, written out by hand from the record tables and encoded
// by the client's own codec.
#include <gtest/gtest.h>

#include "proto/arena.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

// A case pairs a lambda that builds one record with the hex expected for it, so a changed tag or
// field type shows up as a byte mismatch. Fields left unset can still be part of the expected
// bytes: the fight request sets nothing, yet its tag 1 goes out as 08 00.
TEST(ArenaRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"team sync with attack ids 5, 0, 7: one tag per id, the 0 written",
       [] {
         pb::MsgArenaPetTeamSync r;
         for (const std::uint64_t id : {5u, 0u, 7u}) r.add_attackpetids(id);
         // A varint carries seven bits per byte, lowest group first. Five empty groups give 80
         // five times, and bit 40 lands on bit 5 of the sixth byte, 20.
         r.add_defendpetids(1ull << 40);
         return Wire(r);
       },
       "08 05 08 00 08 07 10 80 80 80 80 80 20"},
      {"add request of pet 300 to the defence team",
       [] {
         pb::MsgArenaAddpetToTeamReq r;
         r.set_petteamtype(pb::ePAPTT_Defend);
         // 300 is 2 * 128 + 44, so the low byte is 44 with the continuation bit, ac, and then
         // comes 02.
         r.set_petid(300);
         return Wire(r);
       },
       "08 02 10 ac 02"},
      {"fight request naming index 0 still writes it", [] { return Wire(pb::MsgArenaFightReq()); }, "08 00"},
      {"the attribute request has no fields", [] { return Wire(pb::MsgArenaPetAttrReq()); }, ""},
      {"rank item without its optional fields",
       [] {
         pb::MsgArenaRankItem r;
         r.set_userid(9);
         // Tags 3 to 6 are not set here and still appear as zeros, while the optional fields leave
         // no bytes.
         r.set_name("Ka");
         return Wire(r);
       },
       "08 09 12 02 4b 61 18 00 20 00 28 00 30 00"},
      {"free refresh request writes false", [] { return Wire(pb::MsgArenaRefreshPlayerListReq()); }, "08 00"},
      {"weekday rule with its attributes unpacked",
       [] {
         pb::MsgArenaPetAttrRes r;
         auto* d = r.add_daypetattr();
         d->set_weekday(0);
         d->add_petattr(10);
         d->add_petattr(11);
         return Wire(r);
       },
       "0a 06 08 00 10 0a 10 0b"},
      {"all-zero info writes its eleven tags",
       [] { return Wire(pb::MsgArenaInfoSync()); },
       "08 00 10 00 18 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00"},
  };
  ExpectGolden(cases);
}

TEST(ArenaRecordGolden, ARankItemWithoutOptionalFieldsDecodesToTheirDefaults) {
  const auto item = Decode<pb::MsgArenaRankItem>(Hex("08 09 12 02 4b 61 18 03 20 00 28 01 30 02"));
  EXPECT_EQ(item.userid(), 9u);
  EXPECT_EQ(item.rankindex(), 1u);
  EXPECT_EQ(item.roletype(), 0u);
  // An absent nested record is told apart by its has_ call; the plain text and number below just
  // read as empty and 0.
  EXPECT_FALSE(item.has_avatarinfo());
  EXPECT_FALSE(item.has_petinfo());
  EXPECT_TRUE(item.petteaminfo().empty());
  EXPECT_EQ(item.consortianame(), "");
  EXPECT_EQ(item.grade(), 0u);
}

}  // namespace
