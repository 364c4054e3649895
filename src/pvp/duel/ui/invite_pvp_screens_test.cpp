// The duel screens on the shipped templates: the HUD fight button's rules, the hints by code, and
// the question box's answers and inviter link, with a name that carries markup of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_link_click.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/invite_pvp.pb.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "pvp/duel/invite_pvp_mgr.h"
#include "pvp/duel/ui/accept_pvp_box_ui.h"
#include "pvp/duel/ui/invite_pvp_ui.h"
#include "world/objects/proxy_player_mgr.h"

namespace invite_pvp_screens_test {

// Drives the real HUD and question box through messages fed to the network layer, so a test covers
// the path from a received message through InvitePvpMgr to the widgets and back to the messages
// sent.
class InvitePvpScreensTest : public NetScreenFixture {
 protected:
  // The HUD is loaded, initialised and shown here, so each test starts with it visible and no
  // notice received by the test itself.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<InvitePvpUI>();
    UIMgr::Instance().RegisterUIType<AcceptPvpBoxUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // Each entry is a key, a tab and the text, with {0} for the argument. Only the codes the tests
    // use have entries: 0 and 2 for an invite, 2 for an accept.
    Messages(
        "InvitePvpUI_InvitePVP\t[url=player]{0}[/url] wants a duel\nInvitePvpUI_InviteCode_0\tsent\nInvitePvpUI_InviteCode_2\tbusy\n"
        "InvitePvpUI_Accept_2\tnot now\nInvitePvpUI_Refuse\t{0} said no\n");
    mgr.Init();
    ProxyPlayerMgr::Instance().Init();
    hud = InvitePvpUI::Instance();
    ASSERT_NE(hud, nullptr);
    hud->CheckLoadResource();
    hud->Init();
    hud->SetVisible(true, false);
    Steps();
  }
  // Takes things down in the reverse of SetUp: the HUD drops its subscriptions first, then the
  // managers are released, and the base fixture goes last.
  void TearDown() override {
    hud->Release();
    ProxyPlayerMgr::Instance().Release();
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // Lets a number of frames pass; opening and closing a screen is checked only after such a wait.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // The name is passed raw, markup included, because escaping it is the HUD's work and part of
  // what is tested.
  static void Notify(std::uint32_t id, const std::string& name, std::uint64_t from) {
    pb::MsgInvitePvpNotify n;
    n.set_pvpid(id);
    n.set_inviteplayername(name);
    n.set_inviteplayerid(from);
    Receive(MSG_INVITEPVP_INVITE_NOTIFY, n);
  }
  // The refused flag is false in every reply built here. The HUD decides by the error code and the
  // id alone, so the flag does not change the outcome of these tests.
  static void AcceptRes(std::uint32_t code, std::uint32_t id) {
    pb::MsgInvitePvpAcceptRes res;
    res.set_errorcode(code);
    res.set_pvpid(id);
    res.set_isrefused(false);
    Receive(MSG_INVITEPVP_ACCEPT_RES, res);
  }
  // Reads the button's own active flag, and counts a button missing from the template as not
  // shown.
  bool ButtonShown() const {
    engine::GameObject* b = EngineExtends::FindChildWithPath(hud->GetParentGO(), "FightButton");
    return b != nullptr && b->activeSelf();
  }
  // Invokes the click handler directly, with no pointer input, then steps frames so that the
  // question box can open.
  void ClickFight() {
    EngineExtends::FindChildWithPath(hud->GetParentGO(), "FightButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
    Steps();
  }
  static engine::GameObject* Box(const std::string& path) {
    return EngineExtends::FindChildWithPath(AcceptPvpBoxUI::Instance()->GetParentGO(), path);
  }

  // The manager is the shared singleton, the same one the HUD asks in IsHavePvp, so a message
  // received in a test changes both.
  InvitePvpMgr& mgr = InvitePvpMgr::Instance();
  InvitePvpUI* hud = nullptr;
};

// Walks one HUD through a chain of messages and checks after each one the button, the held id and
// whether the manager agrees.
TEST_F(InvitePvpScreensTest, TheFightButtonOffersTheLatestInvitationUntilItIsAnsweredOrWithdrawn) {
  struct Step {
    const char* what;
    std::function<void()> receive;
    bool shown;
    std::uint32_t held;  // 0: none
  };
  // The rows share state and their order matters: each starts from what the row before left. For
  // example the answer for 5 arrives while 6 is held, so HideFor(5) returns early and 6 stays, and
  // the next answer, for 6, clears it.
  const std::vector<Step> steps = {
      {"a notice", [] { Notify(5, "Ann", 500); }, true, 5},
      {"a newer one replaces it", [] { Notify(6, "Bea", 501); }, true, 6},
      {"a failed answer for it keeps it to answer again", [] { AcceptRes(2, 6); }, true, 6},
      {"an answer for another leaves it", [] { AcceptRes(0, 5); }, true, 6},
      {"its answer hides it", [] { AcceptRes(0, 6); }, false, 0},
      {"a notice again", [] { Notify(7, "Cid", 502); }, true, 7},
      {"its inviter withdrew it",
       [] {
         pb::MsgInviteCancelSync sync;
         sync.set_pvpid(7);
         Receive(MSG_INVITEPVP_CANCEL_SYNC, sync);
       },
       false, 0},
      {"a notice once more", [] { Notify(8, "Dan", 503); }, true, 8},
      {"a refusal of this player's own invitation, for another id",
       [] {
         pb::MsgInvitePvpRefuseNotify n;
         n.set_pvpid(3);
         n.set_refuseplayername("Eve");
         n.set_refuseplayerid(600);
         Receive(MSG_INVITEPVP_REFUSE_NOTIFY, n);
       },
       true, 8},
      {"a refusal naming the held id",
       [] {
         pb::MsgInvitePvpRefuseNotify n;
         n.set_pvpid(8);
         n.set_refuseplayername("Eve");
         n.set_refuseplayerid(600);
         Receive(MSG_INVITEPVP_REFUSE_NOTIFY, n);
       },
       false, 0},
      {"the last notice", [] { Notify(9, "Fay", 504); }, true, 9},
  };
  // Before the first notice the button must be hidden, which OnInitUICtrl sets because no notice
  // is held at that time.
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(hud->IsHavePvp());
  for (const Step& s : steps) {
    s.receive();
    EXPECT_EQ(ButtonShown(), s.shown) << s.what;
    // IsHavePvp needs both the HUD's notice and the manager's entry for its id. After the failed
    // answer this also proves that the manager kept invitation 6.
    EXPECT_EQ(hud->IsHavePvp(), s.held != 0) << s.what;
    if (s.held != 0) {
      // Must be an ASSERT, since the next line dereferences the pointer.
      ASSERT_NE(hud->GetPvpNotifyMsg(), nullptr) << s.what;
      EXPECT_EQ(hud->GetPvpNotifyMsg()->pvpid(), s.held) << s.what;
    }
  }
  // Hiding the HUD keeps the invitation for the next show.
  hud->SetVisible(false, false);
  Steps();
  // The last row left invitation 9 held; a hidden HUD still reports it, as only its visibility
  // changed.
  EXPECT_TRUE(hud->IsHavePvp());
  hud->SetVisible(true, false);
  Steps();
  EXPECT_TRUE(ButtonShown());
}

// Compares the whole list of hints at the end, so a hint too many fails the test just as a missing
// one does.
TEST_F(InvitePvpScreensTest, HintsNameTheirCodeZeroIncludedAndTheRefusingPlayer) {
  const auto inviteRes = [](std::uint32_t code) {
    pb::MsgInvitePvpInviteRes res;
    res.set_errorcode(code);
    // Only a successful invite carries an id, here 9. The hint is chosen by the error code, so the
    // 0 sent with a failure has no effect on it.
    res.set_pvpid(code == 0 ? 9 : 0);
    res.set_userid(44);
    Receive(MSG_INVITEPVP_INVITE_RES, res);
  };
  inviteRes(0);
  inviteRes(2);
  // No invitation is held at this point; the hint for a failed answer does not depend on one.
  AcceptRes(2, 1);
  AcceptRes(0, 1);  // a taken answer shows nothing
  pb::MsgInviteCancelRes cancelled;
  cancelled.set_errorcode(0);
  cancelled.set_pvpid(9);
  Receive(MSG_INVITEPVP_CANCEL_RES, cancelled);  // nor does a withdrawal
  pb::MsgInvitePvpRefuseNotify n;
  n.set_pvpid(9);
  // The colour tag in the name has to come out in the hint as plain characters, not as a colour.
  n.set_refuseplayername("[ff0000]Eve");
  n.set_refuseplayerid(600);
  Receive(MSG_INVITEPVP_REFUSE_NOTIFY, n);
  // Four hints from six messages: invite codes 0 and 2, the failed answer and the refusal. The
  // successful answer and the withdrawal reply add none.
  EXPECT_EQ(hints, (std::vector<std::string>{"sent", "busy", "not now", "[ff0000]Eve said no"}));
}

// Follows three invitations through the box: 5 is accepted, 6 is refused and 7 is withdrawn while
// its box is open.
TEST_F(InvitePvpScreensTest, TheBoxAnswersTheHeldInvitationAndItsLinkOpensTheInviter) {
  // A name with a link and a colour of its own prints as written and adds no span.
  Notify(5, "[url=x][ff0000]Ann[/url]", 500);
  ClickFight();
  AcceptPvpBoxUI* box = AcceptPvpBoxUI::Instance();
  ASSERT_TRUE(box->IsVisible());
  auto* label = Box("ContentLabel")->GetComponent<engine::UILabel>();
  // The template's own url tags are consumed as markup, while the tags inside the name are
  // printed, which shows that only the name was escaped.
  EXPECT_EQ(label->printedText(), "[url=x][ff0000]Ann[/url] wants a duel");
  auto* link = Box("ContentLabel")->GetComponent<engine::UILinkClick>();
  ASSERT_NE(link, nullptr);
  // Exactly one span, the template's player link. An unescaped [url=x] in the name would have
  // changed the spans, and the link could then lead elsewhere.
  ASSERT_EQ(link->Spans().size(), 1u);
  EXPECT_EQ(link->Spans()[0].text, "[url=x][ff0000]Ann[/url]");

  // The link asks for the inviter's information.
  TakeSent();
  EXPECT_TRUE(link->ClickLink(0));
  auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_PROXYPLAYER_INFO_REQ));
  // The 500 is the inviter's id from the notice. The HUD hands it to the box together with the
  // text, and it is not read from the link or the name.
  EXPECT_EQ(Parse<pb::MsgProxyPlayerInfoReq>(sent[0]).playerid(), 500u);

