/*
 * Drives a horizontal scroll view of four cards through drags and springs on a manual clock. One
 * test lets the drag end start the centring, the other starts a spring beforehand; both check the
 * resting position and the card named when the spring finishes.
 */
#include "engine/ui/ui_center_on_child.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Cards 300 apart in a horizontal view; the centring component sits on their parent.
struct Cards {
  Cards() {
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = Vector2(300, 300);
    // With bounds and momentum off, the drag and the spring alone decide the resting position.
    scroll->restrictWithinPanel = false;
    scroll->momentumAmount = 0.0f;
    for (int i = 0; i < 4; ++i) {
      GameObject* card = GameObject::Create("Card" + std::to_string(i), content);
      card->AddComponent<engine::UIWidget>()->SetDimensions(300, 300);
      card->transform()->SetLocalPosition(Vector3(300.0f * static_cast<float>(i), 0, 0));
    }
    center = content->AddComponent<engine::UICenterOnChild>();
    center->onFinished.Add([this] { finished.push_back(center->centeredObject()->name()); });
  }
  // These initialisers run in declaration order before the constructor body, so the view must stay
  // ahead of its components and content.
  GameObject* view = GameObject::Create("View");
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::UIScrollView* scroll = view->AddComponent<engine::UIScrollView>();
  GameObject* content = GameObject::Create("Content", view);
  engine::UICenterOnChild* center = nullptr;
  std::vector<std::string> finished;
  engine::ManualClock clock{0.1f};
};

TEST(UICenterOnChildTest, ADragEndsWithTheNearestChildSprungToTheCentre) {
  Cards c;
  EXPECT_FALSE(c.view->GetComponent<engine::SpringPanel>()->enabled());  // added at rest
  c.scroll->OnDragStart();
  // The clip centre is now at 420: card 1 at 300 is 120 away, card 2 at 600 is 180 away.
  c.scroll->OnDrag(Vector2(-420, 0));  // card 1 is nearest now
  c.scroll->OnDragEnd();
  c.clock.StepFrames(60);
  EXPECT_FLOAT_EQ(c.view->transform()->localPosition().x, -300.0f);
  EXPECT_FLOAT_EQ(c.panel->clipOffset.x, 300.0f);
  EXPECT_EQ(c.finished, (std::vector<std::string>{"Card1"}));
}

TEST(UICenterOnChildTest, ASpringAlreadyUnderWayDecidesWhereTheViewRests) {
  Cards c;
  // The target is card 3, at 3 * 300. The drag of -100 would by itself leave card 0 nearest.
  engine::SpringPanel::Begin(c.view, Vector3(-900, 0, 0), 13.0f);
  c.scroll->OnDragStart();
  c.scroll->OnDrag(Vector2(-100, 0));
  c.scroll->OnDragEnd();
  c.clock.StepFrames(80);
  EXPECT_FLOAT_EQ(c.view->transform()->localPosition().x, -900.0f);
  EXPECT_EQ(c.finished, (std::vector<std::string>{"Card3"}));
}

}  // namespace
