/*
 * Drives the button group through simulated clicks on a small panel and checks the frames that go
 * out, the marks, the hint and whether the buttons can be used. The fixture builds the panel
 * before each test, since the group looks its children up by path when it is constructed. Requests
 * drains the sent frames, so each check sees only what was sent after the previous one.
 */
#include "rune/ui/rune_operator_button_group.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_mgr.h"

namespace {

class RuneOperatorButtonGroupTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The text behind the hint key of a refused discard, with a tab between key and text; the
    // second test expects exactly this text.
    Messages("RuneOperatorButtonGroup_0\tA locked rune stays\n");
    panel = engine::GameObject::Create("Panel", uiRoot);
    lock = Button("LockButton");
    discard = Button("DiscardButton");
  }
  engine::UIButton* Button(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, panel);
    go->AddComponent<engine::UIWidget>();
    go->AddComponent<engine::UICollider>();
    // The mark is a child of the button, which gives the path "LockButton/NewSprite" that the
    // group searches for.
    engine::GameObject::Create("NewSprite", go)->AddComponent<engine::UISprite>();
    return go->AddComponent<engine::UIButton>();
  }
  // Checks the enabled flag and the visual state together, so a button that is enabled but still
  // drawn as disabled counts as not usable.
  static bool Usable(engine::UIButton* b) { return b->isEnabled() && b->state() != engine::UIButton::State::Disabled; }
  static bool Mark(engine::UIButton* b) { return b->gameObject()->transform()->Find("NewSprite")->gameObject()->activeSelf(); }
  static pb::MsgRuneDataInfo Rune(bool locked, bool discarded) {
    pb::MsgRuneDataInfo rune;
    rune.set_runeid("r1");
    rune.set_islock(locked);
    rune.set_isdiscard(discarded);
    return rune;
  }
  // The lock requests sent since the last call: (group, index, action).
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>> Requests() {
    std::vector<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>> out;
    for (const SentFrame& f : TakeSent()) {
      // Other frames taken in the same batch are dropped, so they can't upset the comparison.
      if (f.type != MSG_RUNE_LOCK_REQ) continue;
      const auto req = Parse<pb::MsgRuneLockReq>(f);
      out.emplace_back(req.posinfo().groupid(), req.posinfo().slotindex(), req.action());
    }
    return out;
  }
  // The answer names group 0, slot 0 and action 1 whatever was asked. It still frees the discard
  // button after a request for (77, 2, 2), so the wait goes by message type and not by content.
  void Answer() {
    pb::MsgRuneLockRes res;
    res.mutable_posinfo()->set_groupid(0);
    res.mutable_posinfo()->set_slotindex(0);
    res.set_action(1);
    Receive(MSG_RUNE_LOCK_RES, res);
  }

  engine::GameObject* panel = nullptr;
  engine::UIButton* lock = nullptr;
  engine::UIButton* discard = nullptr;
  using Sent = std::vector<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>>;
};

TEST_F(RuneOperatorButtonGroupTest, TheSwitchesAddressTheRuneAndWaitForTheAnswer) {
  RuneOperatorButtonGroup group(panel);
  group.Refresh(0, 5, Rune(false, true));
  EXPECT_FALSE(Mark(lock));
  EXPECT_TRUE(Mark(discard));

  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/LockButton"));
  // Group 0 and index 5 come from Refresh; action 1 is the lock switch, and the discard below
  // sends action 2.
  EXPECT_EQ(Requests(), (Sent{{0, 5, 1}}));
  EXPECT_FALSE(Usable(lock)) << "until the answer";
  Answer();
  EXPECT_TRUE(Usable(lock));

  // A second Refresh redirects the same bound buttons to another rune, without building the group
  // again.
  group.Refresh(77, 2, Rune(false, false));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/DiscardButton"));
  EXPECT_EQ(Requests(), (Sent{{77, 2, 2}}));
  EXPECT_FALSE(Usable(discard));
  Answer();
  EXPECT_TRUE(Usable(discard));
}

TEST_F(RuneOperatorButtonGroupTest, ADiscardOfALockedRuneShowsTheHintSendsNothingAndKeepsTheButtonUsable) {
  RuneOperatorButtonGroup group(panel);
  group.Refresh(77, 2, Rune(true, false));
  EXPECT_TRUE(Mark(lock));
  EXPECT_FALSE(Mark(discard));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/DiscardButton"));
  EXPECT_TRUE(Requests().empty());
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints.back(), "A locked rune stays");
  EXPECT_TRUE(Usable(discard));
  // The lock still switches, to unlock it.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/LockButton"));
  // Action 1 again, although this rune is already locked: the request asks for a switch and
  // carries no target state.
  EXPECT_EQ(Requests(), (Sent{{77, 2, 1}}));
}

TEST_F(RuneOperatorButtonGroupTest, BeforeARuneIsGivenAndWithoutAPanelNothingIsSent) {
  RuneOperatorButtonGroup group(panel);
  // The panel exists but Refresh was never called, so both clicks reach the handlers and are
  // refused there.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/LockButton"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/Panel/DiscardButton"));
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(Usable(lock));
  EXPECT_TRUE(Usable(discard));
  // Without a panel there is nothing to bind or mark.
  RuneOperatorButtonGroup bare(nullptr);
  // All object references are empty here, so Refresh has to get through without touching a mark.
  bare.Refresh(0, 1, Rune(true, true));
}

}  // namespace
