/*
 * Pins the battle messages to exact bytes, so a changed field number, type or presence rule shows
 * up as a failure. Most tests either encode a filled message and compare it with a hand-built byte
 * list, or pass such a list through Decode and read the fields back. Key and NegativeVarint build
 * the expected bytes without help from protobuf, which keeps the two sides independent. The last
 * two tests cover the message file through reflection and the name tables of fight_define.h.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "battle/define/fight_define.h"
#include "net/protocol_tools.h"
#include "proto/fight.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Field number above, wire type in the low three bits: Key(2, 2) is 0x12. One byte holds this only
// up to field 15, as 16 << 3 is already 128 and needs a second varint byte.
constexpr std::uint8_t Key(int tag, int wire) { return static_cast<std::uint8_t>(tag << 3 | wire); }

// A negative int32 goes out sign-extended to 64 bits: ten bytes.
Bytes NegativeVarint(std::int32_t v) {
  Bytes out;
  // Widening to int64 first copies the sign into the upper half; going through uint32 would give
  // five bytes instead. -1 becomes nine bytes of 0xFF and a final 0x01.
  auto u = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
  while (u >= 0x80) {
    // Bit 7 of u may be set already, but it belongs to the next group; the OR turns it into the
    // continuation mark and the shift hands the real bit on.
    out.push_back(static_cast<std::uint8_t>(u | 0x80));
    u >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(u));
  return out;
}

template <class T>
T Decode(const Bytes& body) {
  auto back = ProtocolTools::ParseFrom<T>(ProtocolTools::MakeFrame(0, body));
  // EXPECT, because the ASSERT macros return void and can't be used here; after a failure the
  // caller goes on with an empty record.
  EXPECT_TRUE(back.has_value());
  return back.value_or(T());
}

TEST(FightRecord, BallParameterWritesBothRequiredFields) {
  pb::FightBallCommandParam ball;
  ball.set_ballhittype(static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Greate));
  ball.set_curvevalue(0.0f);
  // 0x15 is field 2 with wire type 5, a fixed 32-bit value, so the float takes four bytes even at
  // zero.
  EXPECT_EQ(ProtocolTools::Encode(ball), (Bytes{0x08, 0x03, 0x15, 0x00, 0x00, 0x00, 0x00}));
}

TEST(FightRecord, SkillCommandWritesItsZerosAndNoBall) {
  pb::FightUseCommand use;
  pb::FightCommand& c = *use.mutable_command();
  c.set_fightposindex(1);
  c.set_commandtype(static_cast<std::uint32_t>(eFightCommandType::eFCT_Battle));
  c.set_targetfightposindex(1);
  c.set_param1(2);
  c.set_param2(0);
  c.set_param3(0);
  const Bytes command{Key(1, 0), 1, Key(2, 0), 0, Key(3, 0), 1, Key(4, 0), 2, Key(5, 0), 0, Key(6, 0), 0};
  // Six two-byte fields make 12, which fits the single length byte used here; from 128 on the
  // length would need two.
  Bytes want{Key(1, 2), static_cast<std::uint8_t>(command.size())};
  want.insert(want.end(), command.begin(), command.end());
  EXPECT_EQ(ProtocolTools::Encode(use), want);
  EXPECT_FALSE(Decode<pb::FightUseCommand>(want).command().has_ballparam());
}

TEST(FightRecord, NegativeChangesAreTenByteVarints) {
  struct Case {
    const char* what;
    std::int32_t value;
  };
  for (const Case c : {Case{"damage", -35}, Case{"largest loss", INT32_MIN}, Case{"one", -1}}) {
    pb::FightSkillResultInfo info;
    info.set_camptype(2);
    info.set_petid(9);
    info.set_changehpvalue(c.value);
    Bytes want{Key(1, 0), 2, Key(2, 0), 9, Key(3, 0)};
    const Bytes v = NegativeVarint(c.value);
    ASSERT_EQ(v.size(), 10u) << c.what;
    want.insert(want.end(), v.begin(), v.end());
    EXPECT_EQ(ProtocolTools::Encode(info), want) << c.what;
    EXPECT_EQ(Decode<pb::FightSkillResultInfo>(want).changehpvalue(), c.value) << c.what;
  }
  // Absent, the change reads 0; the signed side and room statuses keep their sign.
  pb::FightSkillResultInfo bare;
  bare.set_camptype(1);
  bare.set_petid(3);
  bare.set_campstatus(-4);
  bare.set_roomstatus(-7);
  const auto back = Decode<pb::FightSkillResultInfo>(ProtocolTools::Encode(bare));
  EXPECT_EQ(back.changehpvalue(), 0);
  EXPECT_EQ(back.campstatus(), -4);
  EXPECT_EQ(back.roomstatus(), -7);
}

TEST(FightRecord, LevelChangeKeepsItsOwnTagOrder) {
  pb::MsgFightFinishedPetChangeLvInfo lv;
  lv.set_petid(1);
  lv.set_fromlv(6);
  lv.set_tolv(7);
  lv.set_fromexp(90);
  lv.set_toexp(12);
  // 90 is the largest value here; staying below 128 keeps each field at two bytes.
  EXPECT_EQ(ProtocolTools::Encode(lv), (Bytes{Key(1, 0), 1, Key(2, 0), 6, Key(3, 0), 7, Key(4, 0), 90, Key(5, 0), 12}));
}

TEST(FightRecord, BerryIdKeepsAllSixtyFourBits) {
  pb::FightPetChangeBerryInfo berry;
  berry.set_itemid(0x100000005ull);
  berry.mutable_itemuseresult()->set_itemid(0);
  // 2^32 + 5 in groups of seven bits: 5 with the continuation bit is 0x85, three empty groups are
  // 0x80, and 0x10 is 16 << 28. A 32-bit field would return just 5.
  const Bytes want{Key(1, 0), 0x85, 0x80, 0x80, 0x80, 0x10, Key(2, 2), 2, Key(1, 0), 0};
  EXPECT_EQ(ProtocolTools::Encode(berry), want);
  const auto back = Decode<pb::FightPetChangeBerryInfo>(want);
  EXPECT_EQ(back.itemid(), 0x100000005ull);
  EXPECT_EQ(back.petid(), 0u);
}

TEST(FightRecord, FinishWithoutOptionalFieldsHasNoRewardRecords) {
  const auto f = Decode<pb::FightFinished>(Bytes{Key(1, 0), 2, Key(2, 0), 0, Key(3, 0), 0, Key(4, 0), 0});
  EXPECT_EQ(f.fightresult(), static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose));
  EXPECT_EQ(f.addexp(), 0u);
  EXPECT_EQ(f.petaddexpinfo_size(), 0);
  EXPECT_FALSE(f.has_catchedpetinfo());
  EXPECT_FALSE(f.has_finishedrwd());
  EXPECT_FALSE(f.has_petchangelvinfo());
  EXPECT_FALSE(f.has_crosspvpleagueinfo());
  EXPECT_FALSE(f.has_bossinfo());
}

TEST(FightRecord, SmallDefaultsDecodeAsSent) {
  // A state without round information: no countdown.
  const auto state = Decode<pb::FightSwitchStateSync>(Bytes{Key(1, 0), 1});
  EXPECT_FALSE(state.has_roundinfo());
  EXPECT_EQ(state.leftseconds(), 0u);
  // A death wait without seconds.
  const auto wait = Decode<pb::FightWaitChoosePetDeathSync>(Bytes{Key(1, 0), 5});
  EXPECT_EQ(wait.waitingseconds(), 0u);
  ASSERT_EQ(wait.userid_size(), 1);
  // A round change of one pet with an empty ability record.
  const auto change = Decode<pb::FightPetChangeInfo>(Bytes{Key(1, 0), 4, Key(2, 2), 0});
  EXPECT_EQ(change.petid(), 4u);
  EXPECT_EQ(change.abilityresult().abilityinfo_size(), 0);
  EXPECT_EQ(change.changehptypeinfo_size(), 0);
  // A result with its camp only.
  const auto result = Decode<pb::FightCommandResult>(Bytes{Key(1, 0), 1});
  EXPECT_FALSE(result.has_command() || result.has_skillresult() || result.has_changeresult());
  // Parallel lists of unequal length stay as sent.
  const auto ability = Decode<pb::FightChangePetAbilityTypeInfo>(
      Bytes{Key(1, 0), 7, Key(1, 0), 8, Key(2, 0), 3});
  // Field 1 comes twice with one element each time and field 2 once, so the lists fill
  // independently.
  EXPECT_EQ(ability.petobjid_size(), 2);
  EXPECT_EQ(ability.origintype_size(), 1);
  EXPECT_EQ(ability.changetype_size(), 0);
}

// Every record of the battle file, fed a field it does not know, writes that field back.
TEST(FightRecord, EveryRecordKeepsUnknownFields) {
  // 1000 << 3 is 8000: its low seven bits, 0x40, go out first as 0xC0, then 8000 >> 7 is 62, or
  // 0x3E.
  const Bytes unknown{0xC0, 0x3E, 0x2A};  // tag 1000, varint 42
  const google::protobuf::FileDescriptor* file = pb::FightBegin::descriptor()->file();
  // Without this an empty file would let the loop pass with nothing checked.
  ASSERT_GT(file->message_type_count(), 0);
  for (int i = 0; i < file->message_type_count(); ++i) {
    const google::protobuf::Descriptor* d = file->message_type(i);
    std::unique_ptr<google::protobuf::Message> m(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
    // The partial calls skip the check for required fields, which this input never sets.
    ASSERT_TRUE(m->ParsePartialFromArray(unknown.data(), static_cast<int>(unknown.size()))) << d->name();
    std::string out;
    ASSERT_TRUE(m->SerializePartialToString(&out)) << d->name();
    EXPECT_EQ(Bytes(out.begin(), out.end()), unknown) << d->name();
  }
}

TEST(FightRecord, EnumerationsNameTheirMembers) {
  EXPECT_EQ(std::size(EnumNames<ePetFightStatusType>::entries), 68u);
  struct Case {
    std::optional<std::string_view> got;
    const char* want;
  };
  const Case cases[] = {
      {EnumName(ePetFightStatusType::ePFST_DistinyBond), "ePFST_DistinyBond"},
      {EnumName(ePetFightStatusType::ePFST_DestinyBond), "ePFST_DestinyBond"},
      {EnumName(eWeatherType::eWT_StrongWind), "eWT_StrongWind"},
      {EnumName(eUseSkillReturnCode::eUSFC_ShadowForce), "eUSFC_ShadowForce"},
      {EnumName(eJLBallHitType::ePBHT_Missed), "ePBHT_Missed"},
      {EnumName(ePlayerFightResult::ePFR_CatchPet), "ePFR_CatchPet"},
      {EnumName(eFightDialogEmoticonType::eFDET_Bye), "eFDET_Bye"},
      {EnumName(eUseItemFailedCode::eUIFC_CantUse), "eUIFC_CantUse"},
      {EnumName(eRunAwayFailCode::eRAFC_Ingrain), "eRAFC_Ingrain"},
      {EnumName(eChangePetFailCode::eCPFC_Bound), "eCPFC_Bound"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got.value_or("(none)"), c.want);
  // Numbers between the named ranges have no name.
  EXPECT_FALSE(EnumName(static_cast<eWeatherType>(8)).has_value());
  EXPECT_FALSE(EnumName(static_cast<eUseSkillReturnCode>(50)).has_value());
}

}  // namespace
