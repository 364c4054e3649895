// Bytes on the wire of the league, cross-server league, relay and fight-service records, written
// out by hand from the record tables and encoded by the client's own codec.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include <set>
#include <string>

#include "net/protocol_tools.h"
#include "proto/cross_fight_service.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/cross_relay.pb.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::ToHex;
using proto_test::Wire;

// The rows also pin down which zero values reach the wire. Some fields are written as 0 without
// being set, while others vanish when set to 0, so a change of a field's presence rule shows up
// here as extra or lost bytes.
TEST(LeagueRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"all-zero league state: seven tags, never tag 6",
       [] { return Wire(pb::MsgPvpLeagueBaseInfoSync()); },
       "08 00 10 00 18 00 20 00 28 00 38 00 40 00"},
      {"all-zero season without its optional rule number",
       [] {
         // The description is written as 22 00, a field of length zero, and the numbers around it
         // as zeros. The rule number is field 8, whose key 40 is missing although the lambda sets
         // it to 0.
         pb::MsgPvpLeagueSeasonInfoSync r;
         r.set_pvpleaguedesc("");
         r.set_ruledescnumber(0);
         return Wire(r);
       },
       "08 00 10 00 18 00 22 00 28 00 30 00"},
      {"season with a daily window",
       [] {
         // Once the rule number is not zero it appears, as 40 03 at the end. The window is field
         // 7, and its 08 bytes are two keys plus three bytes for each time: 36000 is a0 99 02 and
         // 79200 is e0 ea 04. Fields 3 and 6 are never set here, yet are expected as 18 00 and 30
         // 00.
         pb::MsgPvpLeagueSeasonInfoSync r;
         r.set_seasonindex(2);
         r.set_seasonbegintime(1700000000);
         r.set_pvpleaguedesc("S2");
         r.set_maxpetnumber(6);
         pb::MsgPvpDayOpenTimeInterval* window = r.add_daydayopentime();
         window->set_starttime(36000);
         window->set_endtime(79200);
         r.set_ruledescnumber(3);
         return Wire(r);
       },
       "08 02 10 80 e2 cf aa 06 18 00 22 02 53 32 28 06 30 00 3a 08 08 a0 99 02 10 e0 ea 04 40 03"},
      {"team with two pet ids, unpacked, one above 32 bits",
       [] {
         // Each id repeats the key 10; a packed list would instead have one key 12 and a length.
         // The value 1 << 40 needs six bytes, five groups of seven zero bits and then 20 for the
         // remaining bit 5, which brings the team to 2 + 2 + 7 = 11 bytes, the 0b in front.
         pb::MsgPvpLeaguePetTeamSync r;
         pb::MsgPvpLeaguePetTeam* team = r.add_petteams();
         team->set_teamindex(1);
         team->add_petids(10);
         team->add_petids(1ull << 40);
         return Wire(r);
       },
       "0a 0b 08 01 10 0a 10 80 80 80 80 80 20"},
      {"league rank request",
       [] {
         pb::MsgPvpLeagueRankListReq r;
         r.set_pageindex(1);
         return Wire(r);
       },
       "08 01"},
      {"pet switch",
       [] {
         pb::MsgPvpLeagueSwitchPetTeamPetReq r;
         r.set_teamindex(2);
         r.set_petid1(7);
         r.set_petid2(9);
         return Wire(r);
       },
       "08 02 10 07 18 09"},
      {"league cancel has no fields", [] { return Wire(pb::MsgPvpLeagueCancelSearchReq()); }, ""},
      {"rule text with an empty required text",
       [] {
         // The text goes out as 0a 00 even with nothing in it, so a reader can tell it from a
         // missing field.
         pb::MsgPvpLeagueRuleDescRes r;
         r.set_ruledesc("");
         r.set_ruledescnumber(4);
         return Wire(r);
       },
       "0a 00 10 04"},
      {"lottery pair answer",
       [] {
         // Field 2 is left unset and still expected as 10 00 between the reward type and the two
         // letters.
         pb::MsgLeaguLottoActaveRes r;
         r.set_rwdtype(1);
         r.set_pwd("ab");
         return Wire(r);
       },
       "08 01 10 00 1a 02 61 62"},
      {"cross-league rank request for kind 1 and ranking 0 carries field 1 only",
       [] {
         // The ranking is set to 0 and leaves no bytes, so this request looks the same as one
         // where it was never set.
         pb::MsgCrossPvpLeagueRankReq r;
         r.set_crossfighttype(pb::eCFT_NormalPvp);
         r.set_type(0);
         return Wire(r);
       },
       "08 01"},
      {"cross-league cancel before any reply is empty",
       [] {
         // Kind 0 is dropped in the same way, which leaves a body of no bytes at all.
         pb::MsgCrossPvpLeagueCancelSearchReq r;
         r.set_crossfighttype(0);
         return Wire(r);
       },
       ""},
      {"cross-league start search",
       [] {
         // The fight kind is field 2 in this record, not field 1 as in the rank request, and the
         // unset field 1 is written as 08 00 ahead of it.
         pb::MsgCrossPvpLeagueStartSearchReq r;
         r.set_crossfighttype(pb::eCFT_NormalPvp);
         return Wire(r);
       },
       "08 00 10 01"},
      {"all-zero cross-league state still writes its season record",
       [] {
         // Calling the mutable accessor is enough to make the nested record present, even though
         // nothing is assigned to it. It then carries its own two zeros, 08 00 10 00, under key 42
         // of field 8.
         pb::MsgCrossPvpLeagueInfoSync r;
         r.mutable_leagueseasontime();
         return Wire(r);
       },
       "08 00 10 00 18 00 20 00 28 00 30 00 42 04 08 00 10 00"},
      {"cross-league state with a daily window",
       [] {
         // The window sits in field 7, ahead of the season in field 8: 72000 is c0 b2 04 and 75600
         // is d0 ce 04. Only the end of the season is set, and its start is expected as 08 00 all
         // the same.
         pb::MsgCrossPvpLeagueInfoSync r;
         r.set_winnumber(3);
         r.set_losenumber(1);
         pb::MsgCrossServerLeagueTimeInterval* window = r.add_leaguetimeinterval();
         window->set_starttimestamp(72000);
         window->set_endtimestamp(75600);
         r.mutable_leagueseasontime()->set_endtimestamp(5);
         return Wire(r);
       },
       "08 03 10 01 18 00 20 00 28 00 30 00 3a 08 08 c0 b2 04 10 d0 ce 04 42 04 08 00 10 05"},
      {"cross-league rank list under kind 3",
       [] {
         // Lengths nest from the inside out. The card takes 0d bytes: 2 for the id, 5 for the name
         // and 6 for three unset zeros. The row takes 13 hex, or 19 bytes: 6 for its index, points
         // and the card's key and length, plus those 13. The kind follows outside the row as 10
         // 03.
         pb::MsgCrossPvpLeagueRankRes r;
         pb::MsgCrossServerRankPlayerInfo* row = r.add_rankplayerinfo();
         row->set_rankindex(1);
         row->set_pvppoint(90);
         pb::MsgCrossServerPlayerInfo* card = row->mutable_serverplayerinfo();
         card->set_playerid(4);
         card->set_name("Ola");
         r.set_crossfighttype(pb::eCFT_NightPvp);
         return Wire(r);
       },
       "0a 13 08 01 10 5a 1a 0d 08 04 12 03 4f 6c 61 18 00 20 00 28 00 10 03"},
      {"relay envelope with type -1 as ten bytes",
       [] {
         // The type is signed and sign-extended, so -1 costs ten bytes. The data field is still
         // written with length zero, as 1a 00.
         pb::MsgCrossServerToGameServer r;
         r.set_userid(5);
         r.set_msgtype(-1);
         r.set_msgdata("");
         return Wire(r);
       },
       "08 05 10 ff ff ff ff ff ff ff ff ff 01 1a 00"},
      {"relayed chat list with no items is empty", [] { return Wire(pb::MsgCrossServerChatSync()); }, ""},
      {"relayed mail deletion",
       [] {
         pb::MsgCrossMailDeleteSync r;
         r.set_mailid("m1");
         return Wire(r);
       },
       "0a 02 6d 31"},
      {"fight end of kind 0 without guild flag or results is empty",
       [] {
         // Both the kind 0 and the false guild flag are set explicitly, and neither is written.
         pb::MsgCrossServerFightEndSync r;
         r.set_crossfighttype(0);
         r.set_isconsortiapvp(false);
         return Wire(r);
       },
       ""},
      {"fight start notice has no fields", [] { return Wire(pb::MsgCrossServerFightStartSync()); }, ""},
      {"player place above 32 bits",
       [] {
         // The place 4294967301 is 2^32 + 5: the low group gives 85, three empty groups follow as
         // 80, and bit 32 lands in the fifth group as 10. A 32-bit field would have cut it down to
         // 5. Fields 2 and 5 are unset and come out as zeros.
         pb::MsgCrossServerPlayerRankRes r;
         r.set_crossfighttype(pb::eCFT_NormalPvp);
         r.set_userid(7);
         r.set_rankindex(4294967301ull);
         return Wire(r);
       },
       "08 01 10 00 18 07 20 85 80 80 80 10 28 00"},
      {"fight-service league info without its night state",
       [] {
         // Field 3 has no key in the expected bytes, while the unset field 2 and the unset end of
         // the season are written as zeros.
         pb::MsgCrossServerFightLeagueInfoSync r;
         r.set_crossfighttype(pb::eCFT_HonorPvp);
         r.mutable_leagueseasontime()->set_starttimestamp(1);
         r.set_lvlimit(30);
         return Wire(r);
       },
       "08 02 10 00 22 04 08 01 10 00 28 1e"},
  };
  proto_test::ExpectGolden(cases);
}

