/*
 * Checks the battle chat from both ends: button taps on the real pop-up must send the right
 * number, and numbers given to a bubble must show the right content for the right time. The
 * fixture replaces the clock behind the server time with its own member, so the bubble tests move
 * time by assignment and deliver the time events by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_screens.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "proto/fight.pb.h"

namespace {

class FightDialogTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterFightScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    // Only the first and last phrase get a text; they are the two ends of the numbering, picks 6
    // and 14.
    Messages("FightDialogUI_Content_1\tHello there\nFightDialogUI_Content_9\tFarewell, friend\n");
    // The reading is in milliseconds while now counts seconds, hence the factor 1000.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{now * 1000, 0}; });
  }
  void TearDown() override {
    // The clock source captures this fixture, so it must be dropped before the fixture is
    // destroyed.
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    NetScreenFixture::TearDown();
  }
  // A bubble as the battle screen's template lays it out.
  static engine::GameObject* Bubble() {
    // The names must match the paths that the FightDialogContainer constructor looks up, or its
    // references stay empty.
    engine::GameObject* root = engine::GameObject::Create("DialogContainer1");
    engine::GameObject::Create("EmoticonSprite", root)->AddComponent<engine::UISprite>();
    engine::GameObject* group = engine::GameObject::Create("DialogWidgetContainer", root);
    engine::GameObject::Create("BgSprite", group)->AddComponent<engine::UISprite>();
    auto* label = engine::GameObject::Create("DialogLabel", group)->AddComponent<engine::UILabel>();
    // Lets the label's width follow its text, which the background check depends on.
    label->overflowMethod = engine::UILabel::Overflow::ResizeFreely;
    label->fontSize = 20;
    return root;
  }
  std::int64_t now = 5000;
};

TEST_F(FightDialogTest, EmoticonsSendTheirTypeAndPhrasesTheirNumberPlusFive) {
  FightDialogUI* ui = FightDialogUI::Instance();
  ASSERT_NE(ui, nullptr);
  struct Case {
    const char* button;
    std::uint32_t emoji;
  };
  const Case cases[] = {
      {"Container/EmoticonContainer/EmoticonBtn3", 3},
      {"Container/DialogContainer/DialogBtn1", 6},
      {"Container/DialogContainer/DialogBtn9", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each pick closes the pop-up, so every case has to open it again.
    ui->SetVisible(true, false);
    // Twenty steps of 0.05 run one second, giving the opening time to finish; the same is done
    // after the tap for closing.
    for (int i = 0; i < 20; ++i) clock.Step(0.05f);
    ASSERT_TRUE(ui->IsVisible());
    auto* button = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), c.button);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    for (int i = 0; i < 20; ++i) clock.Step(0.05f);
    EXPECT_FALSE(ui->IsVisible());
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_FIGHT_SEND_EMOJI_REQ));
    EXPECT_EQ(Parse<pb::MsgFightSendEmojiReq>(sent[0]).emoji(), c.emoji);
  }
  // The phrase buttons carry their texts.
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "Container/DialogContainer/DialogBtn9/Label")->text(),
            "Farewell, friend");
}

TEST_F(FightDialogTest, ABubbleStaysUntilTheFirstTickPastItsShowTimePlusTwo) {
  FightDialogContainer bubble(Bubble());
  EXPECT_FALSE(bubble.IsShown());
  bubble.OnPreOpen();
  bubble.Show(3);
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_TRUE(bubble.GetEmoticonSprite()->gameObject()->activeSelf());
  EXPECT_EQ(bubble.GetEmoticonSprite()->spriteName, "FightDialogUI_3");
  EXPECT_FALSE(bubble.GetDialogLabel()->gameObject()->parent()->activeSelf());
  for (const auto& [t, shown] : std::vector<std::pair<std::int64_t, bool>>{{5001, true}, {5002, true}, {5003, false}}) {
    SCOPED_TRACE(t);
    now = t;
    // A minute event must leave the bubble alone even at 5003, when it is already overdue.
    bubble.OnTimeEvent(eTimeEventType::eTET_Minute);
    EXPECT_TRUE(bubble.IsShown());
    bubble.OnTimeEvent(eTimeEventType::eTET_Second);
    EXPECT_EQ(bubble.IsShown(), shown);
  }
  // A phrase: the label's text, the background 40 wider than the label; a second pick restarts.
  now = 6000;
  bubble.Show(6);
  now = 6001;
  // Restarts the time: the first pick would have ended at 6002, this one ends at 6001 + 2 = 6003.
  bubble.Show(14);
  EXPECT_EQ(bubble.GetDialogLabel()->text(), "Farewell, friend");
  EXPECT_FALSE(bubble.GetEmoticonSprite()->gameObject()->activeSelf());
  EXPECT_GT(bubble.GetDialogLabel()->width(), 2);
  EXPECT_EQ(bubble.GetDialogBgSprite()->width(), bubble.GetDialogLabel()->width() + 40);
  // Past the first pick's end but not past the second's, so a bubble still shown here proves the
  // restart.
  now = 6003;
  bubble.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(bubble.IsShown());
  now = 6004;
  bubble.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_FALSE(bubble.IsShown());
  bubble.OnPreClose();
}

TEST_F(FightDialogTest, APickOutsideOneToFourteenShowsNoBubble) {
  FightDialogContainer bubble(Bubble());
  // 0 and 15 lie just outside the range; 4000000000 would turn negative if the pick were handled
  // as a signed 32-bit number.
  for (const std::uint32_t pick : {0u, 15u, 4000000000u}) {
    SCOPED_TRACE(pick);
    bubble.Show(pick);
    EXPECT_FALSE(bubble.IsShown());
    // An end time still at 0 shows that Show returned before touching any state.
    EXPECT_EQ(bubble.GetEndTime(), 0u);
  }
}

}  // namespace
