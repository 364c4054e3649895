#include "ui/dialog/brocast_mgr.h"

#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/brocast_ui.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

pb::MsgBrocastInfo Line(const std::string& id, bool repeat, std::uint32_t stamp = 0, std::uint32_t type = 0,
                        const std::string& text = "") {
  pb::MsgBrocastInfo i;
  i.set_brocastid(id);
  i.set_brocastinfo(text.empty() ? id : text);
  i.set_timestamp(stamp);
  i.set_isreapeat(repeat);
  i.set_type(type);
  return i;
}

class BrocastTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    mgr.Init();
  }
  void Push(const std::vector<pb::MsgBrocastInfo>& lines) {
    pb::MsgBrocastSync sync;
    for (const auto& l : lines) *sync.add_brocastinfolist() = l;
    Receive(MSG_BROCAST_SYNC, sync);
  }
  void Delete(const std::string& id) {
    pb::MsgBrocastDeleteSync del;
    del.set_brocastid(id);
    Receive(MSG_BROCAST_DELETE_SYNC, del);
  }
  std::vector<std::string> Next(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      auto l = mgr.GetNextShowBrocastInfo();
      out.push_back(l ? l->brocastid() : "-");
    }
    return out;
  }
  BrocastMgr& mgr = BrocastMgr::Instance();
};

TEST_F(BrocastTest, LivePushKeepsTwentyInTheHistoryAndQueuesAll) {
  std::vector<pb::MsgBrocastInfo> lines;
  for (int i = 0; i < 25; ++i) lines.push_back(Line("n" + std::to_string(i), false, static_cast<std::uint32_t>(i)));
  int updates = 0, starts = 0;
  mgr.OnBrocastInfoUpdateAction.Add([&] { ++updates; });
  mgr.OnBrocastAction.Add([&] { ++starts; });
  Push(lines);
  ASSERT_EQ(mgr.GetCacheBrocastInfoList().size(), 20u);
  EXPECT_EQ(mgr.GetCacheBrocastInfoList().front().brocastid(), "n5");
  EXPECT_EQ(mgr.GetWaitingBrocastInfoList().size(), 25u);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(starts, 1);
  const auto newest = mgr.GetBrocastInfoList();
  ASSERT_EQ(newest.size(), 20u);
  EXPECT_EQ(newest.front().brocastid(), "n24");

  pb::MsgBrocastCachedSync cached;
  for (int i = 0; i < 30; ++i) *cached.add_brocastinfolist() = Line("c" + std::to_string(i), false);
  Receive(MSG_BROCAST_CACHED_SYNC, cached);
  EXPECT_EQ(mgr.GetCacheBrocastInfoList().size(), 30u);
  EXPECT_EQ(mgr.GetWaitingBrocastInfoList().size(), 25u);  // history only
  Push({Line("x", false)});
  EXPECT_EQ(mgr.GetCacheBrocastInfoList().size(), 20u);
}

TEST_F(BrocastTest, WaitingLinesFirstThenRepeatingCycleSurvivingDeletes) {
  Push({Line("A", true), Line("B", true), Line("C", true), Line("w", false)});
  EXPECT_EQ(Next(4), (std::vector<std::string>{"A", "B", "C", "w"}));  // all four were queued
  EXPECT_EQ(Next(4), (std::vector<std::string>{"A", "B", "C", "A"}));
  Delete("C");
  Delete("nowhere");
  EXPECT_EQ(Next(3), (std::vector<std::string>{"B", "A", "B"}));
  Push({Line("D", true)});
  Delete("D");  // still waiting: gone from both lists
  EXPECT_EQ(Next(2), (std::vector<std::string>{"A", "B"}));
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(mgr.IsHaveBrocastInfo());
  EXPECT_FALSE(mgr.GetNextShowBrocastInfo().has_value());
}

TEST_F(BrocastTest, ChannelSeventeenDropsTypeOneLines) {
  UIDialogHooks::Instance().channelId = [] { return 17; };
  Push({Line("t1", false, 0, 1), Line("t2", false, 0, 2)});
  ASSERT_EQ(mgr.GetWaitingBrocastInfoList().size(), 1u);
  EXPECT_EQ(mgr.GetWaitingBrocastInfoList()[0].brocastid(), "t2");
  EXPECT_EQ(mgr.GetCacheBrocastInfoList().size(), 1u);
}

TEST_F(BrocastTest, MarqueeScrollsEachLineWithoutBreaksThenPausesAndHides) {
  BrocastUI* ui = BrocastUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->Init();
  Push({Line("a", false, 0, 0, "Hello\nworld\n")});
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->IsPlay());
  engine::UILabel* label = ui->GetContentLabel();
  engine::TweenPosition* tween = ui->GetTweenPosition();
  EXPECT_EQ(label->text(), "Helloworld");
  // The label sizes itself to its text: ten narrow glyphs at half the font size each.
  const float w = static_cast<float>(label->width());
  EXPECT_FLOAT_EQ(w, 10 * label->fontSize * 0.5f);
  EXPECT_FLOAT_EQ(tween->to.x, -300.0f - w);
  EXPECT_FLOAT_EQ(tween->to.y, 0.0f);
  EXPECT_FLOAT_EQ(tween->duration, (300.0f + w) * 0.011428571f);
  EXPECT_FLOAT_EQ(tween->from.x, 300.0f);  // the start comes from the template

  Push({Line("b", false, 0, 0, "second")});
  EXPECT_EQ(label->text(), "Helloworld");  // a visible marquee finishes its line first
  // The tween runs once the strip is active, two frame ends after the show.
  clock.StepSeconds(tween->duration + 0.3f);
  EXPECT_EQ(label->text(), "Helloworld");  // the pause
  clock.StepSeconds(0.6f);
  EXPECT_EQ(label->text(), "second");
  EXPECT_FLOAT_EQ(static_cast<float>(label->width()), engine::UILabel::MeasureText("second", label->fontSize).x);
  EXPECT_FLOAT_EQ(tween->to.x, -300.0f - static_cast<float>(label->width()));
  clock.StepSeconds(tween->duration + 0.8f);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_FALSE(ui->IsPlay());
}

}  // namespace
