/*
 * Tests the rename dialog from button tap to outgoing request, and from server reply to hint. Each
 * test starts with the dialog open and the card in the bag; Submit types a name, taps yes and
 * returns the names that were sent, so an empty result means the request was refused. Replies are
 * raised directly on ChangeNameEvents, without a server answer.
 */
#include "login/rename/change_name_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "login/rename/change_name_events.h"
#include "login/role/role_screen_fixture.h"
#include "proto/player.pb.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

class ChangeNameUITest : public RoleScreenFixture {
 protected:
  void SetUp() override {
    RoleScreenFixture::SetUp();
    // Gives every message key a short text of its own, so the expected hints show which key was
    // used.
    Messages(
        "RandomPlayerNameFormat\t{0}{1}\nChangeNameUI_NoCard\tno card\nLoginUI_NameEmpty\tempty\n"
        "LoginUI_NameToLong\ttoo long\nContainsForbiddenText\tforbidden\nLoginUI_NameExist\ttaken\n"
        "UnknowException\tfailed\nChangeNameUI_Success\tdone\n");
    // Answers yes for the rename card's id alone, so asking for a different item would fail the
    // tests. hasCard is read at call time, which lets a test take the card away after SetUp.
    UIDialogHooks::Instance().isItemContain = [this](std::uint32_t id) { return hasCard && id == 200005; };
    ui = ChangeNameUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    Open();
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT in SetUp, when ui may still be null.
    if (ui != nullptr) ui->Release();
    // The hook captures this fixture while its holder outlives it, so it must be cleared before
    // the fixture goes.
    UIDialogHooks::Instance().isItemContain = nullptr;
    RoleScreenFixture::TearDown();
  }

  void Open() {
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(20);
  }
  bool Click(const std::string& path) {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    // A path that is not found gives false instead of a null access, and the caller's check
    // reports it.
    const bool ok = t != nullptr && engine::UIDriver::Click(t->gameObject());
    clock.StepFrames(20);
    return ok;
  }
  std::string Input() const { return ui->GetNameInput()->value(); }
  // Types the name, taps yes and returns the names that went out.
  std::vector<std::string> Submit(const std::string& name) {
    ui->GetNameInput()->SetValue(name);
    EXPECT_TRUE(Click("YesButton"));
    std::vector<std::string> names;
    for (const RoleFrame& f : TakeSent()) {
      EXPECT_EQ(f.type, static_cast<std::uint32_t>(MSG_PLAYER_CHANGE_NAME_REQ));
      // A body that does not parse adds an empty name, which still differs from the empty list of
      // a refused request.
      names.push_back(ProtocolTools::ParseFrom<pb::MsgPlayerChangeNameReq>(f.frame).value_or(pb::MsgPlayerChangeNameReq()).rolename());
    }
    return names;
  }

  ChangeNameUI* ui = nullptr;
  bool hasCard = true;
};

TEST_F(ChangeNameUITest, WithoutTheCardEvenAValidNameIsRefusedFirst) {
  hasCard = false;
  // The name itself is fine, so the missing card is the sole reason for the refusal.
  EXPECT_TRUE(Submit("Anna").empty());
  EXPECT_EQ(hints, std::vector<std::string>{"no card"});
  hints.clear();
  EXPECT_TRUE(Submit("").empty());  // the card check comes before the name checks
  EXPECT_EQ(hints, std::vector<std::string>{"no card"});
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(Input(), "");
}

TEST_F(ChangeNameUITest, NameChecksRefuseWithTheirHintsAndKeepTheText) {
  struct Case {
    std::string name;
    std::string hint;
  };
  // The length counts in bytes, not characters: eight characters of three bytes make 24, and the
  // added "a" makes 25, one too many.
  const std::vector<Case> cases = {
      {"", "empty"},
      {"一二三四五六七八a", "too long"},  // 25 bytes
      {"Ann#a", "forbidden"},
  };
  for (const Case& c : cases) {
    hints.clear();
    EXPECT_TRUE(Submit(c.name).empty()) << c.name;
    EXPECT_EQ(hints, std::vector<std::string>{c.hint}) << c.name;
    // After a refusal the dialog must stay open with the text unchanged.
    EXPECT_TRUE(ui->IsVisible());
    EXPECT_EQ(Input(), c.name);
  }
}

TEST_F(ChangeNameUITest, AValidNameIsSentAndTheScreenCloses) {
  // Exactly 24 bytes still pass, which together with the 25-byte case above pins the limit from
  // both sides.
  EXPECT_EQ(Submit("一二三四五六七八"), std::vector<std::string>{"一二三四五六七八"});  // 24 bytes
  EXPECT_TRUE(hints.empty());
  EXPECT_FALSE(ui->IsVisible());
  Open();
  EXPECT_EQ(Input(), "");  // reopening starts empty
}

TEST_F(ChangeNameUITest, RepliesBecomeHintsEvenWithTheScreenClosed) {
  // Hidden but not released, so the subscription made in Init is still in place.
  ui->SetVisible(false, false);
  clock.StepFrames(20);
  struct Case {
    std::int32_t errorCode;
    std::vector<std::string> hints;
  };
  // Code 2 expects an empty list: an unknown code must give no hint at all.
  const std::vector<Case> cases = {{-1, {"failed"}}, {1, {"taken"}}, {0, {"done"}}, {2, {}}};
  for (const Case& c : cases) {
    hints.clear();
    pb::MsgPlayerChangeNameRes res;
    res.set_errorcode(c.errorCode);
    res.set_rolename("Anna");
    ChangeNameEvents::Instance().OnChangeNameResAction.Invoke(res);
    EXPECT_EQ(hints, c.hints) << c.errorCode;
  }
}

TEST_F(ChangeNameUITest, DiceFillsAFittingRandomNameAndCloseButtonsHide) {
  // With a single first name and a single last name the random pick has one possible result, and
  // the {0}{1} format joins them to "AnnaB".
  ConfigUtility::FilleConfig<std::int32_t, FirstNameConfig>("n\nID\tFirstName\n1\tAnna\n", FirstNameConfigMgr::Instance().config,
                                                            "FirstName");
  ConfigUtility::FilleConfig<std::int32_t, LastNameConfig>("n\nID\tLastName\n1\tB\n", LastNameConfigMgr::Instance().config,
                                                           "LastName");
  ASSERT_TRUE(Click("NameInput/DiceButton"));
  EXPECT_EQ(Input(), "AnnaB");
  ASSERT_TRUE(Click("NoButton"));
  EXPECT_FALSE(ui->IsVisible());
  // The first close button has hidden the dialog, so it is opened again to try the second.
  Open();
  ASSERT_TRUE(Click("BlurButton"));
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
