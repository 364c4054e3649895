// Bytes on the wire of the guild PvP, guild city and guild gym records, from the record tables.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/unknown_field_set.h>

#include <memory>
#include <set>
#include <string>

#include "proto/guild_gym.pb.h"
#include "proto/guild_pve.pb.h"
#include "proto/guild_pvp.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::Hex;
using proto_test::ToHex;

// One record written in text form and the bytes its table gives for it.
struct ContestCase {
  // Message name without its package: MakeContestRecord puts "pb." in front, so the spelling must
  // match the proto exactly, odd spellings such as MsgCoonsortiaPvpTeamReport included.
  const char* record;
  // Protobuf text form, with the field names as the proto spells them. An empty string is a valid
  // record with no field set.
  const char* text;
  // Expected encoding as hex pairs. Keys are (tag << 3) | wire type, so 08 is tag 1 as a varint
  // and 12 is tag 2 with a length before its content.
  const char* bytes;
};

// Rows are read by the first two tests: one checks the bytes, the other that no record lacks a
// row. Values are small so the bytes can be worked out by hand. In MsgConsortiaPvpInfoSync, point
// 300 is ac 02: the low seven bits, 44, with the continuation bit, then 2 for 2 * 128. Nested
// lengths count inner keys too: the report answer's 0a 0c holds twelve bytes, a two-byte key and
// length plus the ten-byte result. A field set to zero is still written, as in errorCode: 0 giving
// 10 00.
constexpr ContestCase kCases[] = {
    // Teams and invitations.
    {"MsgConsortiaPvpPlayerInfo", "playerId: 1 playerName: \"a\" headIcon: 3 petInfo { petObjId: 9 } state: 5 fightPower: 6",
     "08 01 12 01 61 18 03 22 02 08 09 28 05 30 06"},
    {"MsgConsortiaPvpTeamInfo", "teamGuidKey: \"k\" teamLeaderPlayerId: 7 pvpPlayerInfo { playerId: 7 playerName: \"a\" headIcon: 3 }",
     "0a 01 6b 10 07 1a 07 08 07 12 01 61 18 03"},
    {"MsgConsortiaPvpTeamInviteMemberInfo", "playerId: 8 isOnline: true offlineTime: 60", "08 08 10 01 18 3c"},
    {"MsgConsortiaPvpTeamListInfoReq", "", ""},
    {"MsgConsortiaPvpTeamListInfoRes", "pvpTeamInfo { teamGuidKey: \"k\" teamLeaderPlayerId: 7 }", "0a 05 0a 01 6b 10 07"},
    {"MsgConsortiaPvpTeamCreateReq", "", ""},
    {"MsgConsortiaPvpTeamCreateRes", "teamGuidKey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaPvpTeamEnterReq", "teamGuidKey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaPvpTeamEnterRes", "teamGuidKey: \"k\" errorCode: 2", "0a 01 6b 10 02"},
    {"MsgConsortiaPvpTeamInfoSync",
     "teamGuidKey: \"k\" teamState: 1 teamLeaderPlayerId: 7 pvpPlayerInfo { playerId: 7 playerName: \"a\" headIcon: 3 }",
     "0a 01 6b 10 01 18 07 22 07 08 07 12 01 61 18 03"},
    {"MsgConsortiaPvpTeamStateSync", "teamState: 2", "08 02"},
    {"MsgConsortiaPvpTeamActionReq", "actionType: 3 memberId: 8", "08 03 10 08"},
    {"MsgConsortiaPvpTeamActionRes", "actionType: 3 errorCode: 0", "08 03 10 00"},
    {"MsgConsortiaPvpTeamInviteMemberInfoReq", "", ""},
    {"MsgConsortiaPvpTeamInviteMemberInfoRes", "memberInfo { playerId: 8 isOnline: true offlineTime: 60 }",
     "0a 06 08 08 10 01 18 3c"},
    {"MsgConsortiaPvpTeamInviteReq", "memberId: 8", "08 08"},
    {"MsgConsortiaPvpTeamInviteRes", "memberId: 8 errorCode: 4", "08 08 10 04"},
    {"MsgConsortiaPvpTeamInviteNotify", "teamGuidKey: \"k\" playerName: \"a\"", "0a 01 6b 12 01 61"},
    {"MsgConsortiaPvpTeamInviteResponseReq", "teamGuidKey: \"k\" action: 1", "0a 01 6b 10 01"},
    {"MsgConsortiaPvpTeamInviteResponseRes", "teamGuidKey: \"k\" action: 1 errorCode: 0", "0a 01 6b 10 01 18 00"},
    // Season, battles, reports, boxes and rankings.
    {"MsgConsortiaPvpInfoSync", "consortiaRankIndex: 1 playerRankIndex: 2 point: 300", "08 01 10 02 18 ac 02"},
    {"MsgConsortiaPvpBattlePlayerInfo",
     "playerId: 1 name: \"a\" lv: 3 roleType: 4 headImage: 5 avatarInfo { hair: 1 } serverNumber: 7 consortiaName: \"g\""
     " petInfo { petObjId: 9 } killNumber: 10",
     "08 01 12 01 61 18 03 20 04 28 05 32 02 08 01 38 07 42 01 67 4a 02 08 09 50 0a"},
    {"MsgConsortiaPvpBattleResultInfo", "isWin: true selfPlayerInfo { playerId: 1 } enemyPlayerInfo { playerId: 2 }",
     "08 01 12 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPvpTeamBattleStateSync",
     "resultInfo { isWin: true selfPlayerInfo { playerId: 1 } enemyPlayerInfo { playerId: 2 } }",
     "0a 0a 08 01 12 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPvpTeamBattleReportReq", "", ""},
    {"MsgCoonsortiaPvpTeamReport",
     "resultInfo { isWin: true selfPlayerInfo { playerId: 1 } enemyPlayerInfo { playerId: 2 } }",
     "0a 0a 08 01 12 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPvpTeamBattleReportRes",
     "reportList { resultInfo { isWin: true selfPlayerInfo { playerId: 1 } enemyPlayerInfo { playerId: 2 } } }",
     "0a 0c 0a 0a 08 01 12 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPvpGetBoxRwdReq", "cfgId: 2", "08 02"},
    {"MsgConsortiaPvpGetBoxRwdRes", "cfgId: 2", "08 02"},
    {"MsgConsortiaPvpConsortiaRankItem",
     "rankIndex: 1 rankPoint: 2 consortiaId: 3 consortiaName: \"g\" consortiaIcon: 5 chairmanName: \"c\" serverNumber: 7",
     "08 01 10 02 18 03 22 01 67 28 05 32 01 63 38 07"},
    {"MsgConsortiaPvpPlayerRankItem",
     "rankIndex: 1 rankPoint: 2 playerId: 3 playerName: \"a\" headIcon: 5 petInfo { petObjId: 9 } serverNumber: 7",
     "08 01 10 02 18 03 22 01 61 28 05 32 02 08 09 38 07"},
    {"MsgConsortiaPvpRankReq", "rankType: 1", "08 01"},
    {"MsgConsortiaPvpRankRes",
     "rankType: 1 consortiaRankItem { rankIndex: 1 } selfConsortiaRankItem { rankIndex: 4 } playerRankItem { rankIndex: 2 }"
     " selfPlayerRankItem { rankIndex: 5 }",
     "08 01 12 02 08 01 1a 02 08 04 22 02 08 02 2a 02 08 05"},
    {"MsgConsortiaPvpCityRankItem",
     "rankIndex: 1 consortiaId: 4294967295 icon: 3 serverNumber: 4 consortiaName: \"g\" damageValue: 6",
     "08 01 10 ff ff ff ff 0f 18 03 20 04 2a 01 67 30 06"},
    {"MsgConsortiaPvpCityMemberInfo", "memberId: 4294967296 damageValue: 2", "08 80 80 80 80 10 10 02"},
    // The match search and the records between servers.
    {"MsgConsortiaPvpConsortiaTeamInfo",
     "guidKey: \"k\" serverNumber: 2 consortiaId: 3 consortiaName: \"g\" chairmanId: 5 chairmanName: \"c\" consortiaLv: 7 icon: 8",
     "0a 01 6b 10 02 18 03 22 01 67 28 05 32 01 63 38 07 40 08"},
    {"MsgConsortiaPvpStartSearchReq", "consortiaTeamInfo { guidKey: \"k\" } serverPlayerInfo { playerId: 9 }",
     "0a 03 0a 01 6b 12 02 08 09"},
    {"MsgConsortiaPvpStartSearchRes", "consortiaId: 3 guidKey: \"k\"", "08 03 12 01 6b"},
    {"MsgConsortiaPvpCancelSearchReq", "consortiaId: 3 guidKey: \"k\"", "08 03 12 01 6b"},
    {"MsgConsortiaPvpCancelSearchRes", "errorCode: 1 consortiaId: 3 guidKey: \"k\"", "08 01 10 03 1a 01 6b"},
    {"MsgConsortiaPvpMatchSuccessSync", "consortiaId: 3 guidKey: \"k\"", "08 03 12 01 6b"},
    {"MsgConsortiaPvpBattleResultSync",
     "consortiaId: 3 guidKey: \"k\" resultInfo { isWin: false selfPlayerInfo { playerId: 1 } enemyPlayerInfo { playerId: 2 } }",
     "08 03 12 01 6b 1a 0a 08 00 12 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPvpConsortiaInfo",
     "serverNumber: 1 consortiaId: 2 consortiaName: \"g\" chairmanId: 4 chairmanName: \"c\" consortiaLv: 6 icon: 7 point: 8",
     "08 01 10 02 1a 01 67 20 04 2a 01 63 30 06 38 07 40 08"},
    {"MsgConsortiaPvpPlayerPointInfo",
     "playerId: 1 name: \"a\" lv: 3 roleType: 4 headImage: 5 serverNumber: 7 consortiaName: \"g\" pointValue: 9",
     "08 01 12 01 61 18 03 20 04 28 05 38 07 42 01 67 48 09"},
    {"MsgConsortiaPvpUpdatePointToGameServer", "seasonNumber: 1 consortiaInfo { point: 8 } playerPointInfo { pointValue: 9 }",
     "08 01 12 02 40 08 1a 02 48 09"},
    {"MsgConsortiaPvpSyncToGameServer", "seasonNumber: 1 isInBattleState: true consortiaInfo { point: 8 } consortiaInfo { point: 9 }",
     "08 01 10 01 1a 02 40 08 1a 02 40 09"},
    {"MsgConsortiaPvpPlayerPointSyncToGameServer", "seasonNumber: 1 playerPointInfo { pointValue: 9 }", "08 01 12 02 48 09"},
    // The guild city contest.
    {"MsgConsortiaPveCityInfoSync", "cityInfo { cfgId: 1 rankIndex: 2 bossId: 3 firstConsortiaName: \"g\" }",
     "0a 09 08 01 10 02 18 03 22 01 67"},
    {"MsgConsortiaPveCityInfo", "cfgId: 1 rankIndex: 2 bossId: 3 firstConsortiaName: \"g\"", "08 01 10 02 18 03 22 01 67"},
    {"MsgConsortiaPveBattleReq", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveBattleRes", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveCityInfoReq", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveCityInfoRes",
     "cfgId: 5 selfConsortiaRankItem { rankIndex: 2 } totalRankItem { rankIndex: 1 } totalRankItem { rankIndex: 2 }",
     "08 05 12 02 08 02 1a 02 08 01 1a 02 08 02"},
    {"MsgConsortiaPveCityMemberInfoReq", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveCityMemberInfoRes", "cfgId: 5 totalMemberInfo { memberId: 7 damageValue: 100 }", "08 05 12 04 08 07 10 64"},
    {"MsgConsortiaPveCityGetRwdReq", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveCityGetRwdRes", "cfgId: 5", "08 05"},
    {"MsgConsortiaPveBattleStateSync", "isClear: false cfgId: 1 cfgId: 2", "08 00 10 01 10 02"},
    {"MsgConsortiaPveConsortiaInfo",
     "serverNumber: 1 cityCfgId: 2 consortiaId: 3 consortiaName: \"g\" chairmanId: 5 chairmanName: \"c\" consortiaLv: 7"
     " icon: 8 damageValue: 9",
     "08 01 10 02 18 03 22 01 67 28 05 32 01 63 38 07 40 08 48 09"},
    {"MsgConsortiaPveSyncToGameServer", "seasonNumber: 1 isInBattleState: true consortiaInfo { cityCfgId: 2 }",
     "08 01 10 01 1a 02 10 02"},
    {"MsgConsortiaPveUpdateToCrossServer", "seasonNumber: 1 consortiaInfo { cityCfgId: 2 }", "08 01 1a 02 10 02"},
    {"MsgConsortiaPveCrossCityInfo", "cfgId: 1 bossId: 2", "08 01 10 02"},
    {"MsgConsortiaPveCitySyncToGameServer", "pveCityInfo { cfgId: 1 bossId: 2 }", "0a 04 08 01 10 02"},
    // The guild gym.
    {"MsgConsortiaGymNpcInfo", "npcId: 1 point: 2", "08 01 10 02"},
    {"MsgConsortiaGymNpcInfoSync", "npcInfo { npcId: 1 point: 2 }", "0a 04 08 01 10 02"},
    {"MsgConsortiaGymInfoSync", "curGymIndex: 1 npcInfo { npcId: 2 point: 3 }", "08 01 12 04 08 02 10 03"},
    {"MsgConsortiaGymBattleReq", "npcId: 2 battleType: 1", "08 02 10 01"},
    {"MsgConsortiaGymBattleRes", "errorCode: 0 npcId: 2 battleType: 1", "08 00 10 02 18 01"},
    {"MsgConsortiaGymBoxGetReq", "cfgId: 1 getType: 2", "08 01 10 02"},
    {"MsgConsortiaGymBoxGetRes", "cfgId: 1 getType: 2", "08 01 10 02"},
    {"MsgConsortiaGymMemberPointReq", "gymIndex: 1", "08 01"},
    {"MsgConsortiaGymMemberPoint", "memberId: 7 addPoint: 30", "08 07 10 1e"},
    {"MsgConsortiaGymMemberPointRes", "gymIndex: 1 memberPoint { memberId: 7 addPoint: 30 }", "08 01 12 04 08 07 10 1e"},
};

// Builds an empty record from its name through the generated descriptors, so one loop can serve
// every row without naming the C++ types. The caller owns the result.
std::unique_ptr<google::protobuf::Message> MakeContestRecord(const char* name) {
  const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("pb.") + name);
  // An unknown name gives null, which the caller turns into a test failure carrying the row's
  // trace instead of a crash in GetPrototype.
  if (type == nullptr) return nullptr;
  // The prototype is a shared constant instance that belongs to the factory; New() makes the
  // separate, mutable record that the unique_ptr may own and delete.
  return std::unique_ptr<google::protobuf::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Takes each row both ways: text to record to bytes, then bytes to a second record that must print
// like the first. The second half matters because an encoder check alone would not show that the
// reader puts the values back in the same fields.
TEST(GuildContestRecordGolden, EncodesAndDecodesAsTabled) {
  for (const ContestCase& c : kCases) {
    // Added to each failure message inside the loop, since the assertions below share the same
    // source lines for all rows and could not otherwise tell which one failed.
    SCOPED_TRACE(std::string(c.record) + " {" + c.text + "}");
    auto record = MakeContestRecord(c.record);
    // A failing ASSERT leaves the whole test, not just this row, so later rows stay unchecked
    // until the name is put right. The EXPECT checks below let the loop go on.
    ASSERT_NE(record, nullptr);
    // Pets stand in with their id alone, so the text form may leave required fields out.
    google::protobuf::TextFormat::Parser parser;
    // Has to be set before the parse: by default the text parser rejects a record with a required
    // field missing, and a row such as petInfo { petObjId: 9 } would then fail before its bytes
    // were compared.
    parser.AllowPartialMessage(true);
    // Fails on a misspelled or undeclared field name, so a wrong row is reported as such and not
    // as a difference in bytes.
    ASSERT_TRUE(parser.ParseFromString(c.text, record.get()));
    // The tabled hex goes through Hex and back through ToHex, so both sides are printed in the
    // same form and a mismatch can be read byte by byte.
    EXPECT_EQ(ToHex(Encode(*record)), ToHex(Hex(c.bytes)));
    // The client's codec writes every required field, so only complete records match it byte for byte.
    if (record->IsInitialized()) { EXPECT_EQ(ToHex(proto_test::Wire(*record)), ToHex(Hex(c.bytes))); }
    // Needs no null check of its own: the same name was resolved a few lines above.
    auto decoded = MakeContestRecord(c.record);
    // The partial parse accepts records whose required fields are missing; ParseFromString would
    // return false for the rows that hold a pet by its id alone.
    ASSERT_TRUE(decoded->ParsePartialFromString(Hex(c.bytes)));
    // The debug text shows names, values and which fields are set, so a value that landed under
    // another tag, or an explicit zero that was lost, makes the two differ.
    EXPECT_EQ(decoded->DebugString(), record->DebugString());
  }
}

// Guards the table against growth of the protos. A record added to one of the three files breaks
// the count and is also named as having no case. The opposite mistake, a row for a record that
// does not exist, is caught by the null check in the test before.
TEST(GuildContestRecordGolden, TheTableNamesEveryRecordOfTheFiles) {
  // A set, so a record may have several rows and still count once in the lookup below.
  std::set<std::string> tabled;
  for (const ContestCase& c : kCases) tabled.insert(c.record);
  struct FileCount {
    // Descriptors belong to the generated pool and live as long as the program, so a plain pointer
    // is enough.
    const google::protobuf::FileDescriptor* file;
    // Expected number of top-level messages. It is written by hand and has to change together with
    // the proto.
    int records;
  };
  // Any message of a file leads to its file descriptor; which one is picked here makes no
  // difference. The counts add up to 47 + 16 + 10 = 73 records.
  const FileCount files[] = {
      {pb::MsgConsortiaPvpTeamInfoSync::descriptor()->file(), 47},    // 34 with ids, 13 nested
      {pb::MsgConsortiaPveCityInfoSync::descriptor()->file(), 16},    // 13 with ids, 3 nested
      {pb::MsgConsortiaGymMemberPointRes::descriptor()->file(), 10},  // 8 with ids, 2 nested
  };
  for (const FileCount& f : files) {
    // EXPECT rather than ASSERT, so that a wrong count still lets the inner loop run and name the
    // record that has no row.
    EXPECT_EQ(f.file->message_type_count(), f.records) << f.file->name();
    for (int i = 0; i < f.file->message_type_count(); ++i) {
      EXPECT_EQ(tabled.count(f.file->message_type(i)->name()), 1u) << f.file->message_type(i)->name() << " has no case";
    }
  }
}

// Covers what the table cannot show: how a record reads when fields are missing from the wire. The
// getters then give zero, an empty string or an empty list, and the has_ methods tell a missing
// field from one sent as zero.
TEST(GuildContestRecordGolden, EmptyRequestsAndAbsentFieldsReadTheirDefaults) {
  EXPECT_EQ(Encode(pb::MsgConsortiaPvpTeamListInfoReq()), "");
  EXPECT_EQ(Encode(pb::MsgConsortiaPvpTeamCreateReq()), "");
  EXPECT_EQ(Encode(pb::MsgConsortiaPvpTeamInviteMemberInfoReq()), "");
  EXPECT_EQ(Encode(pb::MsgConsortiaPvpTeamBattleReportReq()), "");

  // Two bytes set tag 1 to 3 and stop there. The member id must then be reported as absent while
  // its getter still gives 0, so code that cares about the difference has to ask has_memberid().
  const auto action = Decode<pb::MsgConsortiaPvpTeamActionReq>(Hex("08 03"));
  EXPECT_EQ(action.actiontype(), 3u);
  EXPECT_FALSE(action.has_memberid());
  EXPECT_EQ(action.memberid(), 0u);
  // Stops after the icon on tag 3. The state, the fight power and the pet list follow on later
  // tags, and their absence must not fail the read.
  const auto member = Decode<pb::MsgConsortiaPvpPlayerInfo>(Hex("08 01 12 01 61 18 03"));
  EXPECT_EQ(member.state(), 0u);
  EXPECT_EQ(member.fightpower(), 0u);
  EXPECT_EQ(member.petinfo_size(), 0);
  // An empty body is a valid list answer: it decodes to no rows, not to one row of defaults.
  EXPECT_EQ(Decode<pb::MsgConsortiaPvpTeamListInfoRes>("").pvpteaminfo_size(), 0);
  EXPECT_EQ(Decode<pb::MsgConsortiaPvpTeamInviteMemberInfoRes>("").memberinfo_size(), 0);
  EXPECT_EQ(Decode<pb::MsgConsortiaPvpTeamInfo>(Hex("0a 01 6b 10 07")).pvpplayerinfo_size(), 0);

  // A new fighter or point record already holds the empty guild name; so does one read without it.
  const pb::MsgConsortiaPvpBattlePlayerInfo fresh;
  EXPECT_EQ(fresh.consortianame(), "");
  EXPECT_FALSE(fresh.has_avatarinfo());
  EXPECT_EQ(fresh.servernumber(), 0u);
  EXPECT_EQ(fresh.killnumber(), 0u);
  EXPECT_EQ(pb::MsgConsortiaPvpPlayerPointInfo().consortianame(), "");
  // After the name the bytes jump to 48, which is tag 9 as a varint: the point value. Tags 3 to 8
  // are missing, among them the guild name and the server number checked below.
  const auto read = Decode<pb::MsgConsortiaPvpPlayerPointInfo>(Hex("08 01 12 01 61 48 09"));
  EXPECT_EQ(read.consortianame(), "");
  EXPECT_FALSE(read.has_avatarinfo());
  EXPECT_EQ(read.servernumber(), 0u);

  // Only the rank type arrives. The own-rank items are single messages, so their absence is asked
  // through has_; their getters would return a default item with rank 0, which looks like real
  // data.
  const auto rank = Decode<pb::MsgConsortiaPvpRankRes>(Hex("08 01"));
  EXPECT_FALSE(rank.has_selfconsortiarankitem());
  EXPECT_FALSE(rank.has_selfplayerrankitem());
  EXPECT_EQ(rank.consortiarankitem_size(), 0);
  EXPECT_EQ(rank.playerrankitem_size(), 0);

  // A gym without points writes its index alone; a cleared city state still writes its flag.
  pb::MsgConsortiaGymMemberPointRes none;
  none.set_gymindex(2);
  EXPECT_EQ(ToHex(Encode(none)), ToHex(Hex("08 02")));
  pb::MsgConsortiaPveBattleStateSync state;
  // Setting a field marks it as present even when the value equals the default, hence 08 00 and
  // not an empty body. The list of city ids was not touched and adds no bytes.
  state.set_isclear(false);
  EXPECT_EQ(ToHex(Encode(state)), ToHex(Hex("08 00")));
}

// Row order carries through decoding at both levels of nesting. The sample ids differ between
// rows, so a swapped, merged or dropped row changes one of the values read back.
TEST(GuildContestRecordGolden, RepeatedRowsKeepTheirWireOrder) {
  // Two teams, the first with two members whose pets stand in order.
  const auto list = Decode<pb::MsgConsortiaPvpTeamListInfoRes>(Hex(
      "0a 15 0a 01 61 10 02 1a 06 08 02 22 02 08 05 1a 06 08 03 22 02 08 04 "
      "0a 05 0a 01 62 10 09"));
  // ASSERT, because the indexed getters below need both rows to exist. The first team's length 15
  // is 21 bytes: 3 for its key, 2 for its leader and 8 for each of its two members.
  ASSERT_EQ(list.pvpteaminfo_size(), 2);
  EXPECT_EQ(list.pvpteaminfo(0).teamguidkey(), "a");
  EXPECT_EQ(list.pvpteaminfo(1).teamguidkey(), "b");
  ASSERT_EQ(list.pvpteaminfo(0).pvpplayerinfo_size(), 2);
  EXPECT_EQ(list.pvpteaminfo(0).pvpplayerinfo(0).playerid(), 2u);
  EXPECT_EQ(list.pvpteaminfo(0).pvpplayerinfo(1).playerid(), 3u);
  // The first member's pet is 5 and the second's is 4, so reading pets from the wrong member would
  // show here.
  EXPECT_EQ(list.pvpteaminfo(0).pvpplayerinfo(0).petinfo(0).petobjid(), 5u);

  const auto reports = Decode<pb::MsgConsortiaPvpTeamBattleReportRes>(Hex(
      "0a 18 0a 0a 08 01 12 02 08 01 1a 02 08 02 0a 0a 08 00 12 02 08 03 1a 02 08 04 "
      "0a 0c 0a 0a 08 01 12 02 08 05 1a 02 08 06"));
  ASSERT_EQ(reports.reportlist_size(), 2);
  // Repeats inside repeats: the first report's length 18 is 24 bytes, two results of twelve each,
  // while the second report holds one result. Player ids run from 1 to 6 so that each side of each
  // fight can be told apart.
  ASSERT_EQ(reports.reportlist(0).resultinfo_size(), 2);
  EXPECT_EQ(reports.reportlist(0).resultinfo(1).selfplayerinfo().playerid(), 3u);
  EXPECT_EQ(reports.reportlist(0).resultinfo(1).enemyplayerinfo().playerid(), 4u);
  EXPECT_EQ(reports.reportlist(1).resultinfo(0).selfplayerinfo().playerid(), 5u);

  // The member ids arrive as 9, then 7. Any sorting by id on the way would turn the two checks
  // below around.
  const auto points = Decode<pb::MsgConsortiaGymMemberPointRes>(Hex("08 01 12 04 08 09 10 05 12 04 08 07 10 1e"));
  ASSERT_EQ(points.memberpoint_size(), 2);
  EXPECT_EQ(points.memberpoint(0).memberid(), 9u);
  EXPECT_EQ(points.memberpoint(1).memberid(), 7u);
}

TEST(GuildContestRecordGolden, WidthsAndTagsStayAsTheWireGivesThem) {
  using google::protobuf::FieldDescriptor;
  // Widths are read from the descriptors because bytes cannot show them: a small id such as 3
  // encodes alike as uint32 and uint64. The two ranking items differ in this, so an id above
  // 4294967295 fits the guild ranking but not the city ranking.
  EXPECT_EQ(pb::MsgConsortiaPvpCityRankItem::descriptor()->FindFieldByName("consortiaId")->type(), FieldDescriptor::TYPE_UINT32);
  EXPECT_EQ(pb::MsgConsortiaPvpConsortiaRankItem::descriptor()->FindFieldByName("consortiaId")->type(), FieldDescriptor::TYPE_UINT64);
  EXPECT_EQ(pb::MsgConsortiaPvpConsortiaInfo::descriptor()->FindFieldByName("chairmanId")->type(), FieldDescriptor::TYPE_UINT32);
  EXPECT_EQ(pb::MsgConsortiaPveConsortiaInfo::descriptor()->FindFieldByName("chairmanId")->type(), FieldDescriptor::TYPE_UINT32);

  // The gym's battle answer puts its code first: the request's fields move one tag up.
  const std::string bytes = Hex("08 04 10 02 18 01");
  // The same six bytes are decoded as the answer and then as the request. As an answer they give
  // code 4, npc 2 and type 1.
  const auto res = Decode<pb::MsgConsortiaGymBattleRes>(bytes);
  EXPECT_EQ(res.errorcode(), 4u);
  EXPECT_EQ(res.npcid(), 2u);
  EXPECT_EQ(res.battletype(), 1u);
  // The wire holds tags, not names, so reading with the wrong record raises no error here: the
  // code 4 becomes the npc id and the npc id 2 becomes the battle type.
  const auto asRequest = Decode<pb::MsgConsortiaGymBattleReq>(bytes);
  EXPECT_EQ(asRequest.npcid(), 4u);
  EXPECT_EQ(asRequest.battletype(), 2u);

  // The update to the cross server declares no tag 2: a received one is kept and written back.
  const std::string update = Hex("08 01 10 05 1a 02 10 02");
  // The bytes 10 05 are tag 2 with value 5, standing between the season and the guild row. The
  // sync record to the game servers does use tag 2, for its battle flag, while both records keep
  // the guild rows on tag 3.
  const auto kept = Decode<pb::MsgConsortiaPveUpdateToCrossServer>(update);
  EXPECT_EQ(kept.GetReflection()->GetUnknownFields(kept).field_count(), 1);
  EXPECT_EQ(kept.consortiainfo().citycfgid(), 2u);
  // Unknown fields are written after the declared ones, so 10 05 moves from the middle to the end.
  // The content is kept but the bytes are not equal to those received.
  EXPECT_EQ(ToHex(Encode(kept)), ToHex(Hex("08 01 1a 02 10 02 10 05")));
}

}  // namespace
