/*
 * Checks the star panel, the timed star display and the star tab. The first two run on bare
 * objects built here, with a manual clock driving the animations. The tab is tested through the
 * real pet screen: server messages are fed in, clicks go to the button by its scene path, and fake
 * ports supply hints, unlocked functions and holdings. Expected results are read from sprite
 * names, active flags, recorded hints and sent requests.
 */
#include "pet/ui/star/pet_star_info_module.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/pet_star_config.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/star/star_panel_widget.h"
#include "proto/msg_types.h"
#include "ui/widgets/star_show_ctrl.h"

namespace {

// Two containers of six star sprites each; the ring also has the centre "StarSprite0".
struct Panel {
  Panel() {
    for (engine::GameObject* c : {main, sub}) {
      for (int i = c == sub ? 0 : 1; i <= 6; ++i) {
        auto* go = engine::GameObject::Create("StarSprite" + std::to_string(i));
        go->AddComponent<engine::UISprite>();
        go->transform()->SetParent(c->transform(), false);
      }
    }
    widget = std::make_unique<StarPanelWidget>(main, sub);
  }
  ~Panel() {
    // The widget works on sprites below both containers, so it goes before they do.
    widget.reset();
    engine::Destroy(main);
    engine::Destroy(sub);
  }
  std::vector<std::string> Main() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 6; ++i) names.push_back(widget->GetMainStarSprite(i)->spriteName);
    return names;
  }
  // The shown ring sprites (numbered 1 to 6) with their names, in ring order.
  std::vector<std::string> Ring(std::uint32_t maxSub) const {
    // The remapping turns a ring position into a sprite index counted from 0, and adding 1 gives
    // the number in the sprite's name. With a maximum of 2 the first three positions give sprites
    // 6, 2 and 4. Inactive sprites are left out, so the result also tells how many places are
    // shown.
    std::vector<std::string> shown;
    for (std::uint32_t i = 0; i < 6; ++i) {
      const std::uint32_t n = StarPanelWidget::remapSubStarIndex(maxSub, i);
      engine::UISprite* s = widget->GetSubStarSprite(n);
      if (s->gameObject()->activeSelf()) shown.push_back(std::to_string(n + 1) + ":" + s->spriteName);
    }
    return shown;
  }
  engine::GameObject* main = engine::GameObject::Create("Main");
  engine::GameObject* sub = engine::GameObject::Create("Sub");
  std::unique_ptr<StarPanelWidget> widget;
};

// Six stars make a tier, and each tier has its own lit and empty sprites. Star 7 is (7 - 1) / 6 =
// tier 1 with (7 - 1) % 6 + 1 = 1 slot lit, while star 30 fills all six slots of tier 4. Star 0
// and star 37 lie outside the tiers and show the plain empty sprite everywhere.
TEST(StarPanelWidgetTest, MainStarsByTier) {
  Panel p;
  const struct {
    std::uint32_t star;
    std::vector<std::string> names;
  } cases[] = {
      {0, std::vector<std::string>(6, "SX_baikong")},  // none lit, no wrap-around
      {1, {"XXXG_hui1", "SX_baikong", "SX_baikong", "SX_baikong", "SX_baikong", "SX_baikong"}},
      {6, std::vector<std::string>(6, "XXXG_hui1")},
      {7, {"XXXG_lv1", "SX_lvkong", "SX_lvkong", "SX_lvkong", "SX_lvkong", "SX_lvkong"}},
      {30, std::vector<std::string>(6, "XXXG_huang1")},
      {31, {"XXXG_huang1", "SX_chengkong", "SX_chengkong", "SX_chengkong", "SX_chengkong", "SX_chengkong"}},
      {37, std::vector<std::string>(6, "SX_baikong")},  // past the tables
  };
  for (const auto& c : cases) {
    p.widget->Refresh(c.star, 0, 0);
    EXPECT_EQ(p.Main(), c.names) << c.star;
  }
  // With a maximum of 0 the ring has no places, and the centre stays unlit even though all six
  // main stars are lit.
  p.widget->Refresh(6, 0, 0);
  EXPECT_EQ(p.Ring(0), std::vector<std::string>{});
  EXPECT_EQ(p.widget->GetSubStarCombinedSprite()->spriteName, "SX_baikong");
}

// A maximum of m shows m + 1 places: three for 2, four for 3, six for 5. Sub stars light from the
// start of the ring order, so with sub star 1 of 2 only sprite 6 is lit. The lit colour follows
// the main star's tier.
TEST(StarPanelWidgetTest, RingLayoutsFollowTheMaximumSubStar) {
  Panel p;
  p.widget->Refresh(1, 1, 2);
  EXPECT_EQ(p.Ring(2), (std::vector<std::string>{"6:SX_baizhu", "2:SX_huizhu", "4:SX_huizhu"}));
  p.widget->Refresh(8, 2, 3);  // tier 1 lights green
  EXPECT_EQ(p.Ring(3), (std::vector<std::string>{"6:SX_lvzhu", "2:SX_lvzhu", "5:SX_huizhu", "3:SX_huizhu"}));
  p.widget->Refresh(2, 6, 5);
  EXPECT_EQ(p.Ring(5), (std::vector<std::string>{"1:SX_baizhu", "2:SX_baizhu", "3:SX_baizhu", "4:SX_baizhu",
                                                 "5:SX_baizhu", "6:SX_baizhu"}));
  EXPECT_EQ(p.widget->GetSubStarCombinedSprite()->spriteName, "XXXG_hui1");  // six sub stars: the centre lights
  p.widget->Refresh(31, 1, 2);  // tier 5 has no lit sub star: the unlit one
  EXPECT_EQ(p.Ring(2), (std::vector<std::string>{"6:SX_huizhu", "2:SX_huizhu", "4:SX_huizhu"}));
}

