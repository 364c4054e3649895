/*
 * Drives the dialog screens through their public calls, hooks and simulated clicks, then checks
 * label texts, visibility and which callbacks ran. A typical test fills a message table or a hook,
 * opens a screen, steps the manual clock by frames of a tenth of a second so that opening, closing
 * and routines can proceed, clicks a button by its path and compares. The helpers Text and Shown
 * look objects up by path below a screen's root.
 */
#include <string>
#include <vector>

#include "config/tables/text_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/loading_ui.h"
#include "ui/dialog/message_box2_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/dialog/time_count_ui.h"
#include "ui/dialog/waiting_ui.h"

namespace {

// A missing object yields a marker text, so a wrong path shows in the failure message; an object
// that is found must carry a UILabel.
std::string Text(engine::GameObject* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<engine::UILabel>()->text() : "<missing>";
}
// Reads the object's own flag and not its parents', so a button can count as shown inside a hidden
// screen. A missing object counts as hidden.
bool Shown(engine::GameObject* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr && t->gameObject()->activeSelf();
}

using DialogsTest = DialogTest;

TEST_F(DialogsTest, MessageBoxReplacedRequestKeepsItsActionsForItsOwnAnswer) {
  // The calls below pass no button texts, so the labels have to come from these two rows.
  Messages("TirqSDKGameOrderIdMgr_5\tOK\nTirqSDKAPIPayMgr_12\tCancel\n");
  MessageBoxUI* box = MessageBoxUI::Instance();
  std::vector<std::string> ran;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, "first", [&] { ran.push_back("ok1"); }, [&] { ran.push_back("no1"); }, true);
  clock.StepFrames(20);
  engine::GameObject* root = box->GetParentGO();
  EXPECT_EQ(Text(root, "YesButton/Label"), "OK");  // the ok text on the yes button
  EXPECT_EQ(Text(root, "NoButton/Label"), "Cancel");
  EXPECT_FALSE(Shown(root, "OkButton"));
  // Raised while the first request is still unanswered, so it covers that one instead of ending
  // it.
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, "second", [&] { ran.push_back("ok2"); }, nullptr, true);
  EXPECT_EQ(Text(root, "ContentLabel"), "second");
  EXPECT_TRUE(Shown(root, "OkButton"));
  EXPECT_FALSE(Shown(root, "YesButton"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/OkButton"));
  // Exactly one entry: the covered request's actions must neither run with this click nor be lost.
  EXPECT_EQ(ran, std::vector<std::string>{"ok2"});
  clock.StepFrames(20);
  ASSERT_TRUE(box->IsVisible());  // the replaced request is back
  EXPECT_EQ(Text(root, "ContentLabel"), "first");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/NoButton"));
  EXPECT_EQ(ran, (std::vector<std::string>{"ok2", "no1"}));
  clock.StepFrames(20);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ(box->PendingRequestCount(), 0u);
}

TEST_F(DialogsTest, BlockNoticeRoundsMinutesUpAndIgnoresThePast) {
  Messages("MessageBoxUI_UserBlock\tBlocked for {0} min\n");
  // A still clock: a second ticking over between the cases would shift the rounding.
  ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
  // Read after the clock source is set, so the test and the box count from the same second.
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  MessageBoxUI* box = MessageBoxUI::Instance();
  // Seconds until the block ends, with the expected text: 60 is exactly one minute, 61 already
  // starts the second, and 150 (two and a half minutes) reads 3.
  const struct {
    std::uint32_t ahead;
    const char* text;
  } cases[] = {{1, "Blocked for 1 min"}, {60, "Blocked for 1 min"}, {61, "Blocked for 2 min"}, {150, "Blocked for 3 min"}};
  for (const auto& c : cases) {
    box->OnBlockTimeAction(now + c.ahead, "");
    EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), c.text);
  }
  int quits = 0;
  UIDialogHooks::Instance().quitApplication = [&] { ++quits; };
  clock.StepFrames(20);
  engine::UIDriver::Click("UI Root/MessageBoxUI/OkButton");
  // Several notices were raised in the loop, but one click answers one request and so quits once.
  EXPECT_EQ(quits, 1);
  const std::size_t pending = box->PendingRequestCount();
  // A block that ended a second ago must add no request. The test for zero keeps the unsigned
  // subtraction from wrapping round to a far future time.
  box->OnBlockTimeAction(now > 0 ? now - 1 : 0, "");
  EXPECT_EQ(box->PendingRequestCount(), pending);
  // The time manager is a shared instance; without this reset the still clock would stay in place
  // after the test.
  ServerTimeMgr::Instance().SetClockSource(nullptr);
}

