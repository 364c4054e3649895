/*
 * Runs the component through its life on a manual clock: the camera and widget share one texture
 * after Start, it returns to the pool after destruction, and nothing is set up when either side is
 * absent.
 */
#include "ui/widgets/ui_texture_target_texture.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(UITextureTargetTextureTestTest, TheCameraRendersIntoATextureOfTheWidgetsSize) {
  auto* camera = engine::GameObject::Create("StageCamera")->AddComponent<engine::Camera>();
  engine::GameObject* go = engine::GameObject::Create("Preview");
  auto* texture = go->AddComponent<engine::UITexture>();
  // Width and height differ so that swapping them would fail the checks below.
  texture->SetDimensions(256, 128);
  auto* target = go->AddComponent<UITextureTargetTextureTest>();
  // Set before the clock steps, because Start looks for the camera once.
  target->targetTextureCamera = camera;
  engine::ManualClock clock;
  clock.Step();
  ASSERT_NE(camera->targetTexture, nullptr);
  EXPECT_EQ(camera->targetTexture->width, 256);
  EXPECT_EQ(camera->targetTexture->height, 128);
  EXPECT_EQ(camera->targetTexture->depth, 16);
  EXPECT_EQ(texture->renderTexture, camera->targetTexture);

  // The texture goes back to the pool with the component.
  const std::size_t free = engine::RenderTexturePool::Instance().FreeCount();
  // The free count was taken just before this, so textures already in the pool do not affect the
  // result.
  engine::Destroy(go);
  clock.Step();
  EXPECT_EQ(camera->targetTexture, nullptr);
  EXPECT_EQ(engine::RenderTexturePool::Instance().FreeCount(), free + 1);
}

TEST(UITextureTargetTextureTestTest, WithoutACameraOrATextureNothingIsRendered) {
  engine::GameObject* go = engine::GameObject::Create("Preview");
  auto* texture = go->AddComponent<engine::UITexture>();
  // With neither a camera nor a path, Start returns before taking a texture.
  go->AddComponent<UITextureTargetTextureTest>();
  auto* camera = engine::GameObject::Create("StageCamera")->AddComponent<engine::Camera>();
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  // The other half of the same check: a camera is set, but the object has no UITexture.
  bare->AddComponent<UITextureTargetTextureTest>()->targetTextureCamera = camera;
  engine::ManualClock clock;
  clock.Step();
  EXPECT_EQ(texture->renderTexture, nullptr);
  EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