  // Yes answers it and closes the box; the closed box's link does nothing.
  Box("YesButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  EXPECT_FALSE(box->IsVisible());
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  const auto answer = Parse<pb::MsgInvitePvpAcceptReq>(sent[0]);
  EXPECT_EQ(answer.pvpid(), 5u);
  EXPECT_FALSE(answer.isrefused());
  // A closed box holds no invitation; its id is back to 0, so a late click has nothing to answer.
  EXPECT_EQ(box->GetPvpId(), 0u);
  // Puts a fresh player link into the label of the closed box, so that the click below has a span
  // to hit and the silence comes from the cleared inviter, not from an empty text.
  label->SetText("[url=player]someone[/url]");
  link->ClickLink(0);
  EXPECT_TRUE(TakeSent().empty());

  // No refuses; a withdrawn invitation's answer sends nothing.
  AcceptRes(0, 5);
  // Invitation 5 was cleared by the successful reply just before, so the box now opens for 6.
  Notify(6, "Bea", 501);
  ClickFight();
  Box("NoButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Parse<pb::MsgInvitePvpAcceptReq>(sent[0]).isrefused());
  // Clears 6 in the same way before the third invitation arrives.
  AcceptRes(0, 6);
  Notify(7, "Cid", 502);
  ClickFight();
  pb::MsgInviteCancelSync sync;
  sync.set_pvpid(7);
  // The withdrawal arrives while the box for 7 is open, so the HUD and the manager drop the
  // invitation but the question is still on screen.
  Receive(MSG_INVITEPVP_CANCEL_SYNC, sync);
  Steps(600);  // the busy buttons are normal again
  Box("YesButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Steps();
  // Yes on the withdrawn invitation must send no answer, yet it still closes the box.
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_FALSE(box->IsVisible());
}

}  // namespace invite_pvp_screens_test
