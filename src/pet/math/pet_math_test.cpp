/*
 * Pins the pet attribute and fight-power maths to values worked by hand, and checks that a kept
 * fight power never outlives its inputs. The tests on the fixture start from one small record,
 * change a field, a table row or the rune port, and ask the maths again. For the kept values, a
 * second road gives the expected number: either a rune port that prevents keeping, or a sum over
 * the single attributes. The rune port is shared state in a singleton, so the order in which a
 * test installs and clears it decides which road the next call takes. The last tests cover
 * truncation at the edges of the unsigned range and run the maths over the species tables in the
 * source tree.
 */
#include "pet/math/pet_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/npc_fight_config.h"
#include "pet/math/fight_math_value.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"

namespace {

using T = ePetValueType;

// With the fixture's level 10 pet (individual 20, effort 8, nature 1 raising attack and lowering
// speed), worked by hand: hit points 10 + 10 + 10 from the level part plus 2 from the individual
// value, and 8 / 4 × 10 / 100 = 0.2 from effort truncated away.
class PetMathTest : public ::testing::Test {
 protected:
  // Runs after the member below is built, so the record is made before the tables are filled.
  void SetUp() override { pet_test::FillAll(); }
  pb::MsgPetInfo pet = pet_test::Pet(1);
};

// Each expected number is the attribute with its fraction dropped, not rounded: attack 16.5 gives
// 16 and speed 17.1 gives 17.
TEST_F(PetMathTest, AttributesFollowTheLevelPartAndTheNature) {
  const struct {
    T type;
    std::uint32_t expected;
  } cases[] = {
      {T::ePVT_Hp, 32},            // nature never touches hit points
      {T::ePVT_Attack, 16},        // 15 × 1.1 = 16.5
      {T::ePVT_Defense, 13},       // neither raised nor lowered
      {T::ePVT_SpeficAttack, 11},
      {T::ePVT_SpeficDefense, 9},
      {T::ePVT_Speed, 17},         // 19 × 0.9 = 17.1
  };
  for (const auto& c : cases) EXPECT_EQ(PetMath::GetAttrValue(c.type, pet), c.expected) << static_cast<int>(c.type);
}

// A missing nature row gives 0 for attack rather than the value without a nature, while hit points
// do not depend on the row at all.
TEST_F(PetMathTest, NatureRowDecidesEverythingButHitPoints) {
  pet.set_characterstictype(99);  // no such row
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Hp, pet), 32u);
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Attack, pet), 0u);
  pet.set_characterstictype(2);  // raises and lowers defense: lowering wins
  // 13 × 0.9 = 11.7, so 11; raising alone would give 14 and applying both factors 12.
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Defense, pet), 11u);
  pet.set_characterstictype(3);  // names hit points: no effect there
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Hp, pet), 32u);
}

TEST_F(PetMathTest, TrainingBonusTakesTheSpeciesRankMultiple) {
  // Bonus base 20 / 2 + 8 / 4 + 40 = 52; trunc(4 × 0.25 × 52) = 52, twice for rank 2: 104.
  pet.mutable_pettraininfo(1)->set_level(1);
  // 119 × 1.1 = 130.9, truncated. The nature factor covers the training bonus as well as the level
  // part.
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Attack, pet), 130u);  // (15 + 104) × 1.1
  EXPECT_EQ(FightMathValue::GetTrainMutiple(3), 3.0f);
  // Ranks 0 and 7 fall back to a multiple of 1, which leaves the bonus as it is instead of wiping
  // it out.
  EXPECT_EQ(FightMathValue::GetTrainMutiple(0), 1.0f);
  EXPECT_EQ(FightMathValue::GetTrainMutiple(7), 1.0f);
}

TEST_F(PetMathTest, ExtraValuesAddPointsThenTheRatio) {
  // The list is read by position, value type minus one: entry 1 is attack, entry 2 defense and
  // entry 5 speed. All six must exist before the last can be set.
  for (int t = 0; t < 6; ++t) pet.add_petextraval();
  pet.mutable_petextraval(1)->set_addvalue(4);
  pet.mutable_petextraval(1)->set_addratio(0.5f);
  pet.mutable_petextraval(2)->set_addratio(-1.0f);
  pet.mutable_petextraval(5)->set_addvalue(3);
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Attack, pet), 30u);   // (16 + 4) × 1.5
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Defense, pet), 13u);  // a ratio at or below 0 is ignored
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Speed, pet), 20u);
  // Removes entries 2 to 5 and leaves two, so speed loses its 3 points and falls from 20 back to
  // 17.
  pet.mutable_petextraval()->DeleteSubrange(2, 4);               // shorter list: no bonus past it
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Speed, pet), 17u);
}

