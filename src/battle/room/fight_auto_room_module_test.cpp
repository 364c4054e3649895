/*
 * These tests fix the skill and type tables and script the random draws, so that each branch of
 * the automatic choice has one expected slot. Most set the lead's skills and its memory of the
 * target, then ask for a slot directly. The last ones go through the room state and judge by the
 * target count whether a command was sent.
 */
#include "battle/room/fight_auto_room_module.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/object/pet_object.h"
#include "config/tables/character_config.h"

namespace {

using namespace fight_test;

constexpr std::uint32_t kSuper = 2001;    // fire: twice the damage on the bug-type wild pet
constexpr std::uint32_t kPlain = 2002;    // normal
constexpr std::uint32_t kHollow = 2003;   // ghost: no damage on it
constexpr std::uint32_t kStatus = 2004;
constexpr std::uint32_t kNever = 7009;

class FightAutoRoomModuleTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    std::vector<std::string> header{"NewID", "Name", "Name_EN", "Resource", "Type", "DamageClass", "Power", "Accuracy", "PP",
                                    "Target", "Priority", "Param1", "Param2", "Param3", "Stockpile", "Describe", "Describe_EN",
                                    "FightPower", "RecallCostItem"};
    auto row = [](std::uint32_t id, const char* type, const char* cls) {
      return std::vector<std::string>{std::to_string(id), "s", "s", "r", type, cls, "40", "100", "10", "eST_Single", "0",
                                      "0", "0", "0", "0", "", "", "1", "0"};
    };
    ConfigUtility::FilleConfig<int32_t, SkillConfig>(
        Tsv(header, {row(kSuper, "ePAT_Fire", "eSDC_Physical"), row(kPlain, "ePAT_Normal", "eSDC_Physical"),
                     row(kHollow, "ePAT_Ghost", "eSDC_Special"), row(kStatus, "ePAT_Normal", "eSDC_Status"),
                     row(kNever, "ePAT_Normal", "eSDC_Physical")}),
        SkillConfigMgr::Instance().config, "Skill");
    // One row per attacking type, one column per defending type. Only column 7, the wild pet's
    // type, varies: row 1 gives 1, row 8 gives 0 and row 10 gives 2, which sets the three attack
    // skills apart.
    std::vector<std::string> attrHeader{"ID"};
    for (int t = 1; t <= 18; ++t) attrHeader.push_back(std::to_string(t));
    auto attr = [](int id, const char* onBug) {
      std::vector<std::string> cells{std::to_string(id)};
      for (int t = 1; t <= 18; ++t) cells.push_back(t == 7 ? onBug : "1");
      return cells;
    };
    ConfigUtility::FilleConfig<uint32_t, AttributeConfig>(Tsv(attrHeader, {attr(1, "1"), attr(8, "0"), attr(10, "2")}),
                                                          AttributeConfigMgr::Instance().config, "Attribute");
    room = &Room(Wild(7));
    room->Init();
    module = room->GetRoomModule<FightAutoRoomModule>();
    // Records the bounds of each draw and answers from the queue. With the queue empty it gives
    // the lower bound, so a list pick takes its first entry and a percentage draw is 1; the clamp
    // keeps a scripted answer inside the list.
    module->SetDraw([this](std::int32_t lo, std::int32_t hi) {
      draws.push_back({lo, hi});
      std::int32_t v = lo;
      if (!answers.empty()) {
        v = answers.front();
        answers.pop_front();
      }
      return std::clamp(v, lo, hi);
    });
    own = room->GetPlayerCampPetObject(1);
    wild = room->GetOppositeCampPetObject(1);
  }
  // The lead's skills by slot, each with the given power points.
  void Skills(const std::vector<std::uint32_t>& ids, std::uint32_t pp = 10) {
    auto& pet = own->GetPetInfo()->GetFightPet();
    pet.clear_skillinfo();
    std::uint32_t slot = 0;
    for (const std::uint32_t id : ids) {
      auto* s = pet.add_skillinfo();
      s->set_skillindex(++slot);
      s->set_skillid(id);
      s->set_curentpp(pp);
      s->set_maxpp(10);
    }
  }
  PetObjectAutoFightInfo& Memory() { return module->addOrgetPetObjAutoFightInfo(101); }
  // Writes to the memory directly, because getSelectSkillIndex reads the target count but never
  // raises it; 101 is the lead's pet id and 900 the wild pet's.
  void Aimed(int times) {
    for (int i = 0; i < times; ++i) Memory().AddFightTargetCnt(900);
  }

  FightRoom* room = nullptr;
  FightAutoRoomModule* module = nullptr;
  PetObject* own = nullptr;
  PetObject* wild = nullptr;
  std::vector<std::pair<std::int32_t, std::int32_t>> draws;
  std::deque<std::int32_t> answers;
};

