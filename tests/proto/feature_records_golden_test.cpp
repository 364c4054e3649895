// Bytes on the wire of the feature records (NPCs, quests, achievements, guide, town patrol, the
// side game, and the script-driven features), written out by hand from the record tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/achievement.pb.h"
#include "proto/choose_reward.pb.h"
#include "proto/evolved_trail.pb.h"
#include "proto/function_token.pb.h"
#include "proto/grade.pb.h"
#include "proto/guide.pb.h"
#include "proto/map.pb.h"
#include "proto/npc.pb.h"
#include "proto/proxy_player.pb.h"
#include "proto/quest.pb.h"
#include "proto/rpg.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "proto/skill_machine.pb.h"
#include "proto/strength_battle.pb.h"
#include "proto/town_patrol.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::ToHex;

// Every lambda sets the fields its bytes need and leaves out the optional ones it wants to see
// missing. The cases concentrate on places where a wrong declaration would still compile: packed
// lists, skipped tags, signed numbers, and a field that is absent rather than zero.
TEST(FeatureRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"NPC functions, one element per flag",
       [] {
         pb::MsgNpcTalkRes r;
         r.set_npcid(300);
         // The two flags go out as two elements of tag 2 with the values 1 and 13 (0d), not as
         // bits combined into one number.
         r.add_sysflag(pb::eNSF_JLNurse);
         r.add_sysflag(pb::eNSF_Convey);
         return Encode(r);
       },
       "08 ac 02 10 01 10 0d"},
      {"NPC fight record per difficulty",
       [] {
         pb::MsgNpcFightInfoRes r;
         r.set_npccfgid(5);
         // The nested length 0e is 14: seven fields, each with a one-byte tag and a one-byte
         // value, the false and zero ones included.
         pb::MsgNpcFightInfo* f = r.add_npcfightinfo();
         f->set_diffcultytype(pb::eNFDT_Normal);
         f->set_iswined(true);
         f->set_isthreewinstar(false);
         f->set_isfighted(false);
         f->set_todayfightcnt(3);
         f->set_buyfightcnt(0);
         f->set_starnumber(3);
         return Encode(r);
       },
       "08 05 12 0e 08 01 10 01 18 00 20 00 28 03 30 00 38 03"},
      {"map state with its star flags one element each",
       [] {
         pb::MsgMapItemInfoSync r;
         pb::MsgMapItemInfo* m = r.add_iteminfos();
         m->set_mapid(2);
         m->set_isopen(true);
         m->set_isgetmaprwd(false);
         m->add_isgetnpcstarrwd(true);
         // The false flag is an element like the true one and is written as 20 00. If it were
         // dropped, the reader would get a list of one instead of two.
         m->add_isgetnpcstarrwd(false);
         return Encode(r);
       },
       "0a 0a 08 02 10 01 18 00 20 01 20 00"},
      {"NPC star claim of index 0",
       [] {
         pb::MsgMapNpcStarGetRewardReq r;
         r.set_mapid(1);
         r.set_index(0);
         return Encode(r);
       },
       "08 01 10 00"},
      {"map fly answer is empty", [] { return Encode(pb::MsgMapFlyRes()); }, ""},
      {"NPC fight answer is empty", [] { return Encode(pb::MsgNpcFightRes()); }, ""},
      {"reward asked for a quest without a responder",
       [] {
         pb::MsgQuestGetRewardReq r;
         r.set_questid(7);
         // All 32 bits are set: four groups of seven ones give ff four times and the remaining
         // four bits give 0f. The field has to be unsigned for this, since a negative int32 would
         // take ten bytes.
         r.set_npcid(0xFFFFFFFFu);
         return Encode(r);
       },
       "08 07 10 ff ff ff ff 0f"},
      {"state sync without giver and responder",
       [] {
         pb::MsgQuestStateSync r;
         // Taking the mutable pointer makes the nested record present. Its own giver and responder
         // are set to 0 and written, while tags 2 and 3 of the outer record stay off the wire.
         pb::MsgQuestBaseInfo* b = r.mutable_questnpcinfo();
         b->set_questid(1);
         b->set_queststatus(pb::eQS_Complete);
         b->set_updatetime(0);
         b->set_npcgiverid(0);
         b->set_npcresponserid(0);
         return Encode(r);
       },
       "0a 0a 08 01 10 03 18 00 20 00 28 00"},
      {"accept answer with two target ids, no NPCs",
       [] {
         pb::MsgQuestAcceptQuestRes r;
         r.set_questid(2);
         r.set_accepttime(1);
         // Target ids repeat tag 3 in the order they were added, giving 18 0a 18 0b.
         r.add_questtarget(10);
         r.add_questtarget(11);
         return Encode(r);
       },
       "08 02 10 01 18 0a 18 0b"},
      {"opened point boxes before the points",
       [] {
         pb::MsgAchievementBoxRwdSync r;
         r.add_getboxcfgid(1);
         r.add_getboxcfgid(2);
         // The points have tag 2 and follow the boxes. 150 is 128 + 22, so it takes two bytes, 96
         // 01.
         r.set_achievepoint(150);
         return Encode(r);
       },
       "08 01 08 02 10 96 01"},
      {"guide type complete",
       [] {
         pb::GuideInfoSync r;
         pb::GuideTypeInfo* g = r.add_guidetypeinfos();
         g->set_guidetype(3);
         g->set_isopen(1);
         return Encode(r);
       },
       "0a 04 08 03 10 01"},
      {"patrol action without a pet leaves tag 3 out",
       [] {
         pb::MsgTownPatrolActionReq r;
         r.set_cfgid(4);
         r.set_action(2);
         // The item is written under tag 4 (22) straight after tag 2; no empty placeholder stands
         // in for the missing pet.
         pb::MsgItemNumberInfo* i = r.add_giveiteminfo();
         i->set_itemid(100);
         i->set_itemnumber(1);
         return Encode(r);
       },
       "08 04 10 02 22 04 08 64 10 01"},
      {"patrol action with a team pet",
       [] {
         pb::MsgTownPatrolActionReq r;
         r.set_cfgid(4);
         r.set_action(2);
         r.mutable_petposinfo()->set_container(1);
         // Position 0 is a real position here and is written as 10 00, which keeps the nested
         // record at four bytes.
         r.mutable_petposinfo()->set_posindex(0);
         return Encode(r);
       },
       "08 04 10 02 1a 04 08 01 10 00"},
      {"patrol point with a pet id above 32 bits",
       [] {
         pb::MsgTownPatrolPointSync r;
         pb::MsgTownPatrolPoint* p = r.add_pointinfosync();
         p->set_id(1);
         p->set_isopen(true);
         // The id takes six bytes after its tag, so the nested length is 2 + 2 + 1 + 6 = 11, or
         // 0b. A 32-bit field would lose the set bit altogether.
         p->set_petid(1ull << 40);
         return Encode(r);
       },
       "0a 0b 08 01 10 01 18 80 80 80 80 80 20"},
      {"patrol info request is empty", [] { return Encode(pb::MsgTownPatrolInfoReq()); }, ""},
      {"status tags jump from 2 to 7, negative level in ten bytes",
       [] {
         pb::ARPGMsgStatus r;
         // A negative int32 is extended to 64 bits before it is encoded: nine bytes of ff hold 63
         // ones and the last bit goes into a tenth byte, 01.
         r.set_curlevel(-1);
         r.set_curexp(2);
         // This flag has tag 7, so 38 01 follows directly on 10 02.
         r.set_isdead(true);
         return Encode(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01 10 02 38 01"},
      {"side-game role creation",
       [] {
         pb::MsgRPGCreateRoleReq r;
         r.set_createplayername("Ann");
         r.set_createroletype(2);
         return Encode(r);
       },
       "0a 03 41 6e 6e 10 02"},
      {"side-game one-key body is empty", [] { return Encode(pb::MsgRpgItemOneKeyEquipRes()); }, ""},
      {"strength flags are integers, not booleans",
       [] {
         pb::MsgStrengthBattleInfoRes r;
         r.set_battletype(1);
         pb::MsgStrengthBattleInfo* b = r.add_battleinfo();
         b->set_cfgid(3);
         // A value of 2 shows that the field is a number; a boolean would be written as 1.
         b->set_iswin(2);
         b->set_isgetrwd(1);
         return Encode(r);
       },
       "08 01 12 06 08 03 10 02 18 01"},
      {"flute list is not packed",
       [] {
         pb::MsgPerfectCatchPetUseItemReq r;
         r.set_honeyitemid(5);
         r.add_fluteitemidlist(7);
         // The same id is added twice on purpose: both elements must be kept, in order, giving 10
         // 07 10 07.
         r.add_fluteitemidlist(7);
         r.add_fluteitemidlist(300);
         return Encode(r);
       },
       "08 05 10 07 10 07 10 ac 02"},
      {"taken grade boxes are not packed",
       [] {
         pb::MsgGradeRwdBoxIdSync r;
         r.add_cfgid(1);
         r.add_cfgid(2);
         return Encode(r);
       },
       "08 01 08 02"},
      {"no offered reward is an empty message", [] { return Encode(pb::MsgChooseRewardInfoSync()); }, ""},
      {"no decomposed item is an empty message", [] { return Encode(pb::MsgSkillMachineDecomposeReq()); }, ""},
      {"follow pet left out",
       [] {
         pb::MsgPPObjectChangeFollowPetSync r;
         r.set_playerid(9);
         return Encode(r);
       },
       "08 09"},
      {"automatic fight with a present, empty reward",
       [] {
         pb::MsgEvolvedTrailAutoFightRes r;
         r.set_evolvedtrailid(1);
         // The call is made for its effect alone: it marks the nested record as present although
         // nothing is set in it. The result is 12 00, a tag with length zero; without the call tag
         // 2 would be missing.
         r.mutable_fightfinishrwd();
         return Encode(r);
       },
       "08 01 12 00"},
  };
  proto_test::ExpectGolden(cases);
}

TEST(FeatureRecordGolden, ReadsTheTabledLayouts) {
  // A pet id above 32 bits and a negative level read back unchanged.
  const auto points = Decode<pb::MsgTownPatrolPointSync>(Hex("0a 0b 08 01 10 01 18 80 80 80 80 80 20"));
  ASSERT_EQ(points.pointinfosync_size(), 1);
  EXPECT_EQ(points.pointinfosync(0).petid(), 1ull << 40);
  // The ten bytes are cut back to 32 bits on reading, which gives -1 again.
  EXPECT_EQ(Decode<pb::ARPGMsgStatus>(Hex("08 ff ff ff ff ff ff ff ff ff 01")).curlevel(), -1);

  // A strength flag of 2 stays 2.
  const auto battles = Decode<pb::MsgStrengthBattleInfoRes>(Hex("08 01 12 06 08 03 10 02 18 01"));
  ASSERT_EQ(battles.battleinfo_size(), 1);
  // Read as a boolean this would come back as 1, and the difference between 1 and 2 would be gone.
  EXPECT_EQ(battles.battleinfo(0).iswin(), 2u);

  // A state sync without fields 2 and 3 reads giver and responder 0 whatever the base info says.
  const auto state = Decode<pb::MsgQuestStateSync>(Hex("0a 0a 08 01 10 03 18 00 20 05 28 06"));
  EXPECT_FALSE(state.has_npcgiverid());
  EXPECT_EQ(state.npcgiverid(), 0u);
  EXPECT_EQ(state.npcresponserid(), 0u);
  // Inside the base info tag 5 holds 6, so the nested accessor answers 6 while the outer one of
  // the same name answers 0.
  EXPECT_EQ(state.questnpcinfo().npcresponserid(), 6u);
}

TEST(FeatureRecordGolden, EmptyBodiesGiveInitialValues) {
  // Decoding nothing must yield a usable record in which each number reads 0 and each list is
  // empty. Code that needs to know whether a value was sent has to ask the has_ call.
  const auto role = Decode<pb::MsgRPGRoleInfoSync>("");
  EXPECT_FALSE(role.has_name());
  EXPECT_EQ(role.playerlevel(), 0u);
  EXPECT_FALSE(Decode<pb::MsgQuestInfo>("").has_baseinfo());
  EXPECT_EQ(Decode<pb::MsgNpcStatusSync>("").focetalkstate_size(), 0);
  const auto trail = Decode<pb::MsgEvolvedTrailTypeInfo>(Hex("08 01 10 02 18 03"));
  EXPECT_FALSE(trail.has_todayfightcnt());
  EXPECT_EQ(trail.todaybuycnt(), 0u);
}

// Both forms read as pet id 0, so the value cannot tell them apart. The has_ call can: 08 09 has
// no tag 2, while 08 09 12 00 carries it with length zero.
TEST(FeatureRecordGolden, OptionalRecordAbsentIsNotPresentAndEmpty) {
  EXPECT_FALSE(Decode<pb::MsgPPObjectChangeFollowPetSync>(Hex("08 09")).has_followpetinfo());
  const auto empty = Decode<pb::MsgPPObjectChangeFollowPetSync>(Hex("08 09 12 00"));
  ASSERT_TRUE(empty.has_followpetinfo());
  EXPECT_EQ(empty.followpetinfo().petid(), 0u);
  EXPECT_FALSE(Decode<pb::MsgTownPatrolActionReq>(Hex("08 04 10 02")).has_petposinfo());
}

TEST(FeatureRecordGolden, UnusedPatrolEventTagIsKeptAfterTheKnownFields) {
  // Tag 2 with the value 9 is not declared in the record, so the parser keeps it in the unknown
  // field set instead of failing.
  const auto event = Decode<pb::MsgTownPatrolEventInfo>(Hex("08 05 10 09 18 01 20 02 28 03"));
  EXPECT_EQ(event.cfgid(), 5u);
  EXPECT_EQ(event.param1(), 1u);
  EXPECT_EQ(event.GetReflection()->GetUnknownFields(event).field_count(), 1);
  // Unknown fields are written after the declared ones, so 10 09 moves from second place to the
  // end. Decoding and encoding again keeps the content but not necessarily the order of the bytes.
  EXPECT_EQ(ToHex(Encode(event)), "08 05 18 01 20 02 28 03 10 09");
}

TEST(FeatureRecordGolden, EnumerationValues) {
  struct Case {
    int actual;
    int expected;
  };
  // The enumerators convert to int, which lets values of different enumerations share one table. A
  // Cnt name is not one past the last value everywhere: eNSF_Cnt equals eNSF_NpcFossil at 14,
  // while eQS_Cnt is 7 after eQS_Over at 6. A loop that stops below eNSF_Cnt would miss 14.
  const Case cases[] = {
      {pb::eNSF_NpcFossil, 14},
      {pb::eNSF_Cnt, 14},
      {pb::eNCT_GiveNpcItem, 7},
      {pb::eNFDT_Hell, 3},
      {pb::eNSTT_Item, 2},
      {pb::eQS_InComplete, 4},
      {pb::eQS_Over, 6},
      {pb::eQS_Cnt, 7},
      {pb::eQTT_GiveNpcEgg, 106},
      {pb::eQTT_SwitchPetWithNpc, 330},
      {pb::eQTT_OpenUI, 502},
      {pb::eQTT_CompleteRep, 10000},
      {pb::eQEC_CancelQuest_UnkonwnError, 41},
      {pb::eQEC_CompleteQuest_UnknownError, 82},
      {pb::eQCD_MaxAcceptQuestCount, 50},
      {pb::eQCD_TargetMaxCount, 10},
      {pb::eQCD_StatusCountPerElement, 32},
      {pb::eQCD_QuestMaxId, 4096},
      {pb::eAT_Unknown, -1},
      {pb::eAT_RuneTowerLoayer, 25},
      {pb::eAT_GymStarter, 300},
      {pb::eAT_Cnt, 301},
      {pb::eGLT_CrossPvp, 3},
      {pb::eFTT_TownPatrol, 63},
  };
  // A mismatch does not stop the loop, so one run reports all wrong values. The index printed
  // counts from 0: case 18 is eAT_Unknown.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

}  // namespace
