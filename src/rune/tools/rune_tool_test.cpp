/*
 * Checks the rune helpers' texts, attribute sums, sort order, display records and prices against
 * small config tables that the tests fill with their own rows. Those tables belong to shared
 * manager singletons and outlive a single test, so the fixture refills the rune type table before
 * each one, and a test that reads another table fills it first. Two builders make the rune
 * messages, one for stats alone and one that adds the grades used by sorting and naming. Expected
 * numbers are mostly written as literals, while the sort and per-stat tests compare against a
 * second calculation.
 */
#include "rune/tools/rune_tool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"

namespace {

// The type is a raw number, not the enum, so a case can also name types that no stat has, such as
// 0 or 107. Flat types are small numbers and the percentage of the same attribute lies 100 higher:
// 1 and 101 for hp, 2 and 102 for attack.
struct Stat {
  std::uint32_t type;
  float value;
};

// Leaves star, rarity, level and slot unset, since the attribute sum and the sell price are
// checked without them; Graded fills in the grades on top. The main stat is a required argument,
// the sub stats keep the order given.
pb::MsgRuneDataInfo Rune(eRuneTypeDef type, Stat main, std::vector<Stat> subs = {}) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("r");
  rune.set_runetype(static_cast<std::uint32_t>(type));
  rune.mutable_mainstats()->set_statstype(main.type);
  rune.mutable_mainstats()->set_statsvalue(main.value);
  for (const Stat& s : subs) {
    pb::MsgRuneStatsInfo* sub = rune.add_substats();
    sub->set_statstype(s.type);
    sub->set_statsvalue(s.value);
  }
  return rune;
}

class RuneToolTest : public ::testing::Test {
 protected:
  // Also called by hand in the middle of the suit bonus test to refill a changed table. The
  // defense row has a set size of zero on purpose: the "unknown stats" case asks for that
  // attribute and expects no suit.
  void SetUp() override {
    // Hp sets of two at 8%, attack sets of four at 35%; no speed row.
    ConfigUtility::FilleConfig<eRuneTypeDef, RuneTypeConfig>(
        Tsv({"Type", "SuitNumber", "SuitPercent"}, {{"eRDT_Hp", "2", "8"}, {"eRDT_Attack", "4", "35"}, {"eRDT_Defense", "0", "9"}}),
        RuneTypeConfigMgr::Instance().config, "RuneType");
  }
};