// The effects run over several frames, so the test supplies a CoDelegator object and moves time by
// hand.
TEST(StarPanelWidgetTest, EffectWithinAMainStarEndsOnTheNewStateAndAcrossLightsTheNextSlot) {
  engine::ManualClock clock{0.1f};
  engine::GameObject* delegator = engine::GameObject::Create("CoDelegator");
  delegator->AddComponent<CoDelegator>();
  Panel p;
  // From 1/0 to 1/1 the main star stays the same, and three steps of 0.1 s are enough to finish.
  p.widget->PlayEffect(1, 0, 2, 1, 1, 2);
  for (int i = 0; i < 3; ++i) clock.Step(0.1f);
  EXPECT_FALSE(p.widget->IsPlaying());
  EXPECT_EQ(p.Ring(2), (std::vector<std::string>{"6:SX_baizhu", "2:SX_huizhu", "4:SX_huizhu"}));
  // From 1/2 to 2/0 the main star changes. After 0.1 s the flight is still under way; the twelve
  // further steps bring the total to 1.3 s, by which time the second main slot is lit and the
  // ring, now with a maximum of 0, is empty.
  p.widget->PlayEffect(1, 2, 2, 2, 0, 0);
  clock.Step(0.1f);
  EXPECT_TRUE(p.widget->IsPlaying());  // the path flies for half a second
  for (int i = 0; i < 12; ++i) clock.Step(0.1f);
  EXPECT_FALSE(p.widget->IsPlaying());
  EXPECT_EQ(p.Main()[1], "XXXG_hui1");
  EXPECT_EQ(p.Ring(0), std::vector<std::string>{});
  engine::Destroy(delegator);
}

// SetLevel shows nothing by itself; the stars appear as frames pass, and Reset hides them again
// and clears the end state.
TEST(StarShowCtrlTest, ShowsOneStarPerDelayStartingOnTheFirstFrame) {
  engine::ManualClock clock{0.15f};
  auto* root = engine::GameObject::Create("Stars");
  auto* ctrl = root->AddComponent<StarShowCtrl>();
  for (int i = 0; i < 3; ++i) {
    auto* star = engine::GameObject::Create("Star" + std::to_string(i));
    star->transform()->SetParent(root->transform(), false);
    ctrl->stars.emplace_back(star);
  }
  const auto shown = [ctrl] {
    int n = 0;
    for (auto& s : ctrl->stars) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  ctrl->SetLevel(2);
  EXPECT_EQ(shown(), 0);
  // The first star comes on frame 1 and the second on frame 3, two frames of 0.15 s later. Level 2
  // leaves the third star hidden however long the clock runs.
  const int expected[] = {1, 1, 2, 2, 2};  // frames of 0.15 s against the 0.3 s delay
  for (int frame = 0; frame < 5; ++frame) {
    clock.Step(0.15f);
    EXPECT_EQ(shown(), expected[frame]) << frame;
  }
  EXPECT_TRUE(ctrl->IsEnd());
  ctrl->Reset();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(ctrl->IsEnd());
  engine::Destroy(root);
}

// Records the hint texts in order, so a test can compare the whole sequence of refusals.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};
// Every function is locked until a test inserts its type.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return open.count(type) != 0; }
  std::set<eFunctionTokenType> open;
};

constexpr const char* kButton = "UI Root/PetNewUI/PetContainer/StarContainer/DownContainer/UpStarButton";

