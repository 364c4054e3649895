// Bytes on the wire of the guild economy's records (quests, donation and boxes, bosses,
// science, prayers, red packets, the guild store, currencies and values), from the record tables.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <memory>
#include <set>
#include <string>

#include "proto/guild_economy.pb.h"
#include "proto/social_small.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::Hex;
using proto_test::ToHex;

// One record written in text form and the bytes its table gives for it.
struct EconomyCase {
  // The name is given without its package; Make puts "pb." in front. A record may have several
  // cases, as the item submission does with and without its lists.
  const char* record;
  // Protobuf text format, so fields carry the names of the schema, such as questId, and not the
  // lower-case names of the C++ accessors. Repeating a name adds another element to a list.
  const char* text;
  // Hex for the whole body without a frame head; the empty string stands for a record that encodes
  // to nothing.
  const char* bytes;
};

// Lengths in nested cases count from the inside out. In the accepted quest the base info takes 10
// bytes and the target 6; with a tag and a length byte each that makes 12 + 8 = 20, the outer 14.
// Escapes such as \303\251 are resolved by C++, so the text parser receives the two UTF-8 bytes c3
// a9 and the length before them is 02.
constexpr EconomyCase kCases[] = {
    // Quests.
    {"MsgConsortiaQuestInfoSync", "completeQuest: 3", "08 03"},
    {"MsgConsortiaRefreshQuestReq", "questType: 2", "08 02"},
    {"MsgConsortiaRefreshQuestRes", "questType: 2", "08 02"},
    {"MsgConsortiaQuestActionReq", "questId: 300 actionType: 1", "08 ac 02 10 01"},
    {"MsgConsortiaQuestActionRes", "questId: 300 actionType: 1", "08 ac 02 10 01"},
    {"MsgConsortiaQuestSubItemReq",
     "questId: 5 submitPetInfo { container: 1 posIndex: 2 } submitItemInfo { itemId: 9101 itemNumber: 2 }",
     "08 05 12 04 08 01 10 02 1a 05 08 8d 47 10 02"},
    {"MsgConsortiaQuestSubItemReq", "questId: 5", "08 05"},
    {"MsgConsortiaQuestSubmitItemInfo", "itemId: 9101 itemNumber: 2", "08 8d 47 10 02"},
    {"MsgConsortiaQuestSubItemRes", "questId: 5", "08 05"},
    {"MsgConsortiaQuestAcceptedQuestSync",
     "questInfoList { baseInfo { questId: 1 questStatus: 2 updateTime: 3 npcGiverId: 4 npcResponserId: 5 }"
     " questTarget { questTargetId: 7 currentCount: 1 isCompleted: true } }",
     "0a 14 0a 0a 08 01 10 02 18 03 20 04 28 05 12 06 08 07 10 01 18 01"},
    {"MsgConsortiaQuestTargetStateSync", "questId: 1 index: 0 targetStatus { questTargetId: 7 currentCount: 3 isCompleted: false }",
     "08 01 10 00 1a 06 08 07 10 03 18 00"},
    {"MsgConsortiaQuestStateSync",
     "questNpcInfo { questId: 1 questStatus: 2 updateTime: 3 npcGiverId: 4 npcResponserId: 5 } npcGiverId: 6",
     "0a 0a 08 01 10 02 18 03 20 04 28 05 10 06"},
    {"MsgConsortiaQuestAcceptQuestRes", "questId: 1 acceptTime: 100 questTarget: 7 questTarget: 7 questTarget: 8",
     "08 01 10 64 18 07 18 07 18 08"},
    {"MsgConsortiaQuestCancelQuestRes", "questId: 1", "08 01"},
    {"MsgConsortiaQuestPlayerDataSync", "questPlayerData { questId: 1 playerFinishCnt: 2 isGetRwd: true }",
     "0a 06 08 01 10 02 18 01"},
    {"MsgConsortiaQuestPlayerDataInfo", "questId: 1 playerFinishCnt: 0 isGetRwd: false", "08 01 10 00 18 00"},
    // Donation and boxes.
    {"MsgConsortiaDonateReq", "donateId: 1", "08 01"},
    {"MsgConsortiaDonateRes", "donateId: 1", "08 01"},
    {"MsgConsortiaDonateGetBoxReq", "boxId: 2", "08 02"},
    {"MsgConsortiaDonateGetBoxRes", "boxId: 2", "08 02"},
    {"MsgConsortiaBoxInfoSync", "boxInfo { boxType: 1 starNumber: 20 }", "0a 04 08 01 10 14"},
    {"MsgConsortiaBoxInfo", "boxType: 1 starNumber: 20", "08 01 10 14"},
    {"MsgConsortiaBoxStateInfoSync", "boxPlayerInfo { boxType: 2 donateStarNumber: 3 }", "0a 04 08 02 10 03"},
    {"MsgConsortiaBoxPlayerInfo", "boxType: 2 donateStarNumber: 3", "08 02 10 03"},
    {"MsgConsortiaBoxGetRwdReq", "boxType: 1", "08 01"},
    {"MsgConsortiaBoxGetRwdRes", "boxType: 1", "08 01"},
    {"MsgConsortiaBoxMemberInfoReq", "boxType: 1", "08 01"},
    {"MsgConsortiaBoxMemberInfoRes", "boxType: 1 memberInfo { playerId: 300 addStarNumber: 2 }", "08 01 12 05 08 ac 02 10 02"},
    {"MsgConsortiaBoxMemberInfo", "playerId: 4294967296 addStarNumber: 1", "08 80 80 80 80 10 10 01"},
    // Bosses.
    {"MsgConsortiaBossInfoSync",
     "bossInfoList { bossId: 1 bossState: 2 runTimestamp: 3 cdTimestamp: 4 fightedCnt: 5 bossHp: 6 maxBossHp: 7 }",
     "0a 0e 08 01 10 02 18 03 20 04 28 05 30 06 38 07"},
    {"MsgConsortiaBossInfo", "bossId: 1 bossState: 2 runTimestamp: 3 cdTimestamp: 4 fightedCnt: 5 bossHp: 6 maxBossHp: 7",
     "08 01 10 02 18 03 20 04 28 05 30 06 38 07"},
    {"MsgConsortiaBossSummonReq", "bossId: 9", "08 09"},
    {"MsgConsortiaBossSummonRes", "bossId: 9", "08 09"},
    {"MsgConsortiaBossBattleReq", "bossId: 9", "08 09"},
    {"MsgConsortiaBossBattleRes", "errorCode: 4 bossId: 9", "08 04 10 09"},
    {"MsgConsortiaBossRankDamageListReq", "bossId: 9", "08 09"},
    {"MsgConsortiaBossRankDamageListRes",
     "bossId: 9 rankItemList { rankIndex: 1 valueNumber: 500 } playerRankIndex: 1 playerRankValue: 500",
     "08 09 12 05 08 01 20 f4 03 18 01 20 f4 03"},
    {"MsgConsortiaBossRankDamageListRes", "bossId: 9 playerRankIndex: 0 playerRankValue: 7", "08 09 18 00 20 07"},
    // Science.
    {"MsgConsortiaSciTechInfoSync", "sciTechInfo { attrType: 10 attrLv: 2 }", "0a 04 08 0a 10 02"},
    {"MsgConsortiaSciTechInfo", "attrType: 10 attrLv: 2", "08 0a 10 02"},
    {"MsgConsortiaSciTechUpLvReq", "attrType: 10", "08 0a"},
    {"MsgConsortiaSciTechUpLvRes", "attrType: 10 toLv: 3", "08 0a 10 03"},
    // Prayers.
    {"MsgConsortiaPrayInfoSync", "prayInfo { guidkey: \"a\" memberId: 2 fromItemId: 3 toItemId: 4 itemNumber: 5 }",
     "0a 0b 0a 01 61 10 02 18 03 20 04 28 05"},
    {"MsgConsortiaPrayInfo", "guidkey: \"a\" memberId: 2 fromItemId: 3 toItemId: 4 itemNumber: 5",
     "0a 01 61 10 02 18 03 20 04 28 05"},
    {"MsgConsortiaPrayDeleteSync", "guidkey: \"b\" guidkey: \"a\" guidkey: \"c\"", "0a 01 62 0a 01 61 0a 01 63"},
    {"MsgConsortiaPrayReq", "fromItemId: 1 toItemId: 2 itemNumber: 3", "08 01 10 02 18 03"},
    {"MsgConsortiaPrayRes", "fromItemId: 1 toItemId: 2 itemNumber: 3", "08 01 10 02 18 03"},
    {"MsgConsortiaPraySwitchReq", "guidkey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaPraySwitchRes", "guidkey: \"k\" errorCode: 4", "0a 01 6b 10 04"},
    // Red packets.
    {"MsgConsortiaRPWelfareInfoSync",
     "info { type: 1 currencyNumber: 100 totalPocketNumber: 5 getuserId: 7 bestLuckyMemberId: 7 }",
     "0a 0a 08 01 10 64 18 05 20 07 28 07"},
    {"MsgConsortiaRPWelfareGetReq", "type: 1", "08 01"},
    {"MsgConsortiaRPWelfareGetRes", "type: 1 getCurrencyNumber: 20", "08 01 10 14"},
    {"MsgMsgConsortiaRPWelfareRecordReq", "type: 1", "08 01"},
    {"MsgMsgConsortiaRPWelfareRecordRes", "type: 1 record { memberId: 7 getCurrencyNumber: 2 }", "08 01 12 04 08 07 10 02"},
    {"MsgConsortiaRPUserRankReq", "", ""},
    {"MsgConsortiaRPUserRankRes", "rankUserInfo { memberId: 7 redPocketNumber: 2 currencyNumber: 300 }",
     "0a 07 08 07 10 02 18 ac 02"},
    {"MsgConsortiaRPRankUserInfo", "memberId: 7 redPocketNumber: 2 currencyNumber: 300", "08 07 10 02 18 ac 02"},
    {"MsgConsortiaRPGivePocketReq", "type: 1 distriType: 2 msgBlessing: \"\303\251\"", "08 01 10 02 1a 02 c3 a9"},
    {"MsgConsortiaRPGivePocketRes", "type: 1", "08 01"},
    {"MsgConsortiaRPGivePocketInfoSync",
     "givePocketInfo { guidKey: \"k\" giveMemberId: 7 msgBlessing: \"hi\" totalPocketNumber: 2 expiredTimeStamp: 100 cfgType: 1 }",
     "0a 0f 0a 01 6b 10 07 1a 02 68 69 20 02 28 64 30 01"},
    {"MsgConsortiaRPGivePocketInfo",
     "guidKey: \"k\" giveMemberId: 7 msgBlessing: \"hi\" totalPocketNumber: 2 expiredTimeStamp: 100 cfgType: 1",
     "0a 01 6b 10 07 1a 02 68 69 20 02 28 64 30 01"},
    {"MsgConsortiaRPGivePocketStateSync", "stateInfo { guidKey: \"k\" getuserId: 7 getuserId: 4294967296 }",
     "0a 0b 0a 01 6b 10 07 10 80 80 80 80 10"},
    {"MsgConsortiaRPGivePocketStateInfo", "guidKey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaRPDeletePocketSync", "guidKey: \"a\" guidKey: \"b\"", "0a 01 61 0a 01 62"},
    {"MsgConsortiaRPGetPocketReq", "guidKey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaRPGetPocketRes", "guidKey: \"k\" getCurrencyNumber: 30", "0a 01 6b 10 1e"},
    {"MsgConsortiaRPPocketGetInfoReq", "guidKey: \"k\"", "0a 01 6b"},
    {"MsgConsortiaRPPocketGetInfoRes", "guidKey: \"k\" pocketMemberInfo { memberId: 7 getCurrencyNumber: 30 }",
     "0a 01 6b 12 04 08 07 10 1e"},
    // The guild store, currencies and values.
    {"MsgConsortisStorePlayerItemSync", "itemInfo { storeId: 1 todayBuyNumber: 2 }", "0a 04 08 01 10 02"},
    {"MsgConsortiaStoreItemInfo", "storeId: 1 todayBuyNumber: 2", "08 01 10 02"},
    {"MsgConsortiaStoreRefreshReq", "", ""},
    {"MsgConsortiaStoreRefreshRes", "", ""},
    {"MsgConsortiaStoreBuyItemReq", "storeId: 1 buyNumber: 2", "08 01 10 02"},
    {"MsgConsortiaStoreBuyItemRes", "storeId: 1 buyNumber: 2", "08 01 10 02"},
    {"MsgConsortiaCurrencySync", "currencyNumber { type: 8 number: 5000000000 }", "0a 08 08 08 10 80 e4 97 d0 12"},
    {"MsgConsortiaCurrencyNumber", "type: 8 number: 4294967296", "08 08 10 80 80 80 80 10"},
    {"MsgConsortiaValueInfoSync", "valueInfo { valueKey: 10 valueNumber: 2 }", "0a 04 08 0a 10 02"},
    {"MsgConsortiaValueInfo", "valueKey: 10 valueNumber: 2", "08 0a 10 02"},
};

