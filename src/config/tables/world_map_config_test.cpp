/*
 * Checks polygon reading and hit tests, then the lookups and cell rules of the world-map,
 * large-area, pet-area and bike tables. Most table tests install an in-memory source, put a text
 * under the path that the manager's Init asks for, and then call Init. The bike test fills its
 * table directly. Managers are reached through Instance(), so a test loads the tables it reads
 * before looking anything up.
 */
#include "config/tables/world_map_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "engine/log/log.h"

namespace {

// Cells are matched to these names by position, so the rows below must keep this order.
const std::vector<std::string> kAreaHeader = {"ID", "SceneId", "AreaId", "PolygonPoint", "EnterEffectId", "FightSceneResource", "ScenePetMap"};

TEST(PolygonTest, PointsBecomeGroundVerticesAndUnreadablePointsAreSkippedWithALine) {
  // A point left out of both vertices and skipped is one that must vanish without a log line.
  const struct {
    std::vector<std::string> points;
    std::vector<engine::Vector2> vertices;
    std::vector<std::string> skipped;  // the points named in the log
  } cases[] = {
      {{"1,0,2", "3,0,4", "5,0,6"}, {{1, 2}, {3, 4}, {5, 6}}, {}},
      {{"1,2", "1,0,2,9", "3,9,4", " 5 , 0 , 6 "}, {{3, 4}, {5, 6}}, {}},  // other than three parts: silent
      {{"1e1,-0.5,-2.5"}, {{10, -2.5f}}, {}},
      {{"1,x,2", "3,0,4"}, {{3, 4}}, {"1,x,2"}},  // the height must read too
      {{"1,,2", ",0,2", "7,0,8", "7,0,y"}, {{7, 8}}, {"1,,2", ",0,2", "7,0,y"}},
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so the line count below covers this case alone.
    engine::log::Capture log;
    EXPECT_EQ(ReadPolygonPoints(c.points, "petarea", 7).Vertices(), c.vertices);
    // Fatal on a mismatch, because the loop indexes the captured lines by the expected count. The
    // equal count also proves that points with the wrong number of parts log nothing.
    ASSERT_EQ(log.Lines().size(), c.skipped.size());
    for (std::size_t i = 0; i < c.skipped.size(); ++i) {
      EXPECT_NE(log.Lines()[i].find("table petarea row 7: polygon point '" + c.skipped[i] + "'"), std::string::npos)
          << log.Lines()[i];
    }
  }
}

TEST(PolygonTest, PetAreaRowsReadTheirPolygonPoints) {
  auto source = InstallMemorySource();
  // "7,8" has two parts and goes silently, "1,x,1" goes with a warning, and the closing ';' adds
  // no point, which leaves three vertices.
  source->Put("scene/petarea", Tsv(kAreaHeader, {{"1", "3", "1", "1,0,2;3,0,4;7,8;1,x,1;5,0,6;", "0", "f", "m"}}));
  engine::log::Capture log;
  PetAreaConfigMgr::Instance().Init();
  const Polygon2D& polygon = PetAreaConfigMgr::Instance().GetConfig(1)->Polygon;
  EXPECT_EQ(polygon.Vertices(), (std::vector<engine::Vector2>{{1, 2}, {3, 4}, {5, 6}}));
  // The mean of the three kept points: (1+3+5)/3 = 3 and (2+4+6)/3 = 4.
  EXPECT_EQ(polygon.Center(), engine::Vector2(3, 4));
  EXPECT_TRUE(log.Contains("table petarea row 1: polygon point '1,x,1'"));
}

TEST(PolygonTest, ContainsByEvenOddRule) {
  // An L shape: the notch at the upper right is outside.
  const Polygon2D l({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
  // The points cover the different ways out. (-1,1) crosses the sides at x = 0 and x = 4, an even
  // count, so it is outside. (5,1) has no edge to its right. (3,2.5) passes the band test and is
  // turned away only by the edges.
  const struct {
    engine::Vector2 p;
    bool inside;
  } cases[] = {{{1, 1}, true}, {{3, 1}, true}, {{1, 3}, true}, {{3, 3}, false}, {{5, 1}, false},
               {{-1, 1}, false}, {{1, -0.5f}, false}, {{1.5f, 3.5f}, true}, {{3, 2.5f}, false},
               // on the bottom edge, on the top edge, just below and just under the top
               {{1, 0}, true}, {{1, 4}, false}, {{1, -0.001f}, false}, {{1, 3.999f}, true}};
  for (const auto& c : cases) EXPECT_EQ(l.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  // The point lies right on the line between the two vertices, but two vertices enclose nothing.
  EXPECT_FALSE(Polygon2D({{0, 0}, {1, 1}}).Contains({0.5f, 0.5f}));
  EXPECT_EQ(Polygon2D().Center(), engine::Vector2(0, 0));
}

TEST(PetAreaTest, AreaGathersPetsOfItsSceneAndAreaOnly) {
  auto source = InstallMemorySource();
  // Rows 1 and 4 match scene 3 and area 1. Row 2 differs in scene only, and row 3 in both. The
  // header has no drop columns, which the loader accepts.
  source->Put("scene/petareapet", Tsv({"ID", "SceneId", "Area", "Weight", "PetId", "RodParam"},
                                        {{"1", "3", "1", "10", "30", "1"},
                                         {"2", "4", "1", "10", "31", "1"},  // same area number, other scene
                                         {"3", "1", "2", "-1", "30", "1"},
                                         {"4", "3", "1", "5", "30", "1"}}));
  // The empty PolygonPoint cell is accepted; this test needs only the scene and area ids.
  source->Put("scene/petarea", Tsv(kAreaHeader, {{"9", "3", "1", "", "0", "f", "m"}}));
  // Pets first: the area rows collect from this table while they load, so the other order would
  // leave area 9 without these pets.
  PetAreaPetConfigMgr::Instance().Init();
  PetAreaConfigMgr::Instance().Init();
  EXPECT_EQ(PetAreaConfigMgr::Instance().GetConfig(9)->PetAreaPetCfgMgr.config.Keys(), (std::vector<uint32_t>{1, 4}));
  // Pet 30 stands in scenes 3, 1 and 3 again, in row order; the repeat is dropped and the order is
  // neither sorted nor reversed.
  EXPECT_EQ(PetAreaPetConfigMgr::Instance().GetSceneIdListByPetId(30), (std::vector<uint32_t>{3, 1}));
  EXPECT_TRUE(PetAreaPetConfigMgr::Instance().GetSceneIdListByPetId(99).empty());
  // The pet table is not loaded here.
  EXPECT_EQ(PetAreaPetConfigMgr::Instance().GetConfig(1)->GetPetConfig(), nullptr);
}

// NpcItem is at index 13 counted from 0, which the last part of the world-map test relies on.
const std::vector<std::string> kMapHeader = {"ID",         "SceneName", "ShowOrder",   "IsOpen",       "SceneId",  "IsCanFly",
                                             "SceneDesc",  "FlySceneId", "FlyPosition", "BuildingType", "NpcStar", "NpcGetGold",
                                             "NpcGetDiamond", "NpcItem", "NpcItemNumber", "GetGold",    "GetDiamond", "GetItem",
                                             "ItemNumber"};

// Varies only the id, the scenes and the reward cells and keeps the rest fixed. The order of the
// returned cells has to follow kMapHeader.
std::vector<std::string> MapRow(const std::string& id, const std::string& scenes, const std::string& gold,
                                const std::string& diamond, const std::string& items, const std::string& counts) {
  return {id, "m", "1", "1", scenes, "0", "d", "1", "0;0;0", "1;3", "3", "100", "0", "1,2", "1,1", gold, diamond, items, counts};
}

TEST(WorldMapTest, LookupsBySceneAndRewards) {
  auto source = InstallMemorySource();
  // Row 1 lists scene 5 twice, rows 2 and 3 share scene 12, and row 3 has two items but one count.
  source->Put("worldmap", Tsv(kMapHeader, {MapRow("1", "5;7;5", "0", "50", "3001;3002", "2;1"),
                                             MapRow("2", "12", "10", "0", "", "0"),
                                             MapRow("3", "12;13", "0", "0", "3001;3002", "1")}));
  WorldMapConfigMgr::Instance().Init();
  const WorldMapConfigMgr& mgr = WorldMapConfigMgr::Instance();
  // Compares addresses: the lookup must return the very row held in the table, and the earlier of
  // the two that list scene 12.
  EXPECT_EQ(mgr.GetConfigBySceneId(12), mgr.GetConfig(2));
  EXPECT_EQ(mgr.GetIDBySceneId(13), 3u);
  EXPECT_EQ(mgr.GetConfigBySceneId(99), nullptr);
  EXPECT_EQ(mgr.GetIDBySceneId(99), 0u);

  const WorldMapConfig* first = mgr.GetConfig(1);
  // Scene 5 is at positions 0 and 2; the first one counts.
  EXPECT_EQ(first->GetSceneIdIndex(5), 0);
  EXPECT_EQ(first->GetSceneIdIndex(7), 1);
  EXPECT_EQ(first->GetSceneIdIndex(9), -1);
  EXPECT_EQ(first->NpcItem, (std::vector<std::vector<uint32_t>>{{1, 2}}));
  // Gold is 0 in this row, so the list begins with the diamonds and has no empty gold entry.
  EXPECT_EQ(first->GetRewardItemList(),
            (std::vector<RewardItem>{{eRewardItemType::eRTT_Diamond, 0, 50, 0},
                                     {eRewardItemType::eRTT_Item, 3001, 2, 0},
                                     {eRewardItemType::eRTT_Item, 3002, 1, 0}}));
  // The item cell is empty while the count cell holds "0"; a count without an item adds nothing.
  EXPECT_EQ(mgr.GetConfig(2)->GetRewardItemList(), (std::vector<RewardItem>{{eRewardItemType::eRTT_Gold, 0, 10, 0}}));
  // Row 3 loaded without complaint. The mismatch shows only when the rewards are asked for.
  EXPECT_THROW(mgr.GetConfig(3)->GetRewardItemList(), ConfigError);  // a count is missing

  // The list of lists is required.
  auto row = MapRow("4", "1", "0", "0", "", "0");
  // Empties NpcItem and leaves the other cells valid, so the failure below comes from this cell.
  row[13] = "";
  // The new text takes the place of the one put under this path before, and the next Init reads
  // it.
  source->Put("worldmap", Tsv(kMapHeader, {row}));
  EXPECT_THROW(WorldMapConfigMgr::Instance().Init(), ConfigLoadError);
}

TEST(LargeAreaTest, LookupsInTableOrder) {
  auto source = InstallMemorySource();
  // Scene 102 is in both areas, so the lookup below shows that the earlier row wins.
  source->Put("scene/largearea", Tsv({"LargeAreaId", "SceneId"}, {{"1", "101;102"}, {"2", "102;201"}}));
  // Ways 1 and 3 share the pair from 1 to 2, and way 4 leads from 1 to 3 with no way back.
  source->Put("scene/largeareaconvey", Tsv({"ID", "FromLargeAreaId", "ToLargeAreaId", "SceneId", "Position"},
                                             {{"1", "1", "2", "102", "1;0;1"},
                                              {"2", "2", "1", "201", "1;0;1"},
                                              {"3", "1", "2", "101", "1;0;1"},
                                              {"4", "1", "3", "101", "1;0;1"}}));
  LargeAreaConfigMgr::Instance().Init();
  LargeAreaConveyConfigMgr::Instance().Init();
  EXPECT_EQ(LargeAreaConfigMgr::Instance().GetCfgBySceneId(102)->LargeAreaId, 1u);
  EXPECT_EQ(LargeAreaConfigMgr::Instance().GetCfgBySceneId(300), nullptr);
  const auto& ways = LargeAreaConveyConfigMgr::Instance();
  EXPECT_EQ(ways.GetCfgByFromAndToLargeAreaId(1, 2)->ID, 1u);
  // Only the way from 1 to 3 exists, and it must not answer for the opposite direction.
  EXPECT_EQ(ways.GetCfgByFromAndToLargeAreaId(3, 1), nullptr);
  std::vector<uint32_t> ids;
  for (const LargeAreaConveyConfig* way : ways.GetAllLargeAreaConveyCfg(1)) ids.push_back(way->ID);
  // Both ways to area 2 are kept, not just the first, and way 2 is left out because it only
  // arrives in area 1.
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_TRUE(ways.GetAllLargeAreaConveyCfg(9).empty());
}

TEST(BikeTest, RowCells) {
  const std::vector<std::string> header = {"ID", "Name", "RideType", "Rank", "Model", "CostDiamond", "SaleNumber",
                                           "Atlas", "Description", "IsSell", "AtyTypeOpen", "AtyNumberOpen"};
  auto& table = BikeConfigMgr::Instance().config;
  // Row 1 gives Rank as a name in lower case and row 2 as the number 3; both must read. IsSell is
  // 2 in row 1, as anything other than 0 counts as true.
  ConfigUtility::FilleConfig<uint32_t, BikeConfig>(
      Tsv(header, {{"1", "b", "2", "eir_purple", "m", "300", "1", "5", "d", "2", "0", "0"},
                     {"2", "b", "1", "3", "m", "300", "1", "5", "d", "0", "0", "0"}}),
      table, "Bike");
  EXPECT_EQ(BikeConfigMgr::Instance().GetConfig(1)->RideType, eRideType::eRT_SkateBoard);
  EXPECT_EQ(BikeConfigMgr::Instance().GetConfig(1)->Rank, eItemRank::eIR_Purple);
  EXPECT_TRUE(BikeConfigMgr::Instance().GetConfig(1)->IsSell);
  EXPECT_EQ(BikeConfigMgr::Instance().GetConfig(2)->Rank, eItemRank::eIR_Blue);
  EXPECT_FALSE(BikeConfigMgr::Instance().GetConfig(2)->IsSell);
  // The default belongs to a row that has not been loaded. It does not fill in for an empty cell:
  // the load below, with RideType empty, has to fail.
  EXPECT_EQ(BikeConfig().RideType, eRideType::eRT_Bike);
  EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, BikeConfig>(
                   Tsv(header, {{"1", "b", "", "eIR_Blue", "m", "300", "1", "5", "d", "2", "0", "0"}}), table, "Bike")),
               ConfigLoadError);
}

}  // namespace
