// Invitations on the client: the pushed state, the tiers it reaches, the copy text and the code
// entry screen on its shipped template.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/outreach/activity_invite_friend_ui_module.h"
#include "activity/outreach/invite_reward_mgr.h"
#include "activity/outreach/write_invte_code_ui.h"
#include "config/tables/activity_reward_config.h"
#include "engine/core/clipboard.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/social_small.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Drives the real manager and screens through received messages and clicks, with config rows built
// in memory. The helpers feed in state, and the tests then read getters, sent frames, hints and
// the clipboard.
class InviteRewardTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<WriteInvteCodeUI>();
    ActivityMgrTest::SetUp();
    // Short texts that make the chosen message and its arguments visible in the result: in the
    // titles {0} is the number of players needed and {1} the level or diamond limit.
    Messages(
        "WriteInvteCodeUI_HaveInvited\tinvited already\nWriteInvteCodeUI_Empty\tempty\nWriteInvteCodeUI_FormatError\tsix\n"
        "InviteFriendUI_CopyContent\tmy code: {0}\nInviteFriendUI_CopySuccess\tcopied\n"
        "ActivityUI_InviteFriend_Title1\tinvite {0}\nActivityUI_InviteFriend_Title2\t{0} at level {1}\n"
        "ActivityUI_InviteFriend_Title3\t{0} paying {1}\n");
    UILogicToolMgr::Instance().Init();
    InviteRewardMgr::Instance().Init();
  }
  // The config tables are singletons that outlast a test, so rows added by one test are cleared
  // before the next one runs.
  void TearDown() override {
    InviteRewardMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    InviteRewardConfigMgr::Instance().config.Clear();
    EnterInviteRewardConfigMgr::Instance().config.Clear();
    ActivityMgrTest::TearDown();
  }
  // Each call stands for a complete state push: ids left out of claimed are no longer claimed
  // afterwards.
  static void Push(std::uint64_t inviter, const std::string& code, std::initializer_list<std::uint32_t> claimed = {}) {
    pb::MsgInviteRewardInfoSync sync;
    sync.set_beinviter(inviter);
    sync.set_playerinvitecode(code);
    for (const std::uint32_t id : claimed) sync.add_getrwdid(id);
    Receive(MSG_INVITE_REWARD_INFO_SYNC, sync);
  }
  struct Invitee {
    std::uint64_t level;
    std::uint64_t paid;
  };
  // Replaces the whole list of invited players. User ids are made up from 101 upwards, as the
  // tiers look only at level, payment and number.
  static void Invitees(std::initializer_list<Invitee> list) {
    pb::MsgInviteRewardPlayerInfoRes res;
    std::uint64_t id = 100;
    for (const Invitee& i : list) {
      auto* p = res.add_playerinfos();
      p->set_userid(++id);
      p->set_level(i.level);
      p->set_paydiamond(i.paid);
    }
    Receive(MSG_INVITE_REWARD_PLAYER_INFO_RES, res);
  }
  // Takes the type as a plain integer so that a test can pass a value without an enumerator. The
  // returned reference stays valid because the table shares ownership of the row until TearDown
  // clears it.
  static const InviteRewardConfig& Tier(std::uint32_t id, std::uint32_t players, std::int32_t type, std::uint32_t param) {
    auto row = std::make_shared<InviteRewardConfig>();
    row->ID = id;
    row->PlayerNumber = players;
    row->Type = static_cast<eInviteRewardType>(type);
    row->Param = param;
    InviteRewardConfigMgr::Instance().config.Add(id, row);
    return *row;
  }
  std::vector<std::string> SentCodes() {
    std::vector<std::string> codes;
    for (const SentFrame& f : TakeSent()) {
      // Frames of other types are skipped, so unrelated traffic does not disturb the comparison.
      if (f.type == MSG_INVITE_REWARD_BEINVITED_REQ) codes.push_back(Parse<pb::MsgInviteRewardBeInvitedReq>(f).invitecode());
    }
    return codes;
  }
  WriteInvteCodeUI* OpenEntry() {
    WriteInvteCodeUI* ui = WriteInvteCodeUI::Instance();
    // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns one. Callers assert on the null result.
    EXPECT_NE(ui, nullptr);
    if (ui == nullptr) return nullptr;
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(20);
    return ui;
  }
  // Goes through the screen's own button, so the checks under test are those a player meets. The
  // && keeps a missing button from being dereferenced and fails the expectation instead.
  void Confirm(WriteInvteCodeUI& ui, const std::string& code) {
    ui.GetInviteCodeInput()->SetValue(code);
    engine::Transform* button = ui.GetParentGO()->transform()->Find("GetRwdButton");
    EXPECT_TRUE(button != nullptr && engine::UIDriver::Click(button->gameObject()));
    clock.StepFrames(2);
  }
};

