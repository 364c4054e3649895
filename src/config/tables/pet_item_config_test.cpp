/*
 * Runs small text tables through the loaders of the pet item tables and checks what the lookups
 * give back. The tests cover the machine columns, the exclusive bags, and the conversions together
 * with a plain item row; MachineText builds the 240-column table that the first of them needs.
 * Tables are singletons, so each test fills the ones it reads.
 */
#include "config/tables/pet_item_config.h"

#include <gtest/gtest.h>

#include <set>

#include "config/framework/config_test_support.h"

namespace {

// A move-machine table of one row: 1 in the columns named, 2 in 600002 and 0 elsewhere.
std::string MachineText(const std::set<uint32_t>& ones, std::optional<uint32_t> dropColumn = std::nullopt) {
  std::string header = "PetID";
  std::string line = "7";
  const auto add = [&](uint32_t id) {
    // Comparing with an empty optional is false for any id, so without a drop column all 240 are
    // written.
    if (id == dropColumn) return;
    header += "\t" + std::to_string(id);
    line += ones.count(id) ? "\t1" : (id == 600002 ? "\t2" : "\t0");
  };
  for (uint32_t id = 600001; id <= 600100; ++id) add(id);
  for (uint32_t id = 601001; id <= 601140; ++id) add(id);
  return "n\n" + header + "\n" + line + "\n";
}

TEST(PetItemConfigTest, MoveMachineRowReadsAllTwoHundredFortyColumns) {
  auto& table = PetMoveMachineConfigMgr::Instance().config;
  ConfigUtility::FilleConfig<uint32_t, PetMoveMachineConfig>(MachineText({600001, 601140, 600100, 601001}), table,
                                                             "PetMoveMachine");
  const PetMoveMachineConfig* row = PetMoveMachineConfigMgr::Instance().GetConfig(7);
  ASSERT_NE(row, nullptr);
  // The four ids are the ends of both ranges, so an off-by-one in either range would show here.
  EXPECT_EQ(row->TMList, (std::vector<uint32_t>{600001, 600100, 601001, 601140}));
  EXPECT_TRUE(row->IsContain(601140));
  EXPECT_FALSE(row->IsContain(600002));  // 2 is not "usable"
  EXPECT_FALSE(row->IsContain(600050));

  // Leaving out an end column must fail the load, which shows that each of these four is really
  // asked for.
  for (uint32_t missing : {600001u, 600100u, 601001u, 601140u}) {
    EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, PetMoveMachineConfig>(MachineText({}, missing), table,
                                                                             "PetMoveMachine")),
                 ConfigLoadError)
        << missing;
  }
}

TEST(PetItemConfigTest, ExclusiveItemsByPet) {
  auto source = InstallMemorySource();
  source->Put("petexclusiveitem",
              "n\nID\tPetID\tTotalValue\tItem\tItemNumber\tPrice\n5\t3\t980\t50001;50002\t10;5\t328\n"
              "2\t3\t1980\t50003\t20\t648\n9\t25\t480\t50003\t3\t168\n");
  PetExclusiveItemConfigMgr& mgr = PetExclusiveItemConfigMgr::Instance();
  mgr.Init();
  ASSERT_NE(mgr.GetConfigByPetId(3), nullptr);
  EXPECT_EQ(mgr.GetConfigByPetId(3)->ID, 5u);  // the first met in file order
  EXPECT_EQ(mgr.GetConfigByPetId(3)->ItemId, (std::vector<uint32_t>{50001, 50002}));
  EXPECT_EQ(mgr.GetConfigByPetId(4), nullptr);
  EXPECT_EQ(mgr.GetConfig(9)->Price, 168u);
  EXPECT_TRUE(source->unloaded.empty());  // this table keeps its bundle

  source->Remove("petexclusiveitem");
  mgr.Init();
  // Three rows were loaded and none were lost when the text went away.
  EXPECT_EQ(mgr.config.Count(), 3u);
}

TEST(PetItemConfigTest, ConversionAndPetItemRows) {
  ConfigUtility::FilleConfig<uint32_t, PetConvertConfig>(
      "n\nID\tPetId\tConvertPetId\tConverItemId\n1\t3\t20003\t80001\n2\t3\t10003\t80003\n3\t3\t30003\t80003\n",
      PetConvertConfigMgr::Instance().config, "petconvert");
  // Rows 2 and 3 both turn pet 3 by item 80003, so the expected id 2 shows that the earlier row
  // wins; the last two cases match on one id but not the other.
  const struct {
    uint32_t pet;
    uint32_t item;
    std::optional<uint32_t> id;
  } cases[] = {{3, 80003, 2}, {3, 80001, 1}, {3, 80002, std::nullopt}, {4, 80001, std::nullopt}};
  for (const auto& c : cases) {
    const PetConvertConfig* row = PetConvertConfigTool::GetCfgByPetIdAndItemId(c.pet, c.item);
    // A null row becomes an empty optional, so hits and misses go through one comparison.
    EXPECT_EQ(row ? std::optional<uint32_t>(row->ID) : std::nullopt, c.id) << c.pet << " " << c.item;
  }

  ConfigUtility::FilleConfig<uint32_t, PetItemConfig>("n\nID\tIsEgg\tPetId\tIsShiny\n70002\t3\t4\t0\n",
                                                      PetItemConfigMgr::Instance().config, "PetItem");
  const PetItemConfig* egg = PetItemConfigMgr::Instance().GetConfig(70002);
  ASSERT_NE(egg, nullptr);
  EXPECT_TRUE(egg->IsEgg);
  EXPECT_FALSE(egg->IsShiny);
}

}  // namespace
