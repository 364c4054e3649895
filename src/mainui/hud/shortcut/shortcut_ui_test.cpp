/*
 * Drives the shortcut bar through its own buttons and checks what is visible, which hints appear
 * and which requests go out. SetUp fills the config tables, starts the managers, enters the route
 * and only then builds the screen. A test feeds server state with the Push helpers and
 * OpenFunctions, opens the bar with Show, and clicks objects by their path under the screen's
 * root. Sent frames pile up until they are taken, so a test empties them before the click it wants
 * to measure. Time is the fixture's own: frames advance by stepping the clock, and the server time
 * is a field.
 */
#include "mainui/hud/shortcut/shortcut_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/text_config.h"
#include "config/tables/world_map_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "pet/heal/heal_mgr.h"
#include "proto/bike.pb.h"
#include "proto/currency.pb.h"
#include "proto/function_token.pb.h"
#include "proto/heal.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/actor/bike_mgr.h"
#include "world/map/map_fixture.h"
#include "world/objects/world_test_support.h"
#include "world/pets/hint/grass_hint_ui.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_test_support.h"

namespace {

using namespace map_test;

// Server time in seconds at which each test starts. Deadlines are written as this plus the seconds
// left, so kNow + 600 is a cooldown of ten minutes.
constexpr std::uint32_t kNow = 1'800'000'000u;
constexpr const char* kBikes = "Container/FuncContainer/BikeContainer";
constexpr const char* kPicker = "Container/FuncContainer/BikeContainer/BikeItemContainer";

// The route 102 with one pet area over x 30..50, z 20..40; the player stands in the town's
// corner outside it until a test moves him.
class ShortcutUITest : public MapFixture {
 protected:
  // The order matters: the rows and the player exist before the scene change, and the screen is
  // built once the scene has settled. A failed ASSERT in here makes gtest skip the test body,
  // while TearDown still runs.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ShortcutUI>();
    UIMgr::Instance().RegisterUIType<GrassHintUI>();
    RegisterDialogScreens(UIMgr::Instance());
    MapFixture::SetUp();
    engine::storage::Storage::UseMemory();
    // The reading is in milliseconds, so serverNow is widened to 64 bits before the
    // multiplication; 1,800,000,000 x 1000 does not fit in 32 bits. The field is read at each
    // call, so a test moves the server time just by assigning serverNow.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{std::int64_t{serverNow} * 1000, 0}; });
    Messages(
        "PlayerInArea_CanSee\tnot in an area\nMap_NoOpen\tno map\nShortcutUI_RepCantFlyJLCenter\tno centre here\n"
        "WalkFly_NoOpenEgg\tno egg\nLackDiamond\ttoo few diamonds\nShortcutUI_IsCostDiamondHeal\theal for {0}?\n"
        "ShortcutUI_NoBike\tno bike\n");
    // The paid heal costs 10, which the paid heal test straddles with 9 and then exactly 10
    // diamonds.
    ConstValue("HealCostDiamond", "10");
    // Bikes 1 and 3 share a rank so that the id has to decide between them, while bike 2 has the
    // higher rank and must come before both.
    Bike(1, eItemRank::eIR_Green, "Basic");
    Bike(2, eItemRank::eIR_Purple, "Neon");
    Bike(3, eItemRank::eIR_Green, "Spare");
    route = Scene(102);
    Species(11, ePetRank::ePR_White, 100);
    AreaPet(1, 102, 1, 11)->Weight = 10;
    PetArea(*route, 1, 1, Square(30, 20, 20), {1});
    player = std::make_unique<TestObject>(7, eGOT_Player);
    // Keeps the player's object alive through the scene change further down, which would otherwise
    // destroy it with the old scene.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().Init();
    for (auto* m : std::initializer_list<IGameModule*>{&FunctionTokenMgr::Instance(), &BikeMgr::Instance(),
                                                        &HealMgr::Instance(), &CurrencyMgr::Instance()}) {
      m->Init();
    }
    ReceiveSceneChange(102, {});
    // Steps at most 100 times 0.02 s, two seconds of game time, and stops early once the switch is
    // done. The ASSERT after it turns a scene that never settles into a failure instead of an
    // endless loop.
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    ui = ShortcutUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
  }
  // Releases the managers in the reverse of their starting order. The clock source is taken out
  // because its lambda holds this fixture, which is destroyed after the test.
  void TearDown() override {
    for (auto* m : std::initializer_list<IGameModule*>{&CurrencyMgr::Instance(), &HealMgr::Instance(),
                                                        &BikeMgr::Instance(), &FunctionTokenMgr::Instance()}) {
      m->Release();
    }
    WalkMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    MapFixture::TearDown();
  }

