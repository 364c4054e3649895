#include "mainui/hud/screen_shake.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace {

struct Run {
  float intensity;
  std::vector<float> radii;  // the jitter's bound on each frame that moves the object
};

// Names the case by its intensity (the default print shows the struct's raw bytes, padding too).
void PrintTo(const Run& run, std::ostream* os) { *os << "intensity " << run.intensity; }

class ScreenShakeTest : public ::testing::TestWithParam<Run> {};

TEST_P(ScreenShakeTest, TheRadiusFallsByATenthPerFrame) {
  engine::ManualClock clock(0.5f);  // a long frame: the fall is per frame, not per second
  engine::Random::InitState(3);
  engine::GameObject* pivot = engine::GameObject::Create("Pivot");
  pivot->transform()->SetPosition({4, 1, 4});
  auto* shake = pivot->AddComponent<ScreenShake>();
  const float intensity = GetParam().intensity;
  shake->cameraIntensity = [intensity] { return intensity; };
  shake->screenShake = true;
  const engine::Vector3 origin(4, 1, 4);
  std::vector<float> moved;
  engine::Vector3 last = origin;
  for (int frame = 0; frame < 6; ++frame) {
    clock.Step();
    const engine::Vector3 p = pivot->transform()->position();
    if (!(p == last)) {
      moved.push_back(shake->shakeIntensity + shake->shakeDecay);
      ASSERT_LE(moved.size(), GetParam().radii.size());
      EXPECT_LE(engine::Vector3::Distance(p, origin), moved.back() + 1e-5f);
    }
    last = p;
  }
  ASSERT_EQ(moved.size(), GetParam().radii.size());
  for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i], GetParam().radii[i], 1e-5f);
  EXPECT_FALSE(shake->screenShake);
  engine::World::Instance().DestroyNow(pivot);
}

INSTANTIATE_TEST_SUITE_P(Intensities, ScreenShakeTest,
                         ::testing::Values(Run{0.25f, {0.25f, 0.15f, 0.05f}}, Run{0.0f, {}}, Run{-1.0f, {}},
                                           Run{0.1f, {0.1f}}));

}  // namespace
