/*
 * Checks that worn runes change a pet's attributes and fight power equally on two roads: the
 * client's singletons with the installed rune port, and a separate table set put in force by a
 * scope. The fixture loads the same table files into both and builds one pet. Values reads
 * whichever set is in force, and ServerValues wraps it in the scope. Tests compare the two
 * results, then alter runes or rows and compare again. All singletons are reset after each test,
 * so installed ports and changed rows do not carry over.
 */
#include "modules/client_rune_ports.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "config/framework/config_text_source.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/text_config.h"
#include "engine/core/instance_registry.h"
#include "pet/math/pet_math.h"
#include "pet/math/pet_math_tables.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "tests/support/source_tree.h"

namespace {

// Builds a rune with one main stat and at most one sub stat. The id comes from the position, so
// position 2 gives "rune-2" and runes at different positions have different ids.
pb::MsgRuneDataInfo WornRune(eRuneTypeDef type, std::uint32_t pos, eRuneStatsType main, float value,
                         eRuneStatsType sub = eRuneStatsType::eRST_None, float subValue = 0.0f) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("rune-" + std::to_string(pos));
  rune.set_runetype(static_cast<std::uint32_t>(type));
  rune.set_pos(pos);
  rune.mutable_mainstats()->set_statstype(static_cast<std::uint32_t>(main));
  rune.mutable_mainstats()->set_statsvalue(value);
  // With no sub stat named, the list stays empty instead of holding an entry of type None.
  if (sub != eRuneStatsType::eRST_None) {
    auto* s = rune.add_substats();
    s->set_statstype(static_cast<std::uint32_t>(sub));
    s->set_statsvalue(subValue);
  }
  return rune;
}

// The shipped tables in the client's singletons, and a second copy of each read on its own the way
// the local server holds them.
class ClientRunePortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dir = testsupport::SourcePath("content/tables");
    // The source must be set before the Init calls below, which load the client's tables by name.
    ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(dir));
    PetConfigMgr::Instance().Init();
    CharacteristicsConfigMgr::Instance().Init("Characteristics");
    ConstValueConfigMgr::Instance().Init("ConstValue");
    PetStarConfigMgr::Instance().Init("PetStar");
    PetTrainConfigMgr::Instance().Init("PetTrain");
    PetIntimacyConfigMgr::Instance().Init("PetIntimacy");
    PetAdvancedPromotionConfigMgr::Instance().Init("PetAdvancedPromotion");
    ItemConfigMgr::Instance().Init("Item");
    RuneTypeConfigMgr::Instance().Init("RuneType");
    // Guards against a hollow pass: with no rune type rows, both roads could agree simply because
    // neither has a set bonus.
    ASSERT_GT(RuneTypeConfigMgr::Instance().config.Count(), 0u);

    Read(species, "pet");
    Read(natures, "Characteristics");
    Read(constants, "ConstValue");
    Read(stars, "PetStar");
    Read(training, "PetTrain");
    Read(intimacy, "PetIntimacy");
    Read(promotions, "PetAdvancedPromotion");
    Read(items, "Item");
    Read(runeTypes, "RuneType");
    // The set holds only pointers, so the fixture's tables must outlive its use. They are members
    // of the same object, and the server set is declared after them.
    server.species = &species;
    server.natures = &natures;
    server.constants = &constants;
    server.stars = &stars;
    server.training = &training;
    server.intimacy = &intimacy;
    server.promotions = &promotions;
    server.items = &items;
    server.runeTypes = &runeTypes;
    // Keeps this set off the installed ports, so its rune bonus does not come from the client's
    // port and the comparison means something.
    server.usePorts = false;

    pet.set_petobjid(1);
    pet.set_petcfgid(4);
    pet.set_level(30);
    pet.set_characterstictype(1);
    // The per-attribute lists need six entries, one for each value type from 1 to 6.
    for (int t = 0; t < 6; ++t) {
      pet.add_individualvalue(20);
      pet.add_effortvalue(40);
      pet.add_intimacyattrvalue(0);
      pet.add_pettraininfo();
    }
    pet.mutable_pettraindegreeinfo();
  }
  // Clears the loaded tables and the rune port along with the other registered singletons, so the
  // next SetUp starts afresh.
  void TearDown() override { engine::InstanceRegistry::ResetAll(); }

  template <ConfigKey K, class V>
  static void Read(ConfigTable<K, V>& table, const std::string& name) {
    ConfigUtility::FilleConfig(testsupport::ReadText(testsupport::SourcePath("content/tables/" + name + ".txt")), table,
                               name);
  }
  // The six attributes and the fight power, by the set in scope.
  static std::array<std::uint32_t, 7> Values(const pb::MsgPetInfo& pet) {
    std::array<std::uint32_t, 7> v{};
    // Value types count from 1 and the array from 0: type 1 lands in v[0] and type 6 in v[5],
    // which leaves v[6] for the fight power.
    for (std::int32_t t = 1; t <= 6; ++t) v[t - 1] = PetMath::GetAttrValue(static_cast<ePetValueType>(t), pet);
    v[6] = PetMath::GetPetFightPower(&pet);
    return v;
  }
  std::array<std::uint32_t, 7> ServerValues(const pb::MsgPetInfo& pet) const {
    // The scope object must be alive while Values runs; it ends on return and the client's tables
    // are in force again.
    const PetMathTables::Scope scope(server);
    return Values(pet);
  }

  ConfigTable<int32_t, PetConfig> species;
  ConfigTable<uint32_t, CharacteristicsConfig> natures;
  ConfigTable<std::string, ConstValueConfig> constants;
  ConfigTable<uint32_t, PetStarConfig> stars;
  ConfigTable<uint32_t, PetTrainConfig> training;
  ConfigTable<uint32_t, PetIntimacyConfig> intimacy;
  ConfigTable<uint32_t, PetAdvancedPromotionConfig> promotions;
  ConfigTable<uint32_t, ItemConfig> items;
  ConfigTable<eRuneTypeDef, RuneTypeConfig> runeTypes;
  PetMathTables server;
  pb::MsgPetInfo pet;
};

