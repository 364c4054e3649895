/*
 * Runs the grass hint screen on a small made-up route with one pet area and one fish area that
 * overlap. The fixture sets up the config rows, a player object and a zone port, then enters the
 * scene; Load makes the screen and StandAt moves the player and sends the position event. Listed
 * reads the grid back in display order, so tests compare pets, probabilities and caught marks at
 * once. Settings live in memory storage, and time passes only when a test steps the clock.
 */
#include "world/pets/hint/grass_hint_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "mainui/main_ui_ports.h"
#include "world/map/map_fixture.h"
#include "world/objects/world_test_support.h"
#include "world/pets/hint/grass_hint_hosts.h"
#include "world/walk/walk_hosts.h"

namespace {

using namespace map_test;

// Stands in for the main screen's zone port; tests flip hunting directly and then call
// SetMainUIVisible, where the screen reads it.
class Zone : public IMainUIZonePort {
 public:
  bool IsInHuntingZone() override { return hunting; }
  bool IsInGym() override { return false; }
  bool hunting = false;
};

// The route 102: a pet area over x 30..50, z 20..40 (pets 11 weight 60, 14 weight 40, 16
// unweighted) and a fish area over x 45..60, z 20..40 that overlaps it at x 45..50 (pets 18 and
// 19 by the plain rod, 20 by the fine rod, 21 by the master rod).
class GrassHintUITest : public MapFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<GrassHintUI>();
    MapFixture::SetUp();
    // The chosen rod and the on/off setting are written during the tests, so they go to memory
    // storage.
    engine::storage::Storage::UseMemory();
    auto route = Scene(102);
    for (std::int32_t id : {11, 14, 16, 18, 19, 20, 21}) Species(id, ePetRank::ePR_White, 100);
    // The arguments are row, area, pet, weight and rod. The pet area's rows all carry rod 1, which
    // its list ignores.
    Pet(1, 1, 11, 60, 1);
    Pet(2, 1, 14, 40, 1);
    Pet(3, 1, 16, -1, 1);
    Pet(4, 1001, 18, 30, 1);
    Pet(5, 1001, 19, 10, 1);
    Pet(6, 1001, 20, 5, 2);
    Pet(7, 1001, 21, 5, 3);
    PetArea(*route, 1, 1, Square(30, 20, 20), {1, 2, 3});
    FishArea(*route, 7, 1001, Square(45, 20, 15), {4, 5, 6, 7});
    zone = std::make_shared<Zone>();
    MainUIPorts::Instance().zone = zone;
    player = std::make_unique<TestObject>(7, eGOT_Player);
    // The player's node has to outlive the scene change started below.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().Init();
    ReceiveSceneChange(102, {});
    // Waits for the scene switch with a limit of 100 steps, 2 seconds of stepped time; the
    // assertion after it reports a switch that never ends.
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  }
  void TearDown() override {
    WalkMgr::Instance().Release();
    // The insets are global to the engine, so one left set would shift the container in later
    // tests.
    engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
    MapFixture::TearDown();
  }
  static void Pet(std::uint32_t row, std::uint32_t area, std::uint32_t pet, std::int32_t weight, std::uint32_t rod) {
    auto r = AreaPet(row, 102, area, pet);
    r->Weight = weight;
    r->RodParam = rod;
  }
  // The screen made and loaded, with the stored rod when one is given.
  GrassHintUI& Load(std::optional<std::int32_t> storedRod = std::nullopt) {
    // Written before the screen loads, because the stored rod is read while its controls are set
    // up.
    if (storedRod) LocalSave::SetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, *storedRod);
    GrassHintUI* ui = GrassHintUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    ui->SetMainUIVisible(true);
    return *ui;
  }
  // Moves the object as well as sending the event: a rod pick or dex update asks the player object
  // for its position, and the two must agree.
  void StandAt(GrassHintUI& ui, float x, float z) {
    player->SetPosition({x, 0, z});
    ui.OnWalkPostionAction({x, 0, z});
    for (int i = 0; i < 5; ++i) clock.Step(0.02f);
  }
  // The pets listed, in the grid's order, each with its probability and caught mark.
  struct Row {
    std::uint32_t pet;
    float probability;
    bool caught;
    // Probabilities are compared exactly. This holds because 60 / 100 in float rounds to the same
    // value as the literal 0.6f.
    bool operator==(const Row&) const = default;
  };
  // Sorts by node name, as the grid does, since GetValues is not relied on for display order.
  static std::vector<Row> Listed(const GrassHintUI& ui) {
    std::vector<Row> rows;
    auto* grid = ui.GetPetGrid();
    std::vector<std::pair<std::string, const GrassHintPetGridItem*>> named;
    for (const GrassHintPetGridItem* item : grid->GetValues()) named.emplace_back(item->GetGameObject()->name(), item);
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, item] : named) rows.push_back({item->GetPetCfgId(), item->GetProbability(), item->IsCaught()});
    return rows;
  }

  std::shared_ptr<Zone> zone;
  std::unique_ptr<TestObject> player;
};

