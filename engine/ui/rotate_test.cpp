/*
 * Builds a turner from a JSON template and steps a manual clock to check its angle, first enabled
 * and then disabled.
 */
#include "engine/ui/rotate.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"

namespace {

TEST(Rotate, ATemplatesTurnerTurnsItsObjectByAxisTimesRatePerSecond) {
  engine::ManualClock clock{0.1f};
  engine::GameObject* go = engine::UITemplate::Instantiate(
      R"({"name": "Ride", "components": [{"type": "Rotate", "axis": [0, -25, 0], "rate": 2}]})", nullptr, "test");
  ASSERT_NE(go, nullptr);
  for (int i = 0; i < 4; ++i) clock.Step();
  // Four frames of 0.1 s at 25 x 2 degrees a second.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, go->transform()->localEulerAngles().y), -20.0f, 1e-3);
  go->GetComponent<engine::Rotate>()->SetEnabled(false);
  clock.Step();
  // Still the -20 from before, as a disabled turner gets no update. DeltaAngle takes the short way
  // round from 0, so an angle reported as 340 also reads as -20.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, go->transform()->localEulerAngles().y), -20.0f, 1e-3);
}

}  // namespace
