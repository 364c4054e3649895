// Every record of every protocol file survives an encode and a decode unchanged.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <string>

#include "proto/achievement.pb.h"
#include "proto/activity.pb.h"
#include "proto/attr_conquest.pb.h"
#include "proto/berry.pb.h"
#include "proto/detective.pb.h"
#include "proto/expedition.pb.h"
#include "proto/bike.pb.h"
#include "proto/broadcast.pb.h"
#include "proto/chat.pb.h"
#include "proto/choose_reward.pb.h"
#include "proto/common_msg.pb.h"
#include "proto/common_pet_team.pb.h"
#include "proto/common_reward.pb.h"
#include "proto/common_store.pb.h"
#include "proto/cross_fight_service.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/cross_relay.pb.h"
#include "proto/cross_server.pb.h"
#include "proto/cultivate_share.pb.h"
#include "proto/currency.pb.h"
#include "proto/evolved_trail.pb.h"
#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/forest.pb.h"
#include "proto/function_token.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/grade.pb.h"
#include "proto/guide.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pve.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/gym.pb.h"
#include "proto/heal.pb.h"
#include "proto/honor_pvp.pb.h"
#include "proto/hunting.pb.h"
#include "proto/item.pb.h"
#include "proto/level_reward.pb.h"
#include "proto/log_event.pb.h"
#include "proto/login.pb.h"
#include "proto/lottery.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/mail.pb.h"
#include "proto/map.pb.h"
#include "proto/misc.pb.h"
#include "proto/night_pvp.pb.h"
#include "proto/npc.pb.h"
#include "proto/online_time.pb.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/power.pb.h"
#include "proto/proxy_player.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/quest.pb.h"
#include "proto/rank.pb.h"
#include "proto/rpg.pb.h"
#include "proto/rune.pb.h"
#include "proto/rune_tower.pb.h"
#include "proto/server_internal.pb.h"
#include "proto/server_time.pb.h"
#include "proto/setting.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "proto/skill_machine.pb.h"
#include "proto/status.pb.h"
#include "proto/strength_battle.pb.h"
#include "proto/test_net.pb.h"
#include "proto/town_patrol.pb.h"
#include "proto/treasure.pb.h"
#include "proto/report_bug.pb.h"
#include "proto/social_small.pb.h"
#include "proto/twisted_egg.pb.h"
#include "proto/value.pb.h"
#include "proto/vask.pb.h"
#include "tests/proto/wire.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Distinct non-default values per field, so a field read from the wrong tag shows up as a
// difference. Signed fields get negative values to exercise the ten-byte form.
void Fill(Message& message, uint32_t seed) {
  // Descriptor and reflection let one function fill a record of any type: the descriptor lists the
  // fields, the reflection object writes them. Nested records are filled by recursion, which ends
  // only because it reaches records without nested ones; a record that contained itself would
  // recurse without end.
  const Descriptor* type = message.GetDescriptor();
  const Reflection* reflection = message.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* field = type->field(i);
    // A repeated field gets two elements, so that a lost element or a swapped order shows up as
    // well as a wrong value.
    const int copies = field->is_repeated() ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      // Field 2 with seed 1 gets 100 + 6 + 0 + 1 = 107, and a second element gets 108.
      // Neighbouring tags lie 3 apart and the copy adds at most 1, so numbers within one record do
      // not collide. The extra 1 and the tag keep the value off zero.
      const uint32_t v = seed * 100 + static_cast<uint32_t>(field->number()) * 3 + static_cast<uint32_t>(copy) + 1;
      const bool rep = field->is_repeated();
      switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_UINT32:
          // The reflection API has separate calls for single and repeated fields, and using the
          // wrong kind aborts the program, so each case picks by rep.
          rep ? reflection->AddUInt32(&message, field, v) : reflection->SetUInt32(&message, field, v);
          break;
        case FieldDescriptor::CPPTYPE_UINT64: {
          // Places v both above bit 32 and in the low bits. For v = 107 this is 107 * 2^33 + 107 =
          // 919123001451; cut to 32 bits it would be 107, which the comparison would notice.
          const uint64_t big = (uint64_t{v} << 33) + v;
          rep ? reflection->AddUInt64(&message, field, big) : reflection->SetUInt64(&message, field, big);
          break;
        }
        case FieldDescriptor::CPPTYPE_INT32: {
          const int32_t negative = -static_cast<int32_t>(v);
          rep ? reflection->AddInt32(&message, field, negative) : reflection->SetInt32(&message, field, negative);
          break;
        }
        case FieldDescriptor::CPPTYPE_BOOL:
          // A bool has just one value other than false, so all bool fields share it and the
          // numbering by tag does not apply to them.
          rep ? reflection->AddBool(&message, field, true) : reflection->SetBool(&message, field, true);
          break;
        case FieldDescriptor::CPPTYPE_FLOAT: {
          // The quarter is exact in a float while v is small, so 107.25 comes back bit for bit,
          // and storing the value as an integer would lose the fraction.
          const float f = static_cast<float>(v) + 0.25f;
          rep ? reflection->AddFloat(&message, field, f) : reflection->SetFloat(&message, field, f);
          break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
          std::string text = "t" + std::to_string(v);
          // Bytes fields also get a zero byte and ff, which is not valid UTF-8, so they are kept
          // out of text fields. The length 2 is needed: without it the string would end at the
          // zero and add nothing.
          if (field->type() == FieldDescriptor::TYPE_BYTES) text += std::string("\0\xff", 2);
          rep ? reflection->AddString(&message, field, text) : reflection->SetString(&message, field, text);
          break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
          // v becomes the seed of the nested record, so two elements of a list differ inside too:
          // seeds 107 and 108 give their field 1 the numbers 10704 and 10804.
          Fill(rep ? *reflection->AddMessage(&message, field) : *reflection->MutableMessage(&message, field), v);
          break;
        // Enum, double and 64-bit signed fields end up here. A protocol file that starts using one
        // of them needs its own case above, or this test fails with the field's name. The failure
        // does not stop the loop.
        default:
          ADD_FAILURE() << field->full_name() << " has a type the protocol does not use";
      }
    }
  }
}

