// The challenge screen on its own template: tiles by table row in a zig-zag, surplus tiles hidden,
// a locked tile grey with its reminder whose click only hints, the double-drop mark on the NPC
// battle tile alone, and a tile turning to colour at the next function push.
#include "modes/entry/challenge_enter_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/achievement_config.h"
#include "config/tables/gym_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "modes/entry/challenge_enter_hosts.h"
#include "modes/entry/challenge_func_container.h"
#include "proto/function_token.pb.h"
#include "ui/dialog/dialog_test_support.h"

namespace challenge_enter_ui_test {

// Runs the real screen on small tables written as text, with the outside world replaced by two
// recorders: openings land in opened, and the double drop is whatever doubleDrop says. Function
// states come only from pushes sent through Open, so a test that sends none sees its tiles locked.
class ChallengeEnterTest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ChallengeEnterUI>();
    DialogTest::SetUp();
    // Functions 51, 16 and 33 unlock by level (condition 1), while 35 unlocks by a quest
    // (condition 2). The entry table below leaves 35 out until a test asks for it.
    ConfigUtility::FilleConfig<uint32_t, FunctionUnlockConfig>(
        "n\nFunction\tSystemName\tUnlockCondition\tConditionNum\tUnlockReminder\n"
        "51\tTrain\t1\t1\tTrain at level 1\n16\tHunt\t1\t20\tHunt at level 20\n33\tNpc\t1\t9\tNpc at level 9\n"
        "35\tTower\t2\t7\tTower after a quest\n",
        FunctionUnlockConfigMgr::Instance().config, "FunctionUnlock");
    Rows({51, 16, 33});
    // Reads the field at each call, so a test can switch the double drop on between two redraws.
    ChallengeEnterHosts::Instance().isDoubleNpcDrop = [this] { return doubleDrop; };
    ApproachPorts::Instance().openUIByFunctionTokenType = [this](std::int32_t f) { opened.push_back(f); };
    FunctionTokenMgr::Instance().Init();
  }
  // The tables belong to singletons that outlive the fixture, so they are emptied here for the
  // next test.
  void TearDown() override {
    FunctionTokenMgr::Instance().Release();
    ChallengeEntryConfigMgr::Instance().config.Clear();
    FunctionUnlockConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  // Replaces the whole entry table; IDs count up from 1 in the order given. Rows({35, 51}) makes
  // row 1 function 35 with sprite icon_35 and row 2 function 51 with icon_51. An open screen does
  // not notice by itself: the caller has to trigger a redraw.
  static void Rows(const std::vector<int>& funcs) {
    ChallengeEntryConfigMgr::Instance().config.Clear();
    std::string text = "n\nID\tFunctionType\tSpriteName\tAtlasName\n";
    for (std::size_t i = 0; i < funcs.size(); ++i) {
      text += std::to_string(i + 1) + "\t" + std::to_string(funcs[i]) + "\ticon_" + std::to_string(funcs[i]) + "\tui_challenge\n";
    }
    ConfigUtility::FilleConfig<uint32_t, ChallengeEntryConfig>(text, ChallengeEntryConfigMgr::Instance().config, "ChallengeEntry");
  }
  // Sends the push a server would, with the listed functions marked open. Functions opened by an
  // earlier push stay open, as the grey-tile test relies on when it opens 51 first and 16 later.
  static void Open(std::vector<eFunctionTokenType> funcs) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(true);
    for (const auto f : funcs) {
      auto* token = sync.add_functiontokens();
      token->set_functype(static_cast<std::uint32_t>(f));
      token->set_isopen(1);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  ChallengeEnterUI* Show() {
    ChallengeEnterUI* ui = ChallengeEnterUI::Instance();
    ui->SetVisible(true, false);
    // Opening takes some frames, so they are stepped here, before a test looks at the tiles.
    clock.StepFrames(5);
    return ui;
  }

  bool doubleDrop = false;
  std::vector<std::int32_t> opened;
};

TEST_F(ChallengeEnterTest, TilesStandInAZigZagAndSurplusTilesAreHiddenNotDestroyed) {
  ChallengeEnterUI* ui = Show();
  ASSERT_NE(ui, nullptr);
  const auto& tiles = ui->GetFuncContainer();
  ASSERT_EQ(tiles.size(), 3u);
  struct Case {
    float x, y;
    const char* name;
  };
  // The x values follow from the step of 330: -678, then -678 + 330 = -348, then -678 + 660 = -18.
  // The names are the function numbers that Refresh writes on the tiles.
  const Case cases[] = {{-678, 70, "51"}, {-348, -280, "16"}, {-18, 70, "33"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const engine::Vector3 at = tiles[i]->GetGameObject()->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, cases[i].x) << i;
    EXPECT_FLOAT_EQ(at.y, cases[i].y) << i;
    EXPECT_EQ(tiles[i]->GetGameObject()->name(), cases[i].name);
    EXPECT_TRUE(tiles[i]->IsVisible());
    EXPECT_EQ(tiles[i]->GetIconSprite()->spriteName, std::string("icon_") + cases[i].name);
  }
  // Kept so that the check after the shorter table can tell a hidden tile from one destroyed and
  // made again.
  engine::GameObject* third = tiles[2]->GetGameObject();
  // Two rows for three tiles: the first two are refreshed and the third becomes surplus.
  Rows({35, 51});
  ui->OnSystemFunctionUpdateAction();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[2]->GetGameObject(), third);
  EXPECT_FALSE(tiles[2]->IsVisible());
  // The first tile was function 51 and now carries 35, so tiles belong to positions and not to
  // functions.
  EXPECT_EQ(tiles[0]->GetGameObject()->name(), "35");
}

