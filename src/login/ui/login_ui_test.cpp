/*
 * Drives the login and chooser screens through the events and button clicks a player would cause,
 * and checks what is shown and what is called. Both fixtures build on LoginScreenTest, whose clock
 * moves only when a test steps it, so most checks on opening, closing and delayed work come after
 * StepFrames. LoginUITest feeds server choices through the login process module and then watches
 * its state, while SelectLoginUITest records the callbacks the chooser raises.
 */
#include <string>
#include <vector>

#include "core/loop/loop_ports.h"
#include "core/services/local_save.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/notice/notice_ui.h"
#include "login/ui/login_screen_hooks.h"
#include "login/ui/login_screen_test_support.h"
#include "login/ui/login_ui.h"
#include "login/ui/select_login_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/waiting_ui.h"

namespace {

using login_test::LoginScreenTest;

// Brings the main login screen up with Init but leaves it closed; each test opens it by choosing a
// server.
class LoginUITest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    // These messages show their own id as text, which lets the tests compare a box's content with
    // the id.
    Messages({"LoginUI_Offline", "LoginUI_Full", "LoginUI_ConfirmRepair"});
    // LoginUI_0 needs a placeholder, so it gets a small table of its own: number 12 put into S{0}
    // gives the expected S12.
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nLoginUI_0\tS{0}\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    LoginScreenHooks::Instance().playMusic = [this](const std::string& m) { music.push_back(m); };
    ui = LoginUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    // Counts how often the login road starts over, which is what the OK button of the full and
    // offline boxes should cause.
    login.OnTryConnectAction.Add([this] { ++roadRestarts; });
  }
  // Only the state varies between tests. The port is that of the scripted server, so a start press
  // has something to connect to.
  TirqPHPReturn_GameServerInfoItem Server(std::int32_t state) const {
    TirqPHPReturn_GameServerInfoItem item;
    item.id = 5;
    item.number = 12;
    item.name = "Mud Lake";
    item.ip = "127.0.0.1";
    item.port = server.Port();
    item.state = state;
    return item;
  }
  // Goes through the process module rather than calling the screen, so the subscription made in
  // Init is tested as well. The frames give the screen time to open.
  void Choose(std::int32_t state) {
    process().SetSelectGateServer(Server(state));
    clock.StepFrames(20);
  }
  engine::GameObject* Root() const { return ui->GetParentGO(); }
  float X(const char* path) const { return Root()->transform()->Find(path)->localPosition().x; }
  LoginProcessModule& process() { return login.GetLoginModule<LoginProcessModule>(); }

  LoginUI* ui = nullptr;
  std::vector<std::string> music;
  int roadRestarts = 0;
};

TEST_F(LoginUITest, AServerChoiceShowsItsNumberNameAndOneLampThenOpensTheScreen) {
  const struct {
    std::int32_t state;
    int lamp;  // -1: none
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, -1}, {-1, -1}};
  // All cases run on the same screen, so each one also proves that the lamp of the case before was
  // switched off.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Choose(c.state);
    ASSERT_TRUE(ui->IsVisible());
    EXPECT_EQ(Text(Root(), "ServerContainer/ServerNumberLabel"), "S12");
    EXPECT_EQ(Text(Root(), "ServerContainer/ServerNameLabel"), "Mud Lake");
    EXPECT_EQ(ui->GetRunningState(), c.state);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown(Root(), "ServerContainer/StateWidget/StateSprite" + std::to_string(i)), i == c.lamp) << i;
    }
  }
  // Looks at the first opening only; the screen is already visible when the later cases run.
  EXPECT_EQ(music.front(), "BG_MUSIC_BATTLE_OPENING_THEME");
}

TEST_F(LoginUITest, TheButtonRowPacksTheActiveButtonsFromTheRight) {
  // Notices on hand show the notice button; the agreement button is always hidden on opening.
  const std::vector<TirqPHPReturn_GameBeforeNoticeItem> notices = {{"T", "C", 1}};
  // Showing and then hiding the notice screen leaves it holding one notice, which is what makes
  // the notice button appear.
  NoticeUI::Instance()->ShowUI(&notices, false);
  NoticeUI::Instance()->SetVisible(false, false);
  // Loads the screen early so that the logout button exists and can be switched off before the
  // layout runs.
  ui->CheckLoadResource();
  Root()->transform()->Find("BtnContainer/LogoutButton")->gameObject()->SetActive(false);
  Choose(0);
  EXPECT_FALSE(Shown(Root(), "BtnContainer/LogoutButton"));
  EXPECT_FALSE(Shown(Root(), "BtnContainer/AgreementButton"));
  ASSERT_TRUE(Shown(Root(), "BtnContainer/NoticeButton"));
  // Logout is inactive, so repair takes the first place at 0; agreement is skipped and notice
  // comes second at -135.
  EXPECT_FLOAT_EQ(X("BtnContainer/RepairButton"), 0.0f);
  EXPECT_FLOAT_EQ(X("BtnContainer/NoticeButton"), -135.0f);
}