  static void ConstValue(const std::string& key, const std::string& value) {
    auto row = std::make_shared<ConstValueConfig>();
    row->ID = key;
    row->Value = value;
    ConstValueConfigMgr::Instance().config.Add(key, row);
  }
  static void Bike(std::uint32_t id, eItemRank rank, const std::string& name) {
    auto row = std::make_shared<BikeConfig>();
    row->ID = id;
    row->Rank = rank;
    row->Name = name;
    BikeConfigMgr::Instance().config.Add(id, row);
  }
  // Sends one sync that lists just the given functions, each marked open. A later call is a
  // separate message that does not repeat the earlier functions.
  static void OpenFunctions(std::initializer_list<std::int32_t> funcs) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(true);
    for (std::int32_t f : funcs) {
      pb::FunctionTokenInfo& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(f));
      info.set_isopen(1u);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Sends the whole list of owned bikes, not a change to it: a bike left out is no longer owned. A
  // ridden id of 0 means the player is on foot.
  static void PushBikes(std::vector<std::uint32_t> owned, std::uint32_t ridden) {
    pb::MsgBikeInfoSync sync;
    for (std::uint32_t id : owned) sync.add_havebikeid(id);
    sync.set_ridebikeid(ridden);
    Receive(MSG_BIKE_INFO_SYNC, sync);
  }
  // Takes the absolute server time in seconds at which the next free heal is due, not a duration.
  static void PushFreeHealAt(std::uint32_t at) {
    pb::MsgHealInfoSync sync;
    sync.set_nextfreetimetamp(at);
    Receive(MSG_HEAL_INFO_SYNC, sync);
  }
  static void PushDiamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    pb::MsgCurrencyNumber& c = *sync.add_currencynumber();
    c.set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c.set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Opens the bar and steps three frames so that the opening has taken effect before the test
  // looks at it.
  void Show() {
    ui->SetVisible(true, false);
    clock.StepFrames(3);
  }
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // Asks for activeInHierarchy, so an active object under a hidden parent counts as not shown. A
  // path that finds nothing also answers false, which is why some tests pair it with a check that
  // a sibling is shown.
  bool Shown(const std::string& path) const {
    engine::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }
  // The ASSERTs leave only this helper, not the calling test, so after a failed click the test
  // runs on and may report follow-up failures. The path is printed to tell which click was the
  // first.
  void Click(const std::string& path) {
    engine::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(engine::UIDriver::Click(go)) << path;
    clock.StepFrames(2);
  }
  // Takes the frames as it reads them, so a second call lists only what was sent in between.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  // Sorts the names itself, so a test does not depend on the order in which the grid returns its
  // items. The names used here all have nine digits, so their text order is also their number
  // order.
  std::vector<std::string> GridNames() const {
    std::vector<std::string> names;
    for (const ShortcutBikeGridItem* item : ui->GetBikeContainer()->GetSelectContainer()->GetGrid()->GetValues()) {
      names.push_back(item->GetGameObject()->name());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::uint32_t serverNow = kNow;
  std::shared_ptr<SceneConfig> route;
  std::unique_ptr<TestObject> player;
  ShortcutUI* ui = nullptr;
};

// Both function pushes arrive while the screen is already open, so the bar has to react to the
// event and not just read the state on opening. Function 31 must leave it hidden; 37 reveals it.
TEST_F(ShortcutUITest, TheBarShowsOnlyOnceTheShortcutFunctionOpensEvenWhileShown) {
  Show();
  EXPECT_FALSE(Shown("Container"));
  OpenFunctions({31});
  EXPECT_FALSE(Shown("Container"));
  OpenFunctions({37});
  EXPECT_TRUE(Shown("Container"));
  // Closed and opened again, the bar reads the open function at once.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  Show();
  EXPECT_TRUE(Shown("Container"));
}

TEST_F(ShortcutUITest, TheHealCooldownReadsMinutesAndSecondsThenHoursAndMinutesAndTheFreeHealComesBack) {
  OpenFunctions({37});
  struct Case {
    std::uint32_t left;
    const char* text;
  };
  Show();
  // Under an hour the label is minutes and seconds: 3599 s is 59 x 60 + 59, so 59:59, and 61 s is
  // 01:01. From an hour on it is hours and minutes: 7500 s is 2 x 3600 + 5 x 60, so 02:05.
  for (const Case& c : {Case{3599, "59:59"}, Case{7500, "02:05"}, Case{61, "01:01"}}) {
    PushFreeHealAt(kNow + c.left);
    ui->GetHealContainer()->OnTimeEvent(eTimeEventType::eTET_Second);
    EXPECT_FALSE(Shown("Container/FuncContainer/HealContainer/HealButton")) << c.left;
    ASSERT_TRUE(Shown("Container/FuncContainer/HealContainer/NoHealButton")) << c.left;
    EXPECT_EQ(Find("Container/FuncContainer/HealContainer/NoHealButton/TimeLabel")->GetComponent<engine::UILabel>()->text(),
              c.text);
  }
  // The server clock reaches the free time: the next second's tick brings the free heal back, a
  // minute's tick alone changes nothing.
  PushFreeHealAt(kNow + 1);
  // Draws the cooldown while one second is still left, so the cooldown button seen after the
  // minute tick is the old state and not a fresh result.
  ui->GetHealContainer()->Refresh();
  serverNow = kNow + 1;
  ui->GetHealContainer()->OnTimeEvent(eTimeEventType::eTET_Minute);
  EXPECT_TRUE(Shown("Container/FuncContainer/HealContainer/NoHealButton"));
  ui->GetHealContainer()->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(Shown("Container/FuncContainer/HealContainer/HealButton"));
  EXPECT_FALSE(Shown("Container/FuncContainer/HealContainer/NoHealButton"));
  // Empties what the setup and pushes have sent, so that the single frame expected below can come
  // only from the click.
  TakeSent();
  Click("Container/FuncContainer/HealContainer/HealButton");
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_HEAL_HEAL_REQ));
  // The free and the paid heal use the same request type; only this flag tells them apart.
  EXPECT_FALSE(Parse<pb::MsgHealHealReq>(sent[0]).iscostdiamond());
}

