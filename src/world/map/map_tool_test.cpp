#include "world/map/map_tool.h"

#include <gtest/gtest.h>

#include "world/map/map_fixture.h"

namespace {

using namespace map_test;

std::vector<std::uint32_t> PetIds(const MapTool::PetList& list) {
  std::vector<std::uint32_t> ids;
  for (const PetAreaPetConfig* row : list) ids.push_back(row->PetId);
  return ids;
}

std::vector<std::uint32_t> RowIds(const MapTool::PetList& list) {
  std::vector<std::uint32_t> ids;
  for (const PetAreaPetConfig* row : list) ids.push_back(row->ID);
  return ids;
}

class MapToolTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // Route 102: two pet areas sharing pet 14 and a fish area; the town 101 has one fish pet.
    auto route = Scene(102);
    for (auto [row, area, pet] : {std::tuple{1u, 1u, 11u}, {2u, 1u, 14u}, {3u, 2u, 14u}, {4u, 2u, 18u}, {5u, 1001u, 20u}}) {
      AreaPet(row, 102, area, pet);
    }
    PetArea(*route, 1, 1, Square(0, 0, 10), {1, 2});
    PetArea(*route, 2, 2, Square(20, 0, 10), {3, 4});
    FishArea(*route, 1, 1001, Square(40, 0, 10), {5});
    auto town = Scene(101);
    AreaPet(6, 101, 1001, 11);
    AreaPet(7, 101, 1001, 22);
    FishArea(*town, 2, 1001, Square(0, 0, 5), {6, 7});
  }
};

TEST_F(MapToolTest, APetKindIsKeptOnceWithItsFirstRowInAreaOrder) {
  const MapTool::PetList route = MapTool::GetAreaPetConfigList(SceneConfigMgr::Instance().GetConfig(102));
  EXPECT_EQ(PetIds(route), (std::vector<std::uint32_t>{11, 14, 18, 20}));
  EXPECT_EQ(RowIds(route), (std::vector<std::uint32_t>{1, 2, 4, 5}));  // row 3 repeats pet 14

  Caught({14, 20, 22});
  std::int32_t caught = -1, total = -1;
  MapTool::GetSceneRwdBaseMsg(SceneConfigMgr::Instance().GetConfig(102), caught, total);
  EXPECT_EQ(caught, 2);
  EXPECT_EQ(total, 4);
  // Over two scenes pet 11 lives in both and counts once.
  auto map = WorldMap(1, {102, 101});
  MapTool::GetWorldRwdBaseMsg(map.get(), caught, total);
  EXPECT_EQ(caught, 3);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(MapTool::GetAreaPetCatchCnt(SceneConfigMgr::Instance().GetConfig(102)->PetAreaCfgMgr.GetConfig(2)->PetAreaPetCfgMgr), 1u);
  EXPECT_EQ(MapTool::GetMapTotalAreaCnt(map.get()), 4u);   // two pet areas and a fish group, one fish group
  EXPECT_EQ(MapTool::GetMapFinishAreaCnt(map.get()), 0u);  // fish areas never count
  Caught({11, 18});
  EXPECT_EQ(MapTool::GetMapFinishAreaCnt(map.get()), 2u);
}

TEST_F(MapToolTest, TheHuntingSceneShowsThePetsOfTodaysRowsOnly) {
  auto hunting = Scene(210);
  AreaPet(30, 210, 1, 30);
  AreaPet(31, 210, 1, 31);
  AreaPet(32, 210, 3001, 32);
  PetArea(*hunting, 3, 1, Square(0, 0, 10), {30});  // its own table is not read in the hunting scene
  FishArea(*hunting, 3, 3001, Square(20, 0, 10), {32});
  const std::uint32_t today = LocalDay();
  const std::uint32_t tomorrow = (today + 1) % 7;
  HuntingDay(1, today, 1, 0, {31, 99});  // 99 has no row and is skipped
  HuntingDay(2, today, 0, 3001, {32});
  HuntingDay(3, tomorrow, 1, 0, {30});

  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(210);
  EXPECT_EQ(PetIds(MapTool::GetAreaPetConfigList(scene)), (std::vector<std::uint32_t>{31, 32}));
  now += 24 * 3600;
  EXPECT_EQ(PetIds(MapTool::GetAreaPetConfigList(scene)), (std::vector<std::uint32_t>{30}));
  now += 24 * 3600;
  EXPECT_TRUE(MapTool::GetAreaPetConfigList(scene).empty());
}

TEST_F(MapToolTest, WhenAMapsRewardCanBeClaimed) {
  Scene(103);  // no areas at all
  Caught({11, 14, 18, 20, 22});
  const struct {
    const char* name;
    std::vector<std::uint32_t> scenes;
    bool claimable;
  } cases[] = {
      {"every pet caught", {102, 101}, true},
      {"a zero is skipped", {0, 102}, true},
      {"a scene without areas has nothing to collect", {102, 103}, false},
      {"a scene id without a row", {102, 404}, false},
      {"no scenes", {}, false},
      {"only zeros", {0, 0}, false},
  };
  std::uint32_t id = 10;
  for (const auto& c : cases) {
    auto map = WorldMap(++id, c.scenes);
    EXPECT_EQ(MapTool::IsHaveMapPetDexReward(map.get()), c.claimable) << c.name;
  }
  EXPECT_TRUE(MapTool::IsHaveMapPetDexReward());
  EXPECT_FALSE(MapTool::IsHaveMapPetDexReward(WorldMapConfigMgr::Instance().GetConfig(13),
                                              SceneConfigMgr::Instance().GetConfig(103)));
  // A missing row stops the area counts at its id.
  EXPECT_EQ(MapTool::GetMapTotalAreaCnt(WorldMapConfigMgr::Instance().GetConfig(14)), 3u);

  // Once claimed, no form is true for the map any more.
  MapInfo({{11, true, true, {}}, {12, true, true, {}}});
  const WorldMapConfig* claimed = WorldMapConfigMgr::Instance().GetConfig(11);
  EXPECT_FALSE(MapTool::IsHaveMapPetDexReward(claimed));
  EXPECT_FALSE(MapTool::IsHaveMapPetDexReward(claimed, SceneConfigMgr::Instance().GetConfig(102)));
  EXPECT_FALSE(MapTool::IsHaveMapPetDexReward());
}

}  // namespace