// Each share is truncated before it is added, so speed's 25.5 counts as 25 and the sum is 16 + 16
// + 13 + 11 + 9 + 25.
TEST_F(PetMathTest, FightPowerSumsTheTruncatedRatioShares) {
  // 0.5 × 32 + 16 + 13 + 11 + 9 + 1.5 × 17 (25.5) = 90.
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), 90u);
  EXPECT_EQ(PetMath::GetPetFightPower(nullptr), 0u);
  NpcPetAddValueConfig npc;
  npc.IncreaseHP = 2;  // added before the ratio: 0.5 × 34
  // Hit points become 32 + 2 = 34 and their share 17 instead of 16, which lifts the total by one.
  EXPECT_EQ(PetMath::GetPetFightPower(&pet, &npc), 91u);
  const pb::MsgPetInfo other = pet_test::Pet(2);
  const std::vector<const pb::MsgPetInfo*> list{&pet, &other};
  EXPECT_EQ(PetMath::GetFightPowerPyPetList(&list), 180u);
  EXPECT_EQ(PetMath::GetFightPowerPyPetList(nullptr), 0u);
}

// The missing entry is the one for speed. That attribute becomes 0, not its untrained 17, and hit
// points, whose entry is still there, keep their value.
TEST_F(PetMathTest, RecordMissingAValueTypeEntryComputesNothing) {
  pet.mutable_pettraininfo()->RemoveLast();
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Speed, pet), 0u);
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Hp, pet), 32u);
}

TEST_F(PetMathTest, ZeroWeightGivesNoBonusInsteadOfAnUndefinedNumber) {
  auto constants = pet_test::MathConstants();
  for (auto& c : constants) {
    if (c.key == "IndividualValuesWeight") c.value = "0";
  }
  // The client's set reads the constants at first use and then keeps them, so the changed rows go
  // in before this test's first call into the maths.
  ConstValueConfigMgr::Instance().config.Clear();
  pet_test::FillConstants(constants);
  pet.mutable_pettraininfo(1)->set_level(1);
  // The weight divides the individual value, so 20 / 0 is infinite, and an infinite bonus
  // truncates to 0. What remains is 15 × 1.1 = 16.5; with the usual weight the same training level
  // gives 130.
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Attack, pet), 16u);  // the bonus base is infinite
}

// Returns the base it was given, so the test sees which base the maths passed.
class EchoRunes final : public IPetRunePort {
 public:
  std::uint32_t AddPetAttrValue(ePetValueType, std::uint32_t base,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>&) override {
    return base;
  }
  void AddOrRead(const std::string&) override {}
};

// The echoed base shows up directly in the result: 60 for the shiny record, 50 when the form is
// passed as an argument. The attribute itself is 34 in both calls, so the explicit overload uses
// the shiny form for the attribute and the normal base only for the runes.
TEST_F(PetMathTest, RuneBonusUsesTheRecordsFormAndTheExplicitFormTheNormalBase) {
  PetPorts::Instance().rune = std::make_shared<EchoRunes>();
  pet.set_isshiny(true);
  EXPECT_EQ(PetMath::GetPetAttrRuneAddValue(T::ePVT_Hp, pet), 60u);
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Hp, pet), 34u + 60u);
  // A default training record adds nothing, so any difference from the record's own result comes
  // from the rune base.
  const pb::MsgPetTrainInfo train;
  EXPECT_EQ(PetMath::GetAttrValue(T::ePVT_Hp, ePetType::ePT_Shiny, 1, 10, 0, 0, 0, 20, 8, 1, pet.runedata(),
                                  pet.degreeitemid(), &train, 0, 0, pet.petextraval(), nullptr),
            34u + 50u);
}

// Adds nothing: with a rune port the fight power is worked out afresh on every call, which gives
// the value a cache must match.
class NoRunes final : public IPetRunePort {
 public:
  // Changes is left at the port's default of no stamp, and that is what stops a fight power from
  // being kept.
  std::uint32_t AddPetAttrValue(ePetValueType, std::uint32_t,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>&) override {
    return 0;
  }
  void AddOrRead(const std::string&) override {}
};

// Leaves the rune port unset instead of putting back the one it found. A caller that works with
// its own port must install it again afterwards.
std::uint32_t FreshFightPower(const pb::MsgPetInfo& pet) {
  PetPorts::Instance().rune = std::make_shared<NoRunes>();
  const std::uint32_t value = PetMath::GetPetFightPower(&pet);
  PetPorts::Instance().rune = nullptr;
  return value;
}

