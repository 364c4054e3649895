/*
 * Tests the mini-map and the world map screen by driving the real screens: taps go through the UI
 * driver, time advances by clock steps, and results are read from labels, active flags, hints and
 * sent messages. The fixture builds two scenes and three world map rows, starts the walk managers
 * and puts the player on the route before each test. The tests cover opening from the mini-map,
 * the panel's position and size, the fly request with its refusals, and the pet position markers.
 */
#include "world/map/world_map_ui.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/message_box_ui.h"
#include "world/map/map_fixture.h"
#include "world/map/map_ui.h"
#include "world/map/mini_map_ui.h"
#include "world/map/world_map_scene_icon_widget.h"
#include "world/map/world_map_scene_info_container.h"
#include "world/objects/world_test_support.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using namespace map_test;

// The town 101 (world map 1000: four buildings, a pet centre that flies to 101) and the route 102
// (world map 2000: three buildings, flies to 102); world map 2001 lists the route too but its
// row is switched off.
class WorldMapUITest : public MapFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<MapUI>();
    UIMgr::Instance().RegisterUIType<MiniMapUI>();
    UIMgr::Instance().RegisterUIType<WorldMapUI>();
    MapFixture::SetUp();
    // The {0} in a text takes the map's name, so the refusals read "locked Map1000" and "here
    // Map2000" in the fly test.
    Messages(
        "WorldMapUI_SceneNoOpen\tnot open\nWorldMapUI_CityLock\tlocked {0}\nWorldMapUI_InSameScene\there {0}\n"
        "WorldMapUI_IsFly\tfly to {0}?\nWorldMap_Building1\tHome\nWorldMap_Building2\tCentre\n"
        "WorldMap_Building3\tShop\nWorldMap_Building14\tBikes\n");
    Scene(101, true, "Scene_Town");
    Scene(102, true, "Scene_Fernleaf");
    town = WorldMap(1000, {101}, {1, 2, 3, 14});
    route = WorldMap(2000, {102}, {1, 2, 3});
    closed = WorldMap(2001, {102});
    // Each open map flies to its own first scene. With the player on 102 the route's flight is
    // therefore refused as the same scene, while the town's leads elsewhere.
    for (auto* row : {town.get(), route.get()}) {
      row->IsOpen = true;
      row->IsCanFly = true;
      row->FlySceneId = row->SceneId.front();
    }
    player = std::make_unique<TestObject>(7, eGOT_Player);
    // Enter changes the scene, which would otherwise destroy the player's object while the fixture
    // still holds it.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    ui = WorldMapUI::Instance();
    // Loads the controls up front, so that the tests can find nodes before the screen is first
    // shown.
    ui->CheckLoadResource();
    ASSERT_NE(ui->GetParentGO(), nullptr);
    // Comes last, as the scene change needs the managers and the player host set up above.
    Enter(102);
  }
  void TearDown() override {
    // The managers are released in the reverse order of their start, and before the fixture they
    // run on.
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    MapFixture::TearDown();
  }
  void Enter(std::uint32_t scene) {
    ReceiveSceneChange(scene, {});
    // Steps until the switch has ended, for at most 100 * 0.02 = 2 seconds of clock time; the
    // check below then fails if it has not.
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  }
  // The default of 30 steps is 0.6 seconds of clock time, enough here for screens to open or
  // close.
  void Frames(int n = 30) {
    for (int i = 0; i < n; ++i) clock.Step(0.02f);
  }
  // The path is relative to the world map screen's root; a missing node gives null, which the
  // tests use to prove that copies are gone.
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t == nullptr ? nullptr : t->gameObject();
  }
  void TapIcon(std::uint32_t id) {
    // Cities and roads hang under different containers, told apart by the id: 1000 is a city, 2000
    // a road.
    const std::string container = id < 2000 ? "LargeCityContainer/" : "RoadContainer/";
    ASSERT_TRUE(engine::UIDriver::Click(Find("SceneIconContainer/" + container + std::to_string(id))));
  }
  // The panel's building item of the kind, or null.
  WorldMapSceneBuildingGridItem* Building(std::int32_t kind) const {
    return ui->GetSceneInfoContainer()->GetBuildingGrid()->GetValue(kind);
  }

  // The fixture keeps the rows, so tests can compare the panel's config pointer with these very
  // objects.
  std::shared_ptr<WorldMapConfig> town, route, closed;
  WorldMapUI* ui = nullptr;
  std::unique_ptr<TestObject> player;
};