TEST_F(DialogsTest, ConfirmBoxKeepsTemplateButtonTextsAndRefusesUnknownTypes) {
  ConfirmBoxUI* box = ConfirmBoxUI::Instance();
  box->ShowMsgBoxUI(static_cast<eMessageBoxType>(0), "t", "c", "", "", nullptr, nullptr);
  EXPECT_FALSE(box->IsVisible());
  std::vector<std::string> ran;
  // The action records whether the box is visible at the moment it runs, which pins the order in
  // Answer: hide first, then act.
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, "", "content", "", "", [&] {
    ran.push_back(box->IsVisible() ? "ok while shown" : "ok after hide");
  }, nullptr);
  engine::GameObject* root = box->GetParentGO();
  EXPECT_EQ(Text(root, "TitleLabel"), "");
  // Both button texts were passed empty, so these words come from the template.
  EXPECT_EQ(Text(root, "YesButton/Label"), "Retry");
  EXPECT_EQ(Text(root, "NoButton/Label"), "Quit");
  clock.StepFrames(5);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ConfirmBoxUI/YesButton"));
  EXPECT_EQ(ran, std::vector<std::string>{"ok after hide"});
}

TEST_F(DialogsTest, MessageBox2RefusesUnknownTypeWithoutTouchingTheBoxOnDisplay) {
  MessageBox2UI* box = MessageBox2UI::Instance();
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, "shown", nullptr, nullptr, true);
  // Sent while a valid box is up: the refusal must come before the box's text or buttons are
  // changed.
  box->ShowMsgBoxUI(static_cast<eMessageBoxType>(3), "ignored", nullptr, nullptr, true);
  EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), "shown");
  EXPECT_TRUE(Shown(box->GetParentGO(), "OkButton"));
}

TEST_F(DialogsTest, TipsAtTheBottomFinishOneFrameAfterTheHideAndRepelOffersTheFirstHeldItem) {
  SystemTipsUI* tips = SystemTipsUI::Instance();
  int finished = 0;
  tips->ShowTips({"one", "two"}, [&] { ++finished; }, false);
  // The false passed as the last argument of ShowTips is what puts the talk widget at this height.
  EXPECT_FLOAT_EQ(tips->GetTalkWidget()->gameObject()->transform()->localPosition().y, -380.0f);
  EXPECT_FALSE(Shown(tips->GetParentGO(), "ButtonContainer"));
  clock.StepFrames(3);
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "one");
  // Lines go through the talk line filter (the NPC talk's placeholders).
  UIFrameworkHooks::Instance().filterTalkLine = [](const std::string& line) { return "[" + line + "]"; };
  // Adds 10 where the first callback adds 1, so the total tells which one ran: 10 is the
  // replacement alone, 11 would be both.
  tips->ShowTips({"replaced"}, [&] { finished += 10; }, true);
  UIFrameworkHooks::Instance().filterTalkLine = nullptr;
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "[replaced]");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
  clock.Step();  // the widget's own frame
  EXPECT_FALSE(tips->IsVisible());
  // The band is already hidden, but its callback waits for one more frame; the next step brings
  // it.
  EXPECT_EQ(finished, 0);
  clock.Step();
  EXPECT_EQ(finished, 10);

  Messages("Status_Expired_Repel2\tUse another?\n");
  std::vector<std::uint32_t> used;
  auto& hooks = UIDialogHooks::Instance();
  // Two items count as held, so the check on the used id below shows that the first of them is
  // offered.
  hooks.isItemContain = [](std::uint32_t id) { return id == 90002 || id == 90003; };
  hooks.useItem = [&](std::uint32_t id) { used.push_back(id); };
  // This status must open nothing, while the repel status right after it brings up the question
  // with its buttons.
  tips->onStatusExpiredAction(eStatusType::eST_Shiny);
  EXPECT_FALSE(tips->IsVisible());
  tips->onStatusExpiredAction(eStatusType::eST_Repel);
  EXPECT_TRUE(Shown(tips->GetParentGO(), "ButtonContainer"));
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "Use another?");
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/ButtonContainer/YesButton"));
  EXPECT_EQ(used, std::vector<std::uint32_t>{90002});
}

