#include "battle/catch/throw_ball.h"

#include <gtest/gtest.h>

#include "battle/catch/throw_jl_ball_mgr.h"
#include "engine/core/screen.h"

#include <optional>
#include <vector>

namespace {

using engine::Vector3;

const Vector3 kMin{-2.0f, 0.5f, 1.0f};
const Vector3 kMax{2.0f, 6.0f, 8.0f};

std::optional<ThrowBall::Release> Release(std::vector<Vector3> pos, std::vector<float> times, Vector3 p, float now,
                                          bool still = false, bool curve = false, std::int32_t direction = 0) {
  return ThrowBall::ReleaseVelocity(pos, times, p, now, still, kMin, kMax, curve, direction);
}

TEST(ThrowBallReleaseTest, AFlickIsMeasuredFromTheNextToLastSampleClampedAndMapped) {
  // From the next-to-last sample (k = 1): d = (0.6, 0.9, 0) over 0.1 s, so v = (6, 9, 14.06);
  // x / 6 = 1 stays, y / 4.5 = 2 maps onto [0.78, 1.1], z clamps to 8 and maps to 2.7.
  const auto r = Release({{0, 0, 0}, {0, 0.1f, 0}, {0, 0.2f, 0}}, {0.0f, 0.05f, 0.1f}, {0.6f, 1.0f, 0}, 0.15f);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->velocity.x, 1.0f, 1e-4f);
  EXPECT_NEAR(r->velocity.y, 0.78f + 1.5f / 5.5f * 0.32f, 1e-4f);
  EXPECT_NEAR(r->velocity.z, 2.7f, 1e-4f);
  EXPECT_EQ(r->curve, 0.0f);

  // One sample: measured from it (k = 0). d = (0, 0.5, 0) over 0.25 s: v = (0, 2, 2.6); y / 4.5
  // is below the least y and takes the bottom of its range.
  const auto single = Release({{0, 0, 0}}, {0.0f}, {0, 0.5f, 0}, 0.25f);
  ASSERT_TRUE(single);
  EXPECT_NEAR(single->velocity.y, 0.78f, 1e-4f);
  EXPECT_NEAR(single->velocity.z, 1.75f + 1.6f / 7.0f * 0.95f, 1e-4f);
}

TEST(ThrowBallReleaseTest, ACurveThrowLosesATenthOfDepthSpeedDownToTheFloorAndDriftsAgainstItsSpin) {
  struct Case {
    Vector3 p;
    std::int32_t direction;
    float wantZ, wantCurve;
  };
  // A fast flick maps z to 2.7 and throws with 2.6; a slow one maps low and is raised to 2.3.
  const Case cases[] = {{{0.6f, 1.1f, 0}, 1, 2.6f, -0.2f}, {{0.6f, 1.1f, 0}, -1, 2.6f, 0.2f}, {{0, 0.2f, 0}, 1, 2.3f, -0.2f}};
  for (const Case& c : cases) {
    const auto r = Release({{0, 0, 0}}, {0.0f}, c.p, 0.1f, false, true, c.direction);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->velocity.z, c.wantZ, 1e-4f) << c.p.x;
    EXPECT_EQ(r->curve, c.wantCurve);
  }
}

TEST(ThrowBallReleaseTest, TheBallGoesBackWithoutAnUpwardFlickFastEnough) {
  EXPECT_FALSE(Release({}, {}, {0, 1, 0}, 1.0f));                             // no samples
  EXPECT_FALSE(Release({{0, 0, 0}}, {0.0f}, {0, 1, 0}, 0.1f, true));          // still for 0.01 s
  EXPECT_FALSE(Release({{0, 0, 0}}, {0.0f}, {0.5f, -0.2f, 0}, 0.1f));         // downward
  EXPECT_FALSE(Release({{0, 0, 0}}, {0.0f}, {0, 0.02f, 0}, 0.1f));            // |v| below the least z
  EXPECT_FALSE(Release({{0, 0, 0}}, {0.5f}, {0, 1, 0}, 0.5f));                // no time has passed
}

TEST(ThrowBallSpinTest, CirclingTheFingerSpinsTheBallAndEnoughOfBothMovesMakesACurve) {
  ThrowBall::Spin spin;
  bool down = false;
  // The first move starts the spin without counting it; a rising angle spins it one way.
  EXPECT_EQ(ThrowBall::SpinFrame(spin, true, 1.0f, 0.0f, 10.0f, down), -40.0f);
  EXPECT_TRUE(spin.isStartRoate);
  EXPECT_EQ(spin.totalX, 0.0f);
  float angle = 10.0f;
  for (int i = 0; i < 17; ++i) ThrowBall::SpinFrame(spin, true, 1.0f, 0.0f, angle += 5.0f, down);
  for (int i = 0; i < 16; ++i) ThrowBall::SpinFrame(spin, true, 0.0f, 1.0f, angle += 5.0f, down);
  EXPECT_FALSE(spin.isCurveThrow);
  ThrowBall::SpinFrame(spin, true, 0.0f, 1.0f, angle += 5.0f, down);
  EXPECT_TRUE(spin.isCurveThrow);  // 17 × 0.12 on each axis
  EXPECT_EQ(spin.angleDirection, -1);
  // Equal moves count for neither axis.
  const float y = spin.totalY;
  ThrowBall::SpinFrame(spin, true, 0.5f, 0.5f, angle, down);
  EXPECT_EQ(spin.totalY, y);
  // A falling angle for long enough turns the spin the other way.
  for (int i = 0; i < 40; ++i) ThrowBall::SpinFrame(spin, true, 1.0f, 0.0f, angle -= 5.0f, down);
  EXPECT_EQ(spin.angleDirection, 1);
  EXPECT_EQ(ThrowBall::SpinFrame(spin, true, 1.0f, 0.0f, angle -= 5.0f, down), 40.0f);
  EXPECT_FALSE(down);
  // A still ball stops the spin once.
  EXPECT_EQ(ThrowBall::SpinFrame(spin, false, 0.0f, 0.0f, angle, down), 0.0f);
  EXPECT_TRUE(down);
  spin.isStartRoate = false;
  ThrowBall::SpinFrame(spin, false, 0.0f, 0.0f, angle, down);
  EXPECT_FALSE(down);
}

}  // namespace

namespace {

TEST(ThrowJLBallMgrTest, TheBagBandIsTheBottomThreeHundredDesignPixels) {
  engine::Screen::SetResolution(1280, 720);  // 300 of 1080 design pixels: the bottom 200
  EXPECT_TRUE(ThrowJLBallMgr::IsShowBallItemUIArea({600, 199}));
  EXPECT_FALSE(ThrowJLBallMgr::IsShowBallItemUIArea({600, 200}));
  ThrowJLBallMgr& mgr = ThrowJLBallMgr::Instance();
  EXPECT_FALSE(mgr.IsHaveDragCard());
}

}  // namespace
