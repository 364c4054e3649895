/*
 * Drives a scroll bar and a scroll view as a pair and checks both directions: a set value must
 * move the clip region at once, while a move of the view must reach the value only when a frame
 * runs. Rig builds the objects, and a manual clock steps the frames, so a test decides when the
 * bar catches up.
 */
#include "engine/ui/ui_scroll_bar.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace {

using engine::GameObject;

// A view 200 high over a column of content `contentHeight` high whose top meets the clip's top.
struct Rig {
  GameObject* root = GameObject::Create("Root");
  GameObject* viewGO = GameObject::Create("ScrollView", root);
  GameObject* content = GameObject::Create("Content", viewGO);
  GameObject* barGO = GameObject::Create("ScrollBar", root);
  engine::UIScrollView* view = viewGO->AddComponent<engine::UIScrollView>();
  engine::UIPanel* panel = viewGO->AddComponent<engine::UIPanel>();
  engine::UIScrollBar* bar = barGO->AddComponent<engine::UIScrollBar>();

  explicit Rig(int contentHeight) {
    view->movement = engine::UIScrollView::Movement::Vertical;
    view->restrictWithinPanel = false;
    view->momentumAmount = 0.0f;
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = {300.0f, 200.0f};
    auto* w = content->AddComponent<engine::UIWidget>();
    w->SetDimensions(300, contentHeight);
    // The top lands at 100, the clip's top: a height of 600 gives a centre of -200 and a span of
    // -500 to 100, a height of 150 gives 25 and -50 to 100.
    content->transform()->SetLocalPosition({0.0f, 100.0f - contentHeight / 2.0f, 0.0f});
    bar->scrollViewPath = "ScrollView";
  }
  float ClipTop() const { return panel->finalClipRegion().yMax(); }
};

TEST(UIScrollBarTest, SettingTheValueMovesTheViewAndTheValueFollowsTheView) {
  engine::ManualClock clock{0.1f};
  Rig rig(600);  // 400 of travel
  ASSERT_EQ(rig.bar->scrollView(), rig.view);
  clock.Step(0.1f);
  EXPECT_FLOAT_EQ(rig.bar->value(), 0.0f);
  struct Case {
    float set;
    float kept;
    float clipTop;  // in the view's local space, content top at 100
  };
  // Travel is 600 - 200 = 400, so value v puts the clip top at 100 - 400v: 0.25 gives 0. The last
  // case ends at the top, where the drag below starts.
  for (const Case c : {Case{1.0f, 1.0f, -300.0f}, Case{0.25f, 0.25f, 0.0f}, Case{1.5f, 1.0f, -300.0f}, Case{-1.0f, 0.0f, 100.0f}}) {
    rig.bar->SetValue(c.set);
    EXPECT_FLOAT_EQ(rig.bar->value(), c.kept) << c.set;
    EXPECT_NEAR(rig.ClipTop(), c.clipTop, 0.01f) << c.set;
  }
  // A drag of 100 down the content: the bar reads a quarter after the frame.
  rig.view->MoveRelative({0.0f, 100.0f, 0.0f});
  EXPECT_FLOAT_EQ(rig.bar->value(), 0.0f);
  clock.Step(0.1f);
  EXPECT_NEAR(rig.bar->value(), 0.25f, 0.001f);
}

TEST(UIScrollBarTest, ContentThatFitsReadsZeroAndDoesNotMove) {
  engine::ManualClock clock{0.1f};
  Rig rig(150);
  const float top = rig.ClipTop();
  rig.bar->SetValue(1.0f);
  EXPECT_FLOAT_EQ(rig.bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(rig.ClipTop(), top);
  clock.Step(0.1f);
  EXPECT_FLOAT_EQ(rig.bar->value(), 0.0f);
}

}  // namespace
