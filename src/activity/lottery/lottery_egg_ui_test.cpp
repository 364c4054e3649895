/*
 * Drives the egg lottery screen with delivered messages, a stepped clock and two stubbed activity
 * ports, then checks the frames, hints and purchase requests that come out. The fixture opens the
 * screen with three configured machines, a diamond rate of 1, an unspent free draw and zero
 * points, and tests change those inputs through Free, Points and Rate. Time moves only when the
 * clock is stepped, so animations and slides can be checked at chosen moments. Draws empties the
 * sent queue as it reads it, so a check covers only what was sent since the queue was last taken.
 */
#include "activity/lottery/lottery_egg_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_egg_mgr.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "core/util/engine_extends.h"
#include "engine/render/animation.h"
#include "engine/ui/ui_button.h"
#include "login/net_screen_fixture.h"
#include "net/values/value_mgr.h"
#include "proto/currency.pb.h"
#include "proto/value.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"

namespace {

class LotteryEggUITest : public NetScreenFixture {
 protected:
  // The managers are initialised before Points and Free deliver their syncs, and the resources are
  // loaded before the containers are used. Rate, free draw and points are set while the screen is
  // still hidden, so it opens on known values.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<LotteryEggUI>();
    NetScreenFixture::SetUp();
    Messages("LotteryEggUI_0\tdraw ten for {0}?\nLotteryEggUI_3\tno rate\nLotteryEggBottomContainer_1\tnot open\n");
    CurrencyMgr::Instance().Init();
    ValueMgr::Instance().Init();
    LotteryEggMgr::Instance().Init();
    LotteryActivityPorts& ports = LotteryActivityPorts::Instance();
    // Looks the type up at call time, so a test can withdraw a machine midway by erasing its
    // entry.
    ports.getActivityInfo = [this](std::uint32_t type) -> std::optional<LotteryActivityInfo> {
      const auto it = machines.find(type);
      if (it == machines.end()) return std::nullopt;
      return it->second;
    };
    // Records the request and drops the callback, so no purchase ever completes in these tests.
    ports.showCurrencyPurchase = [this](std::uint32_t type, std::uint32_t rate, std::function<void(std::uint32_t)>) {
      purchases.push_back({type, rate});
    };
    // One draw costs 100 points on type 30, 200 on 31 and 300 on 32. Type 33 gets no entry and so
    // has no activity information.
    for (std::uint32_t t : {30u, 31u, 32u}) machines[t] = LotteryActivityInfo{true, 100.0f * static_cast<float>(t - 29), 0, 0, 0};
    ui = LotteryEggUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ASSERT_NE(ui->GetMechineContainer(), nullptr);
    Rate(1);
    Free(0);
    Points(0);
    ui->SetVisible(true, false);
    clock.Step(0.05f);
    // Discards whatever setup and opening sent, so the first Draws call sees only the test's own
    // traffic.
    TakeSent();
  }
  // The null check covers a SetUp that stopped at its assertion, since TearDown still runs then.
  // The ports are a singleton that outlives the fixture, so the lambdas capturing this must be
  // removed here or they would refer to a destroyed object.
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    LotteryActivityPorts::Instance().getActivityInfo = nullptr;
    LotteryActivityPorts::Instance().showCurrencyPurchase = nullptr;
    ValueMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Takes the number of free draws already used, not the number left: 0 keeps the free draw open,
  // 1 spends it.
  static void Free(std::uint32_t used) {
    pb::MsgValueInfoSync values;
    auto* v = values.add_valueinfo();
    v->set_valuekey(pb::eVT_FreeLotteryEgg);
    v->set_valuenumber(used);
    Receive(MSG_VALUE_INFO_SYNC, values);
  }
  // Sets the balance outright instead of adding to it.
  static void Points(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_LotteryEggPoint));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // Replaces the whole constant table with a single row, so no other constant is available
  // afterwards. A rate of 0 stands for a purchase that cannot be offered.
  static void Rate(std::uint32_t rate) {
    ConstValueConfigMgr::Instance().Clear();
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nDiamondConvertLotteryEggPoint\t" + std::to_string(rate) + "\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
  }
  // The draws sent since the last call, as (type, ten).
  std::vector<std::pair<std::uint32_t, bool>> Draws() {
    std::vector<std::pair<std::uint32_t, bool>> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_LOTTERYEGG_DRAW_REQ) continue;
      const auto req = Parse<pb::MsgLotteryEggDrawReq>(f);
      out.emplace_back(req.drawtype(), req.istendraw());
    }
    return out;
  }
  engine::Animation* Ball(std::size_t machine) const {
    return EngineExtends::GetChildControl<engine::Animation>(ui->GetMechineContainer()->GetMechine(machine)->GetGameObject(),
                                                             "BallContainer");
  }
  engine::GameObject* Child(std::size_t machine, const std::string& path) const {
    return EngineExtends::FindChildWithPath(ui->GetMechineContainer()->GetMechine(machine)->GetGameObject(), path);
  }

  LotteryEggUI* ui = nullptr;
  std::map<std::uint32_t, LotteryActivityInfo> machines;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> purchases;
};