// The price is checked after the player agrees, not when the button is pressed. With 9 diamonds
// against a price of 10 the question still appears, and only the yes brings the hint, with no
// request sent.
TEST_F(ShortcutUITest, ThePaidHealAsksFirstAndTellsOfTooFewDiamondsOnlyAfterYes) {
  OpenFunctions({37});
  PushFreeHealAt(kNow + 600);
  PushDiamonds(9);
  Show();
  TakeSent();
  Click("Container/FuncContainer/HealContainer/NoHealButton");
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_TRUE(box->IsVisible());
  EXPECT_TRUE(hints.empty());
  ASSERT_TRUE(engine::UIDriver::Click(box->GetParentGO()->transform()->Find("YesButton")->gameObject()));
  clock.StepFrames(3);
  EXPECT_EQ(hints, std::vector<std::string>{"too few diamonds"});
  EXPECT_TRUE(SentTypes().empty());

  // With enough diamonds the yes sends the paid heal.
  PushDiamonds(10);
  // The balance now equals the price, which must be enough: 10 diamonds pay for a heal that costs
  // 10.
  Click("Container/FuncContainer/HealContainer/NoHealButton");
  ASSERT_TRUE(box->IsVisible());
  ASSERT_TRUE(engine::UIDriver::Click(box->GetParentGO()->transform()->Find("YesButton")->gameObject()));
  clock.StepFrames(3);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Parse<pb::MsgHealHealReq>(sent[0]).iscostdiamond());
}

// The ride button is offered even without a bike, since the note inside the picker is what tells
// the player that he owns none.
TEST_F(ShortcutUITest, WithNoBikeThePickerShowsOnlyItsEmptyNote) {
  OpenFunctions({37});
  PushBikes({}, 0);
  Show();
  EXPECT_TRUE(Shown(std::string(kBikes) + "/RideButton"));
  EXPECT_FALSE(Shown(std::string(kBikes) + "/WalkButton"));
  EXPECT_FALSE(Shown(kPicker));
  Click(std::string(kBikes) + "/RideButton");
  EXPECT_TRUE(Shown(kPicker));
  EXPECT_TRUE(Shown(std::string(kPicker) + "/NoBikeContainer"));
  EXPECT_FALSE(Shown(std::string(kPicker) + "/ItemScrollView"));
  // The button closes it again.
  Click(std::string(kBikes) + "/RideButton");
  EXPECT_FALSE(Shown(kPicker));
}