TEST_F(PetMathTest, FightPowerFollowsARecordChangedInPlace) {
  const struct {
    const char* what;
    void (*change)(pb::MsgPetInfo&);
  } cases[] = {
      {"level", [](pb::MsgPetInfo& p) { p.set_level(40); }},
      {"species", [](pb::MsgPetInfo& p) { p.set_petcfgid(2); }},
      {"nature", [](pb::MsgPetInfo& p) { p.set_characterstictype(3); }},
      {"shiny", [](pb::MsgPetInfo& p) { p.set_isshiny(true); }},
      {"individual value", [](pb::MsgPetInfo& p) { p.set_individualvalue(5, 31); }},
      {"effort value", [](pb::MsgPetInfo& p) { p.set_effortvalue(1, 252); }},
      {"training", [](pb::MsgPetInfo& p) { p.mutable_pettraininfo(1)->set_level(1); }},
      {"extra value", [](pb::MsgPetInfo& p) { p.add_petextraval()->set_addvalue(9); }},
      {"lost list entry", [](pb::MsgPetInfo& p) { p.mutable_individualvalue()->RemoveLast(); }},
  };
  for (const auto& c : cases) {
    // A new record for each case, so that changes do not pile up and each field is tested alone.
    pb::MsgPetInfo changed = pet_test::Pet(1);
    const std::uint32_t before = PetMath::GetPetFightPower(&changed);
    ASSERT_EQ(PetMath::GetPetFightPower(&changed), before) << c.what;  // the kept value
    c.change(changed);
    const std::uint32_t expected = FreshFightPower(changed);
    // Guards the test itself: if the change did not move the value, a stale one would pass the
    // next check unnoticed.
    EXPECT_NE(expected, before) << c.what;
    EXPECT_EQ(PetMath::GetPetFightPower(&changed), expected) << c.what;
  }
}

// The kept inputs are compared list by list as the record is read: a value changed in the last
// entry of a list or a list shortened by one gives a fresh fight power, one record at a time and
// through a list.
TEST_F(PetMathTest, FightPowerFollowsTheLastEntryOfEachListAndAShortenedList) {
  const struct {
    const char* what;
    void (*change)(pb::MsgPetInfo&);
  } cases[] = {
      {"last effort value", [](pb::MsgPetInfo& p) { p.set_effortvalue(5, 252); }},
      {"last training level", [](pb::MsgPetInfo& p) { p.mutable_pettraininfo(5)->set_level(1); }},
      {"last extra value", [](pb::MsgPetInfo& p) { p.mutable_petextraval(5)->set_addvalue(40); }},
      {"last extra ratio", [](pb::MsgPetInfo& p) { p.mutable_petextraval(5)->set_addratio(0.5f); }},
      {"effort list shortened", [](pb::MsgPetInfo& p) { p.mutable_effortvalue()->RemoveLast(); }},
      {"training list shortened", [](pb::MsgPetInfo& p) { p.mutable_pettraininfo()->RemoveLast(); }},
      {"intimacy list shortened", [](pb::MsgPetInfo& p) { p.mutable_intimacyattrvalue()->RemoveLast(); }},
  };
  for (const auto& c : cases) {
    pb::MsgPetInfo changed = pet_test::Pet(1);
    // The fixture's lists are extended by six extra values, because two of the cases write to
    // entry 5. Empty entries add nothing by themselves.
    for (int t = 0; t < 6; ++t) changed.add_petextraval();
    // The list holds pointers, so the change below reaches the same record that was computed
    // before.
    const std::vector<const pb::MsgPetInfo*> list{&pet, &changed};
    std::vector<std::uint32_t> powers(list.size());
    PetMath::GetPetFightPowers(list, powers);
    const std::uint32_t before = PetMath::GetPetFightPower(&changed);
    ASSERT_EQ(powers[1], before) << c.what;
    c.change(changed);
    const std::uint32_t expected = FreshFightPower(changed);
    EXPECT_NE(expected, before) << c.what;
    // The list is asked before the single call, so its answer cannot lean on a value that the
    // single call has just refreshed.
    PetMath::GetPetFightPowers(list, powers);
    EXPECT_EQ(powers[1], expected) << c.what << ", through a list";
    EXPECT_EQ(PetMath::GetPetFightPower(&changed), expected) << c.what;
  }
}