std::unique_ptr<google::protobuf::Message> Make(const char* name) {
  // The lookup goes by full name among the messages compiled into the program, which lets one
  // table drive every record without naming its C++ type.
  const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("pb.") + name);
  // An unknown name gives null rather than a crash, and the caller has to check for it before
  // using the record.
  if (type == nullptr) return nullptr;
  // The prototype belongs to the factory and must not be deleted. New() makes a separate, empty
  // record of the same type that the caller owns, hence the unique_ptr.
  return std::unique_ptr<google::protobuf::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// Each case goes both ways: the text is parsed and encoded, then the tabled bytes are decoded and
// compared with the record from the text. Checking one direction alone would not show a value that
// is written correctly and read into the wrong place.
TEST(GuildEconomyRecordGolden, EncodesAndDecodesAsTabled) {
  for (const EconomyCase& c : kCases) {
    // The loop runs through many cases on the same lines, so the trace is what tells which record
    // and text a failure belongs to.
    SCOPED_TRACE(std::string(c.record) + " {" + c.text + "}");
    auto record = Make(c.record);
    // A misspelled record name stops the whole test here, before the pointer is used; the cases
    // after it are then not run.
    ASSERT_NE(record, nullptr);
    // The text parser refuses an unknown field name and also a text that leaves out a required
    // field, so each text has to set all required ones.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, record.get()));
    // The expected hex is turned into bytes and back, so both sides are printed in the same
    // spelling and a mismatch can be read byte by byte.
    EXPECT_EQ(ToHex(Encode(*record)), ToHex(Hex(c.bytes)));
    // The second encoding path must agree with the first for the same record.
    EXPECT_EQ(ToHex(proto_test::Wire(*record)), ToHex(Hex(c.bytes)));
    auto decoded = Make(c.record);
    // Partial parsing does not fail over a missing required field. Such a gap shows up in the
    // comparison of the printed records below.
    ASSERT_TRUE(decoded->ParsePartialFromString(Hex(c.bytes)));
    // Printed records are compared because the static type is just Message. The print includes
    // which fields are present, the order of list elements and any unknown tags, so a value that
    // lands under the wrong field is noticed.
    EXPECT_EQ(decoded->DebugString(), record->DebugString());
  }
}

