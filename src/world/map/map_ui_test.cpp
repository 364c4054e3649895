/*
 * Drives the map screen and its widgets through a fixture of two scenes, three pets, two areas and
 * a flat walkable mesh. SetUp fills the tables, starts the walk managers, enters scene 102 and
 * builds the mesh; the tests then call Open to show a map and ClickWorld to click a world point
 * through the view's own scaling. Results are read from the node tree, the pop-up, the auto-walk
 * state and the messages sent. A few cases check widget rules directly, such as the sort names,
 * the ratio sprites and the place of a reward on its bar.
 */
#include "world/map/map_ui.h"

#include <gtest/gtest.h>

#include "core/util/random_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/texture2d.h"
#include "engine/ui/minimap_kit.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "world/map/map_fixture.h"
#include "world/map/map_pet_area_widget.h"
#include "world/map/map_pet_collect_container.h"
#include "world/map/map_pet_collect_rwd_widget.h"
#include "world/objects/world_test_support.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using namespace map_test;

// The route 102 (120 x 80, centred on (60, 40)) with a pet area over x 30..50, z 20..40 and a
// fish area over x 80..90, z 10..20; the town 101 elsewhere. Map 2 holds the route, map 1 the town.
class MapUITest : public MapFixture {
 protected:
  void SetUp() override {
    // Before the screen manager starts, which sets up the start-up screens, this one among them.
    UIMgr::Instance().RegisterUIType<MapUI>();
    MapFixture::SetUp();
    Messages("MapUIHadGetRwd\tclaimed already\nMapUICantGetRwdNoCatchPet\tpets missing\n");
    auto route = Scene(102, true, "Scene_Fernleaf");
    route->BoundSize = {120.0f, 10.0f, 80.0f};
    route->BoundCenter = {60.0f, 0.0f, 40.0f};
    Scene(101, true, "Scene_Town");
    Species(11, ePetRank::ePR_Blue, 300);
    Species(14, ePetRank::ePR_Orange, 500, {ePetAttributeType::ePAT_Normal, ePetAttributeType::ePAT_Fire});
    Species(20, ePetRank::ePR_White, 200);
    // Pets 11 and 14 belong to the pet area and 20 to the fish area, so the list of map 2 has
    // three entries.
    AreaPet(1, 102, 1, 11);
    AreaPet(2, 102, 1, 14);
    AreaPet(3, 102, 1001, 20);
    PetArea(*route, 1, 1, Square(30, 20, 20), {1, 2});
    FishArea(*route, 7, 1001, Square(80, 10, 10), {3});
    // Kind 99 has no tag, so opening this map also checks that an unknown kind is skipped.
    WorldMap(2, {102}, {1, 3, 99});
    WorldMap(1, {101});

    player = std::make_unique<TestObject>(7, eGOT_Player);
    // Entering a scene goes through a stage switch; the player's node has to outlive it.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    ui = MapUI::Instance();
    ui->CheckLoadResource();
    ASSERT_NE(ui->GetParentGO(), nullptr);
    Enter(102);
    engine::NavMeshGeometry ground;
    // The top face lies at height 0 and spans the whole route. The player is put at 1.5, so a
    // click is sampled 1.5 above the mesh, well within the reach of 20.
    ground.AddTopFace({{0, -1, 0}, {120, 0, 80}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    player->SetPosition({10, 1.5f, 10});
  }
  // Undoes SetUp from the end: the walk managers go first, in the reverse of their Init order, and
  // the base fixture last.
  void TearDown() override {
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    engine::NavMesh::Clear();
    MapFixture::TearDown();
  }
  // Gives the switch up to 100 steps of 0.02, two seconds of clock time. A failed ASSERT leaves
  // just this helper, and the calling test runs on, marked as failed.
  void Enter(std::uint32_t scene) {
    ReceiveSceneChange(scene, {});
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  }
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t == nullptr ? nullptr : t->gameObject();
  }
  // A click on the map image over the world point (x, z), by the view's mapping.
  void ClickWorld(float x, float z) {
    engine::WorldMapView* view = engine::WorldMapView::instance();
    ASSERT_NE(view, nullptr);
    const engine::Vector3 c = view->shownCenter();
    const engine::Vector3 s = view->shownSize();
    // Scales the distance from the shown centre to the widget's size. With a view centred on x 60
    // and 120 wide, a click at x 100 lands (100 - 60) / 120, a third of the width, right of the
    // middle.
    const engine::Vector2 offset((x - c.x) * view->width / s.x, (z - c.z) * view->height / s.z);
    ASSERT_TRUE(engine::UIDriver::Click(Find("Container/_MapTexture"), offset));
  }
  void Open(std::uint32_t map) {
    ui->ShowUI(WorldMapConfigMgr::Instance().GetConfig(map), {}, nullptr);
    // The step lets forceUpdateMapImpl pass its one-frame wait, so the marker state is settled
    // before a test reads it.
    clock.Step(0.02f);
  }

  MapUI* ui = nullptr;
  std::unique_ptr<TestObject> player;
};

// Map 2 lists the player's scene 102 and map 1 does not, so the same ShowUI call ends in the area
// view for one and in the detail view for the other.
TEST_F(MapUITest, TheAreaViewOfThePlayersSceneAndTheDetailViewOfAnother) {
  Open(2);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->IsShowDetail());
  EXPECT_EQ(ui->GetSceneCfg()->ID, 102);
  EXPECT_TRUE(Find("Container/_MapIcons")->activeSelf());
  EXPECT_FALSE(Find("Container/DownContainer/WorldButton")->activeSelf());
  for (std::int32_t k = 1; k <= 14; ++k) {
    EXPECT_EQ(ui->GetBuildingTag(static_cast<eMapBuildingType>(k))->activeSelf(), k == 1 || k == 3) << k;
  }
  EXPECT_EQ(engine::WorldMapView::instance()->materialMainTexture->name, "scene_fernleaf_map");

