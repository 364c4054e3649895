/*
 * Checks how fish area, berry plot and berry plant rows are read from in-memory tables. Each test
 * puts its tables, runs Init on the singleton managers and inspects the rows. The fish area tests
 * cover the two steps beyond plain cell reading: parsing the outline and gathering pets from
 * another table.
 */
#include "config/tables/fish_area_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "engine/log/log.h"

namespace {

const std::vector<std::string> kFishHeader = {"ID",           "SceneId",       "AreaId",             "TargetPoint",
                                              "PolygonPoint", "EnterEffectId", "FightSceneResource", "ScenePetMap"};

// Builds a row in kFishHeader order; the ids and the outline vary, while the fixed cells include
// the -1 battle scene checked further down.
std::vector<std::string> Fish(const std::string& id, const std::string& scene, const std::string& area,
                              const std::string& polygon) {
  return {id, scene, area, "1;0;1", polygon, "4001", "-1", "petmap"};
}

TEST(FishAreaConfigTest, PolygonFromGroundPoints) {
  // Each point keeps its first and third number, so 3,0,4 becomes the vertex {3, 4}. Spaces around
  // numbers and a trailing semicolon are accepted.
  const struct {
    std::string cell;
    std::vector<engine::Vector2> vertices;
  } cases[] = {
      {"1,0,2;3,0,4;5,0,6", {{1, 2}, {3, 4}, {5, 6}}},
      {"1,2;1,0,2,9;3,9,4; 5 , 0 , 6 ;", {{3, 4}, {5, 6}}},  // two-part and four-part points skipped
      {"1,0,x;-1.5,0,2.5", {{-1.5f, 2.5f}}},                  // an unreadable point is skipped, the rest kept
      {"", {}},
  };
  for (const auto& c : cases) {
    InstallMemorySource()->Put("scene/fisharea", Tsv(kFishHeader, {Fish("1", "101", "1", c.cell)}));
    // Has to exist before Init, since the message is logged during the load.
    engine::log::Capture log;
    FishAreaConfigMgr::Instance().Init();
    const FishAreaConfig* row = FishAreaConfigMgr::Instance().GetConfig(1);
    ASSERT_NE(row, nullptr) << c.cell;
    EXPECT_EQ(row->Polygon.Vertices(), c.vertices) << c.cell;
    // Compared as booleans: the third case must log this text and the others must not.
    EXPECT_EQ(log.Contains("table fisharea row 1: polygon point '1,0,x'"), c.cell.starts_with("1,0,x")) << c.cell;
  }
}

TEST(FishAreaConfigTest, GathersThePetsOfItsSceneAndArea) {
  auto source = InstallMemorySource();
  source->Put("scene/petareapet", Tsv({"ID", "SceneId", "Area", "Weight", "PetId", "RodParam"},
                                      {{"1", "101", "1001", "60", "10", "1"},
                                       {"2", "101", "1002", "40", "11", "1"},    // same scene, other area
                                       {"3", "102", "1001", "40", "12", "1"},    // other scene, same area
                                       {"4", "101", "1001", "40", "13", "2"}}));
  // Area 8 lies in scene 103, which no pet row names, so its gathered table stays empty.
  source->Put("scene/fisharea", Tsv(kFishHeader, {Fish("7", "101", "1001", "0,0,0;10,0,0;10,0,10;0,0,10"),
                                                  Fish("8", "103", "1001", "")}));
  // Pets go first: a fish area collects its matches while its own row loads and would miss pets
  // loaded later.
  PetAreaPetConfigMgr::Instance().Init();
  FishAreaConfigMgr::Instance().Init();

  const FishAreaConfig* area = FishAreaConfigMgr::Instance().GetConfig(7);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->PetAreaPetCfgMgr.config.Keys(), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(area->PetAreaPetCfgMgr.GetConfig(4)->PetId, 13u);
  EXPECT_EQ(area->PetAreaPetCfgMgr.GetConfig(2), nullptr);
  EXPECT_TRUE(FishAreaConfigMgr::Instance().GetConfig(8)->PetAreaPetCfgMgr.config.Empty());
  EXPECT_EQ(area->FightSceneResource, "-1");
  // The outline is a 10 by 10 square on x and z: {5, 5} is inside, {15, 5} lies beyond x = 10.
  EXPECT_TRUE(area->Polygon.Contains({5, 5}));
  EXPECT_FALSE(area->Polygon.Contains({15, 5}));
  EXPECT_EQ(FishAreaConfigMgr::Instance().GetConfig(9), nullptr);
}

TEST(FishAreaConfigTest, BerryPlotsAndPlants) {
  auto source = InstallMemorySource();
  source->Put("scene/berrysoftsoil", Tsv({"ID", "SceneId", "Position", "Rotation", "TriggerRange"},
                                         {{"1", "101", "5;0;8", "0;45;0", "2.5"}}));
  // The loader does not read Note, so this also shows that an extra column does not fail the load.
  source->Put("berryplant", Tsv({"ID", "Model", "Note"}, {{"1", "berry_red", "x"}, {"2", "", "x"}}));
  BerrySoftSoilConfigMgr::Instance().Init();
  BerryPlantConfigMgr::Instance().Init("berryplant");

  const BerrySoftSoilConfig* plot = BerrySoftSoilConfigMgr::Instance().GetConfig(1);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->TriggerRange, 2.5f);
  EXPECT_EQ(plot->Rotation, engine::Vector3(0, 45, 0));
  EXPECT_EQ(BerryPlantConfigMgr::Instance().GetConfig(1)->Model, "berry_red");
  EXPECT_EQ(BerryPlantConfigMgr::Instance().GetConfig(2)->Model, std::nullopt);  // nothing spawns

  // The same plot with a word for TriggerRange: the cell is read as a required float, so Init
  // throws instead of falling back to 0.
  source->Put("scene/berrysoftsoil", Tsv({"ID", "SceneId", "Position", "Rotation", "TriggerRange"},
                                         {{"1", "101", "5;0;8", "0;45;0", "far"}}));
  EXPECT_THROW(BerrySoftSoilConfigMgr::Instance().Init(), ConfigLoadError);
}

}  // namespace
