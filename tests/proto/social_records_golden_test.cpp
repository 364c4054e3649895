// Bytes on the wire of the chat records and the small social records, written out by hand from
// the record tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/chat.pb.h"
#include "proto/report_bug.pb.h"
#include "proto/social_small.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Encode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;

// Checks the chat and small social records in both directions. The first test builds records,
// encodes them with proto_test::Encode and compares them with hand-written hex; the second parses
// short byte strings and reads the fields back. Encode is protobuf's own partial serializer, so a
// field appears only if it was set, and a required one left unset would be missing rather than
// written as 0.
TEST(SocialRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"the bodiless requests and answers", [] {
         // Six results are joined, so a single byte from one of them fails the row.
         return Encode(pb::MsgInviteRewardPlayerInfoReq()) + Encode(pb::MsgInviteRewardBeInvitedRes()) + Encode(pb::MsgReportBugRes()) +
                Encode(pb::MsgTalkLeastUserReq()) + Encode(pb::MsgTalkClearLeastUserReq()) + Encode(pb::MsgTalkClearLeastUserRes());
       }, ""},
      {"a block without a reason", [] {
         pb::MsgBlockInfoSync r;
         // 150 is 22 + 128, hence 96 01.
         r.set_blocktime(150);
         return Encode(r);
       }, "08 96 01"},
      {"collected rows one tag each, then the inviter and the code", [] {
         pb::MsgInviteRewardInfoSync r;
         r.add_getrwdid(1);
         r.add_getrwdid(2);
         // An explicit 0 is written, as 10 00, because the setter marks the field as present.
         r.set_beinviter(0);
         r.set_playerinvitecode("AB");
         return Encode(r);
       }, "08 01 08 02 10 00 1a 02 41 42"},
      {"a welfare record answer", [] {
         pb::MsgMsgConsortiaRPWelfareRecordRes r;
         r.set_type(3);
         auto* rec = r.add_record();
         rec->set_memberid(9);
         rec->set_getcurrencynumber(20);
         return Encode(r);
       }, "08 03 12 04 08 09 10 14"},
      {"a notice", [] {
         pb::MsgMessageInfoSync r;
         r.set_message("N");
         r.set_actiontype(2);
         return Encode(r);
       }, "0a 01 4e 10 02"},
      {"a share action", [] {
         pb::MsgShareActionReq r;
         r.set_sharetype(4);
         return Encode(r);
       }, "08 04"},
      {"a chat error", [] {
         pb::MsgTalkErrorSync r;
         r.set_error(3);
         return Encode(r);
       }, "08 03"},
      {"a talk info push", [] {
         pb::MsgTalkInfoSync r;
         r.set_worldtalkcnt(1);
         r.set_bancantalktime(0);
         return Encode(r);
       }, "08 01 10 00"},
  };
  ExpectGolden(cases);
}

TEST(SocialRecordGolden, AbsentOptionalsReadAsTheirDefaults) {
  pb::MsgBlockInfoSync block;
  // The strict parse also checks that required fields are there, so the reason must be optional.
  ASSERT_TRUE(block.ParseFromString(std::string("\x08\x96\x01", 3)));
  EXPECT_EQ(block.blockdesc(), "");
  pb::MsgTalkContent line;
  // Empty input has no fields at all; the partial form accepts it even if required ones are
  // missing.
  ASSERT_TRUE(line.ParsePartialFromString(""));
  EXPECT_EQ(line.talkcontent(), "");
  pb::MsgTalkPlayerInfo player;
  // serverId (tag 5) is read and ignored.
  ASSERT_TRUE(player.ParseFromString(std::string("\x08\x01\x12\x01\x41\x18\x01\x20\x02\x28\x07", 11)));
  EXPECT_EQ(player.playerid(), 1u);
  // The value comes from the last pair, 28 07, which is field 5.
  EXPECT_EQ(player.serverid(), 7u);
}

}  // namespace
