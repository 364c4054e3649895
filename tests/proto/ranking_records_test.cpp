// Bytes on the wire of the gym records, written out by hand from the record tables and encoded by
// the client's own codec.
#include <gtest/gtest.h>

#include "proto/gym.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

TEST(GymRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"quit request has no fields", [] { return Wire(pb::MsgGymQuitReq()); }, ""},
      {"quit answer has no fields", [] { return Wire(pb::MsgGymQuitRes()); }, ""},
      {"league rank list request has no fields", [] { return Wire(pb::MsgGymLeagueRankListReq()); }, ""},
      {"league report request has no fields", [] { return Wire(pb::MsgGymLeagueBattleReportReq()); }, ""},
      {"enter request of gym 300",
       [] {
         pb::MsgGymEnterReq r;
         r.set_gymid(300);
         return Wire(r);
       },
       "08 ac 02"},
      {"progress with defeated NPCs unpacked",
       [] {
         pb::MsgGymProcressSync r;
         r.set_gymcfgid(3);
         r.set_progress(2);
         r.add_defeatednpc(7);
         r.add_defeatednpc(300);
         return Wire(r);
       },
       "08 03 10 02 18 07 18 ac 02"},
      {"a reward without any optional part writes nothing", [] { return Wire(pb::MsgGymFinishReward()); }, ""},
      {"reward of gold and one item",
       [] {
         pb::MsgGymFinishReward r;
         r.set_gold(5);
         auto* item = r.add_rwditems();
         item->set_itemid(9);
         item->set_itemnumber(2);
         return Wire(r);
       },
       "10 05 22 04 08 09 10 02"},
      {"gym record with its flag",
       [] {
         pb::MsgGymInfo r;
         r.set_gymid(1);
         r.set_finishcnt(4);
         r.set_isthreestar(true);
         return Wire(r);
       },
       "08 01 10 00 18 04 20 01"},
      {"battle in gym 2 started at 1000",
       [] {
         pb::MsgGymInGymBattleSync r;
         r.set_gymcfgid(2);
         r.set_starttime(1000);
         return Wire(r);
       },
       "08 02 10 e8 07"},
      {"league point rewards taken unpacked",
       [] {
         pb::MsgGymLeaguePointRwdInfoSync r;
         r.add_getrwdid(1);
         r.add_getrwdid(2);
         return Wire(r);
       },
       "08 01 08 02"},
      {"league info all zero writes its five tags",
       [] { return Wire(pb::MsgGymLeagueInfoSync()); },
       "08 00 10 00 18 00 20 00 28 00"},
      {"league rank list without the player's own entry", [] { return Wire(pb::MsgGymLeagueRankListRes()); }, ""},
  };
  ExpectGolden(cases);
}

TEST(GymRecordGolden, ASweepAnswerReadsBackItsReward) {
  // gymCfgId 4; reward: diamond 3, exp 7, one item 11 x 1.
  const auto res = Decode<pb::MsgGymAutoFightRes>(Hex("08 04 12 0a 08 03 18 07 22 04 08 0b 10 01"));
  EXPECT_EQ(res.gymcfgid(), 4u);
  EXPECT_EQ(res.fightfinishrwd().diamond(), 3u);
  EXPECT_FALSE(res.fightfinishrwd().has_gold());
  EXPECT_EQ(res.fightfinishrwd().getexp(), 7u);
  ASSERT_EQ(res.fightfinishrwd().rwditems_size(), 1);
  EXPECT_EQ(res.fightfinishrwd().rwditems(0).itemid(), 11u);
  EXPECT_FALSE(res.fightfinishrwd().has_runedata());
}

}  // namespace
