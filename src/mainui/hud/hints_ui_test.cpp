/*
 * Checks the timing, slot order and widget reuse of the hint queue by stepping a test clock and
 * inspecting the clones under the container. Slots are read from each clone's tween end point, and
 * texts from its label, so the tests see what the player would see and not the queue's internals.
 * The index and queue count are used where the state between two starts matters.
 */
#include "mainui/hud/hints_ui.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"

namespace {

class HintsUITest : public MainUITest {
 protected:
  void SetUp() override {
    MainUITest::SetUp();
    hints = HintsUI::Instance();
    ASSERT_NE(hints, nullptr);
    // lastShowTime begins at 0, so a second of game time puts the first text of a test beyond the
    // 0.35 s interval and lets it start at once.
    clock.StepSeconds(1.0f);
  }
  // The text widgets below the container (the template excepted), in creation order.
  std::vector<engine::GameObject*> Widgets() const { return Clones(hints->GetContainerGO(), "FlyTextWidget"); }
  static std::string Text(engine::GameObject* w) {
    return w->transform()->Find("HintsLabel")->gameObject()->GetComponent<engine::UILabel>()->text();
  }
  // The slot of each text by its label: the end point of its position tween.
  std::map<std::string, float> Slots() const {
    std::map<std::string, float> out;
    for (engine::GameObject* w : Widgets()) out[Text(w)] = w->GetComponent<engine::TweenPosition>()->to.y;
    return out;
  }

  HintsUI* hints = nullptr;
};

TEST_F(HintsUITest, SevenTextsTakeSlotsZeroToFiveThenZeroAtTheSpacing) {
  hints->ShowStrContentList({"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_TRUE(hints->IsVisible());
  EXPECT_EQ(hints->GetQueuedCount(), 6u) << "the first starts at once";
  clock.StepSeconds(0.3f);
  EXPECT_EQ(hints->GetQueuedCount(), 6u) << "not before 0.35 s";
  clock.StepSeconds(0.1f);
  EXPECT_EQ(hints->GetQueuedCount(), 5u);
  // Widgets are reused once their text is gone: read each text's slot as it shows.
  std::map<std::string, float> slots = Slots();
  // merge adds only labels not seen before, so each text keeps the slot it was first seen in. "g"
  // gets its own entry at 300 even when it shows in a widget that carried an earlier text.
  for (int frame = 0; frame < 20; ++frame) {
    clock.Step();
    slots.merge(Slots());
  }
  EXPECT_EQ(hints->GetQueuedCount(), 0u);
  EXPECT_EQ(slots, (std::map<std::string, float>{{"a", 300}, {"b", 240}, {"c", 180}, {"d", 120}, {"e", 60}, {"f", 0}, {"g", 300}}));
}

TEST_F(HintsUITest, LowSlotsStartAtTheirEndPointAndHighOnesFloatIn) {
  hints->ShowStrContentList({"a", "b", "c", "d", "e", "f"});
  // The sixth text starts after five intervals, at least 1.75 s, so all six have their end points
  // by now.
  clock.StepSeconds(2.5f);
  for (engine::GameObject* w : Widgets()) {
    const auto* tween = w->GetComponent<engine::TweenPosition>();
    SCOPED_TRACE(Text(w));
    // The heights 300, 240 and 180 float in; 120, 60 and 0 must not move.
    if (tween->to.y <= 125.0f) {
      EXPECT_EQ(tween->from, tween->to);
    } else {
      EXPECT_NE(tween->from, tween->to);
    }
  }
}

TEST_F(HintsUITest, TheTurnStartsAtTheTopAfterTwoAndAHalfQuietSeconds) {
  struct Case {
    float gap;
    std::uint32_t slot;
  };
  // A gap of 1 s keeps the turn, so "next" takes slot 1 and the index becomes 2. A gap of 3 s
  // passes the 2.5 s limit, so it takes slot 0 and the index becomes 1.
  for (const Case c : {Case{1.0f, 1}, Case{3.0f, 0}}) {
    SCOPED_TRACE(c.gap);
    // The long wait lets Run set the index back to 0, so the second case does not inherit the
    // first one's slot.
    clock.StepSeconds(5.0f);
    hints->ShowString("first");
    EXPECT_EQ(hints->GetIndex(), 1u);
    clock.StepSeconds(c.gap);
    hints->ShowString("next");
    EXPECT_EQ(hints->GetIndex(), c.slot + 1);
  }
}

TEST_F(HintsUITest, FinishedWidgetsAreReusedAndEmptyListsChangeNothing) {
  hints->ShowStrContentList({"a", "b"});
  clock.StepSeconds(5.0f);
  const std::size_t made = Widgets().size();
  // "b" starts while "a" is still showing, so the pool is empty and a second clone is needed.
  EXPECT_EQ(made, 2u);
  hints->SetOffsetPos(engine::Vector3(450, 0, 0));
  // An empty list must return before the offset is reset; the next, non-empty list does reset it.
  hints->ShowStrContentList({});
  EXPECT_EQ(hints->GetContainerGO()->transform()->localPosition(), engine::Vector3(450, 0, 0));
  hints->ShowStrContentList({"c", "d"});
  EXPECT_EQ(hints->GetContainerGO()->transform()->localPosition(), engine::Vector3::zero());
  clock.StepSeconds(5.0f);
  EXPECT_EQ(Widgets().size(), made);
  EXPECT_EQ(Slots().count("c") + Slots().count("d"), 2u);
}

}  // namespace