TEST_F(RuneToolTest, StatTextsUseTheGeneralFormAndAPercentSignForPercentages) {
  // 1234567 needs all seven digits; a general format with the usual six would turn it into
  // 1.23457e+06. 1.1f guards the other end, as more digits would show the float's rounding error.
  const struct {
    eRuneStatsType type;
    float value;
    const char* text;
  } cases[] = {
      {eRuneStatsType::eRST_HPValue, 12.5f, "+12.5"},        {eRuneStatsType::eRST_AttackPercent, 8.0f, "+8%"},
      {eRuneStatsType::eRST_SpeedValue, 300.0f, "+300"},      {eRuneStatsType::eRST_DefensePercent, 0.25f, "+0.25%"},
      {eRuneStatsType::eRST_SpeficAttackValue, 1.1f, "+1.1"}, {eRuneStatsType::eRST_HPValue, 1234567.0f, "+1234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(RuneTool::GetRuneStatsValue(c.type, c.value), c.text) << c.text;
}

TEST_F(RuneToolTest, WornRunesAddFlatPercentAndSuitBonusesInSinglePrecision) {
  using RT = eRuneTypeDef;
  // Each bonus is the whole sum after the cut to an integer. In "weight" the parts are 2.5 from
  // the percentage, 1 flat and 2 from the suit, so 5.5 becomes 5. In "unknown stats" only the two
  // type 3 values count, 2.5 + 1 = 3.5, which becomes 3. The 99 in the first suit case is flat
  // attack and adds nothing to hp.
  const struct {
    const char* name;
    RT attr;
    std::uint32_t base;
    float weight;
    std::vector<pb::MsgRuneDataInfo> runes;
    std::uint32_t bonus;
  } cases[] = {
      {"no runes", RT::eRDT_Hp, 50, 1.0f, {}, 0},
      // One suit of two: 8% of 50 is 4, beside flat 10 + 5 and 10% of 50.
      {"three hp runes, one suit",
       RT::eRDT_Hp,
       50,
       1.0f,
       {Rune(RT::eRDT_Hp, {1, 10}), Rune(RT::eRDT_Hp, {101, 10}), Rune(RT::eRDT_Hp, {2, 99}, {{1, 5}})},
       10 + 5 + 5 + 4},
      // The weight scales percentages and the suit: 0.5 x 8 = 4 -> 2 of 50; 0.5 x 50 x 10 / 100.
      {"weight", RT::eRDT_Hp, 50, 0.5f, {Rune(RT::eRDT_Hp, {101, 10}), Rune(RT::eRDT_Hp, {1, 1})}, 2 + 2 + 1},
      {"a percentage of another attribute", RT::eRDT_Hp, 50, 1.0f, {Rune(RT::eRDT_Attack, {102, 10})}, 0},
      {"the same on its attribute", RT::eRDT_Attack, 50, 1.0f, {Rune(RT::eRDT_Attack, {102, 10})}, 5},
      // Stats outside the types count for nothing; a zero set size makes no suit.
      {"unknown stats", RT::eRDT_Defense, 80, 1.0f, {Rune(RT::eRDT_Defense, {0, 9}, {{107, 9}, {3, 2.5f}}), Rune(RT::eRDT_Defense, {3, 1})}, 3},
      // No rune type row: nothing at all.
      {"speed has no row", RT::eRDT_Speed, 80, 1.0f, {Rune(RT::eRDT_Speed, {6, 30})}, 0},
      // Fractions add up in float before the cut: 0.4 + 0.4 + 0.4.
      {"fractions", RT::eRDT_Attack, 10, 1.0f, {Rune(RT::eRDT_Attack, {2, 0.4f}, {{2, 0.4f}, {2, 0.4f}})}, 1},
  };
  for (const auto& c : cases) {
    google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> worn;
    for (const auto& r : c.runes) *worn.Add() = r;
    // This overload reads the singleton table that SetUp filled, so the suit sizes and percentages
    // come from there.
    EXPECT_EQ(RuneTool::AddPetAttrValue(c.attr, c.base, worn, c.weight), c.bonus) << c.name;
  }
}

// Every stat type, as a main and as a sub stat, adds what RuneStatsAddValue gives it.
TEST_F(RuneToolTest, EachStatTypeAddsWhatTheStatRuleGivesIt) {
  using RT = eRuneTypeDef;
  // The worn rune is of the speed type, which is none of these attributes, so no suit bonus can
  // mix into the sum and only the stats are compared.
  for (const RT attr : {RT::eRDT_Hp, RT::eRDT_Attack, RT::eRDT_Defense}) {
    // The range takes in the flat types, the percentages from 101 on, and the unused numbers
    // between and around them, which have to agree as well.
    for (std::uint32_t type = 0; type <= 110; ++type) {
      google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> worn;
      *worn.Add() = Rune(RT::eRDT_Speed, {type, 10.0f}, {{type, 30.0f}});
      // Main and sub values differ, 10 and 30, so a stat left out or counted twice changes the
      // sum.
      const float main = RuneTool::RuneStatsAddValue(attr, 50, worn[0].mainstats(), 0.5f);
      const float sub = RuneTool::RuneStatsAddValue(attr, 50, worn[0].substats(0), 0.5f);
      // The cut comes after the addition. For hp and type 101 the parts are 0.5 x 50 x 10 / 100 =
      // 2.5 and 7.5, together 10; cutting each part first would give 9.
      EXPECT_EQ(RuneTool::AddPetAttrValue(attr, 50, worn, 0.5f), static_cast<std::uint32_t>(sub + main))
          << "attribute " << static_cast<int>(attr) << ", stat type " << type;
    }
  }
}

// The type rows are kept per thread while the table's change stamp holds: the bonus follows a row
// set anew, changed in place, removed and added back, a refill, another table asked in between,
// copies made in turn in one place, and another thread's own table.
TEST_F(RuneToolTest, TheSuitBonusFollowsTheRuneTypeTableHoweverItChanges) {
  using RT = eRuneTypeDef;
  auto& table = RuneTypeConfigMgr::Instance().config;
  // Makes a fresh row on each call, so setting one replaces the object in the table and leaves the
  // earlier row as it was.
  const auto row = [](RT type, std::uint32_t per, std::uint32_t percent) {
    auto r = std::make_shared<RuneTypeConfig>();
    r->Type = type;
    r->SuitNumber = per;
    r->SuitPercent = percent;
    return r;
  };
  google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> worn;
  *worn.Add() = Rune(RT::eRDT_Hp, {1, 10});
  *worn.Add() = Rune(RT::eRDT_Hp, {1, 10});
  // The base of 100 makes a suit percentage equal to the points it adds, so each result below
  // reads as 20 flat plus the percentage of the complete sets.
  const auto hp = [&](const ConfigTable<RT, RuneTypeConfig>* types) {
    return RuneTool::AddPetAttrValue(types, RT::eRDT_Hp, 100, worn, 1.0f);
  };
  // Flat 10 + 10 and one set of two at 8% of 100.
  EXPECT_EQ(hp(&table), 28u);
  table.Set(RT::eRDT_Hp, row(RT::eRDT_Hp, 2, 20));
  EXPECT_EQ(hp(&table), 40u);
  (*table.Find(RT::eRDT_Hp))->SuitPercent = 30;
  // The row was changed through the pointer that Find returned, with no Set after it, so a
  // remembered copy of the old 20% would still give 40 here.
  EXPECT_EQ(hp(&table), 50u);
  table.Remove(RT::eRDT_Hp);
  // Without a row even the flat 20 is gone, not just the suit part.
  EXPECT_EQ(hp(&table), 0u);
  table.Add(RT::eRDT_Hp, row(RT::eRDT_Hp, 3, 30));
  // The new row asks for three runes and two are worn, so no set is complete and the flat 20
  // remains.
  EXPECT_EQ(hp(&table), 20u);
  SetUp();
  // The refill has to replace the row of three added above; if that stayed, the result would be
  // 20.
  EXPECT_EQ(hp(&table), 28u);

  ConfigTable<RT, RuneTypeConfig> own;
  own.Set(RT::eRDT_Hp, row(RT::eRDT_Hp, 2, 50));
  // The local table pays 50% for the pair: 20 + 50. The next two checks switch between the tables,
  // so rows remembered for one must not answer for the other.
  EXPECT_EQ(hp(&own), 70u);
  EXPECT_EQ(hp(&table), 28u);
  EXPECT_EQ(hp(&own), 70u);
  // A type no stat names keeps no row but still finds its own: the set part alone.
  own.Set(static_cast<RT>(7), row(static_cast<RT>(7), 2, 10));
  google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> seventh;
  *seventh.Add() = Rune(static_cast<RT>(7), {7, 10}, {{107, 10}});
  *seventh.Add() = Rune(static_cast<RT>(7), {1, 10});
  // Neither 7 nor 107 is a known stat and type 1 is hp, so the stats add nothing; the two runes
  // make one set at 10% of 100.
  EXPECT_EQ(RuneTool::AddPetAttrValue(&own, static_cast<RT>(7), 100, seventh, 1.0f), 10u);
  EXPECT_EQ(hp(&own), 70u);

  const ConfigTable<RT, RuneTypeConfig>* sources[] = {&table, &own, &table};
  const std::uint32_t expected[] = {28u, 70u, 28u};
  // Each pass destroys its copy before the next is built, so the copies can share one address.
  // Rows remembered by address alone would then return the previous copy's bonus, 28 where 70 is
  // due.
  for (int i = 0; i < 3; ++i) {
    const ConfigTable<RT, RuneTypeConfig> copy(*sources[i]);
    EXPECT_EQ(hp(&copy), expected[i]) << "copy " << i;
  }

  std::uint32_t onServerThread = 0;
  std::thread server([&] {
    ConfigTable<RT, RuneTypeConfig> serverTypes;
    serverTypes.Set(RT::eRDT_Hp, row(RT::eRDT_Hp, 1, 5));
    // Two sets of one at 5% each.
    onServerThread = hp(&serverTypes);
  });
  // The join comes before the result is read, so the write made on the other thread is complete
  // and visible.
  server.join();
  EXPECT_EQ(onServerThread, 30u);
  // The other thread's table must not have replaced the rows remembered on this one.
  EXPECT_EQ(hp(&table), 28u);
}

// The type comes in as a number to suit the sort loops. The id matters as well: it decides whether
// the rune counts as new.
pb::MsgRuneDataInfo Graded(const std::string& id, std::uint32_t star, std::uint32_t rarity, std::uint32_t lv, std::uint32_t type) {
  pb::MsgRuneDataInfo rune = Rune(static_cast<eRuneTypeDef>(type), {1, 1});
  rune.set_runeid(id);
  rune.set_star(star);
  rune.set_rarity(rarity);
  rune.set_lv(lv);
  return rune;
}

// The single-number sort value, signed 32-bit as the screens once computed it.
std::int32_t SortValue(const pb::MsgRuneDataInfo& r, bool isNew) {
  // With the largest grades used below, star 6, rarity 5, level 9 and type 6, the sum is 6590600,
  // still under the 10000000 for a new rune. A level up to 9 adds at most 90000, less than one
  // rarity step of 100000, which is why both orders agree there.
  return (isNew ? 10000000 : 0) + static_cast<std::int32_t>(r.star()) * 1000000 + static_cast<std::int32_t>(r.rarity()) * 100000 +
         static_cast<std::int32_t>(r.lv()) * 10000 + static_cast<std::int32_t>(r.runetype()) * 100;
}

TEST_F(RuneToolTest, TheSortOrderIsTheSingleValuesOrderUntilALevelSpillsIntoTheRarity) {
  // Marks this id as new in the local save, which is where the sort key has to find it; the id
  // "old" is not added.
  RuneLocalSave::Instance().AddRune("fresh");
  std::vector<pb::MsgRuneDataInfo> runes;
  // Only the two ends of each grade are used: 16 grade combinations, each once old and once new,
  // give 32 runes.
  for (std::uint32_t star : {1u, 6u}) {
    for (std::uint32_t rarity : {1u, 5u}) {
      for (std::uint32_t lv : {0u, 9u}) {
        for (std::uint32_t type : {1u, 6u}) {
          runes.push_back(Graded("old", star, rarity, lv, type));
          runes.push_back(Graded("fresh", star, rarity, lv, type));
        }
      }
    }
  }
  // Each pair is compared in both directions, and each rune with itself, so a wrong tie shows up
  // as well as a wrong order.
  for (const auto& a : runes) {
    for (const auto& b : runes) {
      const bool byValue = SortValue(a, a.runeid() == "fresh") > SortValue(b, b.runeid() == "fresh");
      EXPECT_EQ(RuneTool::GetRuneSortIndex(a) > RuneTool::GetRuneSortIndex(b), byValue)
          << a.ShortDebugString() << " / " << b.ShortDebugString();
    }
  }
  // Level 10 of rarity 1 ties the single value of rarity 2; the higher rarity comes first.
  EXPECT_GT(RuneTool::GetRuneSortIndex(Graded("old", 1, 2, 0, 1)), RuneTool::GetRuneSortIndex(Graded("old", 1, 1, 10, 1)));
}

TEST_F(RuneToolTest, NamesCarryTheLevelOnceReinforcedAndTheGradeTablesHaveNeutralEnds) {
  // The text keys end in the number of the enum value: type 2, rarity 3 and stat 102 are the ones
  // looked up below.
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      "n\nId\tMessage\nRuneNameFormat\t{0} {1} ({2})\nRuneTypeName2\tFang\nRuneRarity3\tBright\nRuneStatsName102\tFang share\n",
      MessageConfigMgr::Instance().config, "Message");
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nOneStarRuneMaxPowerUp\t3\nSixStarRuneMaxPowerUp\t15\n",
                                                            ConstValueConfigMgr::Instance().config, "ConstValue");
  pb::MsgRuneDataInfo rune = Graded("r", 2, 3, 0, 2);
  rune.set_pos(4);
  EXPECT_EQ(RuneTool::GetRuneName(rune), "Fang 4 (Bright)");
  rune.set_lv(5);
  EXPECT_EQ(RuneTool::GetRuneName(rune), "+5 Fang 4 (Bright)");
  EXPECT_EQ(RuneTool::GetRuneStatsName(eRuneStatsType::eRST_AttackPercent), "Fang share");

  // Stars 0 and 7 lie outside the range, while 3 is inside but has no constant row in this table;
  // all three give 0.
  const struct {
    std::uint32_t star;
    std::uint32_t maxLv;
  } levels[] = {{0, 0}, {1, 3}, {6, 15}, {7, 0}, {3, 0}};
  for (const auto& c : levels) EXPECT_EQ(RuneTool::GetRuneReinforceMaxLv(c.star), c.maxLv) << c.star;

  EXPECT_EQ(RuneTool::GetRuneRarityColor(eRuneRarityType::eRRT_Normal), "#a9b2b7");
  EXPECT_EQ(RuneTool::GetRuneRarityColor(eRuneRarityType::eRRT_Mythical), "#fd9924");
  EXPECT_EQ(RuneTool::GetRuneRarityColor(static_cast<eRuneRarityType>(9)), "#ffffff");
  EXPECT_EQ(RuneTool::GetRuneTypeSpriteName(eRuneTypeDef::eRDT_Hp, eRuneRarityType::eRRT_Unique), "fuwen-sm3");
  EXPECT_EQ(RuneTool::GetRuneDoorTypeSpriteName(eRuneTypeDef::eRDT_Speed), "fuwen_door_sd");
  EXPECT_EQ(RuneTool::GetRuneTypeSpriteName(eRuneTypeDef::eRDT_None, eRuneRarityType::eRRT_Unique), "");
  EXPECT_EQ(RuneTool::GetRuneDoorTypeSpriteName(static_cast<eRuneTypeDef>(7)), "");
}