TEST_F(InviteRewardTest, ThePushIsTakenWholeAndADisconnectLeavesNoCode) {
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  // Nothing to show, copy or match in chat before the first push.
  EXPECT_EQ(mgr.GetPlayerInviteCode(), "");
  // A known text goes on the clipboard first; otherwise a copy that did nothing would look the
  // same as one that wrote an empty text.
  engine::Clipboard::SetText("before");
  mgr.CopyInviteCode();
  EXPECT_EQ(engine::Clipboard::GetText(), "before");
  Push(0, "K7QM2X", {2, 5});
  EXPECT_EQ(mgr.GetPlayerInviteCode(), "K7QM2X");
  EXPECT_TRUE(mgr.IsGetRwd(5));
  // The second push omits 2 and 5, which shows that the claimed list is replaced and not added to.
  Push(42, "K7QM2X", {1});
  EXPECT_EQ(mgr.BeInvitedUserId(), 42u);
  EXPECT_FALSE(mgr.IsGetRwd(5));
  Invitees({{10, 0}, {30, 600}});
  EXPECT_EQ(mgr.GetInvitePlayerNumber(), 2);

  mgr.CopyInviteCode();
  EXPECT_EQ(engine::Clipboard::GetText(), "my code: K7QM2X");

  Disconnect();
  EXPECT_EQ(mgr.GetPlayerInviteCode(), "");
  EXPECT_EQ(mgr.BeInvitedUserId(), 0u);
  EXPECT_EQ(mgr.GetInvitePlayerNumber(), 0);
  EXPECT_FALSE(mgr.IsGetRwd(1));
  // With the code gone the copy button does nothing: the last copy stays on the clipboard.
  mgr.CopyInviteCode();
  EXPECT_EQ(engine::Clipboard::GetText(), "my code: K7QM2X");
}

