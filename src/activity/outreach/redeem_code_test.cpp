// The gift code entry on its shipped template: the local checks, the web form, a failed send, and
// the verdicts that come over the game connection.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/outreach/redeem_code_mgr.h"
#include "activity/outreach/redeem_code_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "mainui/reward/reward_ui.h"
#include "net/values/value_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "proto/redeem.pb.h"
#include "ui/ui_mgr.h"

namespace {

// Repeats whole characters, so a string can be built to an exact byte length: 33 times a
// three-byte character is 99 bytes.
std::string Repeat(const std::string& unit, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

// Runs the real screen and manager against a local web backend, with the game server's answers fed
// in by hand, so sending a code and judging it are tested apart.
class RedeemCodeUITest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RedeemCodeUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    ActivityMgrTest::SetUp();
    // Short texts stand in for the configured messages, so a test can compare a hint by its words.
    Messages(
        "RedeemCodeUI_Empty\tempty\nRedeemCodeUI_TooLong\ttoo long\nRedeemCodeUI_SendFail\tnot sent\n"
        "RedeemCodeUI_NoCode\tno code\nRedeemCodeUI_HaveGet\tused\nRedeemCodeUI_OverTime\texpired\n");
    ctx.url = backend.BaseUrl();
    WebReqServices::Instance().SetContext(&ctx);
    WebReqServices::Instance().SetHost(&webHost);
    PhpUrlMgr::Instance().Init();
    ValueMgr::Instance().Init();
    RedeemCodeMgr::Instance().Init();
    // By default the backend takes each code; a test that needs a failed send replaces this
    // answer.
    backend.Answer("/api/v1/present-code", webtest::Data(nlohmann::json::object()));
    ui = RedeemCodeUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Subscribes the screen to the verdicts without opening it.
    ui->Init();
  }
  void TearDown() override {
    // The pointer may be null if SetUp stopped at its assertion. The screen goes before the
    // manager, whose event it still listens to.
    if (ui != nullptr) ui->Release();
    RedeemCodeMgr::Instance().Release();
    ValueMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  void Open() {
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(20);
  }
  // Alternates between the web side and the game's frames until no request is pending, for at most
  // 50 rounds, then leaves five frames for what the last answer set off.
  void Settle() {
    for (int i = 0; i < 50; ++i) {
      ASSERT_TRUE(webtest::Settle(clock));
      clock.StepFrames(2);
      if (engine::HttpClient::Instance().Pending() == 0) break;
    }
    clock.StepFrames(5);
  }
  // Opens the screen, types the code and confirms; the codes that reached the backend.
  std::vector<std::string> Submit(const std::string& code) {
    Open();
    // Typed after the opening, because the screen empties its input each time it opens.
    ui->GetCodeInput()->SetValue(code);
    engine::Transform* yes = ui->GetParentGO()->transform()->Find("YesButton");
    // Clicks through the UI driver, so a button that is missing or cannot be reached fails the
    // test.
    EXPECT_TRUE(yes != nullptr && engine::UIDriver::Click(yes->gameObject()));
    clock.StepFrames(2);
    Settle();
    std::vector<std::string> sent;
    const auto seen = backend.Requests();
    // Starts behind the requests that earlier calls have read, so a code sent before is not
    // counted again.
    for (std::size_t i = requestsRead; i < seen.size(); ++i) {
      if (seen[i].path == "/api/v1/present-code") sent.push_back(seen[i].params.value("presentCode", "<none>"));
    }
    requestsRead = seen.size();
    return sent;
  }
  static pb::MsgRedeemCodeRes Answer(std::int32_t code) {
    pb::MsgRedeemCodeRes res;
    res.set_errorcode(code);
    return res;
  }
  // Handed to the reward screen, which opens it when the main scene may show it.
  static bool RewardShown() {
    // A rune is kept in a list of its own, so both lists have to be empty before nothing counts as
    // shown.
    const RewardUI* reward = RewardUI::Instance();
    return reward != nullptr && (!reward->GetRwdItemList().empty() || !reward->GetRuneDataInfoList().empty());
  }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeHost webHost;
  RedeemCodeUI* ui = nullptr;
  std::size_t requestsRead = 0;
};

// The limit counts UTF-8 bytes: 99 pass, 100 do not, whatever the characters.
TEST_F(RedeemCodeUITest, LocalChecksCountBytesAndSendTheRestThroughTheForm) {
  struct Case {
    const char* name;
    std::string code;
    const char* hint;  // null: sent
  };
  // The codes that should be sent all differ, or the screen's check for repeats would hold them
  // back. An unescaped "&" would split "GIFT&presentCode=OLD" into two parameters, and the backend
  // would not see the whole code.
  const Case cases[] = {
      {"empty", "", "empty"},
      {"99 ASCII bytes", std::string(99, 'A'), nullptr},
      {"100 ASCII bytes", std::string(100, 'B'), "too long"},
      {"33 three-byte characters (99 bytes)", Repeat("\xE7\xA4\xBC", 33), nullptr},
      {"34 three-byte characters (102 bytes)", Repeat("\xE7\xA4\xBC", 34), "too long"},
      {"98 ASCII bytes and a two-byte character (100 bytes)", std::string(98, 'C') + "\xC3\xA9", "too long"},
      {"form characters stay in the one parameter", "GIFT&presentCode=OLD", nullptr},
      {"spaces are kept", " GIFT ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hints pile up over the cases, so each one starts with none.
    hints.clear();
    const auto sent = Submit(c.code);
    if (c.hint != nullptr) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      // A refused code leaves the screen open for correction; a sent one closes it.
      EXPECT_TRUE(ui->IsVisible());
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{c.code});
      EXPECT_TRUE(hints.empty());
      EXPECT_FALSE(ui->IsVisible());
    }
  }
}