  // A map that does not list the player's scene opens as its detail view, markers hidden.
  Open(1);
  EXPECT_TRUE(ui->IsShowDetail());
  EXPECT_EQ(ui->GetSceneCfg()->ID, 101);
  EXPECT_FALSE(Find("Container/_MapIcons")->activeSelf());
  EXPECT_EQ(engine::WorldMapView::instance()->materialMainTexture->name, "scene_town_map");

  // A stage switch hides the screen.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  // Closing may take an animation, so the clock runs until the screen is neither visible nor
  // animating, for at most 100 steps.
  for (int i = 0; i < 100 && (ui->IsVisible() || ui->IsUIAnimating()); ++i) clock.Step(0.02f);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(MapUITest, AClickPopsUpTheAreaUnderItOrWalksToTheNearestMeshPoint) {
  Open(2);
  AutoWalkMgr& walk = AutoWalkMgr::Instance();
  MapPetAreaWidget& popup = *ui->GetMapPetAreaWidget();

  ClickWorld(40, 30);  // inside the pet area
  EXPECT_TRUE(popup.IsVisible());
  ASSERT_NE(popup.GetPetAreaCfg(), nullptr);
  EXPECT_EQ(popup.GetPetAreaCfg()->AreaId, 1u);
  EXPECT_FALSE(walk.IsAutoWalk());

  ClickWorld(85, 15);  // inside the fish area
  ASSERT_NE(popup.GetFishAreaCfg(), nullptr);
  EXPECT_EQ(popup.GetFishAreaCfg()->ID, 7u);
  // The pop-up holds one area at a time: showing the fish area drops the pet area shown before.
  EXPECT_EQ(popup.GetPetAreaCfg(), nullptr);
  EXPECT_FALSE(walk.IsAutoWalk());

  ClickWorld(100, 60);  // open ground
  ASSERT_TRUE(walk.IsAutoWalk());
  // The target has passed through the view's scaling and the mesh search, hence the tolerance of
  // half a unit.
  EXPECT_NEAR(walk.GetTargetPos().x, 100.0f, 0.5f);
  EXPECT_NEAR(walk.GetTargetPos().z, 60.0f, 0.5f);
  // Ends the walk, so that the IsAutoWalk check after the detail view's click speaks for that
  // click alone.
  walk.Clear(false);

  // The detail view still pops up areas but never walks.
  ui->ShowWordMapDetailUI(WorldMapConfigMgr::Instance().GetConfig(2), {});
  clock.Step(0.02f);
  ClickWorld(100, 60);
  EXPECT_FALSE(walk.IsAutoWalk());
  ClickWorld(40, 30);
  // ShowWordMapDetailUI hid the pop-up, so its being visible again comes from this click.
  EXPECT_TRUE(popup.IsVisible());
}

TEST_F(MapUITest, FarOffTheMeshAndInTheHuntingSceneAClickDoesNothing) {
  Open(2);
  engine::NavMesh::Clear();
  engine::NavMeshGeometry island;
  // The mesh shrinks to x and z 0..10. The point (100, 60) is about 103 away from it, while (25,
  // 10) is 15 from the edge at x 10.
  island.AddTopFace({{0, -1, 0}, {10, 0, 10}});
  ASSERT_TRUE(engine::NavMesh::Build(island));
  ClickWorld(100, 60);  // over 20 from the mesh
  EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
  ClickWorld(25, 10);  // within 20 of its corner
  EXPECT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
  AutoWalkMgr::Instance().Clear(false);

  auto hunting = Scene(210, true, "Scene_Fernleaf");
  AreaPet(9, 210, 1, 11);
  // The area spans 0..120 both ways and so contains the click at (5, 5); what keeps the pop-up
  // away is the hunting scene check in onMapClick.
  PetArea(*hunting, 9, 1, Square(0, 0, 120), {9});
  WorldMap(3, {210});
  Enter(210);
  Open(3);
  ASSERT_TRUE(ui->IsVisible());
  ClickWorld(5, 5);
  EXPECT_FALSE(ui->GetMapPetAreaWidget()->IsVisible());
  EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
}

// The name is a sort key in three parts: 1 for unregistered or 2 for registered, two digits that
// fall as the rank rises (09 white, 07 blue, 05 orange), and 10000 minus the total. An
// unregistered orange pet with 600 gives 1, 05 and 9400, so 1059400, which sorts before the
// 1059700 of one with 300.
TEST_F(MapUITest, EntriesAreNamedSoThatUnregisteredPetsComeFirstThenHigherRankThenHigherTotals) {
  const struct {
    ePetRank rank;
    std::uint32_t sum;
    bool registered;
    const char* name;
  } cases[] = {
      {ePetRank::ePR_White, 300, false, "1099700"},
      {ePetRank::ePR_Orange, 300, false, "1059700"},
      {ePetRank::ePR_Orange, 600, false, "1059400"},
      {ePetRank::ePR_Orange, 600, true, "2059400"},
  };
  for (const auto& c : cases) {
    PetConfig pet;
    pet.Rank = c.rank;
    pet.SumValue = c.sum;
    EXPECT_EQ(MapPetCollectItemWidget::SortKeyName(pet, c.registered), c.name);
  }

  Caught({14});
  Open(2);
  const auto& items = ui->GetMapPetCollectContainer()->GetItems();
  ASSERT_EQ(items.size(), 3u);
  // The items stay in the order 11, 14, 20, while their names sort as 11, 20, 14; the order on
  // screen is carried by the name, not by the index.
  EXPECT_EQ(items[0]->GetGameObject()->name(), "1079700");  // 11: blue, 300
  EXPECT_EQ(items[1]->GetGameObject()->name(), "2059500");  // 14: orange, 500, registered
  EXPECT_EQ(items[2]->GetGameObject()->name(), "1099800");  // 20: white, 200
  EXPECT_EQ(ui->GetMapPetCollectContainer()->GetRewardProgress()->text(), "1/3");
  // Two types: slot 1 shows the second.
  engine::Transform* entry = items[1]->GetGameObject()->transform();
  EXPECT_EQ(entry->Find("AttrSprite1")->gameObject()->GetComponent<engine::UISprite>()->spriteName, "PetAttr10");
  EXPECT_TRUE(entry->Find("AttrSprite2")->gameObject()->activeSelf());
  EXPECT_FALSE(items[0]->GetGameObject()->transform()->Find("AttrSprite2")->gameObject()->activeSelf());
  // The reward icon is in colour for the registered pet 14 and gray for 11, which is not
  // registered.
  EXPECT_FALSE(entry->Find("RwdItemWidget/Icon")->gameObject()->GetComponent<engine::UISprite>()->isGray);
  EXPECT_TRUE(items[0]->GetGameObject()->transform()->Find("RwdItemWidget/Icon")->gameObject()->GetComponent<engine::UISprite>()->isGray);
}

TEST_F(MapUITest, TheGoButtonWalksToTheMiddleOfThePetsArea) {
  Open(2);
  const auto& items = ui->GetMapPetCollectContainer()->GetItems();
  ASSERT_EQ(items.size(), 3u);
  ASSERT_TRUE(engine::UIDriver::Click(items[2]->GetGameObject()->transform()->Find("GoButton")->gameObject()));
  AutoWalkMgr& walk = AutoWalkMgr::Instance();
  ASSERT_TRUE(walk.IsAutoWalk());  // pet 20 lives in the fish area
  // The middle of the fish area, 80 + 5 and 10 + 5. No click on the map image is involved, so the
  // tolerance can be tighter than in the click test.
  EXPECT_NEAR(walk.GetTargetPos().x, 85.0f, 0.01f);
  EXPECT_NEAR(walk.GetTargetPos().z, 15.0f, 0.01f);
}

// Goes through the states of the reward button in turn: pets missing gives a hint, all registered
// sends one request, and already claimed gives another hint. The red point is on in the second
// state and off in the first.
TEST_F(MapUITest, TheRewardButtonClaimsOnlyAMapWhosePetsAreAllRegistered) {
  MapInfo({{2, true, false, {}}});
  Open(2);
  auto* button = Find("Container/BgContainer/RightContainer/Bottom/RewardButton");
  ASSERT_TRUE(engine::UIDriver::Click(button));
  EXPECT_EQ(hints, std::vector<std::string>{"pets missing"});
  EXPECT_FALSE(Find("Container/BgContainer/RightContainer/Bottom/RewardButton/Redpoint")->activeSelf());

  Caught({11, 14, 20});
  // Opening the map again refreshes the list with the newly registered pets.
  Open(2);
  EXPECT_TRUE(Find("Container/BgContainer/RightContainer/Bottom/RewardButton/Redpoint")->activeSelf());
  ASSERT_TRUE(engine::UIDriver::Click(button));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgMapGetRwdReq>(sent[0]).mapid(), 2u);