// Reads the other direction: incoming bytes that lack some fields must parse and give defaults, so
// that callers can use the getters without asking for presence first.
TEST(LeagueRecordGolden, AbsentFieldsReadAsTheirDefaults) {
  // A rank row without tags 8 to 12.
  const auto row = Decode<pb::MsgPvpLeagueRankItem>(Hex("08 07 12 01 41 18 05 20 64 28 01 30 02 38 e8 07"));
  // The row ends with tag 7, a power of 1000 as e8 07 (0x68 + 7 * 128). What follows must come
  // from defaults: 0 for numbers, empty text, and false from has_ for the nested records.
  EXPECT_EQ(row.userid(), 7u);
  EXPECT_EQ(row.name(), "A");
  EXPECT_EQ(row.fightpower(), 1000u);
  EXPECT_EQ(row.roletype(), 0u);
  EXPECT_FALSE(row.has_avatarinfo());
  EXPECT_FALSE(row.has_petinfo());
  EXPECT_EQ(row.consortianame(), "");
  EXPECT_EQ(row.grade(), 0u);

  // A player card without tags 8 to 17.
  const auto card = Decode<pb::MsgCrossServerPlayerInfo>(Hex("08 04 12 03 4f 6c 61 18 00 20 00 28 00 32 00"));
  // The last key of the input is 32, field 6 with length zero, so nothing asserted here was on the
  // wire.
  EXPECT_EQ(card.servernumber(), 0u);
  EXPECT_EQ(card.fightpower(), 0u);
  EXPECT_EQ(card.consortianame(), "");
  EXPECT_EQ(card.personalnote(), "");
  EXPECT_EQ(card.petinfo_size(), 0);

  // A rank list without fight kind or ranking is filed under 0 and 0.
  const auto list = Decode<pb::MsgCrossPvpLeagueRankRes>(Hex(""));
  EXPECT_EQ(list.crossfighttype(), 0u);
  EXPECT_EQ(list.type(), 0u);

  // The input jumps from field 4 to field 6, and neither nested record is in it; has_ is what
  // tells a missing one from one full of zeros.
  const auto result = Decode<pb::MsgCrossServerEndFightPlayerInfo>(Hex("08 01 10 00 18 00 20 00 30 05"));
  EXPECT_FALSE(result.has_honorplayerinfo());
  EXPECT_FALSE(result.has_nightplayerinfo());

  // The ten-byte form must come back as -1 and not as a large unsigned number. The payload 08 01
  // would itself parse as a record, but the envelope hands it over as raw bytes.
  const auto envelope = Decode<pb::MsgCrossServerToGameServer>(Hex("08 05 10 ff ff ff ff ff ff ff ff ff 01 1a 02 08 01"));
  EXPECT_EQ(envelope.msgtype(), -1);
  EXPECT_EQ(envelope.msgdata(), Hex("08 01"));

  // Only field 4 is present, and the place must keep its bits above 32.
  const auto place = Decode<pb::MsgCrossServerPlayerRankRes>(Hex("20 85 80 80 80 10"));
  EXPECT_EQ(place.rankindex(), 4294967301ull);
}

