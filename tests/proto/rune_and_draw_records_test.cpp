// Bytes on the wire of the rune, rune-tower, lottery, luck-wheel, lucky-cat and treasure records,
// written out by hand from the record tables and encoded by the client's own codec, so a required
// field left unset shows as written and an optional one at its default as left out.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include <set>
#include <string>

#include "net/protocol_tools.h"
#include "proto/lottery.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"
#include "proto/rune_tower.pb.h"
#include "proto/treasure.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::ToHex;
using proto_test::Wire;

// Builds records in code, encodes them through Wire and the client's ProtocolTools::Encode, and
// compares the result with hand-written hex. A second test goes the other way and decodes short
// byte strings to see what absent fields return. A third decodes a board carrying an extra tag and
// encodes it again, expecting the same bytes. The last test works on names: it splits the records
// into those with a message id and those without, then walks the descriptors of five proto files
// to check the two lists against them. The tests share no state, so their order does not matter.
TEST(RuneAndDrawRecordGolden, EncodesAsTabled) {
  // A row is a label, a lambda that builds and encodes one record, and the expected hex. A tag
  // byte is the field number times 8 plus the wire type, so 0a is field 1 with a length and 10 is
  // field 2 as a varint.
  const GoldenCase cases[] = {
      {"bag push with a nested rune, float stats and unset required numbers written as 0",
       [] {
         // Lengths nest: the rune takes 40 bytes (28 hex), and with its own two-byte header and
         // the index pair 08 03 the entry takes 44 (2c). One more byte in the rune changes both
         // lengths.
         pb::MsgRuneBagSync r;
         pb::MsgRuneBagData* entry = r.add_bagrunedata();
         entry->set_index(3);
         // Fields 4, 7, 10 and 12 of the rune are not set below, yet they appear as 20 00, 38 00,
         // 50 00 and 60 00.
         pb::MsgRuneDataInfo* rune = entry->mutable_runedata();
         rune->set_runeid("r9");
         rune->set_runetype(2);
         rune->set_pos(4);
         rune->set_star(5);
         rune->set_rarity(3);
         rune->mutable_mainstats()->set_statstype(7);
         // A float is four little-endian bytes behind tag 15: 2.5f is 0x40200000 and becomes 00 00
         // 20 40.
         rune->mutable_mainstats()->set_statsvalue(2.5f);
         pb::MsgRuneStatsInfo* sub = rune->add_substats();
         sub->set_statstype(1);
         sub->set_statsvalue(10.0f);
         rune->set_isdiscard(true);
         return Wire(r);
       },
       "0a 2c 08 03 12 28 0a 02 72 39 10 02 18 04 20 00 28 05 30 03 38 00"
       " 42 07 08 07 15 00 00 20 40 4a 07 08 01 15 00 00 20 41 50 00 58 01 60 00"},
      {"lock switch of a rune on a pet whose id is above 32 bits",
       [] {
         pb::MsgRuneLockReq r;
         // The id is 2^32 + 5. A varint sends the low seven bits first, so 85 carries the 5, three
         // 80 bytes carry zeros and the last byte, 10, adds 16 << 28. An id cut to 32 bits would
         // give just 08 05.
         r.mutable_posinfo()->set_groupid(4294967301ull);
         // The second mutable_posinfo() call returns the sub-record made by the first, so both
         // values land in one 8-byte position.
         r.mutable_posinfo()->set_slotindex(1);
         r.set_action(2);
         return Wire(r);
       },
       "0a 08 08 85 80 80 80 10 10 01 10 02"},
      {"reinforce answer without its rune",
       [] {
         pb::MsgRunePowerUpRes r;
         // The group id is not set and still goes out as 08 00 ahead of the slot. The untouched
         // rune is a sub-record, not a number, and gets no tag.
         r.mutable_posinfo()->set_slotindex(6);
         r.set_success(false);
         return Wire(r);
       },
       "0a 04 08 00 10 06 10 00"},
      {"ten reinforcements: one flag per attempt, unpacked",
       [] {
         pb::MsgRunePowerUpTenRes r;
         // An explicit 0 and an unset required number give the same bytes: the group id is set
         // here, the slot index is not, and both read 00.
         r.mutable_posinfo()->set_groupid(0);
         // Flags keep the order in which they are added, each behind its own tag: 10 01 10 00. The
         // packed form would be 12 02 01 00.
         r.add_success(true);
         r.add_success(false);
         return Wire(r);
       },
       "0a 04 08 00 10 00 10 01 10 00"},
      {"exchange preview with gold, an item and the changed rune",
       [] {
         pb::MsgRuneExchangePreviewRes r;
         r.mutable_posinfo()->set_slotindex(2);
         // This part is 34 bytes long (22 hex): 3 for the gold, 8 for the item and 23 for the
         // rune, headers included.
         pb::MsgRuneExchangedInfo* info = r.mutable_exchangedinfo();
         info->set_getgold(300);
         pb::MsgItemNumberInfo* item = info->add_getiteminfo();
         // 40001 is 65 + 56 * 128 + 2 * 16384, which gives the three bytes c1 b8 02.
         item->set_itemid(40001);
         item->set_itemnumber(2);
         // With only its id set the rune still takes 21 bytes (15 hex): 3 for the id and nine zero
         // pairs. Tags 42 and 4a are missing because the main stats were never created and the sub
         // stats list is empty.
         info->mutable_changedrunedata()->set_runeid("x");
         return Wire(r);
       },
       "0a 04 08 00 10 02 12 22 08 ac 02 12 06 08 c1 b8 02 10 02"
       " 1a 15 0a 01 78 10 00 18 00 20 00 28 00 30 00 38 00 50 00 58 00 60 00"},
      {"rune set with an empty name: the optional text at its default is left out",
       [] {
         pb::MsgRuneSuitSync r;
         pb::MsgRuneSuit* suit = r.add_runesuit();
         suit->set_suitindex(1);
         // Setting "" marks the field as present in the object, but the client's codec still drops
         // it, so the entry is just the two bytes of its index.
         suit->set_suitname("");
         return Wire(r);
       },
       "0a 02 08 01"},
      {"set-name request with an empty required name",
       [] {
         pb::MsgRuneSuitSetNameReq r;
         r.set_suitindex(0);
         // The empty name is written here as tag 12 with length 0, unlike the name in the suit
         // record above.
         r.set_suitname("");
         return Wire(r);
       },
       "08 00 12 00"},
      {"wash select", [] { return Wire(pb::MsgRuneWashSelectReq()); }, "08 00 10 00"},
      {"tower base state with two towers",
       [] {
         pb::MsgRuneTowerBaseInfoSync r;
         pb::MsgRuneTowerTypeInfo* a = r.add_towertypeinfo();
         a->set_towertype(1);
         a->set_maxlayer(7);
         // The highest layer is left unset for this tower, so its entry ends in 10 00 and keeps
         // the same 4-byte length as the first.
         r.add_towertypeinfo()->set_towertype(2);
         return Wire(r);
       },
       "08 00 12 04 08 01 10 07 12 04 08 02 10 00"},
      {"tower entry with two placed pets",
       [] {
         pb::MsgRuneTowerFightReq r;
         // 1003 is 107 + 7 * 128, hence eb 07.
         r.set_runetowerid(1003);
         // Index 0 is one of the two so that a position at zero is seen to be written, as 10 00,
         // inside its own entry.
         for (uint32_t index : {0u, 2u}) {
           pb::MsgPetPosInfo* pos = r.add_petposinfo();
           pos->set_container(1);
           pos->set_posindex(index);
         }
         return Wire(r);
       },
       "08 eb 07 12 04 08 01 10 00 12 04 08 01 10 02"},
      {"continue answer that cancels",
       [] {
         pb::MsgRuneTowerContinueFightRes r;
         // Only the first field is set; the second one follows as 10 00.
         r.set_iscancel(true);
         return Wire(r);
       },
       "08 01 10 00"},
      {"sweep answer with an empty reward record",
       [] {
         pb::MsgRuneTowerAutoFightRes r;
         r.set_runetowerid(2);
         // Calling mutable_fightfinishrwd() is what makes the sub-record present. Gold at 0 adds
         // no bytes to it, so it goes out as tag 12 with length 0.
         r.mutable_fightfinishrwd()->set_gold(0);
         return Wire(r);
       },
       "08 02 12 00"},
      {"next layer request has no fields", [] { return Wire(pb::MsgRuneTowerFightNextLayerReq()); }, ""},
      {"buy-count answer has no fields", [] { return Wire(pb::MsgRuneTowerBuyCntRes()); }, ""},
      {"board corner cell, last line and a free draw due now",
       [] {
         // The board's left free seconds are not set and form the final 18 00. The 18 00 just
         // before it belongs to the line entry, whose claimed state is also unset.
         pb::MsgLotteryInfoSync r;
         pb::MsgLotteryNumberInfo* cell = r.add_numberinfo();
         // Expected bytes are hex, so cell 24 shows as 18 and number 17 as 11.
         cell->set_index(24);
         cell->set_number(17);
         cell->set_isget(true);
         pb::MsgLotteryRewardInfo* line = r.add_rwdinfo();
         line->set_index(11);
         line->set_cfgid(3);
         return Wire(r);
       },
       "0a 06 08 18 10 11 18 01 12 06 08 0b 10 03 18 00 18 00"},
      {"draw answer: prize params at 0 left out",
       [] {
         pb::MsgLotteryDrawRes r;
         r.set_istendraw(true);
         // The same number is added twice to show that duplicates are kept: 10 07 10 07.
         r.add_randnumber(7);
         r.add_randnumber(7);
         pb::MsgLotteryRewardItem* prize = r.add_rwditem();
         // 501 is 117 + 3 * 128, so f5 03. The 08 00 before it is the good-reward flag, which this
         // case leaves unset.
         prize->set_rwditemtype(501);
         prize->set_param1(0);
         prize->set_param2(0);
         return Wire(r);
       },
       "08 01 10 07 10 07 1a 05 08 00 10 f5 03"},
      {"rune prize",
       [] {
         pb::MsgLotteryRewardItem r;
         r.set_isgoodreward(true);
         r.set_rwditemtype(3);
         // A nonzero param is written, as 20 01, while the untouched param1 leaves no tag 18 in
         // front of it.
         r.set_param2(1);
         r.mutable_runedata()->set_runeid("7");
         return Wire(r);
       },
       "08 01 10 03 20 01 2a 15 0a 01 37 10 00 18 00 20 00 28 00 30 00 38 00 50 00 58 00 60 00"},
      {"reset request has no fields", [] { return Wire(pb::MsgLotteryResetRewardReq()); }, ""},
      {"single egg draw",
       [] {
         pb::MsgLotteryEggDrawRes r;
         // 33 is 21 in hex. Field 2 is unset and fills in as 10 00, and the single number still
         // uses the repeated field's tag, 18.
         r.set_drawtype(33);
         r.add_randnumber(4);
         return Wire(r);
       },
       "08 21 10 00 18 04"},
      {"cross-server egg lottery",
       [] {
         pb::MsgLotteryEggCrossInfoSync r;
         pb::MsgLotteryEggCrossInfo* egg = r.add_egginfo();
         egg->set_eggtype(2);
         // Both ids carry tag 10. With two bytes each for the type and the ids and three for each
         // time, the entry is 12 bytes long (0c).
         egg->add_cfgid(5);
         egg->add_cfgid(6);
         // 1000 is 104 + 7 * 128 (e8 07) and 2000 is 80 + 15 * 128 (d0 0f).
         egg->set_starttime(1000);
         egg->set_endtime(2000);
         return Wire(r);
       },
       "0a 0c 08 02 10 05 10 06 18 e8 07 20 d0 0f"},
      {"wheel state with no box claimed",
       [] {
         pb::MsgLuckWheelSync r;
         // No box id is added, and an empty list leaves no trace: the bytes go from tag 10
         // straight to tag 20. The 600 is 88 + 4 * 128, or d8 04.
         r.set_leftdraw(3);
         r.set_paydiamondnumber(600);
         r.set_todaygetdrawcnt(1);
         r.set_atydrawnumber(10);
         return Wire(r);
       },
       "08 03 10 00 20 d8 04 28 01 30 0a"},
      {"prize list entry with an empty required name",
       [] {
         pb::MsgLuckyWheelServerPlayerGetRwdRes r;
         pb::MsgLuckyWheelServerPlayerRwdInfo* prize = r.add_serverplayerrwdinfo();
         // The name is written as 0a 00, so the entry counts 4 bytes with the prize id 12 (0c)
         // behind it.
         prize->set_playername("");
         prize->set_atyrwdid(12);
         return Wire(r);
       },
       "0a 04 0a 00 10 0c"},
      {"prize list request has no fields", [] { return Wire(pb::MsgLuckyWheelServerPlayerGetRwdReq()); }, ""},
      {"charge reported across servers: a player id above 32 bits and an empty name",
       [] {
         pb::MsgLuckyCatUpdatePlayerPayCrossServer r;
         r.set_atynumber(2);
         r.set_serverid(7);
         // The shift needs a 64-bit operand, since a plain int cannot hold 2^40. The id takes six
         // bytes: 81 carries the 1 and the last byte, 20, stands for 32 << 35.
         r.set_playerid((1ull << 40) + 1);
         r.set_playername("");
         r.set_chargeid(6);
         return Wire(r);
       },
       "08 02 10 07 18 81 80 80 80 80 20 22 00 28 06"},
      {"cat state sent to the game servers",
       [] {
         pb::MsgLuckyCatSyncToGameServer r;
         r.set_atynumber(1);
         r.set_ordernumber(9);
         pb::MsgLuckyCatServerPlayerDiamondInfo* p = r.add_playerdiamondinfo();
         p->set_serverid(3);
         p->set_playerid(8);
         // The name costs five bytes: tag, length 3 and the letters 49 76 6f. That brings the
         // entry to 11 (0b).
         p->set_playername("Ivo");
         p->set_getdiamond(50);
         return Wire(r);
       },
       "08 01 10 09 1a 0b 08 03 10 08 1a 03 49 76 6f 20 32"},
      {"treasure teams: repeated 64-bit pet ids unpacked, one above 32 bits",
       [] {
         pb::MsgTreasureBaseInfoSync r;
         r.set_snatchcnt(1);
         // 2^33 takes five bytes and ends in 20, which is 32 << 28. The next id starts again with
         // tag 18, while the defending id goes under tag 20.
         r.add_atkpetid(1ull << 33);
         r.add_atkpetid(5);
         r.add_defendpetid(6);
         return Wire(r);
       },
       "08 01 10 00 18 80 80 80 80 20 18 05 20 06"},
      {"other treasure without owner, its cfgId at 0 left out",
       [] {
         pb::MsgTreasureOtherInfoRes r;
         pb::MsgTreasureOtherInfo* other = r.add_otherinfo();
         // The unset index is written as 08 00. The owner was never created and has no tag, so
         // only the time, 100 (64 hex), follows.
         other->set_nextrefreshtimestamp(100);
         other->set_cfgid(0);
         return Wire(r);
       },
       "0a 04 08 00 10 64"},
      {"snatch answer",
       [] {
         pb::MsgTreasureOtherSnatchRes r;
         // Three different values are used so that two swapped fields would show.
         r.set_index(1);
         r.set_cfgid(2);
         r.set_errorcode(3);
         return Wire(r);
       },
       "08 01 10 02 18 03"},
      {"other-treasure request has no fields", [] { return Wire(pb::MsgTreasureOtherInfoReq()); }, ""},
  };
  // Both sides are compared as spaced hex text, so a mismatch prints readable bytes together with
  // the row's label.
  proto_test::ExpectGolden(cases);
}