// The prototype serves only to create new records of its type and is not changed. A failed ASSERT
// leaves this function but not the caller's loop, so the remaining records are still checked, and
// the trace adds the record's name to the failures.
void ExpectRoundTrip(const Message& prototype) {
  SCOPED_TRACE(prototype.GetTypeName());
  std::unique_ptr<Message> original(prototype.New());
  Fill(*original, 1);
  // Confirms that Fill reached the required fields, nested ones included. The partial calls below
  // do not check this themselves.
  EXPECT_TRUE(original->IsInitialized()) << original->InitializationErrorString();

  std::string bytes;
  ASSERT_TRUE(original->SerializePartialToString(&bytes));
  std::unique_ptr<Message> decoded(prototype.New());
  ASSERT_TRUE(decoded->ParsePartialFromString(bytes));
  // Equality alone would not show everything that matters, so the next checks add to it: no field
  // may have landed among the unknown ones, and encoding the decoded record must give the same
  // bytes. Hex keeps a mismatch readable.
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*original, *decoded));
  EXPECT_EQ(decoded->GetReflection()->GetUnknownFields(*decoded).field_count(), 0);
  std::string again;
  ASSERT_TRUE(decoded->SerializePartialToString(&again));
  EXPECT_EQ(proto_test::ToHex(again), proto_test::ToHex(bytes));

  // A field the record does not declare survives a read and is written back after the known ones.
  const std::string unknown = proto_test::Hex("c0 3e 07");  // tag 1000, varint 7
  std::unique_ptr<Message> extended(prototype.New());
  // The key c0 3e is 1000 * 8 + 0 = 8000, that is 64 + 62 * 128. Tag 1000 must stay undeclared in
  // all records checked here; a record that declared it would hold no unknown field and fail the
  // count.
  ASSERT_TRUE(extended->ParsePartialFromString(bytes + unknown));
  EXPECT_EQ(extended->GetReflection()->GetUnknownFields(*extended).field_count(), 1);
  std::string rewritten;
  ASSERT_TRUE(extended->SerializePartialToString(&rewritten));
  EXPECT_EQ(proto_test::ToHex(rewritten), proto_test::ToHex(bytes + unknown));

  // A new record writes nothing, and nothing decodes back to a new record.
  std::unique_ptr<Message> empty(prototype.New());
  // Holds for records with required fields or declared defaults too, because a field is written
  // when it was set and not because it has a value. The parse must be the partial one, since an
  // ordinary parse refuses a record whose required fields are missing.
  EXPECT_EQ(empty->ByteSizeLong(), 0u);
  ASSERT_TRUE(empty->ParsePartialFromString(""));
}