// The message type of every record that travels on its own under the MsgTypes member the record
// tables name, and the records that only travel nested or carry no type; together they are every
// record of the four files.
TEST(LeagueRecordTypes, EveryRecordHasItsMessageTypeOrIsUntyped) {
  // The record name is written without its package, since it is compared with the short name that
  // a descriptor returns.
  struct Typed {
    MsgTypes type;
    const char* record;
  };
  const Typed typed[] = {
      {MSG_PVPLEAGUE_BASEINFO_SYNC, "MsgPvpLeagueBaseInfoSync"},
      {MSG_PVPLEAGUE_RANKLIST_REQ, "MsgPvpLeagueRankListReq"},
      {MSG_PVPLEAGUE_RANKLIST_RES, "MsgPvpLeagueRankListRes"},
      {MSG_PVPLEAGUE_BUY_ENTER_TICKET_REQ, "MsgPvpLeagueBuyEnterTicketReq"},
      {MSG_PVPLEAGUE_BUY_ENTER_TICKET_RES, "MsgPvpLeagueBuyEnterTicketRes"},
      {MSG_PVPLEAGUE_SEASONINFO_SYNC, "MsgPvpLeagueSeasonInfoSync"},
      {MSG_PVPLEAGUE_PET_TEAM_SYNC, "MsgPvpLeaguePetTeamSync"},
      {MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, "MsgPvpLeagueAddpetToTeamReq"},
      {MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, "MsgPvpLeagueAddpetToTeamRes"},
      {MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, "MsgPvpLeagueRemovePetFromTeamReq"},
      {MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, "MsgPvpLeagueRemovePetFromTeamRes"},
      {MSG_PVPLEAGUE_SWITCHPET_TEAMPET_REQ, "MsgPvpLeagueSwitchPetTeamPetReq"},
      {MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, "MsgPvpLeagueSwitchPetTeamPetRes"},
      {MSG_PVPLEAGUE_START_SEARCH_REQ, "MsgPvpLeagueStartSearchReq"},
      {MSG_PVPLEAGUE_START_SEARCH_RES, "MsgPvpLeagueStartSearchRes"},
      {MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, "MsgPvpLeagueCancelSearchReq"},
      {MSG_PVPLEAGUE_CANCEL_SEARCH_RES, "MsgPvpLeagueCancelSearchRes"},
      {MSG_PVPLEAGUE_RULEDESC_REQ, "MsgPvpLeagueRuleDescReq"},
      {MSG_PVPLEAGUE_RULEDESC_RES, "MsgPvpLeagueRuleDescRes"},
      {MSG_CROSSPVPLEAGUE_INFO_SYNC, "MsgCrossPvpLeagueInfoSync"},
      {MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, "MsgCrossPvpLeaguePlayerRankInfoSync"},
      {MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, "MsgCrossPvpLeagueStartSearchReq"},
      {MSG_CROSSPVPLEAGUE_START_SEARCH_RES, "MsgCrossPvpLeagueStartSearchRes"},
      {MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, "MsgCrossPvpLeagueCancelSearchReq"},
      {MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, "MsgCrossPvpLeagueCancelSearchRes"},
      {MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, "MsgCrossPvpLeaguePetTeamSync"},
      {MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, "MsgCrossPvpLeagueAddpetToTeamReq"},
      {MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, "MsgCrossPvpLeagueAddpetToTeamRes"},
      {MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, "MsgCrossPvpLeagueRemovePetFromTeamReq"},
      {MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, "MsgCrossPvpLeagueRemovePetFromTeamRes"},
      {MSG_CROSSPVPLEAGUE_RULEDESC_REQ, "MsgCrossPvpLeagueRuleDescReq"},
      {MSG_CROSSPVPLEAGUE_RULEDESC_RES, "MsgCrossPvpLeagueRuleDescRes"},
      {MSG_CROSSPVPLEAGUE_RANK_REQ, "MsgCrossPvpLeagueRankReq"},
      {MSG_CROSSPVPLEAGUE_RANK_RES, "MsgCrossPvpLeagueRankRes"},
      {MSG_CROSSPVPLEAGUE_PLAYERRANK_REQ, "MsgCrossPvpLeaguePlayerRankReq"},
      {MSG_CROSSPVPLEAGUE_PLAYERRANK_RES, "MsgCrossPvpLeaguePlayerRankRes"},
      {MSG_CROSSPVPLEAGUE_GETRWD_REQ, "MsgCrossPvpLeagueGetRwdReq"},
      {MSG_CROSSPVPLEAGUE_GETRWD_RES, "MsgCrossPvpLeagueGetRwdRes"},
      {MSG_CROSSSERVER_TO_GAMESERVER, "MsgCrossServerToGameServer"},
      {MSG_CROSSSERVER_BROCAST, "MsgCrossServerBrocast"},
      {MSG_CROSSSERVER_GS_SEND_ALL_BROCAST, "MsgCrossServerGSSendAllBrocast"},
      {MSG_CROSSSERVER_FIGHT_LEAGUE_INFO_SYNC, "MsgCrossServerFightLeagueInfoSync"},
      {MSG_CROSSSERVER_FIGHT_START_SEARCH_REQ, "MsgCrossServerFightStartSearchReq"},
      {MSG_CROSSSERVER_FIGHT_START_SEARCH_RES, "MsgCrossServerFightStartSearchRes"},
      {MSG_CROSSSERVER_FIGHT_CANCEL_SEARCH_REQ, "MsgCrossServerFightCancelSearchReq"},
      {MSG_CROSSSERVER_FIGHT_CANCEL_SEARCH_RES, "MsgCrossServerFightCancelSearchRes"},
      {MSG_CROSSSERVER_FIGHT_ENTROLL_REQ, "MsgCrossServerFightEntrollReq"},
      {MSG_CROSSSERVER_FIGHT_ENTROLL_RES, "MsgCrossServerFightEntrollRes"},
      {MSG_CROSSSERVER_FIGHT_START_SYNC, "MsgCrossServerFightStartSync"},
      {MSG_CROSSSERVER_FIGHT_END_SYNC, "MsgCrossServerFightEndSync"},
      {MSG_CROSSSERVER_FIGHT_PLAYEROFFLINE_SYNC, "MsgCrossServerFightPlayerOfflineSync"},
      {MSG_CROSSSERVER_RANK_SYNC, "MsgCrossServerRankSync"},
      {MSG_CROSSSERVER_PLAYER_RANK_REQ, "MsgCrossServerPlayerRankReq"},
      {MSG_CROSSSERVER_PLAYER_RANK_RES, "MsgCrossServerPlayerRankRes"},
  };
  // A new record in one of the four files has to be added either here or to the typed table, never
  // to both. Records that these files merely use from another proto file do not belong in either
  // list.
  const std::set<std::string> untyped = {
      "MsgPvpLeagueRankItem", "MsgPvpDayOpenTimeInterval", "MsgPvpLeaguePetTeam", "MsgLeaguLottoActaveReq",
      "MsgLeaguLottoActaveRes", "MsgCrossServerLeagueTimeInterval", "MsgCrossPvpLeaguePetTeam", "MsgCrossChatItem",
      "MsgCrossServerChatSync", "MsgCrossServerGSSendChat", "MsgCrossTalkDeleteSync", "MsgCrossMailInfoSync",
      "MsgCrossMailDeleteSync", "MsgCrossServerMessageInfoSync", "MsgCrossServerNightPvpInfo",
  };
  // Both sets are filled from the typed table. An insert that reports false means that an id or a
  // name is listed twice, and the message then names the record.
  std::set<std::string> named;
  std::set<uint32_t> ids;
  for (const Typed& t : typed) {
    EXPECT_TRUE(ids.insert(t.type).second) << t.record;
    EXPECT_TRUE(named.insert(t.record).second) << t.record;
  }
  // The 101 envelope stays among the server-internal records.
  EXPECT_EQ(ids.count(MSG_GAMESERVER_TO_CROSSSERVER), 0u);
  // One record from each file is enough to reach the file's descriptor, which lists all of its
  // top-level records. If a record named here moves to another proto file, the loop below will
  // walk that file instead.
  const google::protobuf::FileDescriptor* files[] = {
      pb::MsgPvpLeagueBaseInfoSync::descriptor()->file(), pb::MsgCrossPvpLeagueInfoSync::descriptor()->file(),
      pb::MsgCrossServerToGameServer::descriptor()->file(), pb::MsgCrossServerFightEndSync::descriptor()->file()};
  size_t records = 0;
  for (const auto* file : files) {
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string& name = file->message_type(i)->name();
      ++records;
      // The sum is 1 only if the name is in exactly one list: 0 means a record that nobody listed,
      // 2 means one listed as both typed and untyped.
      EXPECT_EQ(named.count(name) + untyped.count(name), 1u) << name;
    }
  }
  // Covers the opposite direction. With every record found in one list, a total below the combined
  // size means that a list names a record which none of the files defines.
  EXPECT_EQ(records, named.size() + untyped.size());
}

// These numbers go on the wire as they are, for example 08 01 for the normal kind in the rank
// request, so renumbering them breaks the exchange with the server. The generated _MAX constant
// follows the highest member, so a kind added above 3 fails here until the test is extended.
TEST(LeagueRecordTypes, CrossFightKinds) {
  EXPECT_EQ(pb::eCFT_None, 0);
  EXPECT_EQ(pb::eCFT_NormalPvp, 1);
  EXPECT_EQ(pb::eCFT_HonorPvp, 2);
  EXPECT_EQ(pb::eCFT_NightPvp, 3);
  EXPECT_EQ(pb::eCrossFightType_MAX, 3);
}

}  // namespace