// Display records for reward lists: from grades, from a rune row (a skipped sub-stat column
// leaves no gap), none for a missing row; a pet's rune by slot.
TEST_F(RuneToolTest, DisplayRecordsComeFromGradesOrARuneRowAndNeverNameABagRune) {
  // The four numbers differ, so two swapped arguments would show in the printed record: type 3,
  // star 5, slot 2, rarity 4. The text also proves that no stats are set.
  const pb::MsgRuneDataInfo graded = RuneTool::GetMsgRuneDataByRuneData(3, 5, 2, 4);
  EXPECT_EQ(graded.ShortDebugString(), "runeId: \"0\" runeType: 3 pos: 2 groupId: 0 star: 5 rarity: 4 lv: 1");

  ConfigUtility::FilleConfig<uint32_t, RuneConfig>(
      Tsv({"RuneID", "Type", "Location", "RuneStar", "RareLevel", "PowerLevel", "PrimaryStats", "PrimaryNumber", "SubStats1",
           "SubStats1Number", "SubStats2", "SubStats2Number", "SubStats3", "SubStats3Number", "SubStats4", "SubStats4Number"},
          {{"7", "eRDT_Attack", "1", "3", "eRRT_Rarity", "5", "eRST_AttackValue", "56", "eRST_HPValue", "120", "eRST_None", "0",
            "eRST_SpeedPercent", "2.5", "eRST_None", "0"}}),
      RuneConfigMgr::Instance().config, "Rune");
  const auto row = RuneTool::GetMsgRuneDataByRuneId(7);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->runeid(), "0");
  EXPECT_EQ(row->groupid(), 0u);
  EXPECT_EQ(row->runetype(), 2u);
  EXPECT_EQ(row->pos(), 1u);
  EXPECT_EQ(row->star(), 3u);
  EXPECT_EQ(row->rarity(), 2u);
  EXPECT_EQ(row->lv(), 5u);
  EXPECT_EQ(row->mainstats().statstype(), 2u);
  EXPECT_EQ(row->mainstats().statsvalue(), 56.0f);
  // Columns two and four are eRST_None, so column three moves up to index 1 directly behind column
  // one.
  ASSERT_EQ(row->substats_size(), 2);
  EXPECT_EQ(row->substats(0).statstype(), 1u);
  EXPECT_EQ(row->substats(1).statstype(), 106u);
  EXPECT_EQ(row->substats(1).statsvalue(), 2.5f);
  EXPECT_FALSE(RuneTool::GetMsgRuneDataByRuneId(8).has_value());

  pb::MsgPetInfo pet;
  // Slot 4 is worn twice to pin that the first match wins. The number at the end of the id is the
  // position counted from 1, as the size is read after the add, so "slot4-2" is the earlier of the
  // two.
  for (std::uint32_t pos : {2u, 4u, 4u}) {
    pb::MsgRuneDataInfo* worn = pet.add_runedata();
    worn->set_pos(pos);
    worn->set_runeid("slot" + std::to_string(pos) + "-" + std::to_string(pet.runedata_size()));
  }
  ASSERT_NE(RuneTool::GetRuneDataInfo(&pet, 4), nullptr);
  EXPECT_EQ(RuneTool::GetRuneDataInfo(&pet, 4)->runeid(), "slot4-2");
  EXPECT_EQ(RuneTool::GetRuneDataInfo(&pet, 1), nullptr);
  EXPECT_EQ(RuneTool::GetRuneDataInfo(nullptr, 2), nullptr);
}