// The balance is zero, so a request that leaves at all proves the draw was free. It must be absent
// at 1.7 s and present at 2.0 s, which ties it to the end of the animation and not to the click.
TEST_F(LotteryEggUITest, TheFreeOneDrawNeedsNoPointsAndLeavesOnlyAfterTheMachineAnimation) {
  EXPECT_TRUE(Child(0, "Body/ButtonContainer/OneTime/Desc/Free")->activeSelf()) << "the free mark";
  EXPECT_FALSE(Child(0, "Body/ButtonContainer/OneTime/FreeBody")->activeSelf());
  ui->GetMechineContainer()->GetMechine(0)->GoLotteryEgg(false);
  EXPECT_EQ(Ball(0)->playingClip(), "LotteryBall");
  EXPECT_TRUE(Child(0, "BlurButton")->activeSelf());
  clock.StepSeconds(1.7f);
  EXPECT_TRUE(Draws().empty()) << "not before the clip and the opening";
  clock.StepSeconds(0.3f);
  EXPECT_EQ(Draws(), (std::vector<std::pair<std::uint32_t, bool>>{{30, false}}));
  EXPECT_FALSE(Child(0, "BlurButton")->activeSelf());
  EXPECT_TRUE(purchases.empty());
}

// The rows share one open screen, so each sets its own free draw, points and rate and clears the
// recorded purchases and hints before drawing.
TEST_F(LotteryEggUITest, TheDrawTable) {
  struct Case {
    const char* name;
    std::uint32_t freeUsed;
    std::uint64_t points;
    std::uint32_t rate;
    std::size_t machine;
    bool ten;
    bool answerYes;  // for a question
    bool asks;
    std::vector<std::pair<std::uint32_t, bool>> sent;
    std::size_t purchaseDialogs;
    const char* hint;
  };
  // Machine 0 costs 100 a draw, so ten cost 1000: a balance of 1000 passes and 999 does not.
  // Machine 1 costs 200, so 199 falls short there even though the free draw is unspent.
  const std::vector<Case> cases{
      {"ten asks even with the free draw", 0, 1000, 1, 0, true, true, true, {{30, true}}, 0, nullptr},
      {"a ten answered no sends nothing", 0, 1000, 1, 0, true, false, true, {}, 0, nullptr},
      {"too few points for ten", 0, 999, 1, 0, true, true, false, {}, 1, nullptr},
      {"a paid one-draw", 1, 100, 1, 0, false, true, false, {{30, false}}, 0, nullptr},
      {"too few points for one", 1, 99, 1, 0, false, true, false, {}, 1, nullptr},
      {"no rate: the hint", 1, 0, 0, 0, false, true, false, {}, 0, "no rate"},
      {"another machine has no free draw", 0, 199, 1, 1, false, true, false, {}, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Free(c.freeUsed);
    Points(c.points);
    Rate(c.rate);
    purchases.clear();
    hints.clear();
    // The play count keeps growing from row to row, so only the difference tells whether this row
    // played the animation.
    const int ballsBefore = Ball(c.machine)->playCount();
    ui->GetMechineContainer()->GetMechine(c.machine)->GoLotteryEgg(c.ten);
    MessageBoxUI* box = MessageBoxUI::Instance();
    EXPECT_EQ(box->IsVisible(), c.asks);
    if (c.asks) {
      EXPECT_EQ(Ball(c.machine)->playCount(), ballsBefore) << "nothing plays before the answer";
      auto* answer = EngineExtends::GetChildControl<engine::UIButton>(box->GetParentGO(), c.answerYes ? "YesButton" : "NoButton");
      ASSERT_NE(answer, nullptr);
      // The question must be answered within its row, because later rows expect the box to be
      // hidden.
      answer->onClick.Invoke();
    }
    // Two seconds outlast the animation; a shorter step could leave the request to turn up in the
    // next row's Draws.
    clock.StepSeconds(2.0f);
    EXPECT_EQ(Draws(), c.sent);
    EXPECT_EQ(purchases.size(), c.purchaseDialogs);
    if (c.purchaseDialogs > 0) { EXPECT_EQ(purchases[0].first, 5u); }
    EXPECT_EQ(Ball(c.machine)->playCount() > ballsBefore, !c.sent.empty()) << "the animation plays only for a draw";
    if (c.hint != nullptr) {
      ASSERT_EQ(hints.size(), 1u);
      EXPECT_EQ(hints[0], c.hint);
    }
  }
}

// Runs one slide that is cut short by closing, one that completes after reopening, and then the
// switches and draws that must be refused without a slide.
TEST_F(LotteryEggUITest, ASlideRefusesDrawsAndSwitchesAndClosingDuringItUnlocksTheScreen) {
  Points(1000);
  // Button names count from 1, so Button3 is index 2 and egg type 32.
  ui->GetBottomContainer()->OnButtonClick(EngineExtends::FindChildWithPath(ui->GetParentGO(), "BottomContainer/Buttons/Button3"));
  ASSERT_TRUE(ui->IsAnimated());
  EXPECT_FALSE(ui->GetBottomContainer()->GetButton(2)->GetButton()->isEnabled()) << "the target's button at once";
  // The free draw is unspent and 1000 points are held, so only the running slide can refuse this
  // draw.
  ui->GetMechineContainer()->GetMechine(0)->GoLotteryEgg(false);
  ui->SwitchLotteryEggMechine(31);
  clock.StepSeconds(0.3f);
  EXPECT_TRUE(ui->IsAnimated());
  // Machine 2 starts two slots to the right, at 2 * 950 = 1900, and travels to 0.
  const float x = ui->GetMechineContainer()->GetMechine(2)->GetPosition().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 1900.0f) << "half way";
  ui->SetVisible(false, false);
  clock.Step(0.05f);
  EXPECT_FALSE(ui->IsAnimated()) << "closing clears the slide";
  clock.StepSeconds(2.0f);
  EXPECT_TRUE(Draws().empty()) << "the draw during the slide was refused";
  EXPECT_EQ(ui->GetLotteryEggType(), 30u) << "the stopped slide never finished";

  ui->SetVisible(true, false);
  clock.Step(0.05f);
  // Type 30 is still current, so the same click starts the full two-slot slide again, which shows
  // that closing left no lock behind.
  ui->GetBottomContainer()->OnButtonClick(EngineExtends::FindChildWithPath(ui->GetParentGO(), "BottomContainer/Buttons/Button3"));
  ASSERT_TRUE(ui->IsAnimated());
  clock.StepSeconds(1.0f);  // two slots: 0.6 s from the first frame end, then one more frame
  EXPECT_FALSE(ui->IsAnimated());
  EXPECT_EQ(ui->GetLotteryEggType(), 32u);
  EXPECT_FLOAT_EQ(ui->GetMechineContainer()->GetMechine(2)->GetPosition().x, 0.0f);
  // The machines keep their spacing: with index 2 at 0, index 0 lies at (0 - 2) * 950 = -1900.
  EXPECT_FLOAT_EQ(ui->GetMechineContainer()->GetMechine(0)->GetPosition().x, -1900.0f);

  // A name without a number, or out of range, does nothing; a closed machine says so.
  for (const char* name : {"ButtonX", "Button9", "Button"}) {
    engine::GameObject* fake = engine::GameObject::Create(name);
    ui->GetBottomContainer()->OnButtonClick(fake);
    EXPECT_FALSE(ui->IsAnimated()) << name;
  }
  // Type 32 is current by now, so asking for 30 is a real switch that only the missing activity
  // entry can refuse.
  machines.erase(30);
  hints.clear();
  ui->GetBottomContainer()->SwitchLotteryEggMechine(30);
  EXPECT_FALSE(ui->IsAnimated());
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], "not open");
  hints.clear();
  ui->GetMechineContainer()->GetMechine(0)->GoLotteryEgg(false);
  clock.StepSeconds(2.0f);
  EXPECT_TRUE(Draws().empty()) << "no activity information, no draw, even a free one";
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0], "not open");
}

}  // namespace