// The list is kept by hand. A new protocol file is tested only after its header is included and
// one of its records is added here; a new record in a listed file is picked up without a change.
TEST(RecordRoundTrip, EveryRecordOfEveryFile) {
  // One record per file names the file; every record of that file is then checked.
  const FileDescriptor* files[] = {
      pb::MsgActivityThingRewardItem::descriptor()->file(),
      pb::AchievementActionInfoSync::descriptor()->file(),
      pb::MsgAttrConquestInfoSync::descriptor()->file(),
      pb::MsgRideBikeReq::descriptor()->file(),
      pb::MsgChooseRewardInfoSync::descriptor()->file(),
      pb::MsgCultivateShareTeamPetInfoSync::descriptor()->file(),
      pb::MsgEvolvedTrailAutoFightRes::descriptor()->file(),
      pb::MsgGradeInfoRes::descriptor()->file(),
      pb::MsgConsortiaDonateReq::descriptor()->file(),
      pb::MsgConsortiaPvpTeamInfoSync::descriptor()->file(),
      pb::MsgConsortiaPveCityInfoSync::descriptor()->file(),
      pb::MsgConsortiaGymMemberPointRes::descriptor()->file(),
      pb::GuideInfoSync::descriptor()->file(),
      pb::MsgLevelRewardInfoSync::descriptor()->file(),
      pb::MsgPowerInfoSync::descriptor()->file(),
      pb::MsgQuestInfo::descriptor()->file(),
      pb::MsgRPGRoleInfoSync::descriptor()->file(),
      pb::MsgShinyPetComeGetRwdReq::descriptor()->file(),
      pb::MsgSkillMachinetypeInfoSync::descriptor()->file(),
      pb::MsgStrengthBattleInfoRes::descriptor()->file(),
      pb::MsgTownPatrolEventSync::descriptor()->file(),
      pb::MsgSoftSoilObjectSync::descriptor()->file(),
      pb::MsgBrocastSync::descriptor()->file(),
      pb::MsgCommonMsgReq::descriptor()->file(),
      pb::MsgCommonPetTeamInfoSync::descriptor()->file(),
      pb::MsgCommonRewardInfoSync::descriptor()->file(),
      pb::MsgCommonStoreStoreItemRes::descriptor()->file(),
      pb::MsgCurrencyNumberInfo::descriptor()->file(),
      pb::MsgFightFinishReward::descriptor()->file(),
      pb::FunctionTokenSync::descriptor()->file(),
      pb::GMCommandMsg::descriptor()->file(),
      pb::MsgMergeItemReq::descriptor()->file(),
      pb::MsgMapItemInfoSync::descriptor()->file(),
      pb::MsgServerLogEventLogReq::descriptor()->file(),
      pb::HeartBeat::descriptor()->file(),
      pb::MsgMiscInfoSync::descriptor()->file(),
      pb::MSgNpcAutoFightRes::descriptor()->file(),
      pb::MsgOnlineTimeSync::descriptor()->file(),
      pb::MsgPetInfo::descriptor()->file(),
      pb::PlayerSelfInfoSync::descriptor()->file(),
      pb::MsgProxyPlayerInfoRes::descriptor()->file(),
      pb::MsgRuneDataInfo::descriptor()->file(),
      pb::MSgRuneTowerFightResultSync::descriptor()->file(),
      pb::GameServerToDBServerRoleMsgRes::descriptor()->file(),
      pb::MsgServerTimeStampSync::descriptor()->file(),
      pb::MsgSettingSync::descriptor()->file(),
      pb::MsgStatusExpiredSync::descriptor()->file(),
      pb::MsgTestNetReq::descriptor()->file(),
      pb::MsgValueInfoSync::descriptor()->file(),
      pb::MsgVaskEventReq::descriptor()->file(),
      pb::MsgRuneBagSync::descriptor()->file(),
      pb::MsgLotteryInfoSync::descriptor()->file(),
      pb::MsgLuckWheelSync::descriptor()->file(),
      pb::MsgTreasureInfo::descriptor()->file(),
      pb::MsgPvpLeagueBaseInfoSync::descriptor()->file(),
      pb::MsgCrossPvpLeagueInfoSync::descriptor()->file(),
      pb::MsgCrossServerPlayerInfo::descriptor()->file(),
      pb::MsgCrossServerToGameServer::descriptor()->file(),
      pb::MsgCrossServerFightEndSync::descriptor()->file(),
      pb::MsgTalkContent::descriptor()->file(),
      pb::MsgBlockInfoSync::descriptor()->file(),
      pb::MsgReportBugReq::descriptor()->file(),
      pb::MailInfo::descriptor()->file(),
      pb::MsgNightPvpPairInfo::descriptor()->file(),
      pb::MsgExpeditionInfoSync::descriptor()->file(),
      pb::MsgForestInfoSync::descriptor()->file(),
      pb::MsgDetectiveQuestSync::descriptor()->file(),
      pb::MsgTwistedEggDrawReq::descriptor()->file(),
      pb::MsgFieldPetInfoSync::descriptor()->file(),
      pb::MsgHealInfoSync::descriptor()->file(),
      pb::MsgGymEnterReq::descriptor()->file(),
      pb::MsgRankItem::descriptor()->file(),
      pb::MsgHonorPvpPetInfo::descriptor()->file(),
      pb::MsgHuntingFieldDayInfoRes::descriptor()->file(),
  };
  // The generated factory owns the prototypes and keeps them for the life of the program, so
  // nothing is freed here. It can find them because the descriptors come from classes linked into
  // this test.
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  for (const FileDescriptor* file : files) {
    ASSERT_GT(file->message_type_count(), 0) << file->name();
    // Goes through the top-level records of the file. A record type declared inside another one is
    // not visited by itself, but is exercised where a field uses it, through the recursion in
    // Fill.
    for (int i = 0; i < file->message_type_count(); ++i) ExpectRoundTrip(*factory->GetPrototype(file->message_type(i)));
  }
}

}  // namespace
