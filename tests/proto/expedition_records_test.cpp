// Bytes on the wire of the train challenge records, written out by hand from the record tables
// and encoded by the client's own codec.
#include <gtest/gtest.h>

#include <string>

#include "net/protocol_tools.h"
#include "proto/expedition.pb.h"
#include "proto/msg_types.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

// The records without fields must encode to nothing at all, which is what the frame test further
// down builds on. The other cases fix the tag numbers, the order of the fields and the unpacked
// form of the lists.
TEST(ExpeditionRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"reset request has no fields", [] { return Wire(pb::MsgExpeditionResetReq()); }, ""},
      {"continue request has no fields", [] { return Wire(pb::MsgExpeditionContinueBattleReq()); }, ""},
      {"quit request has no fields", [] { return Wire(pb::MsgExpeditionQuitBattleReq()); }, ""},
      {"pet team reply has no fields", [] { return Wire(pb::MsgExpeditionPetTeamRes()); }, ""},
      {"line-up request has no fields", [] { return Wire(pb::MsgExpeditionNpcPetInfoReq()); }, ""},
      {"box taken free",
       [] {
         pb::MsgExpetionBoxGetReq r;
         r.set_cfgid(5);
         r.set_gettype(1);
         return Wire(r);
       },
       "08 05 10 01"},
      {"box bought",
       [] {
         pb::MsgExpetionBoxGetReq r;
         r.set_cfgid(5);
         r.set_gettype(2);
         return Wire(r);
       },
       "08 05 10 02"},
      {"start with two team pets, unpacked, one above 32 bits, and one in reserve",
       [] {
         pb::MsgExpeditionBattleReq r;
         r.set_diffculty(1);
         r.add_petteamid(7);
         // Each list element repeats tag 2, so the ids 7 and 1 << 40 give 10 07 and then 10 80 80
         // 80 80 80 20. A packed list would have one tag 12 with a length instead.
         r.add_petteamid(1ull << 40);
         r.add_backuppetid(9);
         return Wire(r);
       },
       "08 01 10 07 10 80 80 80 80 80 20 18 09"},
      {"start with empty lists",
       [] {
         pb::MsgExpeditionBattleReq r;
         // Neither list gets an element, and an empty repeated field has no bytes, so the
         // difficulty is all that is sent.
         r.set_diffculty(2);
         return Wire(r);
       },
       "08 02"},
      {"information with two best layers",
       [] {
         pb::MsgExpeditionInfoSync r;
         r.set_timeperiod(1);
         r.set_diffculty(1);
         r.set_curlevel(3);
         // The two zeros are expected on the wire as 20 00 and 28 00; a set field is not dropped
         // for holding its default value.
         r.set_passdiffculty(0);
         r.set_todayresetnumber(0);
         r.add_passmaxlayer(15);
         r.add_passmaxlayer(7);
         return Wire(r);
       },
       "08 01 10 01 18 03 20 00 28 00 30 0f 30 07"},
      {"pet state of one team pet down",
       [] {
         pb::MsgExpeditionPetDataSync r;
         r.add_petteamid(7);
         auto* pet = r.add_petdata();
         pet->set_petid(7);
         // Zero hit points have to be written: the nested record is four bytes long, 08 07 10 00,
         // and would be two without them.
         pet->set_curhp(0);
         return Wire(r);
       },
       "08 07 12 04 08 07 10 00"},
      {"a won fight",
       [] {
         pb::MsgExpeditionFightResultSync r;
         r.set_iswin(true);
         r.set_npccfgid(101);
         return Wire(r);
       },
       "08 01 10 65"},
  };
  proto_test::ExpectGolden(cases);
}

TEST(ExpeditionRecordGolden, AnEmptyBodyTravelsUnderItsId) {
  for (const MsgTypes type : {MSG_EXPEDITION_RESET_REQ, MSG_EXPEDITION_CONTINUE_BATTLE_REQ, MSG_EXPEDITION_QUIT_BATTLE_REQ,
                              MSG_EXPEDITION_PETTEAM_RES, MSG_EXPEDITION_NPCPETINFO_REQ}) {
    // One reset request serves as the body for all five ids, because each of these records encodes
    // to an empty body. What differs between the frames is the id in the head.
    const auto frame = ProtocolTools::MakeFrame(type, ProtocolTools::Encode(pb::MsgExpeditionResetReq()));
    // An assertion rather than an expectation, so a frame of the wrong size ends the test before
    // its bytes are indexed below.
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(ProtocolTools::HEAD_SIZE)) << type;
    // The id sits in bytes 4 to 7, lowest byte first: an id of 300 would be 2c 01 00 00. Each byte
    // is widened to 32 bits before its shift, which keeps the top byte out of the sign bit of an
    // int.
    const auto id = static_cast<std::uint32_t>(frame[4]) | static_cast<std::uint32_t>(frame[5]) << 8 |
                    static_cast<std::uint32_t>(frame[6]) << 16 | static_cast<std::uint32_t>(frame[7]) << 24;
    EXPECT_EQ(id, static_cast<std::uint32_t>(type));
  }
}

TEST(ExpeditionRecordGolden, ABoxStateAndALineUpReadBack) {
  const auto boxes = Decode<pb::MsgExpeditionBoxRwdInfoSync>(Hex("0a 06 08 03 10 01 18 02"));
  // The size is asserted first because element 0 of an empty list must not be read.
  ASSERT_EQ(boxes.getboxrwdinfo_size(), 1);
  EXPECT_EQ(boxes.getboxrwdinfo(0).cfgid(), 3u);
  EXPECT_TRUE(boxes.getboxrwdinfo(0).isgetfreeboxrwd());
  EXPECT_EQ(boxes.getboxrwdinfo(0).buyboxrwdcnt(), 2u);
  // The outer length 07 covers 08 02 and 1a 03 41 64 61, that is the layer and a three-letter name
  // under tag 3. Tag 2 is left out.
  const auto lineUp = Decode<pb::MsgExpeditionNpcPetInfoRes>(Hex("0a 07 08 02 1a 03 41 64 61"));
  ASSERT_EQ(lineUp.npcpetinfo_size(), 1);
  EXPECT_EQ(lineUp.npcpetinfo(0).layer(), 2u);
  EXPECT_EQ(lineUp.npcpetinfo(0).name(), "Ada");
  EXPECT_FALSE(lineUp.npcpetinfo(0).has_avatarinfo());
}

}  // namespace
