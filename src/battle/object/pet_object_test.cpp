/*
 * Runs pet objects inside whole rooms built from begin messages and checks what can be read back
 * from them. The cases cover hit and skill points, round updates, names, model replacement and the
 * room module that owns the objects. A room is initialised before its pet objects are asked for.
 * Tests write to the pet's record directly where they need a special starting state.
 */
#include "battle/object/pet_object.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/object/fight_object_room_module.h"
#include "config/tables/npc_config.h"
#include "pet/view/pet_color.h"
#include "pet/view/pet_twinkle.h"

namespace {

using namespace fight_test;

class PetObjectTest : public FightTest {
 protected:
  // Calls Init itself, so the tests that use it pass in a room not yet initialised.
  PetObject* Lead(FightRoom& room) {
    room.Init();
    return room.GetPlayerCampPetObject(1);
  }
};

TEST(FightPetKeyTest, KeysOfOnePlayerAndBagAreEqualAndHashAlike) {
  const FightPetKey a{0x0000000500000003ull, 2};
  EXPECT_EQ(a, (FightPetKey{0x0000000500000003ull, 2}));
  EXPECT_NE(a, (FightPetKey{0x0000000500000003ull, 3}));
  // low ^ high = 6; 6 × 397 = 2382; ^ 2 = 2380.
  EXPECT_EQ(a.GetHashCode(), 2380);
  // The product wraps in 32 bits.
  EXPECT_EQ((FightPetKey{0xFFFFFFFFull, 0}).GetHashCode(), static_cast<std::int32_t>(0xFFFFFFFFu * 397u));
  // Equal keys need equal std::hash values, or unordered containers would miss a stored entry.
  EXPECT_EQ(std::hash<FightPetKey>{}(a), std::hash<FightPetKey>{}(FightPetKey{0x0000000500000003ull, 2}));
}

// The wrapper column goes through PetInfo with a signed change, the other two through PetObject
// with unsigned amounts. The record's maximum is 20, so 15 + 9 stops there. Healing works from 0
// while a hit doesn't, because SubHp checks for a fainted pet and AddHp does not.
TEST_F(PetObjectTest, HitPointsStayBetweenZeroAndTheMaximum) {
  struct Case {
    const char* name;
    std::uint32_t hp;
    int wrapper;        // PetInfo::AddHp change, applied when not 0
    std::uint32_t add;  // PetObject::AddHp
    std::uint32_t sub;  // PetObject::SubHp
    std::uint32_t want;
  };
  const std::vector<Case> cases = {
      {"wrapper heal past the top", 15, 9, 0, 0, 20},
      {"wrapper drop past zero", 5, -9, 0, 0, 0},
      {"object heal past the top", 15, 0, 9, 0, 20},
      {"object hit past zero", 5, 0, 0, 9, 0},
      {"a fainted pet takes no hit", 0, 0, 0, 4, 0},
      {"a fainted pet can be healed", 0, 0, 3, 0, 3},
  };
  for (const Case& c : cases) {
    // Each case gets its own room, so no hit points carry over from the one before.
    FightRoom& room = Room(Wild(7));
    PetObject* pet = Lead(room);
    pet->GetPetInfo()->GetFightPet().set_hp(c.hp);
    if (c.wrapper != 0) pet->GetPetInfo()->AddHp(c.wrapper);
    pet->AddHp(c.add);
    pet->SubHp(c.sub);
    EXPECT_EQ(pet->GetHp(), c.want) << c.name;
  }
}

TEST_F(PetObjectTest, PowerPointsMayPassTheMaximumAndNoPointsLeavesNoSkillToUse) {
  FightRoom& room = Room(Wild(7));
  PetObject* pet = Lead(room);
  PetInfo* info = pet->GetPetInfo();
  // Slot 2 starts with 10 points, so adding 5 gives 15.
  info->AddPP(2, 5);
  info->AddPP(4, 5);  // no such slot
  EXPECT_EQ(pet->GetPetSkill(2)->curentpp(), 15u);
  EXPECT_EQ(pet->GetPetSkill(4), nullptr);
  EXPECT_TRUE(pet->IsHaveSkillCanUse());
  // Records without points and, further down, no records at all give the same answer: nothing to
  // use.
  for (auto& s : *info->GetFightPet().mutable_skillinfo()) s.set_curentpp(0);
  EXPECT_FALSE(pet->IsHaveSkillCanUse());
  info->GetFightPet().clear_skillinfo();
  EXPECT_FALSE(pet->IsHaveSkillCanUse());
}

TEST_F(PetObjectTest, ARoundReplacesSkillsByPositionStatusesAndTypes) {
  FightRoom& room = Room(Wild(7));
  PetObject* pet = Lead(room);
  using A = ePetAttributeType;
  EXPECT_EQ(pet->GetPetAttrTypeList(), (std::vector<A>{A::ePAT_Normal, A::ePAT_Flying}));

  pb::FightRoundPetInfo round;
  round.set_petid(101);
  round.set_hp(9);
  round.set_petstatus(ePS_Burn);
  round.set_ispassselectcommand(true);
  auto* skill = round.add_petskill();  // position 0 of the list, whatever its slot
  skill->set_skillindex(2);
  skill->set_skillid(2002);
  skill->set_curentpp(1);
  skill->set_maxpp(5);
  // Type 10 comes twice, with -2 and then 3; the pet must keep -2 and end with two statuses, 10
  // and 101.
  for (auto [type, value] : {std::pair{10u, -2}, std::pair{101u, 1}, std::pair{10u, 3}}) {
    auto* s = round.add_statusinfos();
    s->set_statustype(type);
    s->set_statusvalue(value);
    s->set_roundnumber(1);
  }
  pet->RoundInfoUpdate(round);
  EXPECT_EQ(pet->GetHp(), 9u);
  EXPECT_EQ(pet->GetPetInfo()->GetFightPet().skillinfo(0).skillid(), 2002u);
  EXPECT_EQ(pet->GetPetInfo()->GetFightPet().skillinfo(1).skillid(), 1002u);
  EXPECT_EQ(pet->GetObjectModule<PetStatusObjectModule>()->GetPetStatus(), ePS_Burn);
  EXPECT_TRUE(pet->IsPassSelectCommand());
  // The first record of a type stays; the empty type list keeps the species' types.
  const auto statuses = pet->GetFightStatuses();
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0].type, 10u);
  EXPECT_EQ(statuses[0].value, -2);
  EXPECT_EQ(pet->GetPetAttrTypeList().size(), 2u);

  // With no statuses in the round the pet's list empties, while the type list, now filled,
  // replaces the species' two types with the ones numbered 10 and 11.
  round.clear_statusinfos();
  round.add_pettype(10);
  round.add_pettype(11);
  pet->RoundInfoUpdate(round);
  EXPECT_TRUE(pet->GetFightStatuses().empty());
  EXPECT_EQ(pet->GetPetAttrTypeList(), (std::vector<A>{A::ePAT_Fire, A::ePAT_Water}));
}