TEST_F(FightAutoRoomModuleTest, AttackOnlyPetsPickAmongAllCandidatesAndKeepTheirCounts) {
  Skills({kPlain, kNever, kSuper});
  // The candidates are slots 1 and 3, so index 1 means slot 3. The recorded bounds 0 to 1 confirm
  // that only two were in the list.
  answers = {1};
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 3u);  // 7009 is never a candidate
  EXPECT_EQ(draws, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}}));
  // Without a status skill the choice returns before it touches the memory.
  EXPECT_EQ(Memory().useAtkSkillCnt, 0u);
}

TEST_F(FightAutoRoomModuleTest, TheTargetCountDecidesBetweenSuperEffectiveAndEffectiveSkills) {
  struct Case {
    const char* name;
    int aimed;
    std::vector<std::uint32_t> skills;
    std::deque<std::int32_t> answers;
    std::uint32_t want;
  };
  const std::vector<Case> cases = {
      {"count 0: the super-effective skill first", 0, {kPlain, kSuper, kStatus}, {}, 2},
      {"count 1: normal when none is super effective", 1, {kHollow, kPlain, kStatus}, {}, 2},
      {"count 2: any skill that hurts", 2, {kPlain, kHollow, kSuper, kStatus}, {1}, 3},
      {"no attack hurts: a status skill", 0, {kHollow, kStatus}, {}, 2},
  };
  for (const Case& c : cases) {
    // Builds a new room for each case, so that counters from the case before don't carry over.
    SetUp();
    Skills(c.skills);
    Aimed(c.aimed);
    answers = c.answers;
    EXPECT_EQ(module->getSelectSkillIndex(own, wild), c.want) << c.name;
    // One counted use holds for the last case too, although it returns a status skill.
    EXPECT_EQ(Memory().useAtkSkillCnt, 1u) << c.name;
  }
}

TEST_F(FightAutoRoomModuleTest, AfterThreeAttacksOnOneTargetTheDrawTurnsToAStatusSkillInShrinkingSteps) {
  Skills({kPlain, kStatus});
  // The choices see target counts 0, 1 and 2, all below the 3 at which the percentage draw begins,
  // so each one is an attack and is counted.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(module->getSelectSkillIndex(own, wild), 1u);
    Aimed(1);
  }
  EXPECT_EQ(Memory().useAtkSkillCnt, 3u);
  // 30 per counted attack: 100 - 90 = 10, so a draw of 10 stays with the attack...
  answers = {10};
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 1u);
  EXPECT_EQ(Memory().useAtkSkillCnt, 4u);
  // ...and with four counted the status skill is certain.
  answers = {1};
  // Four counted attacks give 100 - 120 = -20, which even the lowest draw of 1 exceeds.
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 2u);
  EXPECT_EQ(Memory().useAtkSkillCnt, 0u);
  EXPECT_EQ(Memory().useStatusSkillCnt, 1u);
  // Now 20 per attack: one counted attack leaves 80, a draw of 81 picks the status skill.
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 1u);
  answers = {81};
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 2u);
  EXPECT_EQ(Memory().useStatusSkillCnt, 2u);
}

TEST_F(FightAutoRoomModuleTest, NoPowerPointsFallBackToSlotOneAndForbiddenSkillsLeaveNothingToSend) {
  Skills({kPlain, kStatus}, 0);
  // With no power points left the fallback skill is the sole candidate, and it is entered under
  // slot 1.
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), 1u);
  // These skills do have power points, so the fallback does not step in and the barred ids leave
  // an empty list.
  Skills({kNever, 13016});
  EXPECT_EQ(module->getSelectSkillIndex(own, wild), std::nullopt);
  // Selection with that pet, and with no living enemy, sends no command and remembers no target.
  room->SwitchRoomState([] {
    pb::FightSwitchStateSync s;
    s.set_roomstate(0);
    return s;
  }());
  // The room is already selecting, so this call makes a choice at once, with the barred skills
  // still set. The lines below then try a usable skill against a dead enemy.
  module->SetIsAuto(true);
  Skills({kPlain});
  wild->GetPetInfo()->GetFightPet().set_hp(0);
  module->OnReadyUseCommandAction();
  EXPECT_EQ(Memory().GetFightTargetCnt(900), 0u);
}

TEST_F(FightAutoRoomModuleTest, AutoOnDuringSelectionChoosesAtOnceAndOffChoosesNothing) {
  Skills({kPlain});
  module->SetIsAuto(true);  // not selecting yet: waits
  EXPECT_EQ(Memory().GetFightTargetCnt(900), 0u);
  pb::FightSwitchStateSync select;
  select.set_roomstate(0);
  room->SwitchRoomState(select);
  module->SetIsAuto(false);
  // Switching auto off also runs the selection handler, which must stop at its first check.
  EXPECT_EQ(Memory().GetFightTargetCnt(900), 0u);
  module->SetIsAuto(true);
  EXPECT_EQ(Memory().GetFightTargetCnt(900), 1u);
}

}  // namespace
