/*
 * Tests the problem report screen by typing into its field, clicking its buttons and feeding
 * replies through the network fixture. Sent frames and shown hints are the evidence: a text leads
 * either to a hint or to one report, and a reply counts only while the screen is listening.
 */
#include "login/setting/report_bug_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "login/net_screen_fixture.h"
#include "login/setting/report_bug_mgr.h"
#include "proto/report_bug.pb.h"

namespace {

class ReportBugUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    Messages(
        "ReportBugUI_Empty\tempty\nReportBugUI_TooShort\tshort\nReportBugUI_TooLong\tlong\n"
        "ReportBugUI_Success\tthanks\n");
    // Registers the reply handler; without it Ack would never reach the screen.
    ReportBugMgr::Instance().Init();
  }
  void TearDown() override {
    ReportBugMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  void Open() {
    ReportBugUI::Instance()->SetVisible(true, false);
    clock.StepFrames(20);
    ASSERT_TRUE(ReportBugUI::Instance()->IsVisible());
  }
  static engine::UIInput* Input() {
    return engine::UIDriver::Find("UI Root/ReportBugUI/CodeInput")->GetComponent<engine::UIInput>();
  }
  // Takes the frames out, so a call sees only what was sent since the last one. The loop over the
  // cases relies on this.
  std::vector<std::string> SentReports() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      EXPECT_EQ(f.type, MSG_REPORT_BUG_REQ);
      out.push_back(Parse<pb::MsgReportBugReq>(f).reportbug());
    }
    return out;
  }
  // An empty reply is enough, since the screen does not read its contents.
  void Ack() {
    Receive(MSG_REPORT_BUG_RES, pb::MsgReportBugRes());
  }
};

// Limits count UTF-8 bytes, not characters.
TEST_F(ReportBugUITest, ByteLimitsDecideBetweenHintAndSend) {
  const std::string euro = "\xE2\x82\xAC";  // three bytes
  const struct {
    std::string text;
    const char* hint;  // null: sent
  } cases[] = {
      {"", "empty"},
      {std::string(7, 'a'), "short"},
      {euro + euro, "short"},  // 6 bytes, 2 characters
      {std::string(8, 'a'), nullptr},
      {euro + euro + euro, nullptr},  // 9 bytes, 3 characters
      {std::string(200, 'a'), nullptr},
      {std::string(201, 'a'), "long"},
      {std::string(198, 'a') + euro, "long"},  // 201 bytes, 199 characters
  };
  for (const auto& c : cases) {
    // Hints pile up over the test, so each case starts from an empty list.
    hints.clear();
    Open();
    Input()->SetValue(c.text);
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/ReportBugUI/YesButton"));
    clock.StepFrames(20);
    if (c.hint != nullptr) {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint}) << c.text.size();
      EXPECT_TRUE(ReportBugUI::Instance()->IsVisible());
      EXPECT_EQ(Input()->value(), c.text);  // the text stays for the player to fix
      EXPECT_TRUE(SentReports().empty());
      // A rejected text leaves the screen open, so the case closes it itself; a sent one has
      // already closed it.
      ReportBugUI::Instance()->SetVisible(false, false);
      clock.StepFrames(20);
    } else {
      EXPECT_TRUE(hints.empty()) << c.text.size();
      EXPECT_FALSE(ReportBugUI::Instance()->IsVisible());
      EXPECT_EQ(SentReports(), std::vector<std::string>{c.text});
    }
  }
}

TEST_F(ReportBugUITest, AfterASendTheInputIsEmptyAndTheLateAckShowsOnce) {
  Open();
  Input()->SetValue("the door does not open");
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ReportBugUI/YesButton"));
  clock.StepFrames(20);
  ASSERT_FALSE(ReportBugUI::Instance()->IsVisible());
  EXPECT_EQ(SentReports().size(), 1u);
  Ack();  // arrives after the close
  EXPECT_EQ(hints, std::vector<std::string>{"thanks"});
  // The first reply ended the wait and, with the screen closed, the listening too.
  Ack();  // no longer listening
  EXPECT_EQ(hints.size(), 1u);
  Open();
  EXPECT_EQ(Input()->value(), "");
}

TEST_F(ReportBugUITest, AckWhileOpenShowsTheHintAndNoAfterAClosedScreen) {
  Open();
  // No report was sent: being open is enough to show the hint. As nothing is awaited, the NoButton
  // close stops the listening and the next reply adds no hint.
  Ack();
  EXPECT_EQ(hints, std::vector<std::string>{"thanks"});
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/ReportBugUI/NoButton"));
  clock.StepFrames(20);
  Ack();
  EXPECT_EQ(hints.size(), 1u);
}

}  // namespace
