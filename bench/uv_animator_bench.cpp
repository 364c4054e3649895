// One frame of 500 sprite-sheet animators (8 x 8 sheets at 60 frames a second, so every frame
// shows a new picture and writes its material), beside a bare loop writing the same 500 offsets
// and scales into 500 materials. Aim: at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "world/fx/material_animators.h"

namespace {

constexpr int kAnimators = 500;
constexpr float kFrame = 1.0f / 60.0f;

void BM_AnimatorsFrame(benchmark::State& state) {
  engine::ManualClock clock(kFrame);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < kAnimators; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Sheet");
    go->AddComponent<engine::Renderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Bench/Sheet"));
    auto* uvs = go->AddComponent<AnimatedTextureUVs>();
    uvs->uvTileX = 8;
    uvs->uvTileY = 8;
    uvs->fps = 60;
    objects.push_back(go);
  }
  clock.Step();
  for (auto _ : state) clock.Step();
  for (engine::GameObject* go : objects) engine::DestroyImmediate(go);
}
BENCHMARK(BM_AnimatorsFrame)->Unit(benchmark::kMicrosecond);

void BM_BareOffsets(benchmark::State& state) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (int i = 0; i < kAnimators; ++i) materials.push_back(std::make_shared<engine::Material>("Bench/Sheet"));
  double time = 0.0;
  const engine::Vector2 scale(1.0f / 8.0f, 1.0f / 8.0f);
  for (auto _ : state) {
    time += kFrame;
    for (const auto& m : materials) {
      const auto index = static_cast<std::int32_t>(static_cast<std::int64_t>(std::floor(time * 60.0)) % 64);
      m->SetMainTextureOffset(SheetFrameOffset(index, 8, 8));
      m->SetTextureScale(engine::Material::kMainTex, scale);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareOffsets)->Unit(benchmark::kMicrosecond);

}  // namespace
