/*
 * Tests dragging an item over a slot, with the mouse position deciding the drop surface. The first
 * test sends whole drags through the driver for the axis restrictions and for a drop over nothing.
 * The second calls the pointer steps one by one, to look at the drag copy midway and to time the
 * press-and-hold delay.
 */
#include "engine/ui/ui_drag_drop_item.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

class DragDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = GameObject::Create("UI Root");
    root->AddComponent<UICamera>();
    // The colliders are 100 wide, so the slot (250 to 350) and the item (-50 to 50) do not overlap
    // at the start.
    slot = Hittable("Slot", {300, 0});
    GameObject* itemGo = Hittable("Item", {0, 0});
    item = itemGo->AddComponent<UIDragDropItem>();
  }
  GameObject* Hittable(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name, root);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<UIWidget>();
    go->AddComponent<UICollider>()->size = Vector2(100, 100);
    return go;
  }
  // The pointer rests over a UI position (screen centre is the UI origin).
  void PointAt(Vector2 ui) {
    // Half of the default 1920 x 1080 screen is added, so UI (300, 0) becomes screen (1260, 540).
    Input::SetMousePosition(Vector2(960, 540) + ui);
    clock.Step();
  }
  ManualClock clock{0.1f};
  GameObject* root = nullptr;
  GameObject* slot = nullptr;
  UIDragDropItem* item = nullptr;
};

TEST_F(DragDropTest, DragMovesTheItemAlongTheAllowedAxesAndDropsOnTheSurfaceUnderThePointer) {
  struct Case {
    UIDragDropItem::Restriction restriction;
    Vector3 expected;
  };
  for (const Case& c : {Case{UIDragDropItem::Restriction::None, {300, 20, 0}},
                        Case{UIDragDropItem::Restriction::Horizontal, {300, 0, 0}},
                        Case{UIDragDropItem::Restriction::Vertical, {0, 20, 0}}}) {
    // Each case starts from the origin again, since the one before moved the item.
    item->transform()->SetLocalPosition(Vector3());
    item->restriction = c.restriction;
    PointAt({300, 0});
    ASSERT_TRUE(UIDriver::Drag("UI Root/Item", {300, 20}));
    EXPECT_EQ(item->transform()->localPosition(), c.expected);
    EXPECT_FALSE(item->isDragging());
    // In the unrestricted case the item ends on top of the slot, so this also shows that its own
    // collider was off during the hit test. In the vertical case it stays at x 0, yet the slot
    // under the mouse is still the surface.
    EXPECT_EQ(item->lastSurface(), slot);
  }
  PointAt({-700, 0});  // over nothing
  item->restriction = UIDragDropItem::Restriction::None;
  ASSERT_TRUE(UIDriver::Drag("UI Root/Item", {1, 1}));
  EXPECT_EQ(item->lastSurface(), nullptr);
}

TEST_F(DragDropTest, CloneOnDragMovesACopyThatIsRemovedOnDropAndPressAndHoldWaitsForTheDelay) {
  item->cloneOnDrag = true;
  PointAt({300, 0});
  item->OnPress(true);
  item->OnDragStart();
  GameObject* copy = item->draggedObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, item->gameObject());
  item->OnDrag({50, 0});
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(50, 0, 0));
  EXPECT_EQ(item->transform()->localPosition(), Vector3());
  // Unlike the raw pointer, the reference can be tested after the copy is destroyed.
  ObjectRef<GameObject> copyRef(copy);
  item->OnDragEnd();
  clock.Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(item->lastSurface(), slot);

  item->cloneOnDrag = false;
  item->restriction = UIDragDropItem::Restriction::PressAndHold;
  item->pressAndHoldDelay = 0.5f;
  item->OnPress(true);
  clock.StepSeconds(0.3f);
  item->OnDragStart();
  EXPECT_FALSE(item->isDragging());
  // A new press restarts the count, so the 0.6 seconds that follow exceed the 0.5 delay by
  // themselves.
  item->OnPress(true);
  clock.StepSeconds(0.6f);
  item->OnDragStart();
  EXPECT_TRUE(item->isDragging());
  item->StopDragging(nullptr);
  EXPECT_FALSE(item->isDragging());
}

}  // namespace

}  // namespace engine
