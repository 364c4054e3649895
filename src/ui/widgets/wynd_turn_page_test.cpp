/*
 * Tests a page turner on a scroll view built from real engine objects, with no template. Pages
 * builds the view, three 400-unit pages and the turner; each test then drags or calls the turner
 * directly and reads back the page number and the target of the spring on the view. The manual
 * clock moves only when a test steps it, so a spring target can be checked before the view has
 * travelled there.
 */
#include "ui/widgets/wynd_turn_page.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace {

// Three pages of 400 under "Move" in a clipped view; the turner is added last, as a template
// builds the tree before the components wake.
struct Pages {
  explicit Pages(engine::UIScrollView::Movement movement) {
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = engine::Vector2(400, 400);
    scroll->movement = movement;
    scroll->restrictWithinPanel = false;
    scroll->momentumAmount = 0.0f;
    // Horizontal pages stand at x 0, 400 and 800, vertical ones at y 0, -400 and -800, so page n
    // is centred when the view has moved by 400 * (n - 1) the opposite way.
    const bool horizontal = movement == engine::UIScrollView::Movement::Horizontal;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* page = engine::GameObject::Create("Page" + std::to_string(i + 1), move);
      page->AddComponent<engine::UIWidget>()->SetDimensions(400, 400);
      const float at = 400.0f * static_cast<float>(i);
      page->transform()->SetLocalPosition(horizontal ? engine::Vector3(at, 0, 0) : engine::Vector3(0, -at, 0));
    }
    move->AddComponent<engine::UICenterOnChild>();
    turner = view->AddComponent<WyndTurnPage>();
  }
  // WyndTurnPage wakes on AddComponent, before these are set: set them as a template does.
  void Configure() {
    // effortsFlip keeps its default of 50, the limit that the drags of 49 and 50 lie on either
    // side of.
    turner->pageWidth = 400.0f;
    turner->pageNums = 3;
  }
  // One whole gesture with a single delta. Going to a higher page takes a negative x or a positive
  // y.
  void Drag(engine::Vector2 delta) {
    scroll->OnDragStart();
    scroll->OnDrag(delta);
    scroll->OnDragEnd();
  }
  // The spring is dereferenced unchecked, so the view must already carry a SpringPanel.
  float SpringX() const { return view->GetComponent<engine::SpringPanel>()->target.x; }
  float SpringY() const { return view->GetComponent<engine::SpringPanel>()->target.y; }

  // Order matters here: these initialisers run from top to bottom before the constructor body, and
  // the later ones use view.
  engine::GameObject* view = engine::GameObject::Create("View");
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::UIScrollView* scroll = view->AddComponent<engine::UIScrollView>();
  engine::GameObject* move = engine::GameObject::Create("Move", view);
  WyndTurnPage* turner = nullptr;
  engine::ManualClock clock{0.1f};
};

TEST(WyndTurnPageTest, ADragOfAtLeastTheEffortTurnsOnePageAndSettlesOnIt) {
  Pages p(engine::UIScrollView::Movement::Horizontal);
  p.Configure();
  std::int32_t settled = 0;
  p.turner->OnChangePageAction = [&] { ++settled; };

  // One unit short of the effort: the page number stays at 1.
  p.Drag(engine::Vector2(-49, 0));
  EXPECT_EQ(p.turner->pageIndex(), 1);
  p.clock.StepFrames(30);
  p.Drag(engine::Vector2(-50, 0));
  EXPECT_EQ(p.turner->pageIndex(), 2);
  EXPECT_FLOAT_EQ(p.SpringX(), -400.0f);
  p.clock.StepFrames(60);
  EXPECT_FLOAT_EQ(p.view->transform()->localPosition().x, -400.0f);
  // At least one report is asked for, not exactly one.
  EXPECT_GE(settled, 1);
  ASSERT_NE(p.turner->GetCenterObject(), nullptr);
  EXPECT_EQ(p.turner->GetCenterObject()->name(), "Page2");
}

TEST(WyndTurnPageTest, OneDragTurnsOnlyOnePage) {
  Pages p(engine::UIScrollView::Movement::Horizontal);
  p.Configure();
  p.scroll->OnDragStart();
  p.scroll->OnDrag(engine::Vector2(-60, 0));
  // The deltas add up to -120 and each alone exceeds 50, yet the second must not turn again before
  // the drag ends: the target is -400, not -800.
  p.scroll->OnDrag(engine::Vector2(-60, 0));
  p.scroll->OnDragEnd();
  EXPECT_EQ(p.turner->pageIndex(), 2);
  EXPECT_FLOAT_EQ(p.SpringX(), -400.0f);
}

TEST(WyndTurnPageTest, NextAndPreviousStopAtTheEnds) {
  Pages p(engine::UIScrollView::Movement::Horizontal);
  p.Configure();
  p.turner->PreviousPage();
  EXPECT_EQ(p.turner->pageIndex(), 1);
  p.turner->NextPage();
  // No frame passes between the calls, so a turn need not settle before the next one counts: 1 to
  // 3 gives -(3 - 1) * 400 = -800.
  p.turner->NextPage();
  EXPECT_EQ(p.turner->pageIndex(), 3);
  EXPECT_FLOAT_EQ(p.SpringX(), -800.0f);
  p.turner->NextPage();
  EXPECT_EQ(p.turner->pageIndex(), 3);
  EXPECT_FLOAT_EQ(p.SpringX(), -800.0f);
  p.turner->PreviousPage();
  EXPECT_EQ(p.turner->pageIndex(), 2);
  EXPECT_FLOAT_EQ(p.SpringX(), -400.0f);
}

TEST(WyndTurnPageTest, VerticalPagesTurnUpwardAndBackWithinTheirRange) {
  Pages p(engine::UIScrollView::Movement::Vertical);
  p.Configure();
  p.Drag(engine::Vector2(0, 50));
  EXPECT_EQ(p.turner->pageIndex(), 2);
  EXPECT_FLOAT_EQ(p.SpringY(), 400.0f);
  p.clock.StepFrames(60);
  p.Drag(engine::Vector2(0, -50));
  EXPECT_EQ(p.turner->pageIndex(), 1);
  EXPECT_FLOAT_EQ(p.SpringY(), 0.0f);
  // Vertically NextPage goes to the lower number, PreviousPage to the higher.
  p.clock.StepFrames(60);
  // Page 1 is already the lowest, so this call changes nothing.
  p.turner->NextPage();
  EXPECT_EQ(p.turner->pageIndex(), 1);
  p.turner->PreviousPage();
  EXPECT_EQ(p.turner->pageIndex(), 2);
}

}  // namespace