// Invitees at level 10/30/45 having paid 0/600/1200 diamonds; tier 7 is claimed.
TEST_F(InviteRewardTest, TiersAreReachedByTheirTypeAndNamedForTheirGroup) {
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  Push(0, "K7QM2X", {7});
  Invitees({{10, 0}, {30, 600}, {45, 1200}});
  struct Case {
    std::uint32_t id;
    std::uint32_t players;
    std::int32_t type;
    std::uint32_t param;
    eInviteTierState state;
    const char* sortName;
    std::optional<std::string> title;
    std::optional<std::string> progress;
  };
  // The limits sit right at the players' values: level 30 counts the player at 30 and gives 2,
  // while 31 leaves only the one at 45. For payments, 600 counts two players and 1201 none. Tier 7
  // has enough players as well, so its row also shows that claimed wins over reached.
  const Case cases[] = {
      {1, 3, 1, 0, eInviteTierState::Reached, "1001", "invite 3", "3/3"},
      {2, 4, 1, 0, eInviteTierState::Unfinished, "2002", "invite 4", "3/4"},
      {3, 2, 2, 30, eInviteTierState::Reached, "1003", "2 at level 30", "2/2"},
      {4, 2, 2, 31, eInviteTierState::Unfinished, "2004", "2 at level 31", "1/2"},
      {5, 2, 3, 600, eInviteTierState::Reached, "1005", "2 paying 600", "2/2"},
      {6, 1, 3, 1201, eInviteTierState::Unfinished, "2006", "1 paying 1201", "0/1"},
      {7, 1, 1, 0, eInviteTierState::Claimed, "3007", "invite 1", "3/1"},
      // A type with no count is reached and has neither title nor progress.
      {8, 99, 9, 0, eInviteTierState::Reached, "1008", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const InviteRewardConfig& row = Tier(c.id, c.players, c.type, c.param);
    EXPECT_EQ(mgr.GetTierState(row), c.state);
    EXPECT_EQ(mgr.GetTierSortName(row), c.sortName);
    EXPECT_EQ(mgr.GetTierTitle(row), c.title);
    EXPECT_EQ(mgr.GetTierProgressText(row), c.progress);
  }
  EXPECT_FALSE(mgr.IsCanGetRwd(nullptr));
}

// As text "11000" (reached 10000) would come before "2999" (unfinished 999) and "3003" (claimed 3).
TEST_F(InviteRewardTest, TierOrderReadsTheSortNamesAsNumbers) {
  Push(0, "K7QM2X", {3});
  Invitees({{1, 0}});
  Tier(999, 5, 1, 0);
  Tier(10000, 1, 1, 0);
  Tier(3, 1, 1, 0);
  Tier(2, 1, 1, 0);
  Tier(1500, 4, 1, 0);
  // One invited player gives the keys 1002 (tier 2, reached), 2999 (999, unfinished), 3003 (3,
  // claimed), 3500 (1500, unfinished) and 11000 (10000, reached). Ids from 1000 up therefore leave
  // their group's place.
  EXPECT_EQ(InviteRewardMgr::Instance().GetTierOrder(), (std::vector<std::uint32_t>{2, 999, 3, 1500, 10000}));
}

// With one invited player, tier 1 is already claimed, tier 2 is reached, tier 3 needs two players
// and tier 4 has no config row. Only tier 2 may produce a frame.
TEST_F(InviteRewardTest, AClaimIsSentOnlyForAReachedUnclaimedTier) {
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  Push(0, "K7QM2X", {1});
  Invitees({{10, 0}});
  Tier(1, 1, 1, 0);
  Tier(2, 1, 1, 0);
  Tier(3, 2, 1, 0);
  EXPECT_FALSE(mgr.SendGetRwdReq(1));
  EXPECT_TRUE(mgr.SendGetRwdReq(2));
  EXPECT_FALSE(mgr.SendGetRwdReq(3));
  EXPECT_FALSE(mgr.SendGetRwdReq(4));
  std::vector<std::uint32_t> sent;
  for (const SentFrame& f : TakeSent()) {
    if (f.type == MSG_INVITE_REWARD_GET_REWARD_REQ) sent.push_back(Parse<pb::MsgInviteRewardGetRewardReq>(f).cfgid());
  }
  EXPECT_EQ(sent, std::vector<std::uint32_t>{2});

  // The reply alone claims nothing: the next push does.
  std::vector<std::uint32_t> replies;
  mgr.OnGetRewardAction.Add([&replies](std::uint32_t id) { replies.push_back(id); });
  pb::MsgInviteRewardGetRewardRes res;
  res.set_cfgid(2);
  Receive(MSG_INVITE_REWARD_GET_REWARD_RES, res);
  EXPECT_EQ(replies, std::vector<std::uint32_t>{2});
  EXPECT_FALSE(mgr.IsGetRwd(2));
}

// Lengths count UTF-16 units: "é" is one, an emoji two; nothing is trimmed.
TEST_F(InviteRewardTest, TheEntryScreenSendsSixUnitsAsTyped) {
  struct Case {
    const char* name;
    std::string code;
    const char* hint;  // null: sent
  };
  // The emoji followed by QM2X is 2 + 4 = 6 units, though it is 8 bytes and 5 characters, so a
  // check that counted either of those would refuse it. The two spaces around K7M2 bring that code
  // to six in the same way.
  const Case cases[] = {
      {"empty", "", "empty"},
      {"five", "K7QM2", "six"},
      {"six", "K7QM2X", nullptr},
      {"seven", "K7QM2XA", "six"},
      {"a space kept", "K7 M2X", nullptr},
      {"spaces around", " K7M2 ", nullptr},
      {"two-byte characters", "\xC3\xA9\xC3\xA9QM2X", nullptr},
      {"an emoji is two units", "\xF0\x9F\x98\x80QM2X", nullptr},
      {"an emoji past six", "\xF0\x9F\x98\x80QM2XA", "six"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so hints from the case before are dropped before the exact
    // comparison.
    hints.clear();
    WriteInvteCodeUI* ui = OpenEntry();
    ASSERT_NE(ui, nullptr);
    Confirm(*ui, c.code);
    const std::vector<std::string> sent = SentCodes();
    // A refused code leaves the screen open so that it can be corrected; a sent one closes it
    // without a hint.
    if (c.hint != nullptr) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      EXPECT_TRUE(ui->IsVisible());
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{c.code});
      EXPECT_TRUE(hints.empty());
      EXPECT_FALSE(ui->IsVisible());
    }
  }
}

// The three codes would otherwise end as the empty hint, a sent request and the length hint.
// Getting the same message for each shows that the inviter check comes before the others.
TEST_F(InviteRewardTest, AnInvitedPlayerIsToldSoWhateverIsTyped) {
  Push(42, "K7QM2X");
  for (const char* code : {"", "K7QM2X", "K7"}) {
    SCOPED_TRACE(code);
    hints.clear();
    WriteInvteCodeUI* ui = OpenEntry();
    ASSERT_NE(ui, nullptr);
    Confirm(*ui, code);
    EXPECT_TRUE(SentCodes().empty());
    EXPECT_EQ(hints, std::vector<std::string>{"invited already"});
  }
}

// The row lists four items but the screen has three places, so the fourth, 4001, has to be left
// out and the first three keep their order.
TEST_F(InviteRewardTest, TheEntryScreenShowsTheEnterRewardUpToThreeItems) {
  auto row = std::make_shared<EnterInviteRewardConfig>();
  row->ID = 1;
  row->ItemId = {1001, 2001, 3001, 4001};
  row->ItemNumber = {5, 6, 7, 8};
  EnterInviteRewardConfigMgr::Instance().config.Add(1u, row);
  WriteInvteCodeUI* ui = OpenEntry();
  ASSERT_NE(ui, nullptr);
  std::vector<std::uint32_t> shown;
  for (const auto& widget : ui->GetRwdItemWigetList()) {
    ASSERT_TRUE(widget->IsVisible());
    ASSERT_TRUE(widget->GetRewardItem().has_value());
    shown.push_back(widget->GetRewardItem()->id);
  }
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{1001, 2001, 3001}));
}