// A skill record with fields this build does not know is taken whole, and one that held such
// fields gives them up to a plain record: the four known fields alone would keep or drop them.
TEST_F(PetObjectTest, ARoundSkillWithUnknownFieldsIsCopiedWhole) {
  FightRoom& room = Room(Wild(7));
  PetObject* pet = Lead(room);
  pb::FightRoundPetInfo round;
  round.set_petid(101);
  round.set_hp(9);
  auto* skill = round.add_petskill();
  skill->set_skillindex(1);
  skill->set_skillid(3001);
  skill->set_curentpp(2);
  skill->set_maxpp(6);
  // Number 40 isn't among the record's known fields, so protobuf keeps the value as an unknown
  // field.
  skill->mutable_unknown_fields()->AddVarint(40, 7);
  pet->RoundInfoUpdate(round);
  // The reference stays good through the second update, since rounds write into the existing
  // record at this position instead of adding a new one.
  const pb::FightPetSkill& held = pet->GetPetInfo()->GetFightPet().skillinfo(0);
  EXPECT_EQ(held.skillid(), 3001u);
  ASSERT_EQ(held.unknown_fields().field_count(), 1);
  EXPECT_EQ(held.unknown_fields().field(0).number(), 40);

  // Now only the pet's record has the unknown field, which is why the update has to look at both
  // sides before copying field by field.
  skill->mutable_unknown_fields()->Clear();
  skill->set_skillid(3002);
  pet->RoundInfoUpdate(round);
  EXPECT_EQ(held.skillid(), 3002u);
  EXPECT_TRUE(held.unknown_fields().empty());
}