TEST_F(RedeemCodeUITest, ACodeSentIsNotSentAgainButAFailedSendMayBeRetried) {
  EXPECT_EQ(Submit("GIFT"), std::vector<std::string>{"GIFT"});
  // The repeat is dropped without a request or a hint, and the screen stays open.
  EXPECT_TRUE(Submit("GIFT").empty());
  EXPECT_TRUE(hints.empty());
  EXPECT_TRUE(ui->IsVisible());

  // The send itself fails here, which is different from a verdict refusing the code.
  backend.Answer("/api/v1/present-code", webtest::Reply{500, "down", false});
  EXPECT_EQ(Submit("SPRING"), std::vector<std::string>{"SPRING"});
  EXPECT_EQ(hints, std::vector<std::string>{"not sent"});
  backend.Answer("/api/v1/present-code", webtest::Data(nlohmann::json::object()));
  EXPECT_EQ(Submit("SPRING"), std::vector<std::string>{"SPRING"});
  // SPRING went out twice but is listed once: the failed send took its first entry away.
  EXPECT_EQ(ui->GetGiftCodeList(), (std::vector<std::string>{"GIFT", "SPRING"}));
}

// Verdicts come while the screen is closed too.
TEST_F(RedeemCodeUITest, EveryRefusalIsItsHint) {
  struct Case {
    std::int32_t code;
    const char* hint;
  };
  // Negative and positive codes both refuse; -1 and 3 share a hint.
  const Case cases[] = {{-1, "no code"}, {1, "used"}, {2, "expired"}, {3, "no code"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    hints.clear();
    Receive(MSG_REDEEMCODE_RES, Answer(c.code));
    // Longer than the reward delay, so a reward screen set off by mistake would have been noticed.
    clock.StepSeconds(1.0f);
    EXPECT_EQ(hints, std::vector<std::string>{c.hint});
    EXPECT_FALSE(RewardShown());
  }
}

TEST_F(RedeemCodeUITest, AnAcceptedCodeShowsItsRewardsAfterTheDelay) {
  pb::MsgRedeemCodeRes res = Answer(0);
  res.set_gold(500);
  res.set_power(10);
  auto* item = res.add_iteminfos();
  item->set_itemid(4001);
  item->set_itemnumber(2);
  res.mutable_petinfo()->set_petid(7);
  res.mutable_petinfo()->set_isegg(true);
  Receive(MSG_REDEEMCODE_RES, res);
  // At 0.2 seconds the delay is still running; the second step brings the total to 0.4 and past
  // its end.
  clock.StepSeconds(0.2f);
  EXPECT_FALSE(RewardShown());
  clock.StepSeconds(0.2f);
  clock.StepFrames(20);
  ASSERT_TRUE(RewardShown());
  const auto& list = RewardUI::Instance()->GetRwdItemList();
  std::vector<std::uint32_t> types;
  for (const RewardItem& r : list) types.push_back(static_cast<std::uint32_t>(r.rwdType));
  // Gold, power, an item and a pet make four entries, and their order is checked along with their
  // types.
  EXPECT_EQ(types, (std::vector<std::uint32_t>{1, 101, 200, 300}));
  EXPECT_TRUE(hints.empty());
}

TEST_F(RedeemCodeUITest, ARuneAloneShowsTheRewardScreenAndNothingShowsNothing) {
  // Accepted but carrying no reward: there is neither a hint nor a reward screen.
  Receive(MSG_REDEEMCODE_RES, Answer(0));
  clock.StepSeconds(1.0f);
  EXPECT_FALSE(RewardShown());

  pb::MsgRedeemCodeRes res = Answer(0);
  auto* rune = res.mutable_runeinfo();
  rune->set_type(3);
  rune->set_pos(2);
  rune->set_star(4);
  rune->set_rarity(1);
  Receive(MSG_REDEEMCODE_RES, res);
  clock.StepSeconds(1.0f);
  clock.StepFrames(20);
  ASSERT_TRUE(RewardShown());
  // The rune does not appear among the ordinary rewards, so this list is empty although the screen
  // has something to show.
  EXPECT_TRUE(RewardUI::Instance()->GetRwdItemList().empty());
  ASSERT_EQ(RewardUI::Instance()->GetRuneDataInfoList().size(), 1u);
  EXPECT_EQ(RewardUI::Instance()->GetRuneDataInfoList()[0].runetype(), 3u);
}

}  // namespace
