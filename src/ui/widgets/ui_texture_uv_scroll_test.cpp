/*
 * Checks that after several frames the UV rectangle's origin equals game time multiplied by each
 * speed, a negative one included, while its size stays one texture.
 */
#include "ui/widgets/ui_texture_uv_scroll.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(UITextureUVScrollTest, TheImageStartsAtGameTimeTimesTheSpeeds) {
  engine::GameObject* go = engine::GameObject::Create("Clouds");
  auto* texture = go->AddComponent<engine::UITexture>();
  auto* scroll = go->AddComponent<UITextureUVScroll>();
  scroll->xSpeed = 0.1f;
  scroll->ySpeed = -0.5f;
  engine::ManualClock clock{0.25f};
  clock.StepFrames(8);
  // Reading the engine's time back keeps the expected values independent of where the clock began.
  const float t = engine::Time::time();
  EXPECT_FLOAT_EQ(texture->uvRect.x, 0.1f * t);
  EXPECT_FLOAT_EQ(texture->uvRect.y, -0.5f * t);
  EXPECT_FLOAT_EQ(texture->uvRect.width, 1.0f);
  EXPECT_FLOAT_EQ(texture->uvRect.height, 1.0f);
}

}  // namespace
