// Bytes on the wire of the leaderboard, honour league and gym records, written out by hand from
// the record tables and encoded by the client's own codec; and each family's ids with their records.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include <string>

#include "proto/gym.pb.h"
#include "proto/honor_pvp.pb.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::Wire;

// The gym records mix both presence rules: the reward leaves out whatever was not set, while the
// league info writes all of its five zeros.
TEST(GymRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"quit request has no fields", [] { return Wire(pb::MsgGymQuitReq()); }, ""},
      {"quit answer has no fields", [] { return Wire(pb::MsgGymQuitRes()); }, ""},
      {"league rank list request has no fields", [] { return Wire(pb::MsgGymLeagueRankListReq()); }, ""},
      {"league report request has no fields", [] { return Wire(pb::MsgGymLeagueBattleReportReq()); }, ""},
      {"enter request of gym 300",
       [] {
         // 300 does not fit into seven bits, so it is split into ac (0x2c with the continuation
         // bit) and 02, since 44 + 2 * 128 = 300.
         pb::MsgGymEnterReq r;
         r.set_gymid(300);
         return Wire(r);
       },
       "08 ac 02"},
      {"progress with defeated NPCs unpacked",
       [] {
         // Each defeated NPC has its own key 18, and the two entries differ in length, 18 07 and
         // 18 ac 02.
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
         // The reward starts with key 10 because diamonds, field 1, were not set and are omitted.
         // The item is a nested record in field 4 with two pairs, hence 22 04.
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
         // Field 2 is not set by the lambda and is expected as 10 00 between the gym id and the
         // finish count.
         pb::MsgGymInfo r;
         r.set_gymid(1);
         r.set_finishcnt(4);
         r.set_isthreestar(true);
         return Wire(r);
       },
       "08 01 10 00 18 04 20 01"},
      {"battle in gym 2 started at 1000",
       [] {
         // The start time 1000 is e8 07, that is 104 + 7 * 128.
         pb::MsgGymInGymBattleSync r;
         r.set_gymcfgid(2);
         r.set_starttime(1000);
         return Wire(r);
       },
       "08 02 10 e8 07"},
      {"league point rewards taken unpacked",
       [] {
         // Repeats key 08 for each id taken, which is what tells this form from a packed list with
         // a single key 0a and a length.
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

// Decodes a nested reward in which some parts are present and others are not. The length 0a covers
// three parts: 08 03, 18 07 and the item with its key and length, 2 + 2 + 6 bytes.
TEST(GymRecordGolden, ASweepAnswerReadsBackItsReward) {
  // gymCfgId 4; reward: diamond 3, exp 7, one item 11 x 1.
  const auto res = Decode<pb::MsgGymAutoFightRes>(Hex("08 04 12 0a 08 03 18 07 22 04 08 0b 10 01"));
  EXPECT_EQ(res.gymcfgid(), 4u);
  EXPECT_EQ(res.fightfinishrwd().diamond(), 3u);
  // The reward goes from key 08 to key 18, so gold, field 2, is absent. Its presence is asked
  // through has_gold, because the getter alone would return 0 for both a missing and a zero
  // amount.
  EXPECT_FALSE(res.fightfinishrwd().has_gold());
  EXPECT_EQ(res.fightfinishrwd().getexp(), 7u);
  // ASSERT and not EXPECT, because the next line takes element 0, which must not be touched if the
  // list came back empty.
  ASSERT_EQ(res.fightfinishrwd().rwditems_size(), 1);
  EXPECT_EQ(res.fightfinishrwd().rwditems(0).itemid(), 11u);
  EXPECT_FALSE(res.fightfinishrwd().has_runedata());
}

// An empty rank list writes its three numbers as zeros, while an entry inside it writes nothing
// that was not set. The rows keep these two rules apart.
TEST(RankRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"list request of kind 2", [] {
         // Goes through the enum constant and expects 02, so the row also holds the number of that
         // rank kind in place.
         pb::MsgRankRankListReq r;
         r.set_ranktype(pb::eRT_PetDex);
         return Wire(r);
       },
       "08 02"},
      {"an empty list still writes its three numbers", [] { return Wire(pb::MsgRankRankListRes()); }, "08 00 18 00 20 00"},
      {"a rank entry with nothing set writes nothing", [] { return Wire(pb::MsgRankItem()); }, ""},
      {"a rank entry's zero value is left out as absent",
       [] {
         // The value is set to 0 and has no key in the expected bytes, so a reader gets the same
         // result as for an entry without a value. The player id above 32 bits takes six bytes
         // after key 10, and level 300 follows the name as 30 ac 02.
         pb::MsgRankItem r;
         r.set_rankindex(1);
         r.set_playerid(1ull << 40);
         r.set_playername("Ka");
         r.set_valuenumber(0);
         r.set_playerlv(300);
         return Wire(r);
       },
       "08 01 10 80 80 80 80 80 20 1a 02 4b 61 30 ac 02"},
      {"like of counter 51", [] {
         // The counter number goes out as it is: 51 is 0x33 and still fits into one byte.
         pb::MsgRankRankLikeReq r;
         r.set_rankvaluetype(51);
         return Wire(r);
       },
       "08 33"},
      {"base info with its tier lists unpacked",
       [] {
         // Two lists stand side by side, and only the key tells them apart: 18 for the catch tiers
         // 1 and 2, 20 for the arena tier 3. Field 2 is unset and written as 10 00.
         pb::MsgRankBaseInfoSync r;
         r.set_catchnumber(5);
         r.add_catchpetrwdidlist(1);
         r.add_catchpetrwdidlist(2);
         r.add_arenarwdidlist(3);
         return Wire(r);
       },
       "08 05 10 00 18 01 18 02 20 03"},
      {"catch-pet list request has no fields", [] { return Wire(pb::MsgRankCatchPetInfoReq()); }, ""},
      {"arena list request has no fields", [] { return Wire(pb::MsgRankArenaInfoReq()); }, ""},
      {"pay list request has no fields", [] { return Wire(pb::MsgRankPayInfoReq()); }, ""},
      {"arena claim of tier 7", [] {
         pb::MsgRankArenaGetRewardReq r;
         r.set_rwdid(7);
         return Wire(r);
       },
       "08 07"},
  };
  ExpectGolden(cases);
}

