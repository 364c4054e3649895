/*
 * Drives the stick with simulated pointer input and a hand-stepped clock, then checks the events
 * it raised. The fixture puts the stick on a 200 by 200 widget under a camera root, and its
 * listeners write into one record. Tests step frames themselves, so the number of moves follows
 * from the number of steps.
 */
#include "engine/ui/virtual_joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"

namespace engine {
namespace {

struct Recorded {
  int starts = 0;
  int ends = 0;
  std::vector<Vector2> moves;
};

class VirtualJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UICamera>();
    GameObject* go = GameObject::Create("WalkJoystick", root);
    go->AddComponent<UIWidget>()->SetDimensions(200, 200);
    go->AddComponent<UICollider>();
    stick = go->AddComponent<VirtualJoystick>();
    stick->radius = 100.0f;
    stick->deadZone = 0.1f;
    stick->onMoveStart.Add([this] { ++rec.starts; });
    stick->onMoveEnd.Add([this] { ++rec.ends; });
    stick->onMove.Add([this](Vector2 d) { rec.moves.push_back(d); });
    clock.Step();
  }
  ManualClock clock{0.1f};
  VirtualJoystick* stick = nullptr;
  Recorded rec;
};

TEST_F(VirtualJoystickTest, AHeldDragMovesEveryFrameAtUnitLengthOnTheRimAndTheReleaseEndsIt) {
  ASSERT_TRUE(UIDriver::BeginDrag("UI Root/WalkJoystick", {0, 300}));
  EXPECT_EQ(rec.starts, 1);
  clock.StepFrames(3);
  ASSERT_EQ(rec.moves.size(), 3u);
  for (const Vector2& d : rec.moves) EXPECT_EQ(d, Vector2(0, 1));  // clamped to the rim
  ASSERT_TRUE(UIDriver::EndDrag());
  EXPECT_EQ(rec.ends, 1);
  clock.StepFrames(2);
  EXPECT_EQ(rec.moves.size(), 3u);
  // The hold is already over, so a second EndDrag finds nothing to release.
  EXPECT_FALSE(UIDriver::EndDrag());
}

TEST_F(VirtualJoystickTest, InsideTheDeadZoneNothingMovesAndAnInstantDragOnlyStartsAndEnds) {
  // (5, 5) is about 7.07 pixels out, a direction length of 0.0707, which is under the dead zone of
  // 0.1.
  ASSERT_TRUE(UIDriver::BeginDrag("UI Root/WalkJoystick", {5, 5}));
  clock.StepFrames(2);
  EXPECT_TRUE(rec.moves.empty());
  stick->OnDrag({45, 0});  // now at (50, 5): half way out
  clock.Step();
  ASSERT_EQ(rec.moves.size(), 1u);
  EXPECT_FLOAT_EQ(rec.moves[0].x, 0.5f);
  EXPECT_FLOAT_EQ(rec.moves[0].y, 0.05f);
  UIDriver::EndDrag();

  // Press, drag and release happen with no clock step between them, so the move count stays at 1
  // while starts and ends both reach 2.
  ASSERT_TRUE(UIDriver::Drag("UI Root/WalkJoystick", {0, 100}));
  EXPECT_EQ(rec.starts, 2);
  EXPECT_EQ(rec.ends, 2);
  EXPECT_EQ(rec.moves.size(), 1u);
}

TEST_F(VirtualJoystickTest, HidingTheStickWhileHeldEndsTheMove) {
  ASSERT_TRUE(UIDriver::BeginDrag("UI Root/WalkJoystick", {0, 100}));
  // Deactivation has to reach OnDisable within this call, because the end is checked without
  // stepping a frame.
  stick->gameObject()->SetActive(false);
  EXPECT_EQ(rec.ends, 1);
  EXPECT_FALSE(stick->held());
  UIDriver::EndDrag();  // the later release ends nothing twice
  EXPECT_EQ(rec.ends, 1);
}

}  // namespace
}  // namespace engine
