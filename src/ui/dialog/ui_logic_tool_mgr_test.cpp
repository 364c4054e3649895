/*
 * Exercises the click guard, the limiter and the pointer helpers through simulated clicks, with a
 * stepped clock in place of waiting. Tests make a button under uiRoot, bind it through the tool
 * manager, then send clicks, replies or ticks and check whether the button is usable. Ticks are
 * passed to OnTimeEvent by hand, so stepping the clock past a deadline is not expected to release
 * a button by itself.
 */
#include "ui/dialog/ui_logic_tool_mgr.h"

#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "proto/common_msg.pb.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/ui_tool.h"
#include "ui/ui_framework_hooks.h"

namespace {

class UILogicToolMgrTest : public DialogTest {
 protected:
  // Buttons become children of uiRoot, which is why the click paths start with "UI Root/". The
  // collider is what the pointer test later resizes and hits.
  engine::UIButton* MakeButton(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, uiRoot);
    go->AddComponent<engine::UIWidget>();
    go->AddComponent<engine::UICollider>();
    return go->AddComponent<engine::UIButton>();
  }
  // Checks the enabled flag and the visual state together, so a button that works but still looks
  // disabled fails the test.
  static bool Usable(engine::UIButton* b) { return b->isEnabled() && b->state() != engine::UIButton::State::Disabled; }
  static void Reply(MsgTypes type) { Receive(type, pb::MsgCommonMsgSync()); }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
};

TEST_F(UILogicToolMgrTest, GuardWithoutReplyIsReleasedByTheFirstSecondTickAfterNineSeconds) {
  engine::UIButton* b = MakeButton("Send");
  int sent = 0;
  tools.SetButtonEvent_MsgCallbackResumeNormal(b, [&] { ++sent; }, MSG_COMMONMSG_SYNC, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Send"));
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(Usable(b));
  EXPECT_FALSE(engine::UIDriver::Click("UI Root/Send"));  // no second request while waiting
  // The deadline is 9 s after the click: at 8.9 s the tick must leave the button alone, and at 9.1
  // s the next second tick must release it.
  clock.StepSeconds(8.9f);
  tools.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_FALSE(Usable(b));
  clock.StepSeconds(0.2f);
  tools.OnTimeEvent(eTimeEventType::eTET_Minute);  // only the per-second tick releases
  EXPECT_FALSE(Usable(b));
  tools.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(Usable(b));
  EXPECT_EQ(tools.GetDisabledReleaseTime(b), nullptr);
}

TEST_F(UILogicToolMgrTest, ReplyReleasesAtOnceRunsTheReplyActionAndTheLaterTickOnlyForgetsTheButton) {
  engine::UIButton* b = MakeButton("Send");
  std::size_t replyBytes = 0;
  // Uses the path overload with a null click action: the guard has to disable the button and wait
  // for the reply even when there is nothing to run.
  tools.SetButtonEvent_MsgCallbackResumeNormal(uiRoot, "Send", nullptr, MSG_COMMONMSG_SYNC,
                                               [&](NetMsgData d) { replyBytes = d.size(); });
  engine::UIDriver::Click("UI Root/Send");
  clock.StepSeconds(0.3f);
  Reply(MSG_COMMONMSG_SYNC);
  EXPECT_TRUE(Usable(b));
  // The synced message has no fields set, so the size is compared with the header length, which
  // shows that the reply action receives the header too.
  EXPECT_GE(replyBytes, static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
  // The reply enabled the button but left its entry in the map; the tick at 9.3 s, past the 9 s
  // deadline, removes it.
  ASSERT_NE(tools.GetDisabledReleaseTime(b), nullptr);
  clock.StepSeconds(9.0f);
  tools.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_EQ(tools.GetDisabledReleaseTime(b), nullptr);
  EXPECT_TRUE(Usable(b));
  replyBytes = 0;
  Reply(MSG_COMMONMSG_SYNC);  // the one-shot hook is gone
  EXPECT_EQ(replyBytes, 0u);
}

TEST_F(UILogicToolMgrTest, UnknownReplyTypeNeverDisables) {
  engine::UIButton* b = MakeButton("Send");
  int sent = 0;
  tools.SetButtonEvent_MsgCallbackResumeNormal(b, [&] { ++sent; }, MSG_UNKNOWN, nullptr);
  // Two clicks with no reply between them must both be sent.
  engine::UIDriver::Click("UI Root/Send");
  engine::UIDriver::Click("UI Root/Send");
  EXPECT_EQ(sent, 2);
  EXPECT_TRUE(Usable(b));
  EXPECT_EQ(tools.GetDisabledReleaseTime(b), nullptr);
}

TEST_F(UILogicToolMgrTest, LimiterRefusesWithItsHintPerTypeAndKeepsTheFirstTime) {
  Messages("UILogicMgr_0\tToo fast\n");
  int a = 0, c = 0;
  auto limitedA = tools.CreateNetBlockLimitAction([&] { ++a; }, MSG_COMMONMSG_SYNC, 1.0f);
  auto limitedA2 = tools.CreateNetBlockLimitAction([&] { ++a; }, MSG_COMMONMSG_SYNC, 1.0f);
  auto limitedC = tools.CreateNetBlockLimitAction([&] { ++c; }, MSG_HEARTBEAT, 1.0f);
  limitedA();
  clock.StepSeconds(0.5f);
  limitedA2();  // the record is shared by every action of the type
  limitedC();   // another type is not blocked
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 1);
  // Exactly one hint: limitedA2 was refused, while limitedC ran under its own type.
  EXPECT_EQ(hints, std::vector<std::string>{"Too fast"});
  clock.StepSeconds(0.7f);  // 1.2 s after the first: the refused run did not move the record
  limitedA();
  EXPECT_EQ(a, 2);
}

TEST_F(UILogicToolMgrTest, GuardedButtonWhoseRequestTheLimiterRefusedStaysUsable) {
  engine::UIButton* b = MakeButton("Send");
  int sent = 0;
  tools.SetButtonEvent_MsgCallbackResumeNormal(b, tools.CreateNetBlockLimitAction([&] { ++sent; }, MSG_COMMONMSG_SYNC, 5.0f),
                                               MSG_COMMONMSG_SYNC, nullptr);
  engine::UIDriver::Click("UI Root/Send");
  // The reply frees the button, but the limiter's 5 s block is still running because the clock has
  // not moved. The second click therefore reaches the action and is refused there, not by the
  // guard.
  Reply(MSG_COMMONMSG_SYNC);
  ASSERT_TRUE(Usable(b));
  engine::UIDriver::Click("UI Root/Send");  // refused by the limiter: nothing to wait for
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(Usable(b));
  EXPECT_EQ(hints.size(), 1u);
}

TEST_F(UILogicToolMgrTest, SetButtonEventReplacesHandlersAndPlaysTheSelectSound) {
  std::vector<std::string> sounds;
  UIFrameworkHooks::Instance().playSFX = [&](const std::string& s) { sounds.push_back(s); };
  engine::UIButton* b = MakeButton("Go");
  int first = 0, second = 0;
  // Added directly to the button, so the test also covers handlers that were not set through the
  // tool manager. One sound for the click shows that the earlier bindings did not pile up.
  b->onClick.Add([&] { ++first; });
  tools.SetButtonEvent(b, [&] { ++first; });
  tools.SetButtonEvent(uiRoot, "Go", [&] { ++second; });
  engine::UIDriver::Click("UI Root/Go");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"SFX_SELECT"});
  EXPECT_EQ(tools.SetButtonEvent(uiRoot, "Missing", [] {}), nullptr);
}