TEST(GuildEconomyRecordGolden, TheTableNamesEveryRecordOfTheFile) {
  std::set<std::string> tabled;
  // The set merges records that have more than one case, so the count taken below is either 0 or
  // 1.
  for (const EconomyCase& c : kCases) tabled.insert(c.record);
  // Any message of the schema leads to the descriptor of the file that declares it; the donation
  // request is just the way in.
  const auto* file = pb::MsgConsortiaDonateReq::descriptor()->file();
  // 59 messages with ids, the box-state push without one, and 14 nested records.
  EXPECT_EQ(file->message_type_count(), 74);
  for (int i = 0; i < file->message_type_count(); ++i) {
    EXPECT_EQ(tabled.count(file->message_type(i)->name()), 1u) << file->message_type(i)->name() << " has no case";
  }
}

TEST(GuildEconomyRecordGolden, ListsAndOptionalsDecodeToTheirDefaults) {
  const auto submit = Decode<pb::MsgConsortiaQuestSubItemReq>(Hex("08 05"));
  EXPECT_EQ(submit.questid(), 5u);
  EXPECT_EQ(submit.submitpetinfo_size(), 0);
  EXPECT_EQ(submit.submititeminfo_size(), 0);
  // The base info here holds just its quest id, and the outer tags 2 and 3 are missing. The outer
  // giver and responder must then read 0, with the has_ call showing that nothing was sent.
  const auto state = Decode<pb::MsgConsortiaQuestStateSync>(Hex("0a 02 08 01"));
  EXPECT_FALSE(state.has_npcgiverid());
  EXPECT_EQ(state.npcgiverid(), 0u);
  EXPECT_EQ(state.npcresponserid(), 0u);
  // An empty body is a valid push with no boxes, so a reader has to cope with a list of size 0.
  EXPECT_EQ(Decode<pb::MsgConsortiaBoxInfoSync>("").boxinfo_size(), 0);
  EXPECT_EQ(Decode<pb::MsgConsortiaRPGivePocketStateSync>("").stateinfo_size(), 0);
  // The player's own rank and value have tags 3 and 4 of the outer record and do not depend on the
  // rows: rank 2 with value 7 arrives although the list is empty.
  const auto noRows = Decode<pb::MsgConsortiaBossRankDamageListRes>(Hex("08 09 18 02 20 07"));
  EXPECT_EQ(noRows.rankitemlist_size(), 0);
  EXPECT_EQ(noRows.bossid(), 9u);
  EXPECT_EQ(noRows.playerrankindex(), 2u);
  EXPECT_EQ(noRows.playerrankvalue(), 7u);
}