TEST_F(PetMathTest, ListFightPowersMatchEachRecordsAndFollowAChangeInPlace) {
  pb::MsgPetInfo other = pet_test::Pet(2, 2);
  const std::vector<const pb::MsgPetInfo*> list{&pet, nullptr, &other};
  // Filled with 7 so that the null record's slot must really be written with 0; a skipped slot
  // would still show 7.
  std::vector<std::uint32_t> powers(list.size(), 7);
  PetMath::GetPetFightPowers(list, powers);
  EXPECT_EQ(powers, (std::vector<std::uint32_t>{90u, 0u, FreshFightPower(other)}));
  other.set_level(60);
  PetMath::GetPetFightPowers(list, powers);
  EXPECT_EQ(powers[2], FreshFightPower(other));
  EXPECT_EQ(PetMath::GetPetFightPower(&other), powers[2]);
}

TEST_F(PetMathTest, FightPowerFollowsAChangedTable) {
  const std::uint32_t before = PetMath::GetPetFightPower(&pet);
  // The row is copied, altered and set as a new object, so the change reaches the maths through
  // the table while the record stays untouched.
  auto row = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(1));
  row->Speed = 160;
  PetConfigMgr::Instance().config.Set(1, row);
  const std::uint32_t expected = FreshFightPower(pet);
  EXPECT_GT(expected, before);
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), expected);
}

// Adds each worn rune's main stat of the value type times a factor the test changes, with a stamp
// that follows the factor; counts its calls, so the test sees when a fight power was kept.
class StampedRunes final : public IPetRunePort {
 public:
  // Ignores the base and sums main and sub stats as floats, truncating once after the factor.
  std::uint32_t AddPetAttrValue(ePetValueType type, std::uint32_t,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& runes) override {
    ++calls;
    float sum = 0.0f;
    for (const pb::MsgRuneDataInfo& rune : runes) {
      if (rune.mainstats().statstype() == static_cast<std::uint32_t>(type)) sum += rune.mainstats().statsvalue();
      for (const pb::MsgRuneStatsInfo& sub : rune.substats()) {
        if (sub.statstype() == static_cast<std::uint32_t>(type)) sum += sub.statsvalue();
      }
    }
    return PetMath::Trunc(sum * factor);
  }
  void AddOrRead(const std::string&) override {}
  std::optional<std::uint64_t> Changes() const override { return stamp; }

  float factor = 1.0f;
  // Must be raised together with the factor. The pet record looks the same after such a change, so
  // the stamp is the only sign that a kept value is out of date.
  std::uint64_t stamp = 1;
  int calls = 0;
};

// The fight power worked out from the attributes, which no cache keeps.
std::uint32_t FightPowerOfAttributes(const pb::MsgPetInfo& pet) {
  std::uint32_t sum = 0;
  for (std::int32_t t = 1; t <= 6; ++t) {
    const auto type = static_cast<ePetValueType>(t);
    sum += PetMath::Trunc(PetMath::GetFightRatio(type) * static_cast<float>(PetMath::GetAttrValue(type, pet)));
  }
  return sum;
}