// A later round writes its statuses into the records the pet holds: each must end as a copy of the
// round's first record of its type, unknown fields and unset fields included.
TEST_F(PetObjectTest, ALaterRoundsStatusesAreCopiesOfItsRecords) {
  FightRoom& room = Room(Wild(7));
  PetObject* pet = Lead(room);
  const auto record = [](std::uint32_t type, std::int32_t value, bool unknown, bool rounds) {
    pb::FightPetFightStatusInfo info;
    info.set_statustype(type);
    info.set_statusvalue(value);
    if (rounds) info.set_roundnumber(2);
    if (unknown) info.mutable_unknown_fields()->AddVarint(40, 7);
    return info;
  };
  using Records = std::vector<pb::FightPetFightStatusInfo>;
  // The order of the rounds matters, as each is written over what the one before left. The second
  // leaves unknown fields in slots 0 and 2 for the third to remove; the fourth has to clear the
  // round number already set in slot 0; the fifth shrinks the list to one record and the sixth
  // grows it to three.
  const std::vector<std::pair<const char*, Records>> rounds = {
      {"plain", {record(10, 1, false, true), record(11, 2, false, true), record(12, 3, false, true)}},
      {"unknown fields", {record(11, 4, true, true), record(10, 5, false, true), record(12, 6, true, true)}},
      {"unknown fields given up", {record(11, 7, false, true), record(10, 8, false, true), record(12, 9, false, true)}},
      {"an unset field", {record(12, 1, false, false), record(13, 2, false, true)}},
      {"a repeated type and fewer records", {record(13, 3, false, true), record(13, 4, true, true)}},
      {"more records", {record(14, 5, false, true), record(15, 6, false, true), record(16, 7, true, false)}},
  };
  pb::FightRoundPetInfo round;
  round.set_petid(101);
  round.set_hp(9);
  for (const auto& [name, records] : rounds) {
    round.clear_statusinfos();
    Records want;
    for (const auto& r : records) {
      *round.add_statusinfos() = r;
      bool seen = false;
      // The expected list is built the plain way, by skipping a type already seen, without reusing
      // records.
      for (const auto& w : want) seen = seen || w.statustype() == r.statustype();
      if (!seen) want.push_back(r);
    }
    pet->RoundInfoUpdate(round);
    const auto& held = pet->GetObjectModule<PetFightStatusObjectModule>()->GetAllFightStatusInfo();
    ASSERT_EQ(held.size(), want.size()) << name;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(static_cast<std::uint32_t>(held[i].first), want[i].statustype()) << name;
      // The serialized bytes include unknown fields, so a leftover or lost one shows here.
      EXPECT_EQ(held[i].second.SerializePartialAsString(), want[i].SerializePartialAsString()) << name << " " << i;
      EXPECT_EQ(held[i].second.has_roundnumber(), want[i].has_roundnumber()) << name << " " << i;
    }
  }
}

