// Bytes on the wire of the friend records, written out by hand from the record tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/friend.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;
using proto_test::Hex;

// Most of these records are small; the cases worth care are the unpacked id list, the search
// answer that has a code and no player, and the entry with a gap in its tags.
TEST(FriendRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"the suggested-player request has no body", [] { return Encode(pb::MsgFriendSearchPlayerListReq()); }, ""},
      {"a friend onto the black list",
       [] {
         pb::MsgFriendDeleteReq r;
         r.set_friendid(1);
         r.set_style(1);
         return Encode(r);
       },
       "08 01 10 01"},
      {"gift ids one tag each",
       [] {
         pb::MsgFriendSendPowerReq r;
         r.add_friendid(1);
         // 300 needs two bytes, ac 02, and gets its own tag 08 like the id before it.
         r.add_friendid(300);
         return Encode(r);
       },
       "08 01 08 ac 02"},
      {"a name search that found nobody",
       [] {
         pb::MsgFriendSearchOnePlayerRes r;
         // Only the code is set. The player record is left out entirely rather than sent empty.
         r.set_errorcode(8);
         return Encode(r);
       },
       "08 08"},
      {"an entry skips tag 6; false flags are written",
       [] {
         pb::MsgFriendInfo i;
         i.set_friendid(2);
         i.set_type(0);
         i.set_name("A");
         i.set_isonline(true);
         i.set_havesendpower(false);
         // This flag has tag 7, so the bytes go from 28 00 straight to 38 01. Numbering the fields
         // without the gap would shift every later one.
         i.set_iscangetpower(true);
         i.set_isgetpower(false);
         i.set_lv(5);
         i.set_viptype(0);
         i.set_offlinetime(0);
         i.set_headimage(1);
         return Encode(i);
       },
       "08 02 10 00 1a 01 41 20 01 28 00 38 01 40 00 48 05 50 00 58 00 60 01"},
      {"one answer to a request",
       [] {
         pb::MsgFriendResponseReq r;
         auto* a = r.add_friendresponseinfo();
         a->set_playerid(9);
         a->set_isaccepted(true);
         return Encode(r);
       },
       "0a 04 08 09 10 01"},
  };
  ExpectGolden(cases);
}

TEST(FriendRecordGolden, ANameSearchWithoutPlayerDecodesWithNoPlayer) {
  const auto res = Decode<pb::MsgFriendSearchOnePlayerRes>(Hex("08 08"));
  EXPECT_EQ(res.errorcode(), 8u);
  EXPECT_FALSE(res.has_playerinfo());
  // A record without required fields counts as initialized even when it was read from an empty
  // body.
  EXPECT_TRUE(Decode<pb::MsgFriendSearchPlayerListReq>("").IsInitialized());
}

}  // namespace