TEST_F(PetMathTest, FightPowerWithWornRunesIsKeptAndFollowsARuneChange) {
  auto port = std::make_shared<StampedRunes>();
  PetPorts::Instance().rune = port;
  pb::MsgRuneDataInfo& rune = *pet.add_runedata();
  rune.set_runetype(1);
  rune.mutable_mainstats()->set_statstype(1);
  rune.mutable_mainstats()->set_statsvalue(40.0f);
  // The rune adds 40 to hit points: 0.5 × (32 + 40) = 36 instead of 16, so 110 in place of 90.
  const std::uint32_t first = PetMath::GetPetFightPower(&pet);
  EXPECT_EQ(first, FightPowerOfAttributes(pet));
  EXPECT_GT(first, FreshFightPower(pet)) << "the rune adds to the value";
  // FreshFightPower has cleared the port, so the same one goes back in. The next call may work the
  // value out again; only the one after the counter is reset has to be answered without calling
  // the port.
  PetPorts::Instance().rune = port;
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), first);
  port->calls = 0;
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), first);
  EXPECT_EQ(port->calls, 0) << "the kept value";

  const struct {
    const char* what;
    void (*change)(pb::MsgPetInfo&, StampedRunes&);
  } cases[] = {
      {"main stat value", [](pb::MsgPetInfo& p, StampedRunes&) { p.mutable_runedata(0)->mutable_mainstats()->set_statsvalue(90.0f); }},
      {"main stat type", [](pb::MsgPetInfo& p, StampedRunes&) { p.mutable_runedata(0)->mutable_mainstats()->set_statstype(2); }},
      {"sub stat added",
       [](pb::MsgPetInfo& p, StampedRunes&) {
         auto* sub = p.mutable_runedata(0)->add_substats();
         sub->set_statstype(6);
         sub->set_statsvalue(30.0f);
       }},
      {"sub stat value", [](pb::MsgPetInfo& p, StampedRunes&) { p.mutable_runedata(0)->mutable_substats(0)->set_statsvalue(70.0f); }},
      {"rune put on", [](pb::MsgPetInfo& p, StampedRunes&) { *p.add_runedata() = p.runedata(0); }},
      {"rune taken off", [](pb::MsgPetInfo& p, StampedRunes&) { p.mutable_runedata()->RemoveLast(); }},
      {"what the port reads", [](pb::MsgPetInfo&, StampedRunes& r) { r.factor = 3.0f, ++r.stamp; }},
  };
  // The cases build on one another in the same pet, so their order matters: the sub stat changed
  // later is the one added before it, and the rune taken off is the one just put on. Each result
  // is therefore compared with the previous case, not with the first value.
  std::uint32_t before = first;
  for (const auto& c : cases) {
    c.change(pet, *port);
    const std::uint32_t expected = FightPowerOfAttributes(pet);
    EXPECT_NE(expected, before) << c.what;
    EXPECT_EQ(PetMath::GetPetFightPower(&pet), expected) << c.what;
    std::vector<std::uint32_t> powers(1);
    PetMath::GetPetFightPowers(std::vector<const pb::MsgPetInfo*>{&pet}, powers);
    EXPECT_EQ(powers[0], expected) << c.what;
    before = expected;
  }

  // Another port, or none, is another road.
  const std::uint32_t tripled = before;
  // Without a port the worn runes add nothing, though the record still lists them.
  PetPorts::Instance().rune = nullptr;
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), FightPowerOfAttributes(pet));
  EXPECT_NE(PetMath::GetPetFightPower(&pet), tripled);
  // A different port object that starts again at factor 1 and stamp 1, where the earlier one ended
  // at 3 and 2. The value has to follow the port now installed.
  PetPorts::Instance().rune = std::make_shared<StampedRunes>();
  EXPECT_EQ(PetMath::GetPetFightPower(&pet), FightPowerOfAttributes(pet));
  PetPorts::Instance().rune = nullptr;
}

// Converting a float outside the unsigned range is undefined in C++, so these results are fixed by
// explicit checks. Finite values of 2^32 and above stop at the maximum, while positive infinity
// gives 0, the result the zero-weight test relies on.
TEST(PetMathTrunc, CheckedTruncation) {
  const struct {
    float in;
    std::uint32_t out;
  } cases[] = {
      {3.99f, 3},
      {0.0f, 0},
      {-0.5f, 0},
      {-1.0e9f, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {std::numeric_limits<float>::infinity(), 0},
      {-std::numeric_limits<float>::infinity(), 0},
      {4294967040.0f, 4294967040u},  // the largest float below 2^32
      {4294967296.0f, std::numeric_limits<std::uint32_t>::max()},
      {1.0e20f, std::numeric_limits<std::uint32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(PetMath::Trunc(c.in), c.out) << c.in;
}

}  // namespace

#include <cstdlib>

#include "config/framework/config_text_source.h"
#include "tests/support/source_tree.h"

namespace {

// Stands outside the fixture and loads its own tables: species, natures and constants.
TEST(PetMathShipped, EveryShippedSpeciesComputesItsAttributesAndFightPower) {
  const std::string dir = testsupport::SourceDir().string();
  // The text source has to be in place before the Init calls that load the rows.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(std::string(dir) + "/content/tables"));
  PetConfigMgr::Instance().Init();
  CharacteristicsConfigMgr::Instance().Init("Characteristics");
  ConstValueConfigMgr::Instance().Init("ConstValue");
  // With an empty species table the loop would check nothing and the test would still pass.
  ASSERT_GT(PetConfigMgr::Instance().config.Count(), 0u);
  for (const auto& [id, species] : PetConfigMgr::Instance().config) {
    pb::MsgPetInfo pet = pet_test::Pet(1, static_cast<std::uint32_t>(id));
    pet.set_level(50);
    for (std::int32_t t = 1; t <= 6; ++t) {
      EXPECT_GT(PetMath::GetAttrValue(static_cast<ePetValueType>(t), pet), 0u) << "species " << id << " value type " << t;
    }
    EXPECT_GT(PetMath::GetPetFightPower(&pet), 0u) << "species " << id;
  }
}

}  // namespace