TEST(RuneAndDrawRecordGolden, AbsentFieldsReadAsTheirDefaults) {
  // These are the bytes of the prize inside the draw answer above, so the params left out there
  // are seen to read back as 0.
  const auto prize = Decode<pb::MsgLotteryRewardItem>(Hex("08 00 10 f5 03"));
  EXPECT_EQ(prize.param1(), 0u);
  EXPECT_EQ(prize.param2(), 0u);
  EXPECT_FALSE(prize.has_runedata());

  // Decode parses in the partial form, so a record cut down to one field is accepted and its lists
  // come back empty.
  const auto draw = Decode<pb::MsgLotteryDrawRes>(Hex("08 01"));
  EXPECT_TRUE(draw.istendraw());
  EXPECT_EQ(draw.randnumber_size(), 0);
  EXPECT_EQ(draw.rwditem_size(), 0);
  const auto egg = Decode<pb::MsgLotteryEggDrawRes>(Hex("08 1e 10 01"));
  EXPECT_EQ(egg.drawtype(), 30u);
  EXPECT_EQ(egg.randnumber_size(), 0);
  EXPECT_EQ(egg.atythingrwditem_size(), 0);

  const auto other = Decode<pb::MsgTreasureOtherInfo>(Hex("08 02 10 64"));
  EXPECT_FALSE(other.has_playerinfo());
  EXPECT_EQ(other.cfgid(), 0u);

  // An empty name set by the sender looks the same to the receiver as one never set, because
  // neither reaches the wire. Code reading it must treat both alike.
  const auto suit = Decode<pb::MsgRuneSuit>(Hex("08 01"));
  EXPECT_FALSE(suit.has_suitname());
  EXPECT_EQ(suit.suitname(), "");

  // The same bytes as the wheel row of the golden test, read in the other direction.
  const auto wheel = Decode<pb::MsgLuckWheelSync>(Hex("08 03 10 00 20 d8 04 28 01 30 0a"));
  EXPECT_EQ(wheel.getboxrwdid_size(), 0);
  EXPECT_EQ(wheel.paydiamondnumber(), 600u);
}