TEST_F(ShortcutUITest, ThePickerListsHigherRanksFirstRidesAndCloses) {
  OpenFunctions({37});
  // The ids are pushed out of order so that the expected order cannot come from the message.
  PushBikes({3, 1, 2}, 0);
  Show();
  Click(std::string(kBikes) + "/RideButton");
  ASSERT_TRUE(Shown(std::string(kPicker) + "/ItemScrollView"));
  EXPECT_FALSE(Shown(std::string(kPicker) + "/NoBikeContainer"));
  // Purple has rank value 4 and green 2: bike 2 is 200,000,000 - 40,000,000 + 2 = 160000002, bike
  // 1 is 200,000,000 - 20,000,000 + 1 = 180000001. The smaller name comes first, so the higher
  // rank leads.
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"160000002", "180000001", "180000003"}));
  TakeSent();
  // An item's object is named after its sort name, so the name also serves as its path.
  const std::string item = std::string(kPicker) + "/ItemScrollView/Grid/180000001";
  Click(item);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_RIDE_BIKE_REQ));
  // The entry waits for the ride answer.
  EXPECT_FALSE(Find(item)->GetComponent<engine::UIButton>()->isEnabled());
  pb::MsgRideBikeRes res;
  res.set_ridebikeid(1);
  Receive(MSG_RIDE_BIKE_RES, res);
  EXPECT_TRUE(Find(item)->GetComponent<engine::UIButton>()->isEnabled());
  // The bike push closes the picker and offers getting off.
  PushBikes({3, 1, 2}, 1);
  EXPECT_FALSE(Shown(kPicker));
  EXPECT_TRUE(Shown(std::string(kBikes) + "/WalkButton"));
  EXPECT_FALSE(Shown(std::string(kBikes) + "/RideButton"));
  // A bike sold meanwhile leaves the list on the next opening.
  PushBikes({1}, 0);
  // The push before this has ridden id 0, which brings the ride button back; with a bike ridden
  // there would be nothing here to press.
  Click(std::string(kBikes) + "/RideButton");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"180000001"}));
}

TEST_F(ShortcutUITest, TheNearbyButtonTogglesTheListOnlyInsideAPetArea) {
  OpenFunctions({37});
  GrassHintUI* grass = GrassHintUI::Instance();
  ASSERT_NE(grass, nullptr);
  grass->CheckLoadResource();
  grass->Init();
  grass->SetMainUIVisible(true);
  Show();
  Click("Container/NearbyButton");
  EXPECT_EQ(hints, std::vector<std::string>{"not in an area"});
  // The refused click must leave the saved choice alone. The default is true, so an unset choice
  // passes as well.
  EXPECT_TRUE(LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true));

  // The point x 40, z 30 is the middle of the pet area. Both calls are needed: one moves the
  // player's object, the other tells the list's screen that he has walked.
  player->SetPosition({40, 0, 30});
  grass->OnWalkPostionAction({40, 0, 30});
  clock.StepFrames(3);
  ASSERT_TRUE(grass->IsInPetArea());
  ASSERT_TRUE(grass->IsVisible());
  Click("Container/NearbyButton");
  EXPECT_FALSE(LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, true));
  clock.StepFrames(3);
  EXPECT_FALSE(grass->IsVisible());
  Click("Container/NearbyButton");
  // Read with the default false, so this passes only if the second click really stored true.
  EXPECT_TRUE(LocalSave::GetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, false));
  grass->RefreshByPlayerPostion();
  clock.StepFrames(3);
  EXPECT_TRUE(grass->IsVisible());
  // The one hint is from the click outside the area; the two clicks inside add none.
  EXPECT_EQ(hints.size(), 1u);
  grass->Release();
}

TEST_F(ShortcutUITest, TheFliesAreRefusedWithTheirHintsAndThePetCentreFlyIsAsked) {
  OpenFunctions({37});
  Show();
  TakeSent();
  Click("Container/FuncContainer/FlyButton");
  // No egg scene on the world map: the egg fly is refused.
  Click("Container/FuncContainer/EggButton");
  // Edits the scene's row in place; the row is shared with the config, so the next click already
  // sees the new region type. Setting it back to normal below is what lets the same button send
  // its request.
  route->RegionType = eRegionLogicType::eRLT_Repetiton;
  Click("Container/FuncContainer/JLCenterButton");
  // Three refused clicks give exactly three hints in click order, and the check after it shows
  // that none of them reached the server.
  EXPECT_EQ(hints, (std::vector<std::string>{"no map", "no egg", "no centre here"}));
  EXPECT_TRUE(SentTypes().empty());
  route->RegionType = eRegionLogicType::eRLT_Normal;
  Click("Container/FuncContainer/JLCenterButton");
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{static_cast<std::uint32_t>(MSG_HEAL_FLY_JLCENTER_REQ)});
}

TEST_F(ShortcutUITest, TheFoldButtonFlipsThePanelAndItsArrow) {
  OpenFunctions({37});
  Show();
  EXPECT_FALSE(ui->IsExpand());
  Click("Container/ShortcutButton");
  EXPECT_TRUE(ui->IsExpand());
  // The arrow is turned half round about z while the panel is unfolded and returns to 0 when it is
  // folded.
  EXPECT_FLOAT_EQ(Find("Container/ShortcutButton/BgSprite")->transform()->localEulerAngles().z, 180.0f);
  Click("Container/ShortcutButton");
  EXPECT_FALSE(ui->IsExpand());
  EXPECT_FLOAT_EQ(Find("Container/ShortcutButton/BgSprite")->transform()->localEulerAngles().z, 0.0f);
}

}  // namespace