TEST_F(LoginUITest, WithoutNoticesTheNoticeButtonStaysHidden) {
  Choose(0);
  EXPECT_FALSE(Shown(Root(), "BtnContainer/NoticeButton"));
  // With no notice button only two places are filled: logout at 0 and repair at -135.
  EXPECT_FLOAT_EQ(X("BtnContainer/LogoutButton"), 0.0f);
  EXPECT_FLOAT_EQ(X("BtnContainer/RepairButton"), -135.0f);
}

TEST_F(LoginUITest, StartEntersIdleAndBusyServersAndBoxesFullAndOfflineOnes) {
  const struct {
    std::int32_t state;
    const char* box;  // null: the server is entered
  } cases[] = {{0, nullptr}, {1, nullptr}, {4, nullptr}, {2, "LoginUI_Full"}, {3, "LoginUI_Offline"},
               {-2, "LoginUI_Offline"}};
  host.vask = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Puts each case back to the platform login with the connection closed, because an earlier
    // case may have connected.
    process().switchLoginState(eLS_PlatformLogin);
    net.Close();
    clock.StepFrames(5);
    Choose(c.state);
    ASSERT_TRUE(Click("LoginUI/StartButton"));
    MessageBoxUI* box = MessageBoxUI::Instance();
    if (c.box == nullptr) {
      // No frame has been stepped since the click, so the deferred connect cannot have run yet.
      EXPECT_NE(process().GetLoginState(), eLS_GSConnecting);  // a frame later, not at once
      clock.StepFrames(20);
      EXPECT_FALSE(ui->IsVisible());
      // Connecting, or already verifying with the scripted server.
      EXPECT_GE(process().GetLoginState(), eLS_GSConnecting);
      EXPECT_FALSE(box->IsVisible());
      continue;
    }
    clock.StepFrames(20);
    ASSERT_TRUE(box->IsVisible());
    EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), c.box);
    // A refused start must leave the login state where it was.
    EXPECT_EQ(process().GetLoginState(), eLS_PlatformLogin);
    // The counter grows over the cases, so only the difference made by this click is compared.
    const int before = roadRestarts;
    host.vask = true;  // the road restarts without the notice fetch
    ASSERT_TRUE(Click("MessageBoxUI/OkButton"));
    host.vask = false;
    EXPECT_EQ(roadRestarts, before + 1);
    // Lets the box finish closing before the next case chooses a server.
    clock.StepFrames(20);
  }
}

TEST_F(LoginUITest, RepairAsksFirstAndThenEmptiesTheSettingsAndQuits) {
  // Any saved key would do; its presence shows whether the settings were emptied.
  LocalSave::SetString("LOGIN_ACCOUNTID", "77");
  Choose(0);
  ASSERT_TRUE(Click("LoginUI/BtnContainer/RepairButton"));
  clock.StepFrames(20);
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_TRUE(box->IsVisible());
  EXPECT_EQ(Text(box->GetParentGO(), "ContentLabel"), "LoginUI_ConfirmRepair");
  ASSERT_TRUE(Click("MessageBoxUI/NoButton"));
  clock.StepFrames(20);
  // Declining must leave both the settings and the running program alone.
  EXPECT_TRUE(LocalSave::HasKey("LOGIN_ACCOUNTID"));
  EXPECT_EQ(host.quits, 0);
  ASSERT_TRUE(Click("LoginUI/BtnContainer/RepairButton"));
  clock.StepFrames(20);
  ASSERT_TRUE(Click("MessageBoxUI/YesButton"));
  // No frame is stepped after this click: the deletion and the quit happen inside the button's own
  // callback.
  EXPECT_FALSE(LocalSave::HasKey("LOGIN_ACCOUNTID"));
  EXPECT_EQ(host.quits, 1);
}

TEST_F(LoginUITest, ADisconnectHidesTheScreen) {
  Choose(0);
  ASSERT_TRUE(ui->IsVisible());
  // Raises the event directly, so the test depends on the screen's handler and not on a real
  // connection breaking.
  net.OnDisconnectAction.Invoke();
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
}

// An edition whose launch check succeeds, which sends LoginUI down its Vask branches.
struct Edition : IEditionQuery {
  bool IsVaskLaunchValid() override { return true; }
  bool IsVestPack() override { return false; }
};