TEST(RuneAndDrawRecordGolden, AFieldANewerServerAddedIsKeptAndWrittenBack) {
  // Tag 9 (varint 42) after the board's known fields.
  const std::string bytes = Hex("0a 06 08 18 10 11 18 01 18 05 48 2a");
  // Tag byte 48 is 9 * 8 with wire type 0, and 2a is 42. The parser has no field 9 in this record
  // and puts the pair among its unknown fields.
  const auto sync = Decode<pb::MsgLotteryInfoSync>(bytes);
  EXPECT_EQ(sync.leftfreeseconds(), 5u);
  // Checked apart from the bytes so that a failure tells whether the field was lost in parsing or
  // in writing.
  EXPECT_EQ(sync.GetReflection()->GetUnknownFields(sync).field_count(), 1);
  // The extra field comes last in the input because unknown fields are written after the known
  // ones; placed earlier, it would not come back in the same position.
  EXPECT_EQ(ToHex(Wire(sync)), ToHex(bytes));
}

// The message type of every record that travels on its own, and the records that only travel
// nested or carry no id; together they are every record of the files.
TEST(RuneAndDrawRecordTypes, EveryRecordHasItsMessageTypeOrIsNested) {
  // The record is held by name rather than by C++ type, so it can be compared with the names in
  // the descriptors.
  struct Typed {
    MsgTypes type;
    const char* record;
  };
  // A new record with a message id needs a row here, or the walk over the files below fails on its
  // name.
  const Typed typed[] = {
      {MSG_RUNE_BAG_SYNC, "MsgRuneBagSync"},
      {MSG_RUNE_EQUIP_REQ, "MsgRuneEquipReq"},
      {MSG_RUNE_EQUIP_RES, "MsgRuneEquipRes"},
      {MSG_RUNE_TAKEOFF_REQ, "MsgRuneTakeOffReq"},
      {MSG_RUNE_TAKEOFF_RES, "MsgRuneTakeOffRes"},
      {MSG_RUNE_SALE_REQ, "MsgRuneSaleReq"},
      {MSG_RUNE_SALE_RES, "MsgRuneSaleRes"},
      {MSG_RUNE_POWERUP_REQ, "MsgRunePowerUpReq"},
      {MSG_RUNE_POWERUP_RES, "MsgRunePowerUpRes"},
      {MSG_RUNE_POWERUP_TEN_REQ, "MsgRunePowerUpTenReq"},
      {MSG_RUNE_POWERUP_TEN_RES, "MsgRunePowerUpTenRes"},
      {MSG_RUNE_DELETE_SYNC, "MsgRuneDeleteSync"},
      {MSG_RUNE_CONVERT_REQ, "MsgRuneConvertReq"},
      {MSG_RUNE_CONVERT_RES, "MsgRuneConvertRes"},
      {MSG_RUNE_LOCK_REQ, "MsgRuneLockReq"},
      {MSG_RUNE_LOCK_RES, "MsgRuneLockRes"},
      {MSG_RUNE_EXCHANGE_PREVIEW_REQ, "MsgRuneExchangePreviewReq"},
      {MSG_RUNE_EXCHANGE_PREVIEW_RES, "MsgRuneExchangePreviewRes"},
      {MSG_RUNE_EXCHANGE_REQ, "MsgRuneExchangeReq"},
      {MSG_RUNE_EXCHANGE_RES, "MsgRuneExchangeRes"},
      {MSG_RUNEWASH_MAIN_STATS_REQ, "MsgRuneWashMainStatsReq"},
      {MSG_RUNEWASH_MAIN_STATS_RES, "MsgRuneWashMainStatsRes"},
      {MSG_RUNEWASH_SUB_STATS_REQ, "MsgRuneWashSubStatsReq"},
      {MSG_RUNEWASH_SUB_STATS_RES, "MsgRuneWashSubStatsRes"},
      {MSG_RUNEWASH_SELECT_REQ, "MsgRuneWashSelectReq"},
      {MSG_RUNEWASH_SELECT_RES, "MsgRuneWashSelectRes"},
      {MSG_RUNESUIT_SYNC, "MsgRuneSuitSync"},
      {MSG_RUNESUIT_ADD_REQ, "MsgRuneSuitAddReq"},
      {MSG_RUNESUIT_ADD_RES, "MsgRuneSuitAddRes"},
      {MSG_RUNESUIT_TAKEOFF_REQ, "MsgRuneSuitTakeOffReq"},
      {MSG_RUNESUIT_TAKEOFF_RES, "MsgRuneSuitTakeOffRes"},
      {MSG_RUNESUIT_PET_EQUIP_REQ, "MsgRuneSuitPetEquipReq"},
      {MSG_RUNESUIT_PET_EQUIP_RES, "MsgRuneSuitPetEquipRes"},
      {MSG_RUNESUIT_SET_NAME_REQ, "MsgRuneSuitSetNameReq"},
      {MSG_RUNESUIT_SET_NAME_RES, "MsgRuneSuitSetNameRes"},
      {MSG_RUNETOWER_BASE_INFO_SYNC, "MsgRuneTowerBaseInfoSync"},
      {MSG_RUNETOWER_TOWER_INFO_REQ, "MsgRuneTowerTowerInfoReq"},
      {MSG_RUNETOWER_TOWER_INFO_RES, "MsgRuneTowerTowerInfoRes"},
      {MSG_RUNETOWER_FIGHT_REQ, "MsgRuneTowerFightReq"},
      {MSG_RUNETOWER_FIGHT_RES, "MsgRuneTowerFightRes"},
      {MSG_RUNETOWER_CONTINUE_FIGHT_REQ, "MsgRuneTowerContinueFightReq"},
      {MSG_RUNETOWER_CONTINUE_FIGHT_RES, "MsgRuneTowerContinueFightRes"},
      {MSG_RUNETOWER_FIGHTRESULT_SYNC, "MSgRuneTowerFightResultSync"},
      {MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, "MsgRuneTowerFightNextLayerReq"},
      {MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, "MsgRuneTowerFightNextLayerRes"},
      {MSG_RUNETOWER_AUTO_FIGHT_REQ, "MsgRuneTowerAutoFightReq"},
      {MSG_RUNETOWER_AUTO_FIGHT_RES, "MsgRuneTowerAutoFightRes"},
      {MSG_LOTTERY_INFO_SYNC, "MsgLotteryInfoSync"},
      {MSG_LOTTERY_DRAW_REQ, "MsgLotteryDrawReq"},
      {MSG_LOTTERY_DRAW_RES, "MsgLotteryDrawRes"},
      {MSG_LOTTERY_RESET_REWARD_REQ, "MsgLotteryResetRewardReq"},
      {MSG_LOTTERY_RESET_REWARD_RES, "MsgLotteryResetRewardRes"},
      {MSG_LOTTERY_MOVING_NUMBER_REQ, "MsgLotteryMovingNumberReq"},
      {MSG_LOTTERY_MOVING_NUMBER_RES, "MsgLotteryMovingNumberRes"},
      {MSG_LOTTERY_GET_REWARD_REQ, "MsgLotteryGetRewardReq"},
      {MSG_LOTTERY_GET_REWARD_RES, "MsgLotteryGetRewardRes"},
      {MSG_LOTTERY_UI_INFO_REQ, "MsgLotteryUIInfoReq"},
      {MSG_LOTTERY_UI_INFO_RES, "MsgLotteryUIInfoRes"},
      {MSG_LOTTERYEGGCROSS_INFO_SYNC, "MsgLotteryEggCrossInfoSync"},
      {MSG_LOTTERYEGG_INFO_SYNC, "MsgLotteryEggInfoSync"},
      {MSG_LOTTERYEGG_DRAW_REQ, "MsgLotteryEggDrawReq"},
      {MSG_LOTTERYEGG_DRAW_RES, "MsgLotteryEggDrawRes"},
      {MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, "MsgLotteryEggConvertEggPointReq"},
      {MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, "MsgLotteryEggConvertEggPointRes"},
      {MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, "MsgLotteryEggConvertLotteryTokenReq"},
      {MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, "MsgLotteryEggConvertLotteryTokenRes"},
      {MSG_LUCKWHEEL_SYNC, "MsgLuckWheelSync"},
      {MSG_LUCKWHEEL_DRAW_REQ, "MsgLuckWheelDrawReq"},
      {MSG_LUCKWHEEL_DRAW_RES, "MsgLuckWheelDrawRes"},
      {MSG_LUCKWHEEL_GETBOXRWD_REQ, "MsgLuckWheelGetBoxRwdReq"},
      {MSG_LUCKWHEEL_GETBOXRWD_RES, "MsgLuckWheelGetBoxRwdIdRes"},
      {MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, "MsgLuckyWheelServerPlayerGetRwdReq"},
      {MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, "MsgLuckyWheelServerPlayerGetRwdRes"},
      {MSG_LUCKWHEEL_UPDATE_PLAYEGETRWD_CROSSSERVER, "MsgLuckyWheelUpdatePlayerGetRwdCrossServer"},
      {MSG_LUCKWHEEL_SYNCTO_GAMESERVER, "MsgLuckyWheelSyncToGameServer"},
      {MSG_LUCKYCAT_GETRWD_REQ, "MsgLuckyCatGetRwdReq"},
      {MSG_LUCKYCAT_GETRWD_RES, "MsgLuckyCatGetRwdRes"},
      {MSG_LUCKYCAT_GETREDPOCKETRWD_REQ, "MsgLuckyCatGetRedPocketReq"},
      {MSG_LUCKYCAT_GETREDPOCKETRWD_RES, "MsgLuckyCatGetRedPocketRes"},
      {MSG_LUCKYCAT_PLAYERDIAMONDINFO_REQ, "MsgLuckyCatPlayerDiamondInfoReq"},
      {MSG_LUCKYCAT_PLAYERDIAMONDINFO_RES, "MsgLuckyCatPlayerDiamondInfoRes"},
      {MSG_LUCKYCAT_ORDERINFO_SYNC, "MsgLuckyCatOrderInfoSync"},
      {MSG_LUCKYCAT_UPDATE_PLAYERPAY_CROSSSERVER, "MsgLuckyCatUpdatePlayerPayCrossServer"},
      {MSG_LUCKYCAT_UPDATE_PLAYERDIAMOND_CROSSSERVER, "MsgLuckyCatUpdatePlayerDiamondCrossServer"},
      {MSG_LUCKYCAT_SYNCTO_GAMESERVER, "MsgLuckyCatSyncToGameServer"},
      {MSG_TREASURE_BASE_INFO_SYNC, "MsgTreasureBaseInfoSync"},
      {MSG_TREASURE_INFO_SYNC, "MsgTreasureInfoSync"},
      {MSG_TREASURE_REFRESH_REQ, "MsgTreasureRefreshReq"},
      {MSG_TREASURE_REFRESH_RES, "MsgTreasureRefreshRes"},
      {MSG_TREASURE_QUICK_FINISH_REQ, "MsgTreasureQuickFinishReq"},
      {MSG_TREASURE_QUICK_FINISH_RES, "MsgTreasureQuickFinishRes"},
      {MSG_TREASURE_GETRWD_REQ, "MsgTreasureGetRwdReq"},
      {MSG_TREASURE_GETRWD_RES, "MsgTreasureGetRwdRes"},
      {MSG_TREASURE_RECORD_REQ, "MsgTreasureRecordReq"},
      {MSG_TREASURE_RECORD_RES, "MsgTreasureRecordRes"},
      {MSG_TREASURE_OTHER_INFO_REQ, "MsgTreasureOtherInfoReq"},
      {MSG_TREASURE_OTHER_INFO_RES, "MsgTreasureOtherInfoRes"},
      {MSG_TREASURE_OTHER_REFRESH_REQ, "MsgTreasureOtherRefreshReq"},
      {MSG_TREASURE_OTHER_REFRESH_RES, "MsgTreasureOtherRefreshRes"},
      {MSG_TREASURE_OTHER_SNATCH_REQ, "MsgTreasureOtherSnatchReq"},
      {MSG_TREASURE_OTHER_SNATCH_RES, "MsgTreasureOtherSnatchRes"},
  };
  // Besides nested records this holds the buy-count request and answer, which are encoded on their
  // own above but have no message id.
  const std::set<std::string> untyped = {
      "MsgRunePosInfo", "MsgRuneBagData", "MsgRuneConvertItemInfo", "MsgRuneExchangedInfo", "MsgRuneSuit",
      "MsgRuneTowerTypeInfo", "MsgRuneTowerLayerInfo", "MsgRuneTowerBuyCntReq", "MsgRuneTowerBuyCntRes",
      "MsgLotteryNumberInfo", "MsgLotteryRewardInfo", "MsgLotteryRewardItem", "MsgLotteryEggCrossInfo",
      "MsgLuckyWheelServerPlayerRwdInfo", "MsgLuckyCatPlayerInfo", "MsgLuckyCatServerPlayerDiamondInfo",
      "MsgTreasureInfo", "MsgTreasurePlayerInfo", "MsgTreasureRecordInfo", "MsgTreasureOtherInfo",
  };
  // Filled from the typed rows; being sets, these two also expose duplicates, since insert reports
  // false for a value already there.
  std::set<std::string> named;
  std::set<uint32_t> ids;
  for (const Typed& t : typed) {
    // Two rows with one id would make a received message ambiguous. This catches a copied row as
    // well as two enum names with the same value.
    EXPECT_TRUE(ids.insert(t.type).second) << t.record;
    EXPECT_TRUE(named.insert(t.record).second) << t.record;
    // Keeps the two lists apart, which the count at the end relies on.
    EXPECT_EQ(untyped.count(t.record), 0u) << t.record;
  }
  // One record per file is enough to reach its descriptor. Shared records such as MsgRuneDataInfo
  // or MsgPetPosInfo stand in neither list and would fail the check below if they were defined in
  // these files.
  const google::protobuf::FileDescriptor* files[] = {
      pb::MsgRuneBagSync::descriptor()->file(), pb::MsgRuneTowerFightReq::descriptor()->file(),
      pb::MsgLotteryInfoSync::descriptor()->file(), pb::MsgLuckWheelSync::descriptor()->file(),
      pb::MsgTreasureInfo::descriptor()->file()};
  size_t records = 0;
  for (const auto* file : files) {
    // message_type_count() covers top-level messages only; a message declared inside another would
    // not be visited.
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string& name = file->message_type(i)->name();
      ++records;
      // The sum must be exactly 1: 0 means the name is in neither list, 2 that it is in both.
      EXPECT_TRUE(named.count(name) + untyped.count(name) == 1) << name << " has no message type and is not nested";
    }
  }
  // The loop finds records that are not listed; this finds the reverse, a listed name that no file
  // defines. If a record were removed but its row kept, the lists would be one longer than the
  // count.
  EXPECT_EQ(records, named.size() + untyped.size());
}

}  // namespace
