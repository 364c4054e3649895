/*
 * Checks that injected input becomes readable only after the next clock step, and that edges,
 * movement and scroll are gone a step later. The tests inject through Input, step a ManualClock by
 * one frame, then read the state back. Input, Gestures, GuiEvents and Cursor are reached through
 * static functions, so what a test changes there belongs to the process and not to the test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"

namespace engine {

TEST(InputTest, InjectedTouchesAndButtonsBecomeTheNextFramesStateForOneFrameEach) {
  ManualClock clock(0.1f);
  Input::BeginTouch(3, {10, 20});
  EXPECT_EQ(Input::touchCount(), 0);  // waits for the frame
  clock.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(*Input::pointerPosition(), Vector2(10, 20));

  Input::MoveTouch(3, {15, 20});
  Input::SetMouseButton(0, true);
  clock.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured against the previous frame's position: 15 - 10 = 5 across and 20 - 20 =
  // 0 up.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Input::EndTouch(3);
  clock.Step();
  // An ended touch can still be read for this one frame; the step after it brings the count to 0.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // The button went down a frame ago and was not released, so its edge is over while the held
  // state stays.
  EXPECT_TRUE(Input::GetMouseButton(0));
  // Without touches and before any mouse position there is nothing to point with.
  clock.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::pointerPosition());

  Input::SetKey(KeyCode::Escape, true);
  Input::SetKey(KeyCode::Escape, false);
  Input::SetMousePosition({1, 2});
  clock.Step();
  // Down and up in one frame: both edges, not held.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // With no touch left, the pointer falls back to the mouse.
  EXPECT_EQ(*Input::pointerPosition(), Vector2(1, 2));
}

TEST(InputTest, MouseAxesAndScrollLastOneFrameAndTheFirstPositionIsNoMovement) {
  ManualClock clock(0.1f);
  Input::SetMousePosition({100, 100});
  clock.Step();
  // There is no earlier position to compare with. Measured from the origin, this would read 100 *
  // 0.1 = 10.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  Input::SetMousePosition({130, 90});
  Input::ScrollMouse({0, 1});
  Input::ScrollMouse({0, 1});
  clock.Step();
  // (130 - 100) * 0.1 = 3 across, and (90 - 100) * 0.1 = -1 for the downward move.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  // Scrolls injected before the same step add up: 1 + 1 = 2.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
  clock.Step();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
  EXPECT_TRUE(Cursor::visible());
  Cursor::SetVisible(false);
  EXPECT_FALSE(Cursor::visible());
  // Put back because the flag is static and would outlive this test.
  Cursor::SetVisible(true);
}

}  // namespace engine

namespace engine {

TEST(InputTest, TouchStartsAndKeyDownsAreRaisedOnceInTheFrameTheyBegin) {
  ManualClock clock(0.1f);
  std::vector<Vector2> starts;
  std::vector<KeyCode> keys;
  const auto touchToken = Gestures::touchStart().Add([&](Vector2 at) { starts.push_back(at); });
  const auto keyToken = GuiEvents::keyDown().Add([&](KeyCode k) { keys.push_back(k); });
  Input::BeginTouch(1, {10, 20});
  Input::BeginTouch(2, {30, 40});
  Input::SetKey(KeyCode::Space, true);
  EXPECT_TRUE(starts.empty());  // waits for the frame
  clock.Step();
  // Starts arrive in the order the touches were injected.
  EXPECT_EQ(starts, (std::vector<Vector2>{{10, 20}, {30, 40}}));
  EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Space});
  // Held and moved: no second start, no second key-down.
  Input::MoveTouch(1, {15, 20});
  clock.Step();
  Input::SetKey(KeyCode::Space, false);
  Input::EndTouch(1);
  Input::EndTouch(2);
  clock.Step();
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_EQ(keys.size(), 1u);
  // The handlers hold references to the local vectors, so they must be removed before those go out
  // of scope.
  Gestures::touchStart().Remove(touchToken);
  GuiEvents::keyDown().Remove(keyToken);
}

}  // namespace engine
