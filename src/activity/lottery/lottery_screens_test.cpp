/*
 * Plays the draw shows and lottery screens on a clock that the tests step by hand, with server
 * messages as input and direct calls in place of taps. The fixture registers the screens, starts
 * the managers and counts how often RewardUI opens, which is how the show tests tell one reveal
 * from the next. Card and Diamonds set the server's side of the state, and StepUntil measures how
 * long a show takes to reach a point. Checks on what was sent, hinted or made visible then follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_egg_mgr.h"
#include "activity/lottery/lottery_line_ui.h"
#include "activity/lottery/lottery_mgr.h"
#include "activity/lottery/lottery_pass_ui.h"
#include "activity/lottery/lottery_reward_ui.h"
#include "activity/lottery/lottery_scene_mgr.h"
#include "activity/lottery/lottery_show_action.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "ui/dialog/message_box_ui.h"

namespace {

class LotteryScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<RewardUI>();
    mgr.RegisterUIType<LotteryRewardUI>();
    mgr.RegisterUIType<LotteryPassUI>();
    mgr.RegisterUIType<LotteryLineUI>();
    NetScreenFixture::SetUp();
    // The tests compare hints with these texts, {0} filled in: a limit of 10 reads "more than 10
    // got".
    Messages(
        "LackDiamond\tno diamonds\nLotteryLineUI_ConfirmReset\treset for {0}?\nLotteryLineUI_ConfirmMoveNumber\tmove for {0}?\n"
        "LotteryLineUI_MoveOverNumber\tmore than {0} got\nLotteryLineUI_NoLineCantGetReward\tline not complete\n");
    CurrencyMgr::Instance().Init();
    LotteryMgr::Instance().Init();
    LotteryEggMgr::Instance().Init();
    LotterySceneMgr::Instance().Init();
    mgr.OnOpenUIAction.Add(this, &LotteryScreensTest::Opened);
    // The activity tool's conversion, for the reward screens: gold things only.
    LotteryActivityPorts::Instance().getAtyThingToRewardItem = [](const pb::MsgActivityThingRewardItem& t) -> std::optional<RewardItem> {
      if (t.atythingrwdtype() != 1) return std::nullopt;
      return RewardItem(eRewardItemType::eRTT_Gold, 0, t.thingparam1(), 0);
    };
  }
  void TearDown() override {
    // The screen manager outlives the fixture, so a handler left behind would be called on a
    // destroyed object.
    UIMgr::Instance().OnOpenUIAction.Remove(this, &LotteryScreensTest::Opened);
    LotteryActivityPorts::Instance().getAtyThingToRewardItem = nullptr;
    LotterySceneMgr::Instance().Release();
    LotteryMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  void Opened(BaseUI* ui) {
    // Other screens open during a show as well, the skip screen for one, and must not be counted.
    if (ui == RewardUI::Instance()) ++rewardOpens;
  }
  static bool RewardShowing() { return RewardUI::Instance() != nullptr && RewardUI::Instance()->IsVisible(); }
  // Steps frames of 0.05 s until the condition holds; the seconds it took, or -1 past the limit.
  float StepUntil(const std::function<bool()>& done, float limit = 10.0f) {
    // The condition is tested before the first step, so 0 means that it already held. Results are
    // exact to one frame, and the limit turns a show that hangs into a failed check instead of an
    // endless loop.
    float t = 0;
    while (!done()) {
      if (t > limit) return -1;
      clock.Step(0.05f);
      t += 0.05f;
    }
    return t;
  }
  // Reward i carries 100 + i in param2, so three rewards hold 100, 101 and 102.
  static std::vector<pb::MsgLotteryRewardItem> GoldRewards(int n) {
    std::vector<pb::MsgLotteryRewardItem> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      out[static_cast<std::size_t>(i)].set_isgoodreward(false);
      out[static_cast<std::size_t>(i)].set_rwditemtype(1);
      out[static_cast<std::size_t>(i)].set_param2(static_cast<std::uint32_t>(100 + i));
    }
    return out;
  }
  static void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Sends a full card on which the cells listed in got are marked. The list holds cell indices and
  // not the printed numbers: 4 marks the cell that shows 5. All twelve lines go out unclaimed, so
  // whether a line is complete has to follow from the cells.
  static void Card(const std::vector<std::uint32_t>& got) {
    pb::MsgLotteryInfoSync sync;
    for (std::uint32_t i = 0; i < 25; ++i) {
      auto* c = sync.add_numberinfo();
      c->set_index(i);
      c->set_number(i + 1);
      c->set_isget(std::find(got.begin(), got.end(), i) != got.end());
    }
    for (std::uint32_t l = 0; l < 12; ++l) {
      auto* r = sync.add_rwdinfo();
      r->set_index(l);
      r->set_cfgid(1);
      r->set_isgetrwd(false);
    }
    sync.set_leftfreeseconds(0);
    Receive(MSG_LOTTERY_INFO_SYNC, sync);
  }

  int rewardOpens = 0;
};

TEST_F(LotteryScreensTest, ATenRewardShowOpensTheRewardScreenTenTimesEachAfterTheLastClosed) {
  LotteryEffectShowAction show;
  int finished = 0;
  show.Show(GoldRewards(10), [&] { ++finished; });
  EXPECT_TRUE(UIMgr::Instance().GetUI("LotteryPassUI")->IsVisible()) << "the skip screen opens with the show";
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const float waited = StepUntil(RewardShowing);
    ASSERT_GE(waited, 0.0f);
    // The intro (2.95 s) before the first, then each reward's 2-second reveal.
    // A close is heard a frame or two after it.
    EXPECT_GE(waited, i == 0 ? 4.9f : 2.0f);
    EXPECT_LE(waited, i == 0 ? 5.05f : 2.25f);
    EXPECT_EQ(rewardOpens, i + 1);
    // Well over the 2 seconds of a reveal, so a show that did not wait for the close would have
    // opened the next reward by now.
    clock.StepSeconds(5.0f);
    EXPECT_EQ(rewardOpens, i + 1) << "the next waits for this one's close";
    EXPECT_EQ(finished, 0);
    RewardUI::Instance()->SetVisible(false, false);
    // Lets the close take effect. Without this frame the next StepUntil could still find the old
    // screen visible and return 0.
    clock.Step(0.05f);
  }
  StepUntil([&] { return finished > 0; }, 1.0f);
  EXPECT_EQ(finished, 1) << "the finish runs when the tenth is closed";
  EXPECT_TRUE(show.IsFinished());
  clock.StepSeconds(5.0f);
  EXPECT_EQ(rewardOpens, 10);
}

TEST_F(LotteryScreensTest, ASkipDuringTheIntroEndsTheShowAtOnceAndRevealsNothing) {
  LotteryEffectShowAction show;
  // FinishEffectShow reaches a line show through this pointer alone. It points at a local, so it
  // is set back to null before the test returns.
  LotterySceneMgr::Instance().lineShowAction = &show;
  int finished = 0;
  show.Show(GoldRewards(10), [&] { ++finished; });
  // One second is still inside the 2.95-second intro.
  clock.StepSeconds(1.0f);
  LotterySceneMgr::Instance().FinishEffectShow();
  EXPECT_EQ(finished, 1) << "at once";
  EXPECT_TRUE(show.IsFinished());
  // Runs past the 4.95 seconds at which the first reward would have opened, to show that the
  // skipped show does not carry on.
  clock.StepSeconds(8.0f);
  EXPECT_EQ(rewardOpens, 0);
  EXPECT_EQ(finished, 1);
  LotterySceneMgr::Instance().lineShowAction = nullptr;
}

TEST_F(LotteryScreensTest, AOneRewardShowFinishesAfterItsRevealWithoutTheRewardScreen) {
  LotteryEffectShowAction show;
  int finished = 0;
  show.Show(GoldRewards(1), [&] { ++finished; });
  const float took = StepUntil([&] { return finished > 0; });
  // The same 2.95 + 2 seconds as the first of ten, give or take about two frames.
  EXPECT_NEAR(took, 4.95f, 0.11f);
  EXPECT_EQ(rewardOpens, 0);
  int empty = 0;
  // Uses the same object again, so this also shows that a finished show can be started anew.
  show.Show({}, [&] { ++empty; });
  EXPECT_EQ(empty, 1) << "an empty show finishes at once";
}

TEST_F(LotteryScreensTest, AnEggDrawReplyOpensTheRewardScreenInTheSameFrameWithItsLuckNumbers) {
  pb::MsgLotteryEggDrawRes res;
  res.set_drawtype(30);
  // The flag says ten while three numbers follow, each with a thing: 7, 8 and 9 with 100, 200 and
  // 300 gold. Any count other than one takes the ten layout, and its third label reads 9.
  res.set_istendraw(true);
  for (std::uint32_t i = 0; i < 3; ++i) {
    res.add_randnumber(7 + i);
    auto* t = res.add_atythingrwditem();
    t->set_atythingrwdtype(1);
    t->set_thingparam1(100 * (i + 1));
    t->set_thingparam2(0);
    t->set_thingparam3(0);
    t->set_thingparam4(0);
  }
  Receive(MSG_LOTTERYEGG_DRAW_RES, res);
  LotteryRewardUI* screen = LotteryRewardUI::Instance();
  ASSERT_TRUE(screen->IsVisible()) << "no show stands between the reply and the screen";
  ASSERT_TRUE(LotterySceneMgr::Instance().GetMsgRes().has_value());
  EXPECT_TRUE(screen->IsAnimating());
  engine::GameObject* root = screen->GetParentGO();
  const auto label = [&](const std::string& path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path)->text(); };
  EXPECT_EQ(label("LuckNumberContainer/TenDrawContainer/NumberContainer/Number3Widget/NumberLabel"), "9");

  screen->CloseByButton();
  EXPECT_TRUE(screen->IsVisible()) << "no close while the reveal runs";
  // Three reveals 0.3 seconds apart are over after 0.9 seconds and two frames, so 1.5 is enough.
  clock.StepSeconds(1.5f);
  EXPECT_FALSE(screen->IsAnimating());
  clock.StepSeconds(2.0f);  // the springs settle
  for (std::size_t i = 0; i < 3; ++i) {
    // The third reward was the last to be placed, which leaves the row at -200, 0 and 200.
    EXPECT_NEAR(screen->GetTenWidget(i)->GetGameObject()->transform()->localPosition().x, -200.0f + 200.0f * i, 0.5f) << i;
    EXPECT_TRUE(screen->GetTenWidget(i)->IsVisible());
  }
  EXPECT_FALSE(screen->GetTenWidget(3)->IsVisible()) << "no fourth reward";
  screen->CloseByButton();
  clock.Step(0.05f);
  EXPECT_FALSE(screen->IsVisible()) << "closes once the reveal is over";

  // One luck number: the single layout, only the first thing.
  res.clear_randnumber();
  res.add_randnumber(21);
  Receive(MSG_LOTTERYEGG_DRAW_RES, res);
  EXPECT_EQ(label("LuckNumberContainer/SingleDrawContainer/NumberWidget/NumberLabel"), "21");
  EXPECT_FALSE(screen->IsAnimating());
  // These two steps are the two frames that singleReveal waits before it fills the widget.
  clock.Step(0.05f);
  clock.Step(0.05f);
  ASSERT_TRUE(screen->GetOneWidget()->GetRewardItem().has_value());
  EXPECT_EQ(screen->GetOneWidget()->GetRewardItem()->number, 100u);
}

TEST_F(LotteryScreensTest, TheLineCardCollectsCompleteLinesAndRefusesAMovePastTenCells) {
  LotteryLineUI* ui = LotteryLineUI::Instance();
  ui->SetVisible(true, false);
  // Replaces the constants with two prices, 50 for a reset and 30 for a move. The diamond counts
  // in the cases below lie around the 30.
  ConstValueConfigMgr::Instance().Clear();
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
      "n\nID\tValue\nLottery_Reset_LineReward\t50\nLottery_MoveNumber_LineReward\t30\n",
      ConstValueConfigMgr::Instance().config, "ConstValue");
  clock.Step(0.05f);
  Card({4, 8, 12, 16, 20});
  EXPECT_TRUE(ui->GetNumberWidget(8)->IsHave());
  EXPECT_FALSE(ui->GetNumberWidget(0)->IsHave());
  EXPECT_TRUE(ui->GetRewardWidget(5)->isCanGetReward()) << "the rising diagonal";
  EXPECT_FALSE(ui->GetRewardWidget(11)->isCanGetReward());
  // Throws away what was sent so far. The single request found after both clicks then also proves
  // that the incomplete line sent none.
  TakeSent();
  ui->GetRewardWidget(11)->OnClick();
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "line not complete");
  ui->GetRewardWidget(5)->OnClick();
  auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgLotteryGetRewardReq>(sent[0]).rwdindex(), 5u);

  struct Case {
    std::size_t got;
    std::uint64_t diamonds;
    const char* hint;  // null: the question opens
  };
  // Each case isolates one check. Eleven cells with plenty of diamonds can fail on the limit
  // alone, ten cells are still allowed but 29 diamonds are one short, and 30 is just enough. The
  // case that opens the message box comes last because nothing closes the box between cases.
  for (const Case c : {Case{11, 1000, "more than 10 got"}, Case{10, 29, "no diamonds"}, Case{10, 30, nullptr}}) {
    SCOPED_TRACE(c.got);
    std::vector<std::uint32_t> cells;
    for (std::uint32_t i = 0; i < c.got; ++i) cells.push_back(i);
    Card(cells);
    Diamonds(c.diamonds);
    hints.clear();
    // Confirms the balance and the price first, so that a setup that did not take is not mistaken
    // for a wrong answer from MovingFlow.
    ASSERT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), c.diamonds);
    ASSERT_EQ(ConstValueTool::GetUInValue("Lottery_MoveNumber_LineReward"), 30u);
    ui->MovingFlow();
    if (c.hint != nullptr) {
      ASSERT_EQ(hints.size(), 1u);
      EXPECT_EQ(hints[0], c.hint);
      EXPECT_FALSE(MessageBoxUI::Instance()->IsVisible());
    } else {
      EXPECT_TRUE(hints.empty());
      EXPECT_TRUE(MessageBoxUI::Instance()->IsVisible()) << "the price exactly held asks";
    }
    EXPECT_TRUE(TakeSent().empty()) << "nothing goes out before the answer";
  }
  ui->SetVisible(false, false);
}

}  // namespace