TEST_F(RuneToolTest, TheSellPriceSumsEachStatsUnitPriceTimesItsValue) {
  // Types 1, 2 and 102 are the only ones with a price. In the last case the main stat of type 6 is
  // skipped without ending the sum, and the sub stat still brings 1 x 2.
  ConfigUtility::FilleConfig<eRuneStatsType, RuneSaleConfig>(
      Tsv({"StatsType", "UnitPrice"}, {{"1", "0.5"}, {"2", "2"}, {"102", "30"}}), RuneSaleConfigMgr::Instance().config, "RuneSale");
  const struct {
    pb::MsgRuneDataInfo rune;
    std::uint32_t price;
  } cases[] = {
      {Rune(eRuneTypeDef::eRDT_Attack, {2, 56.0f}, {{1, 120.0f}, {102, 3.5f}}), 277},  // 112 + 60 + 105
      {Rune(eRuneTypeDef::eRDT_Hp, {1, 3.0f}), 1},                                    // 1.5 toward zero
      {Rune(eRuneTypeDef::eRDT_Hp, {6, 9.0f}, {{2, 1.0f}}), 2},                        // no row for 6
  };
  for (const auto& c : cases) EXPECT_EQ(RuneTool::RuneSellPrice(&c.rune), c.price) << c.rune.ShortDebugString();
  EXPECT_EQ(RuneTool::RuneSellPrice(nullptr), 0u);
}

}  // namespace