TEST_F(WorldMapUITest, TheMiniMapTitlesItsWorldMapFollowsTheMapRedPointAndOpensTheWorldMap) {
  MiniMapUI* mini = MiniMapUI::Instance();
  ASSERT_NE(mini, nullptr);
  mini->CheckLoadResource();
  // Set before the mini-map opens, so the first check covers the state taken over on opening and
  // the later change covers the event.
  RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, true, true);
  mini->SetVisible(true, false);
  Frames(5);
  EXPECT_EQ(mini->GetSceneNameLabel()->text(), "Map2000");
  EXPECT_TRUE(mini->GetRedpoint()->activeSelf());
  RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, false, true);
  EXPECT_FALSE(mini->GetRedpoint()->activeSelf());

  // One tap has to do it all: hide the mini-map, open the world map in its ordinary mode with the
  // player's marker, and bring up the map screen.
  ASSERT_TRUE(engine::UIDriver::Click(mini->GetParentGO()->transform()->Find("_Content/MapButton")->gameObject()));
  Frames();
  EXPECT_FALSE(mini->IsVisible());
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->IsShowPetDexPos());
  EXPECT_TRUE(ui->GetPlayerPosSprite()->gameObject()->activeSelf());
  // The map screen stands over the world view, and the area tab is the selected one.
  EXPECT_TRUE(MapUI::Instance()->IsVisible());
  EXPECT_TRUE(ui->GetAreaTab()->IsSelected());
  EXPECT_FALSE(ui->GetWorldTab()->IsSelected());

  // Closed, then opened again in a scene no world map lists: the old title stays and red point
  // changes no longer reach it.
  mini->SetVisible(false, false);
  Frames();
  // The scene gets a row but no world map lists it, so the lookup by scene finds nothing.
  Scene(105);
  Enter(105);
  mini->SetVisible(true, false);
  Frames(5);
  // The value goes back to true, so a mini-map still listening would show its red point again.
  RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, true, true);
  EXPECT_EQ(mini->GetSceneNameLabel()->text(), "Map2000");
  EXPECT_FALSE(mini->GetRedpoint()->activeSelf());
}

TEST_F(WorldMapUITest, ThePanelSitsBesideItsIcon) {
  const struct {
    engine::Vector3 icon;
    engine::Vector3 panel;
  } cases[] = {
      {{100, 0, 0}, {-250, -150, 0}},     // right half: to the left
      {{0, 0, 0}, {370, -150, 0}},        // the middle counts as the left half
      {{-600, -159, 0}, {-230, -309, 0}}, // above the limit: 150 below the icon
      {{-600, -160, 0}, {-230, -190, 0}}, // at or below it: at -190
      {{300, -500, 0}, {-50, -190, 0}},
  };
  // Exact comparison works because all values are whole numbers small enough for a float to hold
  // without rounding.
  for (const auto& c : cases) {
    const engine::Vector3 p = WorldMapUI::PanelPosition(c.icon);
    EXPECT_EQ(p.x, c.panel.x) << c.icon.x << " " << c.icon.y;
    EXPECT_EQ(p.y, c.panel.y) << c.icon.x << " " << c.icon.y;
  }
}

TEST_F(WorldMapUITest, TheBuildingListScrollsFromFourBuildingsAndOnlyThePetCentreFlies) {
  ui->ShowUI(false, nullptr, nullptr);
  Frames();
  WorldMapSceneInfoContainer& panel = *ui->GetSceneInfoContainer();
  engine::UISprite* bg = Find("SceneInfoContainer/BuildingContainer/BgSprite")->GetComponent<engine::UISprite>();
  auto* collider = Find("SceneInfoContainer/BuildingContainer/BuildingScrollView")->GetComponent<engine::UICollider>();
  ASSERT_NE(collider, nullptr);
  // Read once and used for both maps below, so the sums hold only while both descriptions have the
  // same height.
  const int desc = Find("SceneInfoContainer/DescLabel")->GetComponent<engine::UILabel>()->height();
  const auto outer = [&] { return Find("SceneInfoContainer/OuterSprite")->GetComponent<engine::UISprite>()->height(); };

  TapIcon(1000);  // 4 x 53 + 27 = 239: capped and scrolling
  ASSERT_TRUE(panel.IsVisible());
  EXPECT_EQ(panel.GetWorldMapConfig(), town.get());
  EXPECT_EQ(panel.GetBuildingGrid()->GetCount(), 4);
  EXPECT_EQ(bg->height(), 230);
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(outer(), desc + 230 + 191);
  EXPECT_EQ(Building(2)->GetNameLabel()->text(), "Centre");
  // Kind 2 is the pet centre. All four rows own a fly button, but only this one may be active,
  // although the map itself allows flying.
  for (std::int32_t kind : {1, 2, 3, 14}) EXPECT_EQ(Building(kind)->GetFlyButton()->gameObject()->activeSelf(), kind == 2) << kind;
  EXPECT_FALSE(MapUI::Instance()->IsVisible());  // tapping an icon hides the map screen

  TapIcon(2000);  // 3 x 53 + 27 = 186: fits
  EXPECT_EQ(panel.GetWorldMapConfig(), route.get());
  EXPECT_EQ(bg->height(), 186);
  // The collider was switched on by the town, so this also proves that a shorter list switches it
  // off again.
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(outer(), desc + 186 + 191);

  // Drops hints from earlier steps, so the comparison sees only the one from this tap.
  hints.clear();
  TapIcon(2001);  // its row is switched off: the panel stays on the route
  EXPECT_EQ(hints, std::vector<std::string>{"not open"});
  EXPECT_EQ(panel.GetWorldMapConfig(), route.get());
}