TEST_F(GrassHintUITest, APetAreaListsItsPetsBeforeAFishAreaAndStandingStillRebuildsNothing) {
  GrassHintUI& ui = Load();
  StandAt(ui, 47, 30);  // in both areas
  EXPECT_TRUE(ui.IsVisible());
  EXPECT_EQ(ui.GetPrevGrassAreaId(), 1u);
  EXPECT_EQ(ui.GetPrevFishAreaId(), 0u);
  EXPECT_FALSE(ui.GetRodContainer()->activeSelf());
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{11, 0.6f, false}, {14, 0.4f, false}, {16, 0.0f, false}}));
  const std::uint32_t builds = ui.GetBuildCount();
  // The same spot stops at the position check; the next one passes it and stops at the unchanged
  // area id.
  StandAt(ui, 47, 30);
  StandAt(ui, 35, 25);  // another spot of the same area
  EXPECT_EQ(ui.GetBuildCount(), builds);
  EXPECT_TRUE(ui.IsVisible());

  StandAt(ui, 55, 30);  // the fish area alone: the plain rod's pets, weighted among themselves
  EXPECT_EQ(ui.GetPrevFishAreaId(), 1001u);
  EXPECT_TRUE(ui.IsInPetArea());
  EXPECT_TRUE(ui.GetRodContainer()->activeSelf());
  // The plain rod's weights are 30 and 10, so the shares are 30 / 40 and 10 / 40; the pets of the
  // other rods are left out of the sum.
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{18, 0.75f, false}, {19, 0.25f, false}}));

  StandAt(ui, 5, 5);  // neither
  EXPECT_FALSE(ui.IsVisible());
  EXPECT_FALSE(ui.IsInPetArea());
}

TEST_F(GrassHintUITest, TheStoredRodPicksTheSlotsAndPickingARodRebuildsAtOnce) {
  GrassHintUI& ui = Load(3);
  // Stored rod 3 trades places with rod 1, leaving the fine rod in slot 1.
  EXPECT_EQ(ui.GetRodIds(), (std::array<std::int32_t, 3>{3, 2, 1}));
  StandAt(ui, 55, 30);
  // One pet takes the master rod, so its weight of 5 is the whole total and it gets 1.
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{21, 1.0f, false}}));
  engine::GameObject* slot1 = ui.GetRodButton(1)->gameObject();
  EXPECT_FALSE(slot1->activeSelf());
  // The first click opens the folded menu, without which slot 1 is inactive.
  ASSERT_TRUE(engine::UIDriver::Click(ui.GetRodContainer()->transform()->Find("BlueButton")->gameObject()));
  EXPECT_TRUE(slot1->activeSelf());
  ASSERT_TRUE(engine::UIDriver::Click(slot1));  // slot 1 holds the fine rod
  EXPECT_EQ(ui.GetRodIds(), (std::array<std::int32_t, 3>{2, 3, 1}));
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, 0), 2);
  EXPECT_FALSE(slot1->activeSelf());  // the menu folds again
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{20, 1.0f, false}}));  // without moving
}