TEST_F(UILogicToolMgrTest, RedpointAndRootPosition) {
  engine::UIButton* b = MakeButton("Bag");
  engine::GameObject* red = engine::GameObject::Create("RedSprite", b->gameObject());
  UILogicToolMgr::SetRedpoint(b, false);
  EXPECT_FALSE(red->activeSelf());
  UILogicToolMgr::SetRedpoint(b, true);
  EXPECT_TRUE(red->activeSelf());
  // A null button must be accepted without effect.
  UILogicToolMgr::SetRedpoint(nullptr, true);

  // At a root scale of 0.5 the position is divided by the scale: 3 becomes 6 and -4 becomes -8,
  // while z is expected to be 0 whatever the input.
  uiRoot->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
  const engine::Vector3 p = UITool::GetUIRootPos(engine::Vector3(3.0f, -4.0f, 7.0f));
  EXPECT_FLOAT_EQ(p.x, 6.0f);
  EXPECT_FLOAT_EQ(p.y, -8.0f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST_F(UILogicToolMgrTest, PointerOverUIFollowsTheMouseAndTouchesOverColliders) {
  uiRoot->AddComponent<engine::UICamera>();
  engine::UIButton* b = MakeButton("Bag");
  b->GetComponent<engine::UICollider>()->size = engine::Vector2(100.0f, 100.0f);
  // The first point lies over the button's 100 by 100 collider, the second well outside it.
  const engine::Vector2 over(960.0f, 540.0f), aside(100.0f, 100.0f);
  EXPECT_FALSE(UITool::IsPointerOverUIObject());  // no pointer at all yet
  engine::Input::SetMousePosition(aside);
  clock.Step();
  EXPECT_FALSE(UITool::IsPointerOverUIObject());
  engine::Input::SetMousePosition(over);
  clock.Step();
  EXPECT_TRUE(UITool::IsPointerOverUIObject());
  // A touch over the button counts even with the mouse elsewhere; a hidden button no longer does.
  engine::Input::SetMousePosition(aside);
  engine::Input::BeginTouch(1, over);
  clock.Step();
  EXPECT_TRUE(UITool::IsPointerOverUIObject());
  // No clock step follows, so the hidden button must stop counting at once, although the touch is
  // still held over the same point.
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(UITool::IsPointerOverUIObject());
}

}  // namespace