TEST_F(ChallengeEnterTest, AnOpenScreenFollowsOnceAndAReleaseWhileOpenLeavesNoSubscription) {
  const Event<>& activity = ChallengeEnterHosts::Instance().OnActivityInfoAction;
  const Event<>& functions = FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction;
  // Other listeners may already be on these events, so the test compares with the counts before
  // opening instead of expecting zero.
  const std::size_t activityBefore = activity.Count();
  const std::size_t functionsBefore = functions.Count();
  ChallengeEnterUI* ui = Show();
  ASSERT_NE(ui, nullptr);
  ui->OnPreOpen();  // opened again without a close
  EXPECT_EQ(activity.Count(), activityBefore + 1);
  EXPECT_EQ(functions.Count(), functionsBefore + 1);
  // Releases the screen while it is still open, so the subscriptions have to go without OnPreClose
  // having been asked for by the test.
  UIMgr::Instance().Release();
  EXPECT_EQ(activity.Count(), activityBefore);
  EXPECT_EQ(functions.Count(), functionsBefore);
  // Both events are fired once more after the release: a subscription left behind would call into
  // the released screen.
  Open({eFunctionTokenType::eFTT_FightNpc});
  activity.Invoke();
}

TEST_F(ChallengeEnterTest, ALockedTileIsGreyWithItsReminderAndItsClickOnlyHints) {
  // Only 51 is open, so one pass covers an open tile and two locked ones.
  Open({eFunctionTokenType::eFTT_TrainChallenge});
  ChallengeEnterUI* ui = Show();
  const auto& tiles = ui->GetFuncContainer();
  ASSERT_EQ(tiles.size(), 3u);
  struct Case {
    bool open;
    const char* reminder;
    std::int32_t func;
  };
  const Case cases[] = {{true, "Train at level 1", 51}, {false, "Hunt at level 20", 16}, {false, "Npc at level 9", 33}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(tiles[i]->GetLockObject()->activeSelf(), !c.open) << i;
    EXPECT_FLOAT_EQ(tiles[i]->GetIconSprite()->color.r, c.open ? 1.0f : ChallengeEnterWidget::kLockedGrey) << i;
    EXPECT_EQ(tiles[i]->GetLockReason()->text(), c.reminder) << i;  // the open tile's label holds it too
    // Both recorders are emptied before each click, so each tile is judged by its own click alone.
    hints.clear();
    opened.clear();
    tiles[i]->GetMainButton()->onClick.Invoke();
    // A click must leave exactly one trace: an open tile adds its function to opened and no hint,
    // a locked tile adds its reminder to hints and opens nothing.
    EXPECT_EQ(opened, c.open ? std::vector<std::int32_t>{c.func} : std::vector<std::int32_t>{}) << i;
    EXPECT_EQ(hints, c.open ? std::vector<std::string>{} : std::vector<std::string>{c.reminder}) << i;
  }
  EXPECT_TRUE(ui->IsVisible());  // an opened function leaves the screen open

  // A function opening while the screen is open turns its tile to colour at the push.
  Open({eFunctionTokenType::eFTT_Hunter});
  // Nothing here calls a redraw: the push alone must reach the screen through its subscription.
  EXPECT_FALSE(tiles[1]->GetLockObject()->activeSelf());
  EXPECT_FLOAT_EQ(tiles[1]->GetIconSprite()->color.r, 1.0f);
  // A second opening binds the click once, not twice.
  ui->SetVisible(false, false);
  // Lets the close run its course before the screen is shown again.
  clock.StepFrames(3);
  Show();
  opened.clear();
  tiles[0]->GetMainButton()->onClick.Invoke();
  // By now this tile has been refreshed several times, each time setting its click. Handlers that
  // piled up would record 51 more than once.
  EXPECT_EQ(opened, std::vector<std::int32_t>{51});
}