// 7 lies outside 1 to 3, so the slots keep their initial order.
TEST_F(GrassHintUITest, ADamagedStoredRodReadsAsThePlainRod) {
  GrassHintUI& ui = Load(7);
  EXPECT_EQ(ui.GetRodIds(), (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(ui.GetNewRod(), 1);
}

TEST_F(GrassHintUITest, WeightsThatSumToNothingGiveEveryRowZero) {
  // Changes the shared config rows in place, before the list is built, as weights are read at that
  // moment. Row 3 keeps its -1, so both ways to a zero probability are covered.
  for (std::uint32_t row : {1u, 2u}) const_cast<PetAreaPetConfig*>(PetAreaPetConfigMgr::Instance().GetConfig(row))->Weight = 0;
  GrassHintUI& ui = Load();
  StandAt(ui, 35, 30);
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{11, 0.0f, false}, {14, 0.0f, false}, {16, 0.0f, false}}));
}

TEST_F(GrassHintUITest, TheScreenStaysHiddenInTheHuntingZoneAndWhenSwitchedOff) {
  GrassHintUI& ui = Load();
  zone->hunting = true;
  // Load has already allowed the screen, and the zone is looked at in this call, so it is repeated
  // after the flag changes.
  ui.SetMainUIVisible(true);
  StandAt(ui, 35, 30);
  EXPECT_FALSE(ui.IsVisible());
  EXPECT_EQ(ui.GetPrevGrassAreaId(), 1u);  // the list is built all the same

  zone->hunting = false;
  ui.SetMainUIVisible(true);
  // The position is unchanged, so this takes the short path that shows the existing list without
  // building it.
  ui.RefreshByPlayerPostion();
  clock.Step(0.02f);
  EXPECT_TRUE(ui.IsVisible());

  LocalSave::SetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, false);
  ui.SetMainUIVisible(true);
  for (int i = 0; i < 5; ++i) clock.Step(0.02f);
  EXPECT_FALSE(ui.IsVisible());  // hidden without waiting for a move
  StandAt(ui, 36, 30);
  EXPECT_FALSE(ui.IsVisible());
}

// The three rows are named 01, 02 and 03 at first. With pet 14 caught its row becomes 2, which
// sorts after 03 and moves it to the end.
TEST_F(GrassHintUITest, ADexPushRebuildsTheListInPlaceWithTheNewMarks) {
  GrassHintUI& ui = Load();
  StandAt(ui, 35, 30);
  Caught({14});
  clock.Step(0.02f);
  EXPECT_TRUE(ui.IsVisible());
  EXPECT_EQ(ui.GetPrevGrassAreaId(), 1u);
  // Uncaught pets first ("0k" before "k").
  EXPECT_EQ(Listed(ui), (std::vector<Row>{{11, 0.6f, false}, {16, 0.0f, false}, {14, 0.4f, true}}));
  // Another event at the same spot must not hide the list, which shows that the rebuild restored
  // the remembered area.
  StandAt(ui, 35, 30);
  EXPECT_TRUE(ui.IsVisible());
}

TEST_F(GrassHintUITest, ALongPressOpensThePetsInformationAndTheListClearsTheLeftInset) {
  // Set before Load, because the container is shifted once, during control setup.
  engine::Screen::SetSafeAreaInsets(44, 0, 0, 0);
  GrassHintUI& ui = Load();
  EXPECT_EQ(ui.GetParentGO()->transform()->Find("Container")->localPosition().x, -700.0f + 44.0f);
  std::vector<std::uint32_t> shown;
  GrassHintHosts::Instance().showPetInfo = [&](std::uint32_t pet) { shown.push_back(pet); };
  StandAt(ui, 35, 30);
  // Key 2 is the second row of the pet area, pet 14. The path uses the node's current name, as
  // that depends on the caught mark.
  const std::string item = "UI Root/GrassHintUI/Container/NewScrollView/Grid/" + ui.GetPetGrid()->GetValue(2)->GetGameObject()->name();
  ASSERT_TRUE(engine::UIDriver::Press(item, true));
  // Ten steps make 0.2 seconds, under the 0.5 second threshold; the 30 steps below make 0.6 and
  // pass it.
  for (int i = 0; i < 10; ++i) clock.Step(0.02f);
  ASSERT_TRUE(engine::UIDriver::Press(item, false));  // a short press opens nothing
  EXPECT_TRUE(shown.empty());
  ASSERT_TRUE(engine::UIDriver::Press(item, true));
  for (int i = 0; i < 30; ++i) clock.Step(0.02f);
  EXPECT_EQ(shown, std::vector<std::uint32_t>{14});
}

}  // namespace