// The client adds worn runes through its rune port, the server over its own tables: both give
// the same attributes and fight power, with and without runes.
TEST_F(ClientRunePortsTest, TheClientAndTheServerAddTheSameWornRunes) {
  InstallRunePorts();
  ASSERT_NE(PetPorts::Instance().rune, nullptr);
  // The pet has no runes yet, so this is the baseline for the later differences and shows that the
  // two roads agree before runes matter.
  const auto bare = Values(pet);
  EXPECT_EQ(ServerValues(pet), bare);

  using S = eRuneStatsType;
  using R = eRuneTypeDef;
  // Flat and percentage stats, and two hit-point runes: a complete hit-point set.
  *pet.add_runedata() = WornRune(R::eRDT_Attack, 1, S::eRST_AttackValue, 56, S::eRST_HPValue, 120);
  *pet.add_runedata() = WornRune(R::eRDT_Hp, 2, S::eRST_HPPercent, 8.5f, S::eRST_DefenseValue, 12);
  *pet.add_runedata() = WornRune(R::eRDT_Hp, 3, S::eRST_SpeedPercent, 20, S::eRST_AttackPercent, 3.5f);
  const auto worn = Values(pet);
  EXPECT_EQ(ServerValues(pet), worn);
  // The flat 120 comes from the first rune's sub stat. The 8.5 percent main stat and the set can
  // only add to it, so the check is a lower bound.
  EXPECT_GE(worn[0], bare[0] + 120) << "the flat hit points at least";
  // Here the flat 56 is the first rune's main stat, and the third rune's 3.5 percent may raise it
  // further.
  EXPECT_GE(worn[1], bare[1] + 56);
  EXPECT_GE(worn[2], bare[2] + 12);
  EXPECT_EQ(worn[3], bare[3]) << "no rune names special attack";
  EXPECT_GT(worn[6], bare[6]);
}

// The fight power with worn runes is kept on both roads and follows a rune changed in place and
// a changed rune type row.
TEST_F(ClientRunePortsTest, KeptFightPowerFollowsTheWornRunesAndTheRuneTypeRows) {
  InstallRunePorts();
  using S = eRuneStatsType;
  using R = eRuneTypeDef;
  // The fight power from the six attributes, which are not kept.
  const auto fromAttributes = [](const std::array<std::uint32_t, 7>& v) {
    std::uint32_t sum = 0;
    for (std::int32_t t = 1; t <= 6; ++t) {
      sum += PetMath::Trunc(PetMath::GetFightRatio(static_cast<ePetValueType>(t)) * static_cast<float>(v[t - 1]));
    }
    return sum;
  };
  *pet.add_runedata() = WornRune(R::eRDT_Hp, 1, S::eRST_HPValue, 120);
  *pet.add_runedata() = WornRune(R::eRDT_Hp, 2, S::eRST_DefenseValue, 12);
  const auto worn = Values(pet);
  // The repeated read gives the kept value a chance to be used, and it has to match the first
  // result.
  ASSERT_EQ(Values(pet), worn);
  EXPECT_EQ(ServerValues(pet), worn);
  ASSERT_EQ(ServerValues(pet), worn);

  // Raises the hit points from 120 to 300 inside the same message. The pet and its rune count stay
  // the same, so only a check of the rune's contents can notice the change.
  pet.mutable_runedata(0)->mutable_mainstats()->set_statsvalue(300);
  const auto raised = Values(pet);
  EXPECT_GT(raised[6], worn[6]);
  EXPECT_EQ(raised[6], fromAttributes(raised));
  EXPECT_EQ(ServerValues(pet), raised);

  const auto* found = RuneTypeConfigMgr::Instance().config.Find(R::eRDT_Hp);
  ASSERT_NE(found, nullptr);
  // Works on a copy, because the row found belongs to the table and editing it directly would
  // bypass Set.
  auto row = std::make_shared<RuneTypeConfig>(**found);
  // The pet wears two hit-point runes, so a set size of 2 makes the set complete.
  row->SuitNumber = 2;
  row->SuitPercent = 300;  // the weight times the percent counts in whole steps
  // Replacing the row through Set lets the table register a change, which RunePetPort::Changes
  // reports to the fight-power cache.
  RuneTypeConfigMgr::Instance().config.Set(R::eRDT_Hp, row);
  const auto suited = Values(pet);
  EXPECT_GT(suited[0], raised[0]);
  EXPECT_GT(suited[6], raised[6]);
  EXPECT_EQ(suited[6], fromAttributes(suited));
  // The server road has its own table and does not see the client's new row, so it gets the same
  // one before the results are compared.
  runeTypes.Set(R::eRDT_Hp, row);
  EXPECT_EQ(ServerValues(pet), suited);
}

}  // namespace
