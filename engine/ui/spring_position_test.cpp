/*
 * Runs one spring to its arrival on a manual clock, then checks that it leaves the object alone
 * and is reused.
 */
#include "engine/ui/spring_position.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace {

using engine::Vector3;

TEST(SpringPositionTest, SpringsToItsTargetThenSwitchesOffAndTellsOnce) {
  engine::ManualClock clock{0.1f};
  engine::GameObject* go = engine::GameObject::Create("Widget");
  go->transform()->SetLocalPosition(Vector3(-400, 0, 0));
  int finished = 0;
  engine::SpringPosition* spring = engine::SpringPosition::Begin(go, Vector3(100, 50, 0), 10.0f);
  spring->onFinished.Add([&] { ++finished; });
  // One frame of 0.1 s is 100 steps of 1 %, which leaves about 37 % of the 500 units, so x ends
  // near -83.
  clock.Step();
  const Vector3 early = go->transform()->localPosition();
  EXPECT_GT(early.x, -400.0f) << "moved towards the target";
  EXPECT_LT(early.x, 100.0f) << "but not there in one frame";
  // Arrival takes about nine frames; the many left over show that onFinished is not raised again.
  clock.StepFrames(100);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 50, 0)) << "snapped exactly on arrival";
  EXPECT_FALSE(spring->enabled());
  EXPECT_EQ(finished, 1);

  // Disabled, it leaves a position set by hand alone; Begin reuses the one component.
  go->transform()->SetLocalPosition(Vector3(7, 7, 0));
  clock.StepFrames(5);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(7, 7, 0));
  // Begin enables the spring again, but the object is destroyed before another frame.
  EXPECT_EQ(engine::SpringPosition::Begin(go, Vector3(0, 0, 0), 10.0f), spring);
  engine::DestroyImmediate(go);
}

}  // namespace
