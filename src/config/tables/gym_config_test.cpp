/*
 * Loads small gym, hunting, quick-catch and gold zone tables from memory and checks both the
 * parsed cells and the searches over them. Each test installs its source first and then runs Init
 * on the managers it uses, since the lookups see only what was loaded last. The row order inside
 * the tables matters: several expectations depend on the first matching row winning.
 */
#include "config/tables/gym_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "core/services/language_mgr.h"

namespace {

// Gym returns its cells by position, so a column added or moved here must be changed there in the
// same place.
const std::vector<std::string> kGymHeader = {
    "ID",        "SceneId",    "Position",   "GymIndex",  "BadgeAtlasId",       "Title",     "Content",
    "BossNpc",   "Npc",        "Difficulty", "RecommendAttribute", "DayMaxCnt", "PassMinutes", "CostPower",
    "GetExp",    "GetGold",    "ItemId",     "ItemNumber", "FirstExp",          "FirstGold", "FirstDiamond",
    "FirstRune", "FirstItems", "FirstItemNumber"};

// Only the cells that the lookups depend on are parameters. The default boss 2 is also one of the
// default NPCs, which gives the boss filter something to remove.
std::vector<std::string> Gym(const std::string& id, const std::string& scene, const std::string& gymIndex,
                             const std::string& difficulty, const std::string& boss = "2",
                             const std::string& npc = "1,2;3;") {
  return {id, scene, "1;0;2", gymIndex, "501", "t", "c", boss, npc, difficulty, "ePAT_Water;12", "3", "10", "6",
          "300", "1000", "1001", "2", "500", "2000", "50", "40001", "1004", "1"};
}

TEST(GymConfigTest, NpcGroupsAndLookups) {
  // Row 4 has no boss and has blanks around its comma, so both of its NPCs must come through as 7
  // and 8.
  InstallMemorySource()->Put("gym", Tsv(kGymHeader, {Gym("1", "2001", "1", "1"), Gym("2", "2001", "1", "2"),
                                                     Gym("3", "2001", "2", "1"), Gym("4", "2002", "1", "1", "", "7 , 8")}));
  GymConfigMgr& mgr = GymConfigMgr::Instance();
  mgr.Init();

  const GymConfig* gym = mgr.GetConfig(1);
  ASSERT_NE(gym, nullptr);
  // The default cell "1,2;3;" ends in a semicolon, which must not add an empty third group.
  EXPECT_EQ(gym->Npc, (std::vector<std::vector<uint32_t>>{{1, 2}, {3}}));
  EXPECT_EQ(gym->GetNoBossNpcIdList(), (std::vector<uint32_t>{1, 3}));
  // Names and numbers may be mixed in one list: 12 is the number of ePAT_Grass.
  EXPECT_EQ(gym->RecommendAttribute,
            (std::vector<ePetAttributeType>{ePetAttributeType::ePAT_Water, ePetAttributeType::ePAT_Grass}));
  EXPECT_EQ(mgr.GetConfig(4)->GetNoBossNpcIdList(), (std::vector<uint32_t>{7, 8}));

  EXPECT_EQ(mgr.GetGymConfig(2001, 1)->ID, 1u);  // rows 1 and 3 share scene and difficulty
  EXPECT_EQ(mgr.GetGymConfig(2001, 3), nullptr);
  EXPECT_EQ(mgr.GetGymConfigListBySceneId(2001).size(), 3u);
  EXPECT_TRUE(mgr.GetGymConfigListBySceneId(9999).empty());
  std::vector<uint32_t> firstGym;
  for (const GymConfig* row : mgr.GetGymConfigListByGymIndex(1)) firstGym.push_back(row->ID);
  // Row 4 lies in scene 2002 but has gym index 1, so it belongs to the list; row 3 shares the
  // scene of rows 1 and 2 but has index 2.
  EXPECT_EQ(firstGym, (std::vector<uint32_t>{1, 2, 4}));
}

TEST(GymConfigTest, BadNpcPieceFailsTheLoad) {
  // The pieces that fail are the empty one between two commas, the letter, and the empty one that
  // opens the second group.
  for (const char* npc : {"1,,2", "1,x", "3;,4"}) {
    InstallMemorySource()->Put("gym", Tsv(kGymHeader, {Gym("1", "2001", "1", "1", "2", npc)}));
    EXPECT_THROW(GymConfigMgr::Instance().Init(), ConfigLoadError) << npc;
  }
}

TEST(GymConfigTest, DayAreaCellNamesPetOrFishArea) {
  const struct {
    std::string cell;
    uint32_t petArea;
    uint32_t fishArea;
  } cases[] = {{"12", 12, 0}, {"999", 999, 0}, {"1000", 0, 100}, {"10010", 0, 1001}, {"10019", 0, 1001}};
  for (const auto& c : cases) {
    InstallMemorySource()->Put("hunting/huntingdayareapet", Tsv({"ID", "Day", "PetArea", "PetAreaPetId"}, {{"1", "3", c.cell, "5"}}));
    HuntingDayAreaPetConfigMgr::Instance().Init();
    const HuntingDayAreaPetConfig* row = HuntingDayAreaPetConfigMgr::Instance().GetConfig(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PetArea, c.petArea) << c.cell;
    EXPECT_EQ(row->FishArea, c.fishArea) << c.cell;
  }
}

TEST(GymConfigTest, DayAreaPetLookups) {
  // Row 2 is fish area 1001 because its cell is 10010. Rows 3 and 5 both stand for pet area 12 on
  // day 1, with different pets.
  InstallMemorySource()->Put("hunting/huntingdayareapet",
                             Tsv({"ID", "Day", "PetArea", "PetAreaPetId"},
                                 {{"1", "1", "0", "50"}, {"2", "1", "10010", "60;61"}, {"3", "1", "12", "61"},
                                  {"4", "2", "12", "60"}, {"5", "1", "12", "62"}}));
  HuntingDayAreaPetConfigMgr& mgr = HuntingDayAreaPetConfigMgr::Instance();
  mgr.Init();

  EXPECT_EQ(mgr.GetConfigByDayAndAreaId(1, 0), nullptr);  // row 1 names area 0, which is no area
  // Row 3 comes before row 5, so the pets are those of row 3 and pet 62 is not among them.
  EXPECT_EQ(mgr.GetConfigByDayAndAreaId(1, 12)->PetAreaPetId, (std::vector<uint32_t>{61}));
  EXPECT_EQ(mgr.GetConfigByDayAndAreaId(3, 12), nullptr);
  EXPECT_EQ(mgr.GetConfigByDayAndFishAreaId(1, 1001)->PetAreaPetId, (std::vector<uint32_t>{60, 61}));
  EXPECT_EQ(mgr.GetConfigByDayAndFishAreaId(1, 0), nullptr);

  // Pet 60 is met on day 1 only in the fish area, on day 2 in pet area 12.
  EXPECT_EQ(mgr.GetPetAreaConfigByPetAreaPetId(1, 60), 0u);
  EXPECT_EQ(mgr.GetFishAreaConfigByPetAreaPetId(1, 60), 1001u);
  EXPECT_EQ(mgr.GetPetAreaConfigByPetAreaPetId(2, 60), 12u);
  // Pet 61 is listed in fish area row 2 and in pet area row 3; this search must pass over the
  // first and find the second.
  EXPECT_EQ(mgr.GetPetAreaConfigByPetAreaPetId(1, 61), 12u);
  // Pet 62 is listed on day 1 only in pet area 12, so no fish area is found.
  EXPECT_EQ(mgr.GetFishAreaConfigByPetAreaPetId(1, 62), 0u);
  EXPECT_TRUE(mgr.GetConfig(2)->IsHavePetAreaPetId(61));
  EXPECT_FALSE(mgr.GetConfig(2)->IsHavePetAreaPetId(62));
}

TEST(GymConfigTest, HuntingAreasQuickCatchAndZones) {
  // Set before the tables load, because the language columns are resolved then. The names expected
  // below come from the _EN columns.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  auto source = InstallMemorySource();
  source->Put("hunting/huntingarea", Tsv({"ID", "Name", "Name_EN", "Position", "PetAreaCfgId"},
                                         {{"1", "北", "North", "1;0;1", "12;13"}, {"2", "湖", "Lake", "2;0;2", "13;14"}}));
  // The rank is written in three ways: by name, by name in lower case, and by number, where 3 is
  // ePR_Blue.
  source->Put("HuntingQuickCatch", Tsv({"PetRank", "CostItemId", "CostItemNumber"},
                                       {{"ePR_White", "6001", "1"}, {"epr_green", "6001", "2"}, {"3", "6002", "1"}}));
  source->Put("goldzone", Tsv({"ID", "SceneId", "CostItem", "CostPower", "Npc", "Desc", "Desc_EN"},
                              {{"1", "3001", "7001", "10", "301;302", "金", "Gold"}}));
  HuntingAreaConfigMgr::Instance().Init();
  HuntingQuickCatchConfigMgr::Instance().Init("HuntingQuickCatch");
  GoldZoneConfigMgr::Instance().Init("goldzone");

  // Area 13 stands in both rows, so the first one, North, is returned.
  EXPECT_EQ(HuntingAreaConfigMgr::Instance().GetConfigByPetAreaId(13)->Name, "North");
  EXPECT_EQ(HuntingAreaConfigMgr::Instance().GetConfigByPetAreaId(14)->ID, 2u);
  EXPECT_EQ(HuntingAreaConfigMgr::Instance().GetConfigByPetAreaId(15), nullptr);

  // Item 6001 pays for the white and the green rank; the white row comes first.
  EXPECT_EQ(HuntingQuickCatchConfigMgr::GetConfigByItemId(6001)->PetRank, ePetRank::ePR_White);
  EXPECT_EQ(HuntingQuickCatchConfigMgr::GetConfigByItemId(6002)->PetRank, ePetRank::ePR_Blue);
  EXPECT_EQ(HuntingQuickCatchConfigMgr::GetConfigByItemId(6999), nullptr);
  EXPECT_EQ(HuntingQuickCatchConfigMgr::Instance().GetConfig(ePetRank::ePR_Green)->CostItemNumber, 2u);

  EXPECT_EQ(GoldZoneConfigMgr::Instance().GetConfig(1)->Desc, "Gold");
  EXPECT_EQ(GoldZoneConfigMgr::Instance().GetConfig(1)->Npc, (std::vector<uint32_t>{301, 302}));
}

}  // namespace
