/*
 * Checks the fan's corners, winding and clamping by calling the rebuild directly, without stepping
 * frames, and checks that a colour reaches the material once there is one.
 */
#include "ui/widgets/ui_ability_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"

namespace {

// Uses the same degree factor as the rebuild, so the expected corners round the same way.
engine::Vector3 At(float degrees, float radius) {
  const float a = degrees * 0.017453292f;
  return {std::cos(a) * radius, std::sin(a) * radius, 0.0f};
}

TEST(UIAbilityEffectTest, BuildsAFanFromTheCentreWithClampedRadii) {
  engine::GameObject* go = engine::GameObject::Create("Ability");
  auto* filter = go->AddComponent<engine::MeshFilter>();
  go->AddComponent<engine::Renderer>();
  // The effect is added last, so its Awake can find the filter and the renderer.
  auto* effect = go->AddComponent<UIAbilityEffect>();

  effect->abilityList = {1.0f, 1.0f};
  // The rebuild returns before it makes a mesh, so the filter's pointer is still null.
  effect->OnWillRenderObject();
  EXPECT_EQ(filter->mesh, nullptr);  // two values draw nothing

  effect->abilityList = {1.0f, 1.0f, 1.0f};
  effect->OnWillRenderObject();
  ASSERT_NE(filter->mesh, nullptr);
  const std::vector<engine::Vector3> expected = {engine::Vector3(0, 0, 0), At(90, 100), At(210, 100), At(330, 100)};
  ASSERT_EQ(filter->mesh->vertices.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(filter->mesh->vertices[i], expected[i]) << i;
  EXPECT_EQ(filter->mesh->triangles, (std::vector<std::int32_t>{0, 2, 1, 0, 3, 2, 0, 1, 3}));

  // -0.5 is clamped to 0 and falls on the centre, 2.0 is clamped to 1 for a radius of 100, and 0.5
  // gives 50.
  effect->abilityList = {-0.5f, 2.0f, 0.5f};
  effect->OnWillRenderObject();
  EXPECT_EQ(filter->mesh->vertices[1], engine::Vector3(0, 0, 0));
  EXPECT_EQ(filter->mesh->vertices[2], At(210, 100));
  EXPECT_EQ(filter->mesh->vertices[3], At(330, 50));
}

TEST(UIAbilityEffectTest, ColoursTheRendererMaterial) {
  engine::GameObject* go = engine::GameObject::Create("Ability");
  auto* renderer = go->AddComponent<engine::Renderer>();
  auto* effect = go->AddComponent<UIAbilityEffect>();
  effect->SetColor(engine::Color::red());  // no material: nothing to colour
  renderer->SetSharedMaterial(std::make_shared<engine::Material>());
  effect->SetColor(engine::Color::red());
  EXPECT_EQ(renderer->material()->GetColor("_Color"), engine::Color::red());
}

}  // namespace
