/*
 * Drives SmoothFollow by calling Step with a fixed 0.1 seconds, so each expected position follows
 * from the framing and the target alone. The fixture puts the target at (20, 0, 30) and leaves the
 * dampings at 1 unless a test changes them.
 */
#include "engine/render/smooth_follow.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

class SmoothFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    follow = engine::GameObject::Create("Main Camera")->AddComponent<engine::SmoothFollow>();
    follow->framing.distance = 10;
    follow->framing.height = 5;
    follow->framing.targetHeight = 1;
    target = engine::GameObject::Create("player");
    target->transform()->SetPosition({20, 0, 30});
  }
  engine::Vector3 Camera() const { return follow->transform()->position(); }

  engine::SmoothFollow* follow = nullptr;
  engine::GameObject* target = nullptr;
};

// Yaw 0 puts the camera 10 behind on z (30 - 10 = 20) and 5 up. From there the look-at point is 4
// lower and 10 ahead, hence the slope of -4/10.
TEST_F(SmoothFollowTest, ANewTargetIsFramedAtOnceBehindAndAboveIt) {
  follow->SetTarget(target->transform());
  follow->Step(0.1f);
  EXPECT_NEAR(Camera().x, 20, 1e-4);
  EXPECT_NEAR(Camera().y, 5, 1e-4);
  EXPECT_NEAR(Camera().z, 20, 1e-4);
  // It looks down at the point one unit above the target.
  const engine::Vector3 ahead = follow->transform()->forward();
  EXPECT_NEAR(ahead.y / ahead.z, -4.0f / 10.0f, 1e-4);
}

TEST_F(SmoothFollowTest, ChangedFramingIsReachedGraduallyAtTheDampingRate) {
  follow->SetTarget(target->transform());
  follow->Step(0.1f);
  follow->framing.height = 15;
  follow->framing.heightDamping = 2;
  // The fraction is 2 * 0.1 = 0.2, so the height goes from 5 to 5 + 0.2 * 10 = 7.
  follow->Step(0.1f);
  EXPECT_NEAR(Camera().y, 7, 1e-4);  // a fifth of the way
  for (int i = 0; i < 100; ++i) follow->Step(0.1f);
  EXPECT_NEAR(Camera().y, 15, 1e-3);
  follow->framing.targetEulerAnglesY = 90;
  follow->framing.rotationDamping = 100;  // reached in one step
  // 100 * 0.1 is far above 1, and the yaw must stop at 90 rather than overshoot.
  follow->Step(0.1f);
  EXPECT_NEAR(Camera().x, 10, 1e-3);
  EXPECT_NEAR(Camera().z, 30, 1e-3);
}

TEST_F(SmoothFollowTest, TheCameraKeepsFollowingAMovingTargetAndStaysPutWithoutOne) {
  follow->Step(0.1f);
  EXPECT_EQ(Camera(), (engine::Vector3{0, 0, 0}));
  follow->SetTarget(target->transform());
  follow->Step(0.1f);
  target->transform()->SetPosition({25, 0, 30});
  follow->Step(0.1f);
  EXPECT_NEAR(Camera().x, 25, 1e-4);
  // The follower is not told of this; its reference must read as null afterwards, and the step
  // then leaves the camera at x 25.
  engine::DestroyImmediate(target);
  follow->Step(0.1f);
  EXPECT_NEAR(Camera().x, 25, 1e-4);
  EXPECT_EQ(follow->target(), nullptr);
}

}  // namespace
