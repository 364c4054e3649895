// Bytes on the wire of the script-driven and server-side mode records (heal centre, field pet,
// bike information, twisted egg, repetition, night PvP, forest tower, detective), written out by
// hand from the record tables and encoded by the client's own codec.
#include <gtest/gtest.h>

#include <string>

#include "net/protocol_tools.h"
#include "proto/bike.pb.h"
#include "proto/detective.pb.h"
#include "proto/field_pet.pb.h"
#include "proto/forest.pb.h"
#include "proto/heal.pb.h"
#include "proto/night_pvp.pb.h"
#include "proto/twisted_egg.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

// Records from several proto files share one table, and they differ in how they treat zeros: the
// place, field pet and bike rows write them, the detective reward drops them. Take the expected
// bytes of a new row from its record table and not from a neighbouring row.
TEST(ModeRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"heal answer has no fields", [] { return Wire(pb::MsgHealHealRes()); }, ""},
      {"heal centre request has no fields", [] { return Wire(pb::MsgHealFlyJLCenterReq()); }, ""},
      {"field pet answer has no fields", [] { return Wire(pb::MsgFieldPetContinueFightRes()); }, ""},
      {"repetition request has no fields", [] { return Wire(pb::MsgRepetitionReq()); }, ""},
      {"paid heal",
       [] {
         pb::MsgHealHealReq r;
         r.set_iscostdiamond(true);
         return Wire(r);
       },
       "08 01"},
      {"heal centre place",
       [] {
         // A height of 0 still has its pair 18 00, while 300 needs two bytes, ac 02.
         pb::MsgHealFlyJLCenterRes r;
         r.set_sceneid(101);
         r.set_sceneposx(12);
         r.set_sceneposy(0);
         r.set_sceneposz(300);
         return Wire(r);
       },
       "08 65 10 0c 18 00 20 ac 02"},
      {"field pet cleared",
       [] {
         // Clearing is sent as three explicit zeros, not as an empty body.
         pb::MsgFieldPetInfoSync r;
         r.set_petcfgid(0);
         r.set_petlv(0);
         r.set_isshiny(false);
         return Wire(r);
       },
       "08 00 10 00 18 00"},
      {"bikes owned, unpacked, and the one ridden",
       [] {
         // The owned ids repeat key 08, one for each bike, and the ridden bike follows under key
         // 10.
         pb::MsgBikeInfoSync r;
         r.add_havebikeid(1);
         r.add_havebikeid(2);
         r.set_ridebikeid(2);
         return Wire(r);
       },
       "08 01 08 02 10 02"},
      {"no bike owned still carries the ridden one",
       [] {
         // An empty repeated field leaves no trace, so the body starts directly with field 2, and
         // the ridden id 0 is written.
         pb::MsgBikeInfoSync r;
         r.set_ridebikeid(0);
         return Wire(r);
       },
       "10 00"},
      {"twisted egg reward of a pet",
       [] {
         // The item id of the reward is never set and takes no bytes, so the entry is 02 long and
         // holds only field 2, the pet.
         pb::MsgTwistedEggDrawRes r;
         r.set_drawtype(1);
         r.add_eggrwditem()->set_petid(7);
         return Wire(r);
       },
       "08 01 12 02 10 07"},
      {"night PvP enrolment has no fields", [] { return Wire(pb::MsgNightPvpEntrollReq()); }, ""},
      {"a new night PvP slot writes only its flag", [] { return Wire(pb::MsgNightPvpPairPlayerInfo()); }, "08 00"},
      {"a night PvP slot with an empty name writes no name",
       [] {
         // The name is set but empty and gets no key, unlike the season description in the league
         // records, which is written with length zero. The player id is field 5, key 28.
         pb::MsgNightPvpPairPlayerInfo r;
         r.set_ishaveplayer(true);
         r.set_playername("");
         r.set_playerid(9);
         return Wire(r);
       },
       "08 01 28 09"},
      {"a bet on a player above 32 bits",
       [] {
         pb::MsgNightPvpBetReq r;
         r.set_division(1);
         r.set_index(2);
         r.set_playerid(1ull << 40);
         return Wire(r);
       },
       "08 01 10 02 18 80 80 80 80 80 20"},
      {"night PvP state with one bet",
       [] {
         // The bet is 0d bytes long: three pairs and seven bytes for the player, whose id 1 << 40
         // needs six after its key. The same numbers for division and index stand under keys 10
         // and 18 inside the bet but under 20 and 28 outside it, and only the length tells where
         // the bet ends.
         pb::MsgNightPvpInfoSync r;
         r.set_isentroll(1);
         r.set_curtimeid(3);
         pb::MsgNightPvpBetInfo* bet = r.add_betinfo();
         bet->set_timetype(1);
         bet->set_division(2);
         bet->set_index(4);
         bet->set_playerid(1ull << 40);
         r.set_division(2);
         r.set_index(4);
         return Wire(r);
       },
       "08 01 10 03 1a 0d 08 01 10 02 18 04 20 80 80 80 80 80 20 20 02 28 04"},
      {"forest battle request has no fields", [] { return Wire(pb::MsgForestBattleReq()); }, ""},
      {"forest sweep answer has no fields", [] { return Wire(pb::MsgForestSweepRes()); }, ""},
      {"forest state with no rewards taken writes no tags 4 and 5",
       [] {
         // Both reward lists are repeated fields with no entries, so the keys go from 18 straight
         // to 30, while the reset count and the flag are written as zeros.
         pb::MsgForestInfoSync r;
         r.set_curlayer(3);
         r.set_maxlayer(5);
         r.set_todayresetcnt(0);
         r.set_isinresetstate(false);
         return Wire(r);
       },
       "08 03 10 05 18 00 30 00"},
      {"forest layer with one guard",
       [] {
         // Three levels deep: the guard's five pairs make 0a bytes, and the layer adds its own
         // number and the guard's key and length, 0a + 4 = 0e.
         pb::MsgForestTowerLayerInfoRes r;
         pb::MsgForestLayerInfo* layer = r.add_layerinfo();
         layer->set_layer(1);
         pb::MsgForestPetInfo* pet = layer->add_petinfo();
         pet->set_petid(4);
         pet->set_petlv(10);
         pet->set_degree(1);
         pet->set_star(2);
         pet->set_petbattleid(3);
         return Wire(r);
       },
       "0a 0e 08 01 12 0a 08 04 10 0a 18 01 20 02 28 03"},
      {"detective refresh has no fields", [] { return Wire(pb::MsgDetectiveRefreshReq()); }, ""},
      {"a detective slot of index 0 alone still writes its index",
       [] {
         // Index 0 is written inside the entry, so the entry is not empty and the slot is named
         // explicitly.
         pb::MsgDetectiveQuestSync r;
         r.add_questinfo()->set_index(0);
         return Wire(r);
       },
       "0a 02 08 00"},
      {"a detective reward answer of zeros has an empty body",
       [] {
         // Both numbers are set to 0 and both are left out, the reverse of the slot index above.
         pb::MsgDetectiveGetRwdRes r;
         r.set_cfgid(0);
         r.set_specialitemindex(0);
         return Wire(r);
       },
       ""},
      {"a dispatch with no pets writes its slot alone",
       [] {
         pb::MsgDetectiveDispatchPetReq r;
         r.set_index(2);
         return Wire(r);
       },
       "08 02"},
      {"a dispatch of one pet by place",
       [] {
         // The pet is addressed by container and position in a nested record of 04 bytes; with no
         // pet added, field 2 disappears altogether, as in the row before.
         pb::MsgDetectiveDispatchPetReq r;
         r.set_index(1);
         pb::MsgPetPosInfo* pos = r.add_petposinfo();
         pos->set_container(1);
         pos->set_posindex(3);
         return Wire(r);
       },
       "08 01 12 04 08 01 10 03"},
  };
  proto_test::ExpectGolden(cases);
}