TEST(GuildEconomyRecordGolden, ErrorCodesAreReadByTheirOwnTags) {
  // The boss answer puts its code first, the prayer switch answer second.
  const auto boss = Decode<pb::MsgConsortiaBossBattleRes>(Hex("10 09 08 04"));
  EXPECT_EQ(boss.errorcode(), 4u);
  EXPECT_EQ(boss.bossid(), 9u);
  // Here the code has tag 2 and the key tag 1, the opposite of the boss answer. Taking the first
  // field as the error code would be wrong for one of the two.
  const auto pray = Decode<pb::MsgConsortiaPraySwitchRes>(Hex("10 04 0a 01 6b"));
  EXPECT_EQ(pray.errorcode(), 4u);
  EXPECT_EQ(pray.guidkey(), "k");
}

TEST(GuildEconomyRecordGolden, WideAmountsAndTextsSurvive) {
  pb::MsgConsortiaCurrencyNumber amount;
  amount.set_type(8);
  // The amount is larger than 4294967295, the highest 32-bit value. Cut to 32 bits it would come
  // back as 705032704.
  amount.set_number(5000000000ull);
  EXPECT_EQ(Decode<pb::MsgConsortiaCurrencyNumber>(Encode(amount)).number(), 5000000000ull);
  pb::MsgConsortiaRPGivePocketReq give;
  // Two characters of three bytes, a space and one of four bytes make 11 bytes of UTF-8. A hex
  // escape takes in all hex digits that follow it, so each one here ends at a backslash, a space
  // or the closing quote.
  give.set_msgblessing("\xe7\xa5\x9d\xe7\xa6\x8f \xf0\x9f\xa7\xa7");
  EXPECT_EQ(Decode<pb::MsgConsortiaRPGivePocketReq>(Encode(give)).msgblessing(), give.msgblessing());
  // Three takers repeat tag 2, with an id of 2^32 in the middle: four groups of zero bits give 80
  // four times and the remaining bit gives 10.
  const auto takers = Decode<pb::MsgConsortiaRPGivePocketStateInfo>(Hex("0a 01 6b 10 07 10 80 80 80 80 10 10 03"));
  ASSERT_EQ(takers.getuserid_size(), 3);
  // The ids must come back as sent, 7, 4294967296 and 3, and not sorted by value.
  EXPECT_EQ(takers.getuserid(0), 7u);
  EXPECT_EQ(takers.getuserid(1), 4294967296ull);
  EXPECT_EQ(takers.getuserid(2), 3u);
}

}  // namespace