TEST_F(PetObjectTest, TheNameCarriesTheLabelOfTheBattleKindForEnemiesOnly) {
  // Stored before the rooms are made, so that the room with NPC 1003 can find its name.
  auto npc = std::make_shared<NpcConfig>();
  npc->ID = 1003;
  npc->Name = "Ranger Moss";
  NpcConfigMgr::Instance().config.Add(1003, npc);
  struct Case {
    std::uint32_t roomType;
    std::uint32_t npcId;
    const char* enemy;
  };
  // In the second case the label comes from the NPC's own name; room type 4 matches no label and
  // shows the bare name.
  const std::vector<Case> cases = {
      {1, 0, "Wild Glowgrub"}, {2, 1003, "Ranger Moss's Glowgrub"}, {3, 0, "Foe Glowgrub"},
      {1101, 0, "Foe Glowgrub"}, {4, 0, "Glowgrub"},
  };
  for (const Case& c : cases) {
    pb::FightBegin begin = Wild(7);
    begin.set_roomtype(c.roomType);
    begin.set_npccfgid(c.npcId);
    FightRoom& room = Room(begin);
    room.Init();
    EXPECT_EQ(room.GetOppositeCampPetObject(1)->GetName(true), c.enemy) << c.roomType;
    EXPECT_EQ(room.GetOppositeCampPetObject(1)->GetName(false), "Glowgrub");
    EXPECT_EQ(room.GetPlayerCampPetObject(1)->GetName(true), "Chirrwing");
  }
  // An owner's name loses its markup and stays plain text.
  pb::FightBegin named = Wild(7);
  named.mutable_fightpets(0)->set_petname("[FF0000]Pip[-]");
  FightRoom& room = Room(named);
  room.Init();
  EXPECT_EQ(room.GetPlayerCampPetObject(1)->GetName(true), "Pip");
}

TEST_F(PetObjectTest, TheModelGetsItsColourAndTwinkleAndASecondModelReplacesIt) {
  FightRoom& room = Room(Wild(7));
  PetObject* pet = Lead(room);
  engine::GameObject* first = pet->GetGameObject();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->GetComponent<PetColor>(), nullptr);
  EXPECT_NE(first->GetComponent<PetTwinkle>(), nullptr);
  ASSERT_NE(pet->GetPetActor(), nullptr);
  // Unlike the raw pointer, this reference can be tested after the object is destroyed.
  engine::ObjectRef<engine::GameObject> old = first;
  engine::GameObject* second = engine::GameObject::Create("Other");
  pet->SetPetObject(second);
  // A frame passes so that the destruction has taken effect before the check.
  clock.Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(pet->GetGameObject(), second);
  EXPECT_NE(second->GetComponent<PetColor>(), nullptr);
}

TEST_F(PetObjectTest, TheObjectModuleKeepsObjectsInCreationOrderAndReleasesThemAll) {
  // Pet 102 isn't in the starting position of either camp, so Init makes pet objects for 101 and
  // 900, and 102 joins at the end when created by hand.
  FightRoom& room = Room(Begin(4, Camp({{1, 7}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}),
                               {Pet(7, 1, 101), Pet(7, 2, 102), Pet(kWild, 1, 900, 14)}));
  room.Init();
  auto* objects = room.GetRoomModule<FightObjectRoomModule>();
  PetObject* again = objects->CreatePetObject(room.GetPetByPetId(101));
  EXPECT_EQ(again, room.GetPlayerCampPetObject(1));  // the earlier object stays
  objects->CreatePetObject(room.GetPetByPetId(102));
  std::vector<std::uint64_t> ids;
  for (const auto& [id, pet] : objects->GetAllPetObject()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{101, 900, 102}));
  EXPECT_EQ(objects->GetPetObject(eFightCampType::eFCT_BCamp, 1)->GetID(), 900u);
  EXPECT_EQ(objects->GetObjectIdIndex(), 1u);
  EXPECT_EQ(objects->GetObjectIdIndex(), 2u);

  // An id that no object has is ignored.
  objects->RemovePetObject(5555);
  objects->RemovePetObject(102);
  EXPECT_EQ(objects->GetPetObject(102), nullptr);
  EXPECT_FALSE(objects->IsContainPetObject(102));

  // Release lets every object go, the pets with their models.
  engine::ObjectRef<engine::GameObject> model = objects->GetPetObject(900)->GetGameObject();
  // Checked first, so that the null after Release is known to be Release's doing.
  ASSERT_NE(objects->GetTrainerObject(1), nullptr);
  objects->Release();
  clock.Step();
  EXPECT_FALSE(model);
  EXPECT_EQ(objects->GetTrainerObject(1), nullptr);
  EXPECT_TRUE(objects->GetAllPetObject().Empty());
}

}  // namespace