// The pet screen on its star tab with species 2 (water) at team slot 1.
class PetStarInfoModuleTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillAll();
    Messages("SystemNoOpen\tNot open\nPetLogicTool_1\tNo step\nPetLogicTool_2\tFew items\nLackGold\tFew gold\n"
             "PetLogicTool_3\tLevel low\n");
    // The star table has the steps 1/0 and 1/1, but only 1/0 gets an up-star row below: level 10,
    // 300 gold and two of item 420001. The tests set their pets and holdings against these
    // numbers.
    ConfigUtility::FilleConfig<uint32_t, PetStarConfig>(
        Tsv({"ID", "Star", "SubStar", "TotalWeight"}, {{"1", "1", "0", "1"}, {"2", "1", "1", "2"}}),
        PetStarConfigMgr::Instance().config, "PetStar");
    ConfigUtility::FilleConfig<uint32_t, PetUpStarLvConfig>(
        Tsv({"ID", "PetType", "Star", "SubStar", "LvLimit", "CostGold", "NeedPetNumber", "NeedItem", "ItemNumber"},
            {{"1", "ePAT_Water", "1", "0", "10", "300", "0", "420001", "2"}}),
        PetUpStarLvConfigMgr::Instance().config, "PetUpStarLv");
    // These fakes stand in for the game's own hints, function locks and holdings, so each test
    // decides what the player has and can read what was shown.
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().functions = functions;
    PetPorts::Instance().holdings = holdings;
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    // The screen goes first, while the pet manager and the network fixture it works with still
    // exist.
    ui->Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  void Team(const pb::MsgPetInfo& pet) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}})); }
  void OpenStarTab() {
    ui->SetVisible(true, false);
    // The screen gets half a second to open before the tab is switched. The module is fetched only
    // after the switch, and the tests use this pointer from then on.
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ui->ShowUIByTabType(ePUITT_Star);
    clock.Step(0.1f);
    module = ui->GetPetUIInfoModule<PetStarInfoModule>(ePUITT_Star);
    ASSERT_NE(module, nullptr);
  }
  // Keeps only up-star requests and drops other frames. Taking the frames also empties the record,
  // so each call reports what was sent since the one before.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PET_TEAM_UPGRATE_STAR_REQ) types.push_back(f.type);
    }
    return types;
  }
  void Click() {
    ASSERT_TRUE(engine::UIDriver::Click(kButton));
    clock.Step(0.1f);
  }
  // What the server sends after any up-star request: its answer frees the guarded button.
  void Answer() {
    // The tab ignores the values in this message and animates only from the rows it has stored, so
    // one fixed answer serves every test.
    pb::MsgPetTeamUpgrateStarRes res;
    res.set_petid(1);
    res.set_star(1);
    Receive(MSG_PET_TEAM_UPGRATE_STAR_RES, res);
    clock.Step(0.1f);
  }
  bool ButtonShown() const { return module->GetUpStarButton()->gameObject()->activeSelf(); }
  pb::MsgPetInfo Pet(std::uint32_t star, std::uint32_t level) {
    pb::MsgPetInfo pet = pet_test::Pet(1, 2);
    pet.set_star(star);
    pet.set_level(level);
    return pet;
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<Functions> functions = std::make_shared<Functions>();
  std::shared_ptr<pet_test::Holdings> holdings = std::make_shared<pet_test::Holdings>();
  PetNewUI* ui = nullptr;
  PetStarInfoModule* module = nullptr;
};

// Each round removes one obstacle and expects the next in line to be reported: locked function,
// material, gold, level. The last click still fails at level 9 of 10, so no request may have been
// sent at the end.
TEST_F(PetStarInfoModuleTest, RefusalsComeInTheirOrderAndSendNothing) {
  Team(Pet(1, 9));
  OpenStarTab();
  Click();  // the star function is locked
  functions->open.insert(eFunctionTokenType::eFTT_PetReinforce);
  // Unlocking in the fake port is not enough, because the tab keeps its own flag and renews it
  // only on this call.
  ui->OnSystemFunctionUpdateAction();
  Answer();
  Click();  // one starshard of two, too little gold, level 9 of 10
  // Exactly the two pieces the step needs, so the material no longer refuses and the gold is next.
  holdings->items[420001] = 2;
  Answer();
  Click();
  holdings->gold = 300;
  Answer();
  Click();
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Not open", "Few items", "Few gold", "Level low"}));
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{});
  // The level row shows while the pet is below the step's level.
  EXPECT_TRUE(engine::UIDriver::Find("UI Root/PetNewUI/PetContainer/StarContainer/DownContainer/LvContainer")->activeSelf());
}

// The pet is at the required level 10 with material and gold to spare, so every click passes the
// checks. Each round then hides the button, expects exactly one request, and lets a different
// cause bring the button back.
TEST_F(PetStarInfoModuleTest, TheHiddenButtonReturnsOnTheAnswerTheSyncTheNextOpeningAndADisconnection) {
  functions->open.insert(eFunctionTokenType::eFTT_PetReinforce);
  holdings->items[420001] = 9;
  holdings->gold = 9999;
  Team(Pet(1, 10));
  OpenStarTab();
  ui->OnSystemFunctionUpdateAction();
  const std::vector<std::function<void()>> causes = {
      [this] { Answer(); },
      [this] { Team(Pet(1, 11)); },
      [this] {
        // Leaving for another tab and coming back runs OnPreOpen, which shows the button without
        // any message from the server.
        ui->ShowUIInfoModule(ePUITT_BaseInfo);
        ui->ShowUIInfoModule(ePUITT_Star);
      },
      [] { LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke(); },
  };
  for (std::size_t i = 0; i < causes.size(); ++i) {
    Click();
    EXPECT_FALSE(ButtonShown()) << i;
    EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_PET_TEAM_UPGRATE_STAR_REQ}) << i;
    causes[i]();
    EXPECT_TRUE(ButtonShown()) << i;
    Answer();  // frees the guarded binding for the next round
  }
  // No click was refused in any round, so the button was hidden by real requests alone.
  EXPECT_TRUE(hints->shown.empty());
}

}  // namespace
