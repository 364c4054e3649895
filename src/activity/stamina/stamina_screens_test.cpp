/*
 * Opens the stamina screens against the loopback connection and checks their label texts, colours,
 * hints and requests. A case sets tables and balances, pushes the state to the manager, opens the
 * screen and reads the drawn labels; the dialogs are then confirmed by a click. The button's state
 * afterwards separates a sent purchase, which locks it until the reply, from a refused one, which
 * leaves it usable.
 */
#include "activity/stamina/stamina_screens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activity/stamina/stamina_test_support.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "ui/ui_mgr.h"

namespace {

using stamina_test::StaminaFixture;

class StaminaScreensTest : public StaminaFixture {
 protected:
  // Registers the screen types ahead of the base set-up, so they are known before a test asks for
  // one.
  void SetUp() override {
    RegisterStaminaScreens(UIMgr::Instance());
    StaminaFixture::SetUp();
  }
  // Loads the layout, shows the screen and steps three frames for it to become visible. The
  // pointer is the screen's shared instance, which the test does not own.
  template <class UI>
  UI* Open(const std::string& name) {
    UI* ui = UI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    EXPECT_TRUE(ui->IsVisible()) << name;
    return ui;
  }
  static std::string Text(const engine::ObjectRef<engine::UILabel>& label) { return label ? label->text() : "<missing>"; }
  static bool Green(const engine::ObjectRef<engine::UILabel>& label) { return label && label->color == engine::Color::green(); }
  static engine::GameObject* Child(BaseUI* ui, const std::string& path) {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // The path starts below the screen's parent object. An object found there must carry a UILabel,
  // while a missing object yields readable text for the failed comparison.
  static std::string LabelAt(BaseUI* ui, const std::string& path) {
    engine::GameObject* go = Child(ui, path);
    return go != nullptr ? go->GetComponent<engine::UILabel>()->text() : "<missing " + path + ">";
  }
  // Presses confirm; whether the button waits for a reply afterwards.
  bool Confirm(BaseUI* ui, const std::string& name) {
    clock.StepFrames(2);
    engine::GameObject* go = Child(ui, "ConfirmButton");
    EXPECT_NE(go, nullptr);
    // EXPECT_NE does not stop the helper, and ASSERT_NE cannot be used in a function that returns
    // a value.
    if (go == nullptr) return false;
    // The click finds the button by its full path, so name has to be the screen object's name
    // under UI Root.
    EXPECT_TRUE(engine::UIDriver::Click("UI Root/" + name + "/ConfirmButton"));
    return !go->GetComponent<engine::UIButton>()->isEnabled();
  }
};

TEST_F(StaminaScreensTest, InfoPopupsShowTheTimesBelowTheCeilingAndTheFullTextAtIt) {
  // Power: ceiling 120, 360 s a point; fatigue: ceiling 50, 600 s a point. The time tool ends its
  // text with a space.
  struct Case {
    bool power;
    std::uint32_t cur, left, vip;
    std::string next, full;
    bool green;
  };
  // One point short shows the same time twice. Three short adds two full intervals: 125 + 720 =
  // 845 s for power, 125 + 1200 = 1325 s for fatigue.
  const std::vector<Case> cases = {
      {true, 119, 125, 0, "00:02:05 ", "00:02:05 ", false},
      {true, 117, 125, 0, "00:02:05 ", "00:14:05 ", false},
      {true, 120, 0, 0, "power full", "power full", true},
      {true, 10, 125, 4, "power full", "power full", true},  // no VIP row: ceiling 0
      {false, 49, 125, 0, "00:02:05 ", "00:02:05 ", false},
      {false, 47, 125, 0, "00:02:05 ", "00:22:05 ", false},
      {false, 50, 0, 0, "fatigue full", "fatigue full", true},
  };
  for (const Case& c : cases) {
    vip->vip = c.vip;
    const StaminaInfoLabels* labels = nullptr;
    // The push comes before Open, because opening draws what the manager holds. The pop-ups are
    // not closed between cases, so a later push also redraws one that is already open.
    if (c.power) {
      Power(c.cur, 3, c.left);
      labels = &Open<PowerInfoUI>("PowerInfoUI")->Labels();
      EXPECT_EQ(Text(labels->recoverIntervalLabel), "00:06:00 ");
    } else {
      Fatigue(c.cur, 2, c.left);
      labels = &Open<FatigueInfoUI>("FatigueInfoUI")->Labels();
      EXPECT_EQ(Text(labels->recoverIntervalLabel), "00:10:00 ");
    }
    EXPECT_EQ(Text(labels->buyCntLabel), c.power ? "3" : "2");
    EXPECT_EQ(Text(labels->nextPointLabel), c.next) << c.cur;
    EXPECT_EQ(Text(labels->recoverLabel), c.full) << c.cur;
    EXPECT_EQ(Green(labels->nextPointLabel), c.green) << c.cur;
    EXPECT_EQ(Green(labels->recoverLabel), c.green) << c.cur;
  }
  vip->vip = 0;

  // A push while open redraws; a second tick counts the next point down.
  PowerInfoUI* ui = Open<PowerInfoUI>("PowerInfoUI");
  Power(100, 0, 10);
  EXPECT_EQ(Text(ui->Labels().nextPointLabel), "00:00:10 ");
  // The manager has to tick first: it steps 10 down to 9, and the screen's own tick only redraws
  // what it reads.
  power.OnTimeEvent(eTimeEventType::eTET_Second);
  ui->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(Text(ui->Labels().nextPointLabel), "00:00:09 ");
  // Without the level row the labels keep what they show.
  Level(9);
  Power(119, 0, 50);
  EXPECT_EQ(Text(ui->Labels().nextPointLabel), "00:00:09 ");
  // Closed, pushes no longer reach it.
  Level(1);
  // Level 1 is back before closing, so that the unchanged label below is due to the closed screen
  // and not to a missing row.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  Power(119, 0, 50);
  EXPECT_EQ(Text(ui->Labels().nextPointLabel), "00:00:09 ");
}

TEST_F(StaminaScreensTest, BuyPowerConfirmSendsOnlyAfterItsChecksAndARefusalReleasesTheButton) {
  // Allowance 5 at VIP 0; prices 50, 100, 150 for purchases 0, 1, 2 and beyond.
  struct Case {
    std::uint32_t value, buys, diamonds;
    bool ladder;
    std::string countLabel;
    std::optional<std::string> hint;  // none: the request goes out
    bool locked;
  };
  // The hints tell which check refused: 300 hits the top limit, 60 diamonds fall short of the
  // second price of 100, and 7 purchases exceed the allowance of 5.
  const std::vector<Case> cases = {
      {10, 0, 100, true, "5/5", std::nullopt, true},
      {300, 0, 100, true, "5/5", "cap 300", false},
      {10, 1, 60, true, "4/5", "lack", false},
      {10, 7, 1000, true, "0/5", "no buys", false},
      {10, 0, 1000, false, "5/5", "", false},  // no price row: stops without a word
  };
  for (const Case& c : cases) {
    hints.clear();
    if (!c.ladder) Ladder("");
    Diamonds(c.diamonds);
    Power(c.value, c.buys, 0);
    BuyPowerUI* ui = Open<BuyPowerUI>("BuyPowerUI");
    EXPECT_EQ(LabelAt(ui, "LeftCntTitleLabel/LeftCntLabel"), c.countLabel) << c.buys;
    const bool locked = Confirm(ui, "BuyPowerUI");
    EXPECT_EQ(locked, c.locked) << c.value << " " << c.buys;
    const auto sent = TakeSent();
    if (!c.hint) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, MSG_POWER_BUY_REQ);
      EXPECT_TRUE(hints.empty());
      clock.StepFrames(3);
      EXPECT_FALSE(ui->IsVisible()) << "a sent purchase closes the dialog";
      pb::MsgPowerBuyRes res;
      res.set_getpower(120);
      Receive(MSG_POWER_BUY_RES, res);
      EXPECT_TRUE(Child(ui, "ConfirmButton")->GetComponent<engine::UIButton>()->isEnabled()) << "the reply releases the button";
    } else {
      EXPECT_TRUE(sent.empty()) << c.buys;
      EXPECT_EQ(hints, c.hint->empty() ? std::vector<std::string>{} : std::vector<std::string>{*c.hint}) << c.buys;
      EXPECT_TRUE(ui->IsVisible());
      // A refusal leaves the dialog open; closing it makes the next case draw anew when it opens.
      ui->SetVisible(false, false);
      clock.StepFrames(3);
    }
  }
  // The price label: red when the diamonds fall short.
  Ladder("1\t0\t50\t120\n");
  // 40 diamonds against a price of 50 turn the label red. The amounts must be in place before
  // Open, which draws them.
  Diamonds(40);
  Power(10, 0, 0);
  BuyPowerUI* ui = Open<BuyPowerUI>("BuyPowerUI");
  EXPECT_EQ(LabelAt(ui, "DiamondContainer/NumberLabel"), "50");
  EXPECT_EQ(Child(ui, "DiamondContainer/NumberLabel")->GetComponent<engine::UILabel>()->color, engine::Color::red());
  EXPECT_EQ(LabelAt(ui, "PowerContainer/NumberLabel"), "120");
}