// Checks that a receiver can tell absent from present only where has_ exists. For plain numbers,
// text and lists, a missing field reads just like a zero or an empty value.
TEST(ModeRecordGolden, ReadsAbsentMembersAsTheirDefaults) {
  const auto slot = Decode<pb::MsgNightPvpPairPlayerInfo>(Hex("08 01"));
  EXPECT_TRUE(slot.ishaveplayer());
  EXPECT_EQ(slot.playername(), "");
  EXPECT_FALSE(slot.has_playerdetailinfo());
  const auto egg = Decode<pb::MsgTwistedEggRwdItem>("");
  EXPECT_EQ(egg.itemid(), 0u);
  EXPECT_EQ(egg.petid(), 0u);
  EXPECT_FALSE(egg.has_runedatainfo());
  // These are the bytes that the forest row above expects from the encoder, read back here to show
  // that the missing keys 22 to 2a turn into empty lists.
  const auto forest = Decode<pb::MsgForestInfoSync>(Hex("08 03 10 05 18 00 30 00"));
  EXPECT_EQ(forest.getrwdboxid_size(), 0);
  EXPECT_EQ(forest.getlayerrwdid_size(), 0);
  const auto reward = Decode<pb::MsgDetectiveGetRwdRes>("");
  EXPECT_EQ(reward.cfgid(), 0u);
  EXPECT_EQ(reward.specialitemindex(), 0u);
  // A bet keeps all 64 bits of its player; a pair slot holds 32.
  EXPECT_EQ(Decode<pb::MsgNightPvpBetInfo>(Hex("20 80 80 80 80 80 20")).playerid(), 1ull << 40);
}

}  // namespace