TEST_F(LoginUITest, TheReskinnedEditionStartsByItselfBehindTheWaitingScreen) {
  // Templates first: the edition's own ones are not part of this content.
  ui->CheckLoadResource();
  WaitingUI::Instance()->CheckLoadResource();
  LoopPorts::Get().edition = std::make_shared<Edition>();
  process().SetSelectGateServer(Server(1));
  // 24 steps of 0.1 seconds make 2.4 seconds, just short of the 2.5 second delay, so nothing may
  // have connected yet. The three steps further down bring it to 2.7 and the start has fired.
  clock.StepFrames(24, 0.1f);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_TRUE(WaitingUI::Instance()->IsVisible());
  EXPECT_LT(process().GetLoginState(), eLS_GSConnecting);
  clock.StepFrames(3, 0.1f);
  EXPECT_GE(process().GetLoginState(), eLS_GSConnecting);
  EXPECT_EQ(music, std::vector<std::string>{});  // the screen never opened
  // The edition sits in shared state and would leak into later tests. The checks above are
  // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
  LoopPorts::Get().edition = nullptr;
}

// Opens the chooser itself and collects each reported login way and code in a list, in the order
// they arrive.
class SelectLoginUITest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    ui = SelectLoginUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->onClickLogin = [this](eSelectLoginType t) { ways.push_back(t); };
    ui->onMigrationCodeInput = [this](const std::string& code) { codes.push_back(code); };
    ui->SetVisible(true, false);
    clock.StepFrames(20);
  }
  engine::GameObject* Root() const { return ui->GetParentGO(); }

  SelectLoginUI* ui = nullptr;
  std::vector<eSelectLoginType> ways;
  std::vector<std::string> codes;
};

TEST_F(SelectLoginUITest, EachWayRaisesItsTypeAndHidesTheScreenAndAppleIsOnlyOnIPhone) {
  EXPECT_FALSE(Shown(Root(), "AppleLoginButton"));
  const struct {
    const char* button;
    eSelectLoginType type;
  } cases[] = {{"GoogleLoginButton", eSLT_Google}, {"FbLoginButton", eSLT_Facebook}, {"GuestLoginButton", eSLT_Guest}};
  for (const auto& c : cases) {
    // Every click hides the screen, so it has to be opened again for the next button.
    ui->SetVisible(true, false);
    clock.StepFrames(20);
    ASSERT_TRUE(Click(std::string("SelectLoginUI/") + c.button));
    // The type is reported during the click, before any frame is stepped; the hiding is checked
    // only after the frames.
    EXPECT_EQ(ways.back(), c.type);
    clock.StepFrames(20);
    EXPECT_FALSE(ui->IsVisible());
  }
}

TEST_F(SelectLoginUITest, TheMigrationCodeIsSentOnlyWhenTyped) {
  EXPECT_FALSE(Shown(Root(), "MigrationCodeInputContainer"));
  ASSERT_TRUE(Click("SelectLoginUI/MigrationCodeButton"));
  ASSERT_TRUE(Shown(Root(), "MigrationCodeInputContainer"));
  auto* okSprite = Root()->transform()->Find("MigrationCodeInputContainer/OkButton")->gameObject()->GetComponent<engine::UISprite>();
  // Keeps the tint of the empty input as the reference for the two colour checks below.
  const engine::Color grey = okSprite->color;
  ASSERT_TRUE(Click("SelectLoginUI/MigrationCodeInputContainer/OkButton"));
  // OK on an empty input sends nothing and leaves the container open.
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(Shown(Root(), "MigrationCodeInputContainer"));
  auto* input = Root()->transform()->Find("MigrationCodeInputContainer/CodeInput")->gameObject()->GetComponent<engine::UIInput>();
  // Setting the value raises the input's change event, which is what recolours the OK button.
  input->SetValue("MOVE-42");
  EXPECT_NE(okSprite->color.r, grey.r);
  ASSERT_TRUE(Click("SelectLoginUI/MigrationCodeInputContainer/OkButton"));
  EXPECT_EQ(codes, std::vector<std::string>{"MOVE-42"});
  EXPECT_FALSE(Shown(Root(), "MigrationCodeInputContainer"));
  // The dark background clears the input and closes the container.
  ASSERT_TRUE(Click("SelectLoginUI/MigrationCodeButton"));
  ASSERT_TRUE(Click("SelectLoginUI/MigrationCodeInputContainer/BackgroundSprite/BlackBgSprite"));
  EXPECT_EQ(input->value(), "");
  EXPECT_FALSE(Shown(Root(), "MigrationCodeInputContainer"));
  // Clearing the input raises the same event, so the button is grey again.
  EXPECT_FLOAT_EQ(okSprite->color.r, grey.r);
}

}  // namespace
