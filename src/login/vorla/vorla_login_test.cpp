/*
 * Tests the input rules, the login screen and the module behind it, from the button click to the
 * record sent and from the answer back to the screen. Sent records are read from the scripted
 * server, while answers are injected with Receive, so tests that only look at an answer need no
 * connection. Hints, quits and SDK logins are collected in lists and counters. Visibility is
 * judged after stepping the clock, because screens open and close over several frames.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/services/local_save.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "login/ui/login_screen_hooks.h"
#include "login/ui/login_screen_test_support.h"
#include "login/vorla/login_vorla_module.h"
#include "login/vorla/vorla_input_rule.h"
#include "login/vorla/vorla_login_ui.h"
#include "login/vorla/vorla_login_widget.h"
#include "login/vorla/vorla_register_widget.h"
#include "proto/login.pb.h"
#include "ui/dialog/message_box2_ui.h"
#include "ui/dialog/message_box_ui.h"

namespace {

using engine::storage::Storage;
using login_test::LoginScreenTest;
using login_test::Types;

// Each limit is probed with the last length that passes and the first that fails: 6 and 5, 32 and
// 33 for the account, 6 and 5, 16 and 17 for the password.
TEST(VorlaInputRuleTest, LengthsCountUtf16UnitsAndTheFirstBrokenRuleDecides) {
  const std::string a32(32, 'a');
  const std::string p16(16, 'p');
  struct Case {
    std::string account;
    std::string password;
    std::optional<std::string> hint;
  };
  const std::vector<Case> cases = {
      {"abcdef", "123456", std::nullopt},
      {a32, p16, std::nullopt},
      {"abcde", "123456", "LoginUI_AccountTooShort"},
      {a32 + "a", "123456", "LoginUI_AccountTooLong"},
      {"abcdef", "12345", "LoginUI_PasswordTooShort"},
      {"abcdef", p16 + "p", "LoginUI_PasswordTooLong"},
      // The account is checked first; the password is not looked at.
      {"abc", "", "LoginUI_AccountTooShort"},
      // Five two-byte letters are five units, not ten bytes.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "123456", "LoginUI_AccountTooShort"},
      // Three emoji are six units.
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "123456", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VorlaInputRule::Check(c.account, c.password), c.hint) << c.account << " / " << c.password.size();
  }
}

class VorlaLoginTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    Messages({"LoginUI_AccountTooShort", "LoginUI_Password", "LoginUI_NoThisPlayer", "VorlaLoginUI_0",
              "VorlaLoginUI_HaveUser", "VorlaLoginUI_RegisterSuccess"});
    // The hook reads sdkOn when it is called, so a test can still switch the SDK on after SetUp,
    // as long as it does so before opening the screen.
    LoginScreenHooks::Instance().isEnableSDK = [this] { return sdkOn; };
    // Keeps the time of each call, so that the delay before an SDK login can be measured as well
    // as its count.
    LoginScreenHooks::Instance().sdkLogin = [this] { sdkLogins.push_back(engine::Time::time()); };
    ui = VorlaLoginUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void Open() {
    ui->SetVisible(true, false);
    clock.StepFrames(20);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(ui->IsVisible());
  }
  void Type(engine::UIInput* input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    input->SetValue(text);
  }
  engine::GameObject* Root() const { return ui->GetParentGO(); }
  // The records of one type the scripted server received so far.
  template <class T>
  std::vector<T> Sent(std::uint32_t type) {
    std::vector<T> out;
    const auto wire = server.Received();
    std::size_t at = 0;
    for (const std::uint32_t t : Types(wire)) {
      // The first two bytes of a record are its length, low byte first: 0x2C 0x01 gives 44 + 256 =
      // 300. The length covers the whole record including these two bytes, since it is also the
      // step to the next one.
      const std::size_t length = wire[at] | wire[at + 1] << 8;
      if (t == type) {
        // A record that does not parse is left out, so to the tests it looks as if it was never
        // sent.
        if (auto r = ProtocolTools::ParseFrom<T>(std::span(wire).subspan(at, length))) out.push_back(*r);
      }
      // Records of other types have to be stepped over too, or the offset would fall behind the
      // list of types.
      at += length;
    }
    return out;
  }

  VorlaLoginUI* ui = nullptr;
  bool sdkOn = false;
  std::vector<float> sdkLogins;
};

TEST_F(VorlaLoginTest, LoginButtonSendsTheAccountRemembersItAndHidesTheScreen) {
  ConnectServer();
  Open();
  EXPECT_TRUE(Shown(Root(), "LoginContainer"));
  EXPECT_FALSE(Shown(Root(), "RegisterContainer"));
  EXPECT_FALSE(Shown(Root(), "SDKSwitchLoginButton"));
  Type(ui->GetLoginWidget()->GetAccountInput(), "player01");
  Type(ui->GetLoginWidget()->GetPasswordInput(), "secret1");
  ASSERT_TRUE(Click("VorlaLoginUI/LoginContainer/LoginButton"));
  // The record reaches the server only after some steps, so the test waits for it. The ASSERT also
  // protects the front() below, which is undefined on an empty vector.
  ASSERT_TRUE(StepUntil([&] { return !Sent<pb::MsgClientVorlaLoginReq>(11500).empty(); }));
  const auto req = Sent<pb::MsgClientVorlaLoginReq>(11500).front();
  EXPECT_EQ(req.username(), "player01");
  EXPECT_EQ(req.userpwd(), "secret1");
  EXPECT_EQ(LocalSave::GetString("LOGIN_ACCOUNT", ""), "player01");
  // Nothing is remembered of the password before the server accepts it.
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_PASSWORD"));
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(VorlaLoginTest, ABrokenRuleShowsItsHintAndSendsNothing) {
  ConnectServer();
  Open();
  Type(ui->GetLoginWidget()->GetAccountInput(), "abc");
  Type(ui->GetLoginWidget()->GetPasswordInput(), "secret1");
  ASSERT_TRUE(Click("VorlaLoginUI/LoginContainer/LoginButton"));
  EXPECT_EQ(hints, std::vector<std::string>{"LoginUI_AccountTooShort"});
  // The condition never holds, so this is a plain wait that gives a wrongly sent record time to
  // arrive before the test checks that none did.
  StepUntil([] { return false; }, 10);
  EXPECT_TRUE(Sent<pb::MsgClientVorlaLoginReq>(11500).empty());
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCOUNT"));
  EXPECT_TRUE(ui->IsVisible());
}

// No button is clicked here. The accepted answer alone stores both texts, which at that point
// exist only in the inputs.
TEST_F(VorlaLoginTest, AnAcceptedLoginKeepsThePasswordOnlyInTheCredentialStore) {
  Open();
  Type(ui->GetLoginWidget()->GetAccountInput(), "player01");
  Type(ui->GetLoginWidget()->GetPasswordInput(), "secret1");
  pb::MsgClientVorlaErrorRes ok;
  ok.set_errorcode(0);
  Receive(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, ok);
  EXPECT_EQ(LocalSave::GetString("LOGIN_ACCOUNT", ""), "player01");
  EXPECT_EQ(LocalSave::GetString("LOGIN_PASSWORD", ""), "secret1");
  // LocalSave does not tell which store a value came from, so both stores are asked directly.
  EXPECT_TRUE(Storage::Credentials().HasKey("LOGIN_PASSWORD"));
  EXPECT_FALSE(Storage::Settings().HasKey("LOGIN_PASSWORD"));
}

TEST_F(VorlaLoginTest, RefusedLoginsOfferABoxThatReopensTheScreenAndOtherCodesShowNothing) {
  const struct {
    std::uint32_t code;
    const char* box;
  } cases[] = {{1, "LoginUI_Password"}, {3, "LoginUI_NoThisPlayer"}, {2, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Each row starts with the screen hidden, so finding it visible at the end shows that the OK
    // click opened it.
    ui->SetVisible(false, false);
    clock.StepFrames(20);
    pb::MsgClientVorlaErrorRes res;
    res.set_errorcode(c.code);
    Receive(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, res);
    clock.StepFrames(20);
    MessageBoxUI* box = MessageBoxUI::Instance();
    if (c.box == nullptr) {
      EXPECT_FALSE(box->IsVisible());
      EXPECT_FALSE(ui->IsVisible());
      continue;
    }
    ASSERT_TRUE(box->IsVisible());
    EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), c.box);
    ASSERT_TRUE(Click("MessageBoxUI/OkButton"));
    clock.StepFrames(20);
    EXPECT_TRUE(ui->IsVisible());
  }
}

TEST_F(VorlaLoginTest, RegisteringSendsTheFormAndASuccessOpensTheLoginFormWithTheNewAccount) {
  // Planted so that the check after the success answer can tell that registering removes the old
  // password, which belongs to the earlier account.
  LocalSave::SetString("LOGIN_PASSWORD", "oldpass1");
  ConnectServer();
  Open();
  ASSERT_TRUE(Click("VorlaLoginUI/LoginContainer/RegisterButton"));
  ASSERT_TRUE(Shown(Root(), "RegisterContainer"));
  EXPECT_FALSE(Shown(Root(), "LoginContainer"));
  VorlaRegisterWidget* form = ui->GetRegisterWidget();
  EXPECT_EQ(form->GetAccountInput()->value(), "");
  Type(form->GetAccountInput(), "newcomer");
  Type(form->GetPasswordInput(), "newpass1");
  ASSERT_TRUE(Click("VorlaLoginUI/RegisterContainer/SubmitButton"));
  ASSERT_TRUE(StepUntil([&] { return !Sent<pb::MsgClientVorlaRegisterReq>(11502).empty(); }));
  const auto req = Sent<pb::MsgClientVorlaRegisterReq>(11502).front();
  EXPECT_EQ(req.account(), "newcomer");
  EXPECT_EQ(req.password(), "newpass1");
  EXPECT_TRUE(Shown(Root(), "RegisterContainer"));  // the form stays

  pb::MsgClientVorlaRegisterRes taken;
  // A refusal shows its hint and empties both inputs but leaves the register form in place.
  taken.set_code(7);
  Receive(MSG_CLIENT_VORLA_REGISTER_RES, taken);
  EXPECT_EQ(hints.back(), "VorlaLoginUI_HaveUser");
  EXPECT_EQ(form->GetAccountInput()->value(), "");
  EXPECT_EQ(form->GetPasswordInput()->value(), "");

  // The refusal emptied the inputs, so they are filled again before the success answer, whose
  // event carries a code and no account name.
  Type(form->GetAccountInput(), "newcomer");
  Type(form->GetPasswordInput(), "newpass1");
  pb::MsgClientVorlaRegisterRes done;
  done.set_code(0);
  Receive(MSG_CLIENT_VORLA_REGISTER_RES, done);
  EXPECT_EQ(hints.back(), "VorlaLoginUI_RegisterSuccess");
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_PASSWORD"));
  ASSERT_TRUE(Shown(Root(), "LoginContainer"));
  EXPECT_FALSE(Shown(Root(), "RegisterContainer"));
  EXPECT_EQ(ui->GetLoginWidget()->GetAccountInput()->value(), "newcomer");
  // The new account is carried over, but the password has to be typed again.
  EXPECT_EQ(ui->GetLoginWidget()->GetPasswordInput()->value(), "");
}

TEST_F(VorlaLoginTest, WithTheSdkOnTheFormsHideAndTheFirstSdkLoginComesSoonerThanLaterOnes) {
  sdkOn = true;
  const float opened = engine::Time::time();
  ui->SetVisible(true, false);
  // Twenty frames of 0.02 make 0.4 seconds, enough for the first SDK login but not for the later,
  // longer delay.
  clock.StepFrames(20, 0.02f);
  EXPECT_FALSE(Shown(Root(), "LoginContainer"));
  EXPECT_FALSE(Shown(Root(), "RegisterContainer"));
  ASSERT_EQ(sdkLogins.size(), 1u);
  // The timer can fire only on a frame, so the measured time may be off by one step of 0.02; the
  // tolerance leaves a little more than that.
  EXPECT_NEAR(sdkLogins[0] - opened, VorlaLoginUI::kFirstSdkLoginDelay, 0.03f);
  EXPECT_FALSE(ui->IsFirst());
  const float again = engine::Time::time();
  ui->ShowLoginWidget(true);
  // Fifty frames make 1.0 second, in which no second login may start. Ten more reach 1.2 seconds,
  // so the longer delay has to end between the two.
  clock.StepFrames(50, 0.02f);
  EXPECT_EQ(sdkLogins.size(), 1u);
  clock.StepFrames(10, 0.02f);
  ASSERT_EQ(sdkLogins.size(), 2u);
  EXPECT_NEAR(sdkLogins[1] - again, VorlaLoginUI::kSdkLoginDelay, 0.03f);
}

TEST_F(VorlaLoginTest, APendingBundleUpdateOffersOnlyToQuit) {
  // 1 is the smallest size that counts as a pending update. The hook answers within the call, so
  // the box is already due when the screen opens.
  LoginScreenHooks::Instance().checkRemoteAssets = [](std::function<void(std::int64_t)> onSize) { onSize(1); };
  Open();
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_TRUE(box->IsVisible());
  EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), "VorlaLoginUI_0");
  ASSERT_TRUE(Click("MessageBoxUI/OkButton"));
  EXPECT_EQ(host.quits, 1);
  EXPECT_TRUE(sdkLogins.empty());
}

// Only the integer 1 together with a text closes the channel. A status of another type, a missing
// message and a failed request all lead to the login screen.
TEST_F(VorlaLoginTest, TheChannelStateDecidesBetweenTheClosedChannelBoxAndTheLoginScreen) {
  struct Case {
    const char* name;
    webtest::Reply reply;
    bool closed;
  };
  const std::vector<Case> cases = {
      {"closed", webtest::Data({{"status", 1}, {"message", "[b]Closed[/b] until 6"}}), true},
      {"open", webtest::Data({{"status", 0}, {"message", "fine"}}), false},
      {"status as text", webtest::Data({{"status", "1"}, {"message", "x"}}), false},
      {"no message", webtest::Data({{"status", 1}}), false},
      {"backend down", webtest::Reply{500, "", false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wait below ends as soon as either window is visible, so one left open by the previous
    // row would end it at once.
    ui->SetVisible(false, false);
    MessageBox2UI* box2 = MessageBox2UI::Instance();
    if (box2->IsVisible()) box2->SetVisible(false, false);
    clock.StepFrames(20);
    backend.Answer("/api/v1/check-channel", c.reply);
    // Requests add up over the rows; the count taken here proves that this row sent one of its
    // own.
    const std::size_t seen = backend.Requests().size();
    login.GetLoginModule<LoginProcessModule>().OnPlatformLoginAction.Invoke();
    ASSERT_TRUE(StepUntil([&] {
      // A failed request reports only once the backend layer's own box is answered.
      for (auto& b : webHost.boxes) {
        // The action is taken out before it is called, so a box is answered once even though this
        // condition runs again and again.
        if (b.ok) std::exchange(b.ok, nullptr)();
      }
      return box2->IsVisible() || ui->IsVisible();
    }));
    // Gives the other window time to appear too, so that the two checks below can catch both being
    // open.
    clock.StepFrames(20);
    const auto requests = backend.Requests();
    ASSERT_GT(requests.size(), seen);
    EXPECT_EQ(requests.back().params.value("version", ""), "1.2.3");
    EXPECT_EQ(requests.back().params.value("channelId", ""), "3");
    EXPECT_EQ(box2->IsVisible(), c.closed);
    EXPECT_EQ(ui->IsVisible(), !c.closed);
    if (c.closed) {
      // The backend's text is shown as it stands, never read as markup.
      auto* content = box2->GetParentGO()->transform()->Find("ContentLabel")->gameObject()->GetComponent<engine::UILabel>();
      EXPECT_EQ(content->printedText(), "[b]Closed[/b] until 6");
      ASSERT_TRUE(Click("MessageBox2UI/OkButton"));
      EXPECT_EQ(host.quits, 1);
    }
  }
}

TEST_F(VorlaLoginTest, TheSdkLoginAnswerStoresTheAccountIdAndHidesTheScreen) {
  Open();
  pb::MsgSdkPHPLoginRes res;
  // The largest unsigned 64-bit value. Read as signed it would be stored as -1, and through a
  // double it would end in 616 instead of 615.
  res.set_accountid(18446744073709551615ull);
  Receive(MSG_SDK_PHP_LOGIN_RES, res);
  EXPECT_EQ(LocalSave::GetString("LOGIN_ACCOUNTID", ""), "18446744073709551615");
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(VorlaLoginTest, LogoutForgetsTheAccountAndPasswordAndAnOldPlainPasswordMovesOnce) {
  LocalSave::SetString("LOGIN_ACCOUNT", "player01");
  LocalSave::SetString("LOGIN_PASSWORD", "secret1");
  login.Logout();
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCOUNT"));
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_PASSWORD"));

  // Written past LocalSave straight into the plain settings, to stand for what an older client
  // left there.
  Storage::Settings().SetString("LOGIN_PASSWORD", "plainold");
  LoginVorlaModule::MovePlainPassword();
  EXPECT_FALSE(Storage::Settings().HasKey("LOGIN_PASSWORD"));
  EXPECT_EQ(LocalSave::GetString("LOGIN_PASSWORD", ""), "plainold");
  // The plain entry is gone by now, so the second move finds nothing and must not overwrite or
  // clear the stored password.
  LoginVorlaModule::MovePlainPassword();
  EXPECT_EQ(LocalSave::GetString("LOGIN_PASSWORD", ""), "plainold");
}

}  // namespace