TEST_F(DialogsTest, WaitingScreenShowsAgainAfterAStageSwitchHidIt) {
  WaitingUI* waiting = WaitingUI::Instance();
  waiting->Init();
  auto& hooks = UIDialogHooks::Instance();
  hooks.OnReconnectStateChangeAction.Invoke(1);
  clock.StepFrames(3);
  EXPECT_TRUE(waiting->IsVisible());
  // The switch hides the screen while the reconnect is still going on. State 2 must then show it
  // again, although state 1 had already done so once; state 3 ends it.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Main);
  clock.StepFrames(3);
  EXPECT_FALSE(waiting->IsVisible());
  hooks.OnReconnectStateChangeAction.Invoke(2);
  clock.StepFrames(3);
  EXPECT_TRUE(waiting->IsVisible());
  hooks.OnReconnectStateChangeAction.Invoke(3);
  clock.StepFrames(3);
  EXPECT_FALSE(waiting->IsVisible());
}

TEST_F(DialogsTest, GymTimerReadsHoursMinutesSecondsWithATrailingSpace) {
  TimeCountUI* timer = TimeCountUI::Instance();
  timer->Init();
  // 3725 seconds are 3600 + 120 + 5, hence one hour, two minutes and five seconds.
  std::uint32_t passed = 3725;
  UIDialogHooks::Instance().gymPassedTime = [&] { return passed; };
  UIDialogHooks::Instance().OnGymStartAction.Invoke();
  EXPECT_EQ(timer->GetTimeLabel()->text(), "01:02:05 ");
  // 100 hours: the hour field must grow to three digits and neither wrap at a day nor be cut to
  // two.
  passed = 360000;
  // The new value reaches the label with the second's tick; changing the variable alone redraws
  // nothing.
  timer->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(timer->GetTimeLabel()->text(), "100:00:00 ");
  UIDialogHooks::Instance().OnGymQuitAction.Invoke();
  clock.StepFrames(3);
  EXPECT_FALSE(timer->IsVisible());
}

TEST_F(DialogsTest, RuleScreenReusesRowsAndDropsTheTitlePictureForADash) {
  // The semicolons split a description into rule rows: eight for the first entry and five for the
  // second.
  ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
      "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n"
      "16\tTower\ta;b;c;d;e;f;g;h\tui_rule\ttower\n"
      "27\tArena\t1;2;3;4;5\t-\t-\n",
      CommonRuleConfigMgr::Instance().config, "CommonRule");
  CommonRuleUI* rules = CommonRuleUI::Instance();
  // The table has no row for this type, so the screen must stay closed.
  rules->ShowUI(eRuleUIType::PetTrain);
  EXPECT_FALSE(rules->IsVisible());
  rules->ShowUI(eRuleUIType::RuneTower);
  ASSERT_TRUE(rules->IsVisible());
  ASSERT_EQ(rules->GetRuleRows().size(), 8u);
  EXPECT_EQ(rules->GetRuleRows()[7].label2->text(), "h");
  EXPECT_FLOAT_EQ(rules->GetRuleTable()->gameObject()->transform()->localPosition().y, rules->GetDefaultRuleTableLocalY());
  clock.StepFrames(20);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/CommonRuleUI/BgContainer/CloseButton"));
  clock.StepFrames(20);
  rules->ShowUI(eRuleUIType::Arena);
  EXPECT_EQ(rules->GetTitleLabel()->text(), "Arena");
  // The eight row objects of the first rule stay in the list; the second rule fills five and hides
  // the other 8 - 5 = 3.
  ASSERT_EQ(rules->GetRuleRows().size(), 8u);
  int hidden = 0;
  for (const auto& r : rules->GetRuleRows()) hidden += r.parent->activeSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 3);
  EXPECT_FALSE(rules->GetTitleSprite()->gameObject()->activeSelf());
  // Without a title picture the table moves to 0 instead of its default height.
  EXPECT_FLOAT_EQ(rules->GetRuleTable()->gameObject()->transform()->localPosition().y, 0.0f);
}

