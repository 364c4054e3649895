/*
 * Exercises the smoothing, polygon and random helpers through their public functions. The random
 * test seeds the shared generator itself, so it doesn't depend on what ran before.
 */
#include "engine/core/motion_math.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

TEST(MotionMathTest, SmoothDampApproachesWithoutPassingTheTarget) {
  float v = 0.0f;
  float x = 0.0f;
  float last = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // 200 steps of 0.02 make 4 seconds, over thirteen smoothing times, ample to settle within
    // 0.01.
    x = SmoothDamp(x, 10.0f, v, 0.3f, 0.02f);
    ASSERT_LE(x, 10.0f);
    ASSERT_GE(x, last);
    last = x;
  }
  EXPECT_NEAR(x, 10.0f, 0.01f);

  Vector3 vel;
  Vector3 p;
  for (int i = 0; i < 200; ++i) p = SmoothDamp(p, {3, 0, -4}, vel, 0.3f, 0.02f);
  EXPECT_NEAR(Vector3::Distance(p, {3, 0, -4}), 0.0f, 0.01f);
  // A zero frame time moves nothing.
  Vector3 still;
  EXPECT_EQ(SmoothDamp(Vector3(1, 1, 1), Vector3(), still, 0.3f, 0.0f), Vector3(1, 1, 1));
}

TEST(MotionMathTest, PointInPolygon) {
  // A concave "L": the notch at the top right is outside.
  const std::vector<Vector2> l = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  struct Case {
    Vector2 p;
    bool inside;
  } cases[] = {{{1, 1}, true}, {{3, 1}, true}, {{1, 3}, true}, {{3, 3}, false}, {{-1, 1}, false}, {{5, 5}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PointInPolygon(c.p, l.data(), l.size()), c.inside) << c.p.x << "," << c.p.y;
  }
  // The point lies inside the full L, but a count of 2 passes just its first edge, so the
  // minimum-vertex check must answer.
  EXPECT_FALSE(PointInPolygon({0.5f, 0.5f}, l.data(), 2));
}

TEST(MotionMathTest, InsideUnitSphereRepeatsAfterSeeding) {
  Random::InitState(7);
  std::vector<Vector3> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(Random::insideUnitSphere());
    ASSERT_LE(first.back().sqrMagnitude(), 1.0f);
  }
  Random::InitState(7);
  // Vector3 equality allows a 1e-5 distance, so this isn't a bitwise comparison.
  for (const Vector3& p : first) EXPECT_EQ(Random::insideUnitSphere(), p);
}

}  // namespace engine