TEST_F(ChallengeEnterTest, TheDoubleDropMarkShowsOnlyOnTheNpcBattleTileWhileItRuns) {
  for (const bool running : {false, true}) {
    doubleDrop = running;
    ChallengeEnterUI* ui = Show();
    // In the second round the screen is already open, so the activity event is what makes it read
    // the changed double drop.
    ChallengeEnterHosts::Instance().OnActivityInfoAction.Invoke();
    const auto& tiles = ui->GetFuncContainer();
    ASSERT_EQ(tiles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const bool isNpc = tiles[i]->GetGameObject()->name() == "33";
      // With the drop running, only the tile named 33 may show the mark; with it off, no tile may,
      // not even 33.
      EXPECT_EQ(tiles[i]->GetDoubleDropSprite()->gameObject()->activeSelf(), running && isNpc) << running << " " << i;
    }
  }
}

// A fixed-function tile as a script screen builds it.
engine::GameObject* FuncTile() {
  // The names must match the paths looked up by the ChallengeFuncContainer constructor, or the
  // matching getters would return null.
  engine::GameObject* root = engine::GameObject::Create("FuncTile");
  engine::GameObject* names = engine::GameObject::Create("NameContainer", root);
  engine::GameObject::Create("LockSprite", names)->AddComponent<engine::UISprite>();
  engine::GameObject* box = engine::GameObject::Create("OpenConditionContainer", names);
  engine::GameObject::Create("BgSprite", box)->AddComponent<engine::UISprite>();
  // A fixed label width makes the width of the box's background predictable in the test.
  engine::GameObject::Create("OpenConditionLabel", box)->AddComponent<engine::UILabel>()->SetWidth(120);
  engine::GameObject::Create("DoubleDropSprite", names)->AddComponent<engine::UISprite>();
  engine::GameObject* button = engine::GameObject::Create("FuncButton", root);
  button->AddComponent<engine::UIButton>();
  return root;
}

TEST_F(ChallengeEnterTest, AFixedTileShowsItsConditionWhileLockedAndOpensItsTargetOnceOpen) {
  // The {0} is filled with the level number or the quest title.
  Messages("ChallengeEnterUI_Func_ReachLv\tat level {0}\nChallengeEnterUI_Func_CompleteQuest\tafter {0}\n");
  ChallengeEnterUI* ui = Show();
  ChallengeFuncContainer train(FuncTile(), 51, eChallengeFuncType::eCFT_TrainChallenge);
  ChallengeFuncContainer hunt(FuncTile(), 16, eChallengeFuncType::eCFT_Gym);
  ChallengeFuncContainer boat(FuncTile(), static_cast<std::int32_t>(eFunctionTokenType::eFTT_Boat), eChallengeFuncType::eCFT_Boat);
  // The tile does not subscribe to function changes itself, so its owner calls the update, here by
  // hand. The boat is left out, since only its double-drop mark is tested.
  for (ChallengeFuncContainer* tile : {&train, &hunt}) tile->OnSystemFunctionUpdateAction();
  EXPECT_TRUE(train.GetLockSprite()->activeSelf());
  EXPECT_EQ(train.GetOpenConditionLabel()->text(), "at level 1");
  // 120 for the label plus 70 of padding gives 190.
  EXPECT_EQ(train.GetOpenConBgSprite()->width(), 120 + ChallengeFuncContainer::kConditionPadding);
  EXPECT_EQ(hunt.GetOpenConditionLabel()->text(), "at level 20");
  // Closed: the click does nothing, the challenge screen stays.
  train.OnClick();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(ui->IsVisible());
  Open({eFunctionTokenType::eFTT_TrainChallenge});
  train.OnSystemFunctionUpdateAction();
  EXPECT_FALSE(train.GetLockSprite()->activeSelf());
  EXPECT_FALSE(train.GetOpenConditionWidget()->activeSelf());
  train.OnClick();
  EXPECT_EQ(opened, std::vector<std::int32_t>{51});
  // The click also closes the challenge screen, unlike a click on one of the screen's own tiles;
  // the close needs a few frames to finish.
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
  // The boat's tile never marks the double drop.
  train.SetDoubleDropActivity(true);
  boat.SetDoubleDropActivity(true);
  EXPECT_TRUE(train.GetDoubleDropSprite()->gameObject()->activeSelf());
  EXPECT_FALSE(boat.GetDoubleDropSprite()->gameObject()->activeSelf());
}

}  // namespace challenge_enter_ui_test