TEST_F(StaminaScreensTest, BuyFatigueConfirmCountsPurchasesMadeAndARefusalReleasesTheButton) {
  // Three a day at 40 diamonds for 25.
  struct Case {
    std::uint32_t buys, diamonds;
    std::string countLabel;
    std::optional<std::string> hint;
  };
  // Two of three made still allows the third; at three the daily limit refuses although 100
  // diamonds would cover the 40. With 10 diamonds the count passes and the price refuses.
  const std::vector<Case> cases = {
      {2, 100, "2/3", std::nullopt},
      {3, 100, "3/3", "no fatigue buys"},
      {0, 10, "0/3", "lack"},
  };
  for (const Case& c : cases) {
    hints.clear();
    Diamonds(c.diamonds);
    Fatigue(10, c.buys, 0);
    BuyFatigueUI* ui = Open<BuyFatigueUI>("BuyFatigueUI");
    EXPECT_EQ(LabelAt(ui, "LeftCntTitleLabel/LeftCntLabel"), c.countLabel);
    EXPECT_EQ(LabelAt(ui, "DiamondContainer/NumberLabel"), "40");
    EXPECT_EQ(LabelAt(ui, "FatigueContainer/NumberLabel"), "25");
    const bool locked = Confirm(ui, "BuyFatigueUI");
    EXPECT_EQ(locked, !c.hint.has_value()) << c.buys;
    const auto sent = TakeSent();
    if (!c.hint) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, MSG_FATIGUE_BUY_REQ);
      // Answers the request so that the button lock of this case does not carry over into the
      // next.
      pb::MsgFatigueBuyRes res;
      res.set_getfatigue(25);
      Receive(MSG_FATIGUE_BUY_RES, res);
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{*c.hint});
      ui->SetVisible(false, false);
      clock.StepFrames(3);
    }
  }
}

}  // namespace