TEST_F(DialogsTest, LoadingScreenPicksEveryTipAndShowsUnclampedPercent) {
  ConfigUtility::FilleConfig<std::uint32_t, LoadingTipsConfig>("n\nID\tTip\n1\tfirst\n2\tlast\n",
                                                               LoadingTipsConfigMgr::Instance().config, "LoadingTips");
  LoadingUI* loading = LoadingUI::Instance();
  loading->CheckLoadResource();
  ASSERT_TRUE(loading->IsActive());
  // Loading left the screen active, and SetActive(true) on an active screen returns before a tip
  // is picked, so it has to be closed first.
  loading->SetActive(false);
  bool sawLast = false;
  // The tip is random, so the screen is reopened up to 64 times; if both tips are equally likely,
  // missing the last one by chance is practically impossible.
  for (int i = 0; i < 64 && !sawLast; ++i) {
    loading->SetActive(true);
    sawLast = loading->GetTipLabel()->text() == "last";
    loading->SetActive(false);
  }
  EXPECT_TRUE(sawLast);
  // Above the full range on purpose: bar and ball stop at the end, while the text keeps the raw
  // 130.
  loading->setPercent(1.3f);
  EXPECT_FLOAT_EQ(loading->GetProgressBar()->value(), 1.0f);
  EXPECT_EQ(loading->GetProgressLabel()->text(), "130%");
  EXPECT_FLOAT_EQ(loading->GetBollWidget()->transform()->localPosition().x, 725.0f);
  // Exactly one MiB still reads in KB; one byte more, as in the last check, switches to MB.
  EXPECT_EQ(LoadingUI::FormatDownloadProgress(1, 2, 1048576).find("0.50MB"), std::string::npos);
  EXPECT_NE(LoadingUI::FormatDownloadProgress(1, 2, 1048576).find("(512.00KB/1024.00KB)"), std::string::npos);
  EXPECT_NE(LoadingUI::FormatDownloadProgress(1, 2, 1048577).find("50 (0.50MB/1.00MB)%"), std::string::npos);
}

TEST_F(DialogsTest, LoadingScreenCoversAStageSwitchUntilThePlayerExists) {
  LoadingUI* loading = LoadingUI::Instance();
  loading->Init();
  loading->SetActive(false);
  StageMgr& stage = StageMgr::Instance();
  stage.OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_FALSE(loading->IsActive());  // shown and hidden at once for a battle
  stage.OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Login);
  EXPECT_TRUE(loading->IsActive());
  stage.OnSwitchGameStageProcessAction.Invoke(0.95f);
  // The stage progress gets a base share added and is capped at 1, so 0.95 already reads as
  // complete.
  EXPECT_EQ(loading->GetProgressLabel()->text(), "100%");
  bool player = false;
  // Captures the local by reference, so setting player later changes what the waiting routine
  // sees.
  UIDialogHooks::Instance().hasPlayerObject = [&] { return player; };
  loading->SetWaitingSeconds(0.25f);
  stage.OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Login);
  // Without a player the extra quarter second must not start to run, however many frames pass.
  clock.StepFrames(5);
  EXPECT_TRUE(loading->IsActive());
  player = true;
  // At a tenth of a second a frame, 0.25 falls to 0.15 and then 0.05, so the screen still has to
  // be up. The next frames take it below zero and close it.
  clock.StepFrames(2);
  EXPECT_TRUE(loading->IsActive());  // the extra seconds
  clock.StepFrames(4);
  EXPECT_FALSE(loading->IsActive());
}

TEST_F(DialogsTest, TipsLinesTypeOutAndEachNextLineTypesFromItsStart) {
  SystemTipsUI* tips = SystemTipsUI::Instance();
  tips->ShowTips({"abcdefghij", "xy"}, nullptr, false);
  engine::TypewriterEffect* typer = tips->GetTalkWidget()->typeWriterEffect();
  ASSERT_NE(typer, nullptr);
  std::int32_t last = 0;
  // The limit of 30 frames keeps a typewriter that does not finish from hanging the test; ten
  // characters at three a frame need about four.
  for (int i = 0; i < 30 && typer->isActive(); ++i) {
    clock.Step();
    EXPECT_GE(typer->revealedCount(), last);
    EXPECT_LE(typer->revealedCount() - last, 3);  // 30 characters a second, a tenth of a second a frame
    last = typer->revealedCount();
  }
  EXPECT_FALSE(typer->isActive());
  EXPECT_EQ(typer->revealedText(), "abcdefghij");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SystemTipsUI/Container/NextButton"));
  // Checked before the clock moves: the new line must start empty and not inherit the previous
  // line's revealed count.
  EXPECT_EQ(typer->revealedText(), "");
  clock.Step();
  EXPECT_EQ(typer->revealedText(), "xy");
}

}  // namespace