// A list row may arrive with nothing but its index. The getters must then give 0 or empty text,
// and has_ must report the avatar and the pet as missing, so that no nested record is taken for
// real data.
TEST(RankRecordGolden, AnEntryWithoutItsOptionalsReadsAsDefaults) {
  const auto item = Decode<pb::MsgRankItem>(Hex("08 03"));
  EXPECT_EQ(item.rankindex(), 3u);
  EXPECT_EQ(item.playerid(), 0u);
  EXPECT_EQ(item.playername(), "");
  EXPECT_EQ(item.consortianame(), "");
  EXPECT_FALSE(item.has_avatarinfo());
  EXPECT_FALSE(item.has_petinfo());
  // Only the two leading numbers are present, both zero; with no key 18 or 20 in the input, the
  // tier lists come back empty.
  const auto base = Decode<pb::MsgRankBaseInfoSync>(Hex("08 00 10 00"));
  EXPECT_TRUE(base.catchpetrwdidlist().empty());
  EXPECT_TRUE(base.arenarwdidlist().empty());
}

// Most of these requests and answers have no body, so the message type alone carries their
// meaning. The remaining rows cover the nested season, the repeated ids and the zeros of the
// league record.
TEST(HonorPvpRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"enter request", [] { return Wire(pb::MsgHonorPvpEnterLeagueReq()); }, ""},
      {"enter answer", [] { return Wire(pb::MsgHonorPvpEnterLeagueRes()); }, ""},
      {"give-up request", [] { return Wire(pb::MsgHonorPvpGiveUpLeagueReq()); }, ""},
      {"give-up answer", [] { return Wire(pb::MsgHonorPvpGiveUpLeagueRes()); }, ""},
      {"pool change request", [] { return Wire(pb::MsgHonorPvpChangePetPoolReq()); }, ""},
      {"pool change answer", [] { return Wire(pb::MsgHonorPvpChangePetPoolRes()); }, ""},
      {"win-number reward request", [] { return Wire(pb::MsgHonorPvpGetWinNumberRewardReq()); }, ""},
      {"league info with its season span",
       [] {
         // Both calls of the mutable accessor return the same nested record, so start and end land
         // in one field 2 of 04 bytes. Nothing is written for field 1, and the level limit of 20
         // follows as 18 14.
         pb::MsgHonorPvpLeagueInfoSync r;
         r.mutable_leagueseasontime()->set_starttimestamp(1);
         r.mutable_leagueseasontime()->set_endtimestamp(2);
         r.set_lvlimit(20);
         return Wire(r);
       },
       "12 04 08 01 10 02 18 14"},
      {"league record with its pool ids unpacked",
       [] {
         // Apart from the two pool ids nothing is set, yet seven other fields are expected as
         // zeros. The ids stand in field order under key 30, between those zeros, and the keys go
         // from 38 to 48, so field 8 is left out.
         pb::MsgHonorPvpInfoSync r;
         r.add_refreshpetid(4);
         r.add_refreshpetid(5);
         return Wire(r);
       },
       "08 00 10 00 18 00 20 00 28 00 30 04 30 05 38 00 48 00"},
      {"skill change with two skills",
       [] {
         // Each skill repeats key 10 after the single pet id, in the order in which the skills
         // were added.
         pb::MsgHonorPvpChangeSkillReq r;
         r.set_petcfgid(9);
         r.add_skillcfgid(1);
         r.add_skillcfgid(2);
         return Wire(r);
       },
       "08 09 10 01 10 02"},
  };
  ExpectGolden(cases);
}