TEST_F(WorldMapUITest, TheFlyAsksFirstAndIsRefusedForALockedMapOrTheSceneThePlayerIsIn) {
  // The server reports the town as locked and the route as open, which leads the two flights into
  // different refusals although both config rows are switched on.
  MapInfo({{1000, false, false, {}}, {2000, true, false, {}}});
  ui->ShowUI(false, nullptr, nullptr);
  Frames();
  // Empties the record of sent messages, so the checks below see only what the fly buttons send.
  TakeSent();
  const auto fly = [&](std::uint32_t map) {
    TapIcon(map);
    // Each tap on an icon fills the panel anew, so the pet centre's row is looked up after it, not
    // kept between calls.
    ASSERT_TRUE(engine::UIDriver::Click(Building(2)->GetFlyButton()->gameObject()));
    Frames(5);
  };
  hints.clear();
  fly(1000);  // not open on the server
  fly(2000);  // the player stands in its fly scene
  EXPECT_EQ(hints, (std::vector<std::string>{"locked Map1000", "here Map2000"}));
  EXPECT_FALSE(MessageBoxUI::Instance()->IsVisible());
  EXPECT_TRUE(TakeSent().empty());

  // With the town unlocked both checks pass, since its fly scene is 101 and the player stands in
  // 102.
  MapInfo({{1000, true, false, {}}, {2000, true, false, {}}});
  fly(1000);
  ASSERT_TRUE(MessageBoxUI::Instance()->IsVisible());
  EXPECT_TRUE(TakeSent().empty());  // nothing before the answer
  // Only the yes button runs the stored action, which sends the request with the map id and closes
  // the world map.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  Frames();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_MAP_FLY_REQ));
  const auto req = Parse<pb::MsgMapFlyReq>(sent[0]);
  EXPECT_EQ(req.mapid(), 1000u);
  EXPECT_FALSE(req.costdiamond());
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(WorldMapUITest, PetPositionsMarkEveryListedMapWithAnIconEvenASingleOne) {
  const std::vector<std::uint32_t> one{2000};
  ui->ShowUI(true, &one, nullptr);
  Frames();
  ASSERT_NE(ui->GetTempGOList(), nullptr);
  EXPECT_EQ(ui->GetTempGOList()->size(), 2u);  // a marker and a name tag
  EXPECT_FALSE(ui->GetTipWidget()->activeSelf());
  EXPECT_FALSE(ui->GetPlayerPosSprite()->gameObject()->activeSelf());
  engine::GameObject* tag = Find("SceneIconContainer/WorldMapName_2000");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->transform()->Find("NameLabel")->gameObject()->GetComponent<engine::UILabel>()->text(), "Map2000");
  // World positions are compared, because tag and icon hang under different parents.
  EXPECT_EQ(tag->transform()->position(), Find("SceneIconContainer/RoadContainer/2000")->transform()->position());
  // Closing must destroy the copies and drop the list, or the next opening would add to the old
  // markers.
  ui->SetVisible(false, false);
  Frames();
  EXPECT_EQ(ui->GetTempGOList(), nullptr);
  EXPECT_EQ(Find("SceneIconContainer/PetPosSprite_2000"), nullptr);

  const std::vector<std::uint32_t> several{1000, 4242, 2000};  // 4242 has no row
  ui->ShowUI(true, &several, nullptr);
  Frames();
  ASSERT_NE(ui->GetTempGOList(), nullptr);
  // Two copies each for 1000 and 2000; the id without a row adds none and does not stop the ones
  // after it.
  EXPECT_EQ(ui->GetTempGOList()->size(), 4u);
  EXPECT_NE(Find("SceneIconContainer/PetPosSprite_1000"), nullptr);
  ui->SetVisible(false, false);
  Frames();

  // An empty list still counts as pet position mode: the tip shows, and as no copy is made the
  // list stays null.
  const std::vector<std::uint32_t> none;
  ui->ShowUI(true, &none, nullptr);
  Frames();
  EXPECT_TRUE(ui->GetTipWidget()->activeSelf());
  EXPECT_EQ(ui->GetTempGOList(), nullptr);
}

}  // namespace
