/*
 * Loads small rune tower tables from memory and checks parsing, grouping and the links between
 * them. The first test covers opponents and their localized text, the second covers floors, pets
 * and opening conditions. Rows of different groups are interleaved, so the queries must both
 * filter and keep table order.
 */
#include "config/tables/rune_tower_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "config/tables/pet_config.h"
#include "core/services/language_mgr.h"

namespace {

// The talk columns exist only with the _EN ending, and there is no victory column at all, which
// must load as an empty list without an error.
const std::vector<std::string> kNpcHeader = {"ID",           "TowerType",       "TowerLayer",     "NpcName",
                                             "NpcName_EN",   "Model",           "FightTalk_EN",   "DefeatedTalk_EN",
                                             "FightEffectId", "IsAlternative"};

// Tower type is fixed at 1, so only layer and alternative flag decide the group. The fight talk
// ends in a lone space and a separator: the space counts as a line of its own, the empty piece
// after it does not.
std::vector<std::string> Npc(const std::string& id, const std::string& layer, const std::string& alternative) {
  return {id, "1", layer, "守卫", "Guard " + id, "m", "Come on;Hit me; ;", "", "3101", alternative};
}

TEST(RuneTowerConfigTest, RegularAndAlternativeOpponents) {
  // The language must be set before Init, because it decides which name column is read while the
  // rows load.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  // The first row uses 2 as its flag, to show that values other than 1 also count as alternative.
  InstallMemorySource()->Put("runetower/runetowernpc", Tsv(kNpcHeader, {Npc("1", "1", "2"), Npc("2", "1", "0"),
                                                                        Npc("3", "1", "0"), Npc("4", "2", "0")}));
  RuneTowerNpcConfigMgr& mgr = RuneTowerNpcConfigMgr::Instance();
  mgr.Init();

  const RuneTowerNpcConfig* first = mgr.GetConfig(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsAlternative);
  EXPECT_FALSE(mgr.GetConfig(2)->IsAlternative);
  EXPECT_EQ(first->NpcName, "Guard 1");
  EXPECT_EQ(first->FightTalk, (std::vector<std::string>{"Come on", "Hit me", " "}));
  EXPECT_TRUE(first->DefeatedTalk.empty());  // empty cell
  EXPECT_TRUE(first->VictoryTalk.empty());   // no column

  const auto alternative = mgr.GetRuneTowerNpcCfg(1, 1, true);
  // The size is asserted, not merely expected, so that a wrong count stops the test before the
  // list is indexed.
  ASSERT_EQ(alternative.size(), 1u);
  EXPECT_EQ(alternative[0]->ID, 1u);
  const auto regular = mgr.GetRuneTowerNpcCfg(1, 1, false);
  ASSERT_EQ(regular.size(), 2u);
  EXPECT_EQ(regular[0]->ID, 2u);
  EXPECT_EQ(regular[1]->ID, 3u);
  // Layer 2 has an opponent, but a regular one, so the alternative set is empty and does not fall
  // back to it.
  EXPECT_TRUE(mgr.GetRuneTowerNpcCfg(1, 2, true).empty());
  EXPECT_TRUE(mgr.GetRuneTowerNpcCfg(9, 1, false).empty());
}

TEST(RuneTowerConfigTest, FloorsPetsAndOpenConditions) {
  auto source = InstallMemorySource();
  // A floor of type 2 stands between the two floors of type 1. Type and RuneType also differ in
  // every row, so using one for the other shows up.
  source->Put("runetower/runetower",
              Tsv({"ID", "Type", "Layer", "RecomAttribute", "RecomCombatPower", "DropItemID", "ItemNumber", "RuneType",
                   "RuneStar", "RuneRarity"},
                  {{"1", "1", "1", "11;12", "-1", "9001", "2", "2", "1;2", "eRRT_Normal;3"},
                   {"11", "2", "1", "10", "1500", "9002", "1", "6", "3", "eRRT_Unique"},
                   {"2", "1", "2", "11", "0", "9001;9002", "3;1", "2", "2;3", "2"}}));
  source->Put("runetower/runetowernpcpet", Tsv({"ID", "RuneTowerNpcId", "PetId", "Ability", "Level"},
                                               {{"101", "1", "25", "1;2", "20"}, {"201", "2", "4", "", "22"},
                                                {"102", "1", "7", "3", "21"}}));
  source->Put("runetower/runetoweropen", Tsv({"TypeID", "OpenLimit", "Param1"}, {{"2", "0", "0"}, {"6", "2", "30"}}));
  RuneTowerConfigMgr::Instance().Init();
  RuneTowerNpcPetConfigMgr::Instance().Init();
  RuneTowerOpenConfigMgr::Instance().Init();

  const auto floors = RuneTowerConfigMgr::Instance().GetRuneTowerCfg(1);
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0]->ID, 1u);
  EXPECT_EQ(floors[1]->ID, 2u);
  EXPECT_EQ(floors[0]->RecomCombatPower, -1);
  EXPECT_EQ(floors[0]->RuneRarity,
            (std::vector<eRuneRarityType>{eRuneRarityType::eRRT_Normal, eRuneRarityType::eRRT_Unique}));
  EXPECT_TRUE(RuneTowerConfigMgr::Instance().GetRuneTowerCfg(3).empty());
  // The opening condition is found by RuneType, here 2. The floor's Type is 1, for which the
  // condition table has no row.
  EXPECT_EQ(RuneTowerOpenConfigMgr::Instance().GetConfig(floors[0]->RuneType)->OpenLimit, 0);
  EXPECT_EQ(RuneTowerOpenConfigMgr::Instance().GetConfig(6)->Param1, 30);

  PetConfig species;
  // A default-constructed species is enough, since the check looks only at whether the pointer is
  // null.
  EXPECT_TRUE(floors[0]->IsCanUsePetInfoCode(&species));
  EXPECT_FALSE(floors[0]->IsCanUsePetInfoCode(nullptr));

  const auto pets = RuneTowerNpcPetConfigMgr::Instance().GetRuneTowerNpcPet(1);
  ASSERT_EQ(pets.size(), 2u);
  // Pet 102 comes after 201 in the table, which belongs to another opponent, and must still be
  // second in this list.
  EXPECT_EQ(pets[1]->ID, 102u);
  EXPECT_EQ(pets[0]->NpcPetFightInfoCfg.Ability, (std::vector<int32_t>{1, 2}));
  // An empty ability cell means no abilities, not one ability numbered 0.
  EXPECT_EQ(RuneTowerNpcPetConfigMgr::Instance().GetConfig(201)->NpcPetFightInfoCfg.Ability, std::vector<int32_t>());
  EXPECT_TRUE(RuneTowerNpcPetConfigMgr::Instance().GetRuneTowerNpcPet(3).empty());
}

}  // namespace
