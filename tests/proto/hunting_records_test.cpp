// Bytes on the wire of the hunting zone records, written out by hand from the record tables and
// encoded by the client's own codec.
#include <gtest/gtest.h>

#include <string>

#include "proto/hunting.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

// A row pairs a description and a lambda that builds one record with the hex that Wire must return
// for it. To read or extend the hex, split each key byte into field number times 8 plus wire type:
// 08 is field 1 as a varint, 12 is field 2 with a length in front.
TEST(HuntingRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"day information request has no fields", [] { return Wire(pb::MsgHuntingFieldDayInfoReq()); }, ""},
      {"enter request has no fields", [] { return Wire(pb::MsgHuntingFieldEnterReq()); }, ""},
      {"exit request has no fields", [] { return Wire(pb::MsgHuntingFieldExitReq()); }, ""},
      {"one-key meet request has no fields", [] { return Wire(pb::MsgHuntingFieldOneKeyMeetReq()); }, ""},
      {"one-key catch request has no fields", [] { return Wire(pb::MsgHuntingFieldOneKeyCatchReq()); }, ""},
      {"one-key catch reply has no fields", [] { return Wire(pb::MsgHuntingFieldOneKeyCatchRes()); }, ""},
      {"fight the pet of index 3",
       [] {
         pb::MsgHuntingFieldFightPetReq r;
         r.set_index(3);
         return Wire(r);
       },
       "08 03"},
      {"day information without legendary pets",
       [] {
         // Keys follow field numbers: 600 becomes d8 04 because the low seven bits of a varint
         // come first (0x58 + 4 * 128). Minutes of 0 still appear as 10 00, and so does the area 0
         // of the normal pet. The weekday is field 13, hence key 68, and nothing is written for
         // fields 7 to 12 in between.
         pb::MsgHuntingFieldDayInfoRes r;
         r.set_huntingseconds(600);
         r.mutable_begintime()->set_hour(10);
         r.mutable_begintime()->set_minutes(0);
         r.mutable_endtime()->set_hour(22);
         r.mutable_endtime()->set_minutes(30);
         auto* good = r.add_showgoodpet();
         good->set_petcfgid(14);
         good->set_huntingareaid(1);
         auto* normal = r.add_shownormalpet();
         normal->set_petcfgid(11);
         normal->set_huntingareaid(0);
         r.set_huntingnumber(7);
         r.set_weekday(1);
         return Wire(r);
       },
       "08 d8 04 12 04 08 0a 10 00 1a 04 08 16 10 1e 22 04 08 0e 10 01 2a 04 08 0b 10 00 30 07 68 01"},
      {"the player in the zone with a legendary pet",
       [] {
         // Day 0 is written out as 08 00. The nested record announces 07 bytes because its time
         // left of 300 takes two of them, ac 02.
         pb::MsgHuntingFieldInfoSync r;
         r.set_day(0);
         r.set_meetpetcnt(2);
         auto* pet = r.mutable_lendarypetinfo();
         pet->set_petcfgid(20);
         pet->set_lefttime(300);
         pet->set_huntingarea(2);
         return Wire(r);
       },
       "08 00 10 02 1a 07 08 14 10 ac 02 18 02"},
      {"out of the zone",
       [] {
         // A negative varint is sign-extended to 64 bits, so day -1 fills ten bytes, nine ff and a
         // closing 01. The pet count of 0 is still written.
         pb::MsgHuntingFieldInfoSync r;
         r.set_day(-1);
         r.set_meetpetcnt(0);
         return Wire(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01 10 00"},
      {"one-key set of one pet",
       [] {
         // The entry is 0c long, six fields of two bytes each; the false flag keeps its place as
         // 28 00.
         pb::MsgHuntingFieldOneKeyMeetRes r;
         auto* p = r.add_petinfo();
         p->set_index(1);
         p->set_petcfgid(11);
         p->set_lv(5);
         p->set_isbattled(true);
         p->set_iscatched(false);
         p->set_huntingpetareaid(2);
         return Wire(r);
       },
       "0a 0c 08 01 10 0b 18 05 20 01 28 00 30 02"},
      {"forced exit",
       [] {
         pb::MsgHuntingFieldExitRes r;
         r.set_isforceexit(true);
         return Wire(r);
       },
       "08 01"},
      {"legendary-come target",
       [] {
         pb::MsgLendaryComeInfoSync r;
         auto* t = r.add_lendarycomeinfo();
         t->set_cfgid(5);
         t->set_todayfightcnt(1);
         return Wire(r);
       },
       "0a 04 08 05 10 01"},
  };
  proto_test::ExpectGolden(cases);
}

// The input holds field 6 alone (key 30), so the submessages must report themselves absent through
// has_ and the scalars must fall back to 0 or false. A repeated field has no has_ accessor, so its
// absence shows as size 0.
TEST(HuntingRecordGolden, ADayInformationWithoutLegendaryRecordsReadsBothAsNull) {
  const auto day = Decode<pb::MsgHuntingFieldDayInfoRes>(Hex("30 07"));
  EXPECT_EQ(day.huntingnumber(), 7u);
  EXPECT_FALSE(day.has_lendarypetinfo());
  EXPECT_FALSE(day.has_atytlendarypetinfo());
  EXPECT_FALSE(day.has_begintime());
  EXPECT_EQ(day.huntingseconds(), 0u);
  EXPECT_EQ(day.weekday(), 0u);
  EXPECT_FALSE(day.iscatched());
  EXPECT_EQ(Decode<pb::MsgHuntingFieldOneKeyMeetRes>("").petinfo_size(), 0);
}

TEST(HuntingRecordGolden, TheOneKeyCatchReplyCarriesNothing) {
  // The outcomes ride on the one-key push; the reply has no field to fill.
  EXPECT_EQ(pb::MsgHuntingFieldOneKeyCatchRes::descriptor()->field_count(), 0);
  // Counting the fields in the descriptor fails as soon as one is added, even an optional one that
  // an unset record would leave off the wire.
  EXPECT_EQ(pb::MsgHuntingFieldOneKeyCatchReq::descriptor()->field_count(), 0);
}

}  // namespace