  // The push that marks the claim hides the button through the red point change.
  MapInfo({{2, true, true, {}}});
  EXPECT_FALSE(button->activeSelf());
  // The button is hidden by now and cannot be clicked, so the handler is called directly.
  ui->GetMapPetCollectContainer()->OnRewardClicked();
  EXPECT_EQ(hints.back(), "claimed already");

  // A map without scenes has nothing to claim: nothing is sent.
  WorldMap(4, {});
  MapInfo({{4, true, false, {}}});
  // A second list on the same node, refreshed without a scene, tries the empty map apart from the
  // screen's own list.
  MapPetCollectContainer list(Find("Container/BgContainer/RightContainer"));
  list.Refresh(WorldMapConfigMgr::Instance().GetConfig(4), nullptr);
  list.OnRewardClicked();
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MapUITest, ThePopUpShowsUpToTenPetsOnSpritesChosenInTheirOrderAndTheRegisteredShare) {
  auto& popup = *ui->GetMapPetAreaWidget();
  auto area = std::make_shared<PetAreaConfig>();
  // Twelve pets, two more than the pop-up shows.
  for (std::uint32_t i = 0; i < 12; ++i) {
    Species(static_cast<std::int32_t>(100 + i), ePetRank::ePR_White, 100);
    area->PetAreaPetCfgMgr.config.Add(200 + i, AreaPet(200 + i, 102, 5, 100 + i));
  }
  const auto shown = [&] {
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < MapPetAreaWidget::kPosCount; ++i) {
      if (popup.GetPosSprite(i)->gameObject()->activeSelf()) on.push_back(i);
    }
    return on;
  };
  // All twelve are registered, yet the share is 10 / 12, about 0.83, because the pets left out of
  // the pop-up do not count as registered; that gives the 90 sprite, not the 100 one.
  Caught({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});
  popup.ShowUI(area.get());
  EXPECT_EQ(shown().size(), 10u);
  EXPECT_EQ(popup.GetRatioSprite()->spriteName, "Map_PetRateIcon90");  // 10 of 12 counted

  // Nine pets take nine of the sprites, the same ones for the same seed.
  auto nine = std::make_shared<PetAreaConfig>();
  for (std::uint32_t i = 0; i < 9; ++i) nine->PetAreaPetCfgMgr.config.Add(200 + i, PetAreaPetConfigMgr::Instance().GetSharedConfig(200 + i));
  // The sprites are drawn from RandomSource, so the seed is set again before each ShowUI to make
  // the two draws comparable.
  RandomSource::Seed(5);
  popup.ShowUI(nine.get());
  const std::vector<std::size_t> first = shown();
  EXPECT_EQ(first.size(), 9u);
  RandomSource::Seed(5);
  popup.ShowUI(nine.get());
  EXPECT_EQ(shown(), first);
  EXPECT_EQ(popup.GetRatioSprite()->spriteName, "Map_PetRateIcon100");

  // Each sprite's lower bound belongs to it: 0.69 still gives 0, 0.7 gives 70 and 0.8 gives 90.
  // The 100 sprite needs the full share, as 0.99 stays at 90.
  const struct {
    float share;
    const char* sprite;
  } ratios[] = {{0.0f, "Map_PetRateIcon0"}, {0.69f, "Map_PetRateIcon0"}, {0.7f, "Map_PetRateIcon70"},
                {0.8f, "Map_PetRateIcon90"}, {0.99f, "Map_PetRateIcon90"}, {1.0f, "Map_PetRateIcon100"}};
  for (const auto& r : ratios) EXPECT_STREQ(MapPetAreaWidget::RatioSpriteName(r.share), r.sprite) << r.share;

  popup.SetVisible(false);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(popup.GetPetAreaCfg(), nullptr);
}

TEST(MapPetRwdItem, ARatioPlacesTheItemAtAWholeXAlongTheBar) {
  engine::GameObject* root = engine::GameObject::Create("Rwd");
  engine::GameObject* item = engine::GameObject::Create("RwdWidget1");
  item->transform()->SetParent(root->transform(), false);
  item->transform()->SetLocalPosition({0.0f, 7.0f, 1.0f});
  MapPetRwdItem rwd(item);
  const struct {
    float ratio;
    float x;
  } cases[] = {{0.0f, -215.0f}, {0.5f, 2.0f}, {1.0f, 220.0f}, {0.001f, -214.0f}};
  for (const auto& c : cases) {
    rwd.SetRatioPos(c.ratio);
    EXPECT_FLOAT_EQ(item->transform()->localPosition().x, c.x) << c.ratio;
    EXPECT_FLOAT_EQ(item->transform()->localPosition().y, 7.0f);
  }
}

}  // namespace