// Looks each record up by name at run time, so a misspelt or renamed record fails here with its id
// and name, not as a compile error. The check runs from the table to the files only: a record that
// has no row does not make it fail, which leaves room for nested records such as the rank entry.
TEST(RankingRecordTypes, EveryIdHasItsRecord) {
  // The name has no package here; the lookup below puts it in front.
  struct Typed {
    MsgTypes type;
    const char* record;
  };
  // A new id of these three families needs its row here to be covered by the loop below.
  const Typed typed[] = {
      {MSG_RANK_RANKLIST_REQ, "MsgRankRankListReq"}, {MSG_RANK_RANKLIST_RES, "MsgRankRankListRes"},
      {MSG_RANK_LIKE_REQ, "MsgRankRankLikeReq"}, {MSG_RANK_LIKE_RES, "MsgRankRankLikeRes"},
      {MSG_RANK_BASEINFO_SYNC, "MsgRankBaseInfoSync"}, {MSG_RANK_CATCHPET_INFO_REQ, "MsgRankCatchPetInfoReq"},
      {MSG_RANK_CATCHPET_INFO_RES, "MsgRankCatchPetInfoRes"},
      {MSG_RANK_CATCHPET_GETREWARD_REQ, "MsgRankCatchPetGetRewardReq"},
      {MSG_RANK_CATCHPET_GETREWARD_RES, "MsgRankCatchPetGetRewardRes"}, {MSG_RANK_ARENA_INFO_REQ, "MsgRankArenaInfoReq"},
      {MSG_RANK_ARENA_INFO_RES, "MsgRankArenaInfoRes"}, {MSG_RANK_ARENA_GETREWARD_REQ, "MsgRankArenaGetRewardReq"},
      {MSG_RANK_ARENA_GETREWARD_RES, "MsgRankArenaGetRewardRes"}, {MSG_RANK_PAY_BASEINFO_SYNC, "MsgRankPayBaseInfoSync"},
      {MSG_RANK_PAY_INFO_REQ, "MsgRankPayInfoReq"}, {MSG_RANK_PAY_INFO_RES, "MsgRankPayInfoRes"},
      {MSG_RANK_PAY_EXCHANGE_REQ, "MsgRankPayExchangeReq"}, {MSG_RANK_PAY_EXCHANGE_RES, "MsgRankPayExchangeRes"},
      {MSG_HONORPVP_LEAGUE_INFO_SYNC, "MsgHonorPvpLeagueInfoSync"}, {MSG_HONORPVP_INFO_SYNC, "MsgHonorPvpInfoSync"},
      {MSG_HONORPVP_PETTEAM_SYNC, "MsgHonorPvpPetTeamSync"}, {MSG_HONORPVP_ENTERLEAGUE_REQ, "MsgHonorPvpEnterLeagueReq"},
      {MSG_HONORPVP_ENTERLEAGUE_RES, "MsgHonorPvpEnterLeagueRes"},
      {MSG_HONORPVP_GIVEUPLEAGUE_REQ, "MsgHonorPvpGiveUpLeagueReq"},
      {MSG_HONORPVP_GIVEUPLEAGUE_RES, "MsgHonorPvpGiveUpLeagueRes"}, {MSG_HONORPVP_GETREWARD_REQ, "MsgHonorPvpGetRewardReq"},
      {MSG_HONORPVP_GETREWARD_RES, "MsgHonorPvpGetRewardRes"},
      {MSG_HONORPVP_PETPOOL_INFO_SYNC, "MsgHonorPvpPetPoolInfoSync"},
      {MSG_HONORPVP_CHANGE_PETPOOL_REQ, "MsgHonorPvpChangePetPoolReq"},
      {MSG_HONORPVP_CHANGE_PETPOOL_RES, "MsgHonorPvpChangePetPoolRes"},
      {MSG_HONORPVP_SELECTPET_REQ, "MsgHonorPvpSelectPetReq"}, {MSG_HONORPVP_SELECTPET_RES, "MsgHonorPvpSelectPetRes"},
      {MSG_HONORPVP_CHANGE_SKILL_REQ, "MsgHonorPvpChangeSkillReq"},
      {MSG_HONORPVP_CHANGE_SKILL_RES, "MsgHonorPvpChangeSkillRes"}, {MSG_HONORPVP_WEARITEM_REQ, "MsgHonorPvpWearItemReq"},
      {MSG_HONORPVP_WEARITEM_RES, "MsgHonorPvpWearItemRes"},
      {MSG_HONORPVP_GET_WINNUMBER_REWARD_REQ, "MsgHonorPvpGetWinNumberRewardReq"},
      {MSG_HONORPVP_GET_WINNUMBER_REWARD_RES, "MsgHonorPvpGetWinNumberRewardRes"},
      {MSG_GYM_ENTER_REQ, "MsgGymEnterReq"}, {MSG_GYM_ENTER_RES, "MsgGymEnterRes"}, {MSG_GYM_QUIT_REQ, "MsgGymQuitReq"},
      {MSG_GYM_QUIT_RES, "MsgGymQuitRes"}, {MSG_GYM_PROCRESS_SYNC, "MsgGymProcressSync"},
      {MSG_GYM_FINISHED_SYNC, "MsgGymFinishedSync"}, {MSG_GYM_INFO_SYNC, "MsgGymInfoSync"},
      {MSG_GYM_IN_GYM_BATTLE_SYNC, "MsgGymInGymBattleSync"}, {MSG_GYM_AUTOFIGHT_REQ, "MsgGymAutoFightReq"},
      {MSG_GYM_AUTOFIGHT_RES, "MsgGymAutoFightRes"},
  };
  // Naming one record of each file links the file, so the pool holds its records.
  const google::protobuf::FileDescriptor* files[] = {pb::MsgRankItem::descriptor()->file(),
                                                     pb::MsgHonorPvpPetInfo::descriptor()->file(),
                                                     pb::MsgGymInfo::descriptor()->file()};
  // The generated pool holds the descriptors of the proto files compiled into the program and owns
  // them, so the pointers taken from it need no release.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const Typed& t : typed) {
    // The pool searches by full name, so MsgGymInfo has to be asked for as pb.MsgGymInfo; an
    // unknown name gives a null pointer. The std::string is needed because a literal and a const
    // char* cannot be joined with +.
    const auto* record = pool->FindMessageTypeByName(std::string("pb.") + t.record);
    // Must stay an ASSERT, since the next line dereferences the pointer. It ends the test at the
    // first missing record, so later rows are not reported in that run.
    ASSERT_NE(record, nullptr) << t.type << " " << t.record;
    // Comparing pointers is enough, because the pool keeps one descriptor for each file. The check
    // catches a record that exists under the right name but was defined outside the rank, honour
    // league and gym files.
    EXPECT_TRUE(record->file() == files[0] || record->file() == files[1] || record->file() == files[2]) << t.record;
  }
}

}  // namespace