// Looks at the object's own active flag, so a hidden parent does not matter. A missing component
// reads as hidden, which means that only the expectations of a shown one prove that it exists.
bool InviteShown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// The panel on the shipped activity window: tier 1 claimed, tier 2 reached, tier 3 unfinished.
TEST_F(InviteRewardTest, ThePanelShowsTheCodeAndEachTierAndClaimsAReachedOne) {
  Tier(1, 1, 1, 0);
  Tier(2, 2, 1, 0);
  Tier(3, 1, 2, 30);
  // The state arrives before the panel exists, so what it shows has to come from the refresh on
  // opening and not from an event.
  Push(0, "K7QM2X", {1});
  Invitees({{10, 0}, {12, 0}});
  engine::GameObject* window = activity_test::ActivityWindow(uiRoot);
  ASSERT_NE(window, nullptr);
  ActivityInviteFriendUIModule panel(widget_tools::Child(window, "ActivityContainer/InviteFriendContainer"));
  // No open invite activity: no red point, however many tiers are reached.
  EXPECT_FALSE(panel.IsHaveRedPoint());
  // Tier 2 was already reached, so opening the activity is the only change and turns the red point
  // on. The panel itself is not visible yet.
  ReceiveList(activity_test::List({activity_test::Activity(7, true)}));
  EXPECT_TRUE(panel.IsHaveRedPoint());
  // The constructor adds no rows; they appear with the first refresh, so the grid lookups below
  // depend on this call.
  panel.SetVisible(true);
  ASSERT_NE(panel.GetCodeLabel(), nullptr);
  EXPECT_EQ(panel.GetCodeLabel()->text(), "K7QM2X");
  struct Row {
    std::uint32_t id;
    const char* name;
    bool button, claimed;
    const char* progress;  // null: hidden
  };
  // Tier 3 needs one player at level 30, and the invited ones are at 10 and 12, hence "0/1" and
  // the unfinished name 2003.
  const Row rows[] = {{1, "3001", false, true, nullptr}, {2, "1002", true, false, nullptr}, {3, "2003", false, false, "0/1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ActivityInviteFriendWidget* w = panel.GetGrid()->GetValue(r.id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetGameObject()->name(), r.name);
    EXPECT_EQ(InviteShown(w->GetRwdButton()), r.button);
    EXPECT_EQ(InviteShown(w->GetRwdSprite()), r.claimed);
    EXPECT_EQ(InviteShown(w->GetNoFinishLabel()), r.progress != nullptr);
    if (r.progress != nullptr) { EXPECT_EQ(w->GetNoFinishLabel()->text(), r.progress); }
  }
  (void)TakeSent();
  // Frames sent so far were taken just before, so the single frame found after the click has to be
  // the claim for tier 2.
  ASSERT_TRUE(engine::UIDriver::Click(panel.GetGrid()->GetValue(2)->GetRwdButton()->gameObject()));
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgInviteRewardGetRewardReq>(sent[0]).cfgid(), 2u);

  engine::GameObject* copy = widget_tools::Child(window, "ActivityContainer/InviteFriendContainer/CopyContainer/CopyButton");
  ASSERT_TRUE(copy != nullptr && engine::UIDriver::Click(copy));
  EXPECT_EQ(engine::Clipboard::GetText(), "my code: K7QM2X");
}

TEST_F(InviteRewardTest, AnInvitedPlayerIsToldSoByThePanelsButton) {
  engine::GameObject* window = activity_test::ActivityWindow(uiRoot);
  ASSERT_NE(window, nullptr);
  ActivityInviteFriendUIModule panel(widget_tools::Child(window, "ActivityContainer/InviteFriendContainer"));
  panel.SetVisible(true);
  // The inviter becomes known only after the panel is open, so the button has to read the manager
  // when it is clicked and not keep what held at opening.
  Push(42, "K7QM2X");
  engine::GameObject* write = widget_tools::Child(window, "ActivityContainer/InviteFriendContainer/WriteCodeButton");
  ASSERT_TRUE(write != nullptr && engine::UIDriver::Click(write));
  clock.StepFrames(2);
  EXPECT_EQ(hints, std::vector<std::string>{"invited already"});
  // The entry screen may not have been created at all, so a null instance counts as closed too.
  const WriteInvteCodeUI* ui = WriteInvteCodeUI::Instance();
  EXPECT_TRUE(ui == nullptr || !ui->IsVisible());
}

}  // namespace
