// 50 tint steps on 50 pets and 50 effects following 50 moving points, run together for 600 frames,
// beside a bare loop doing the same colour lerp and position copy on plain structs (aim: at most
// 4x, reported as "ratio").
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "battle/performance/steps/pet_skill_performance.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "pet/view/pet_color.h"
#include "world/actor/follow_game_object_position.h"

namespace {

constexpr int kEach = 50;
// At kFrame per frame, 600 frames span 10 seconds of clock time, the same length as LastTime in
// Tint().
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

// Processor time as std::clock counts it, so only the difference between two readings means
// anything.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

SkillPetColorInfo Tint() {
  SkillPetColorInfo r;
  r.EffectPosType = eSkillEffectPosType::eSEPT_Caster;
  r.TargetColor = {1.0f, 0.4f, 0.4f, 1.0f};
  r.ToColorDuration = 3.0f;
  r.BackColorDuration = 3.0f;
  r.LastTime = 10.0f;
  return r;
}

// Carries the first benchmark's CPU time to BM_BareLerpAndCopy, which runs after it because it is
// registered after it. If only the bare loop is selected, this stays 0 and no ratio is reported.
double stepSeconds = 0.0;

void BM_TintsAndFollowersFor600Frames(benchmark::State& state) {
  engine::log::Logger().set_level(spdlog::level::off);
  for (auto _ : state) {
    // Building the pets, points and effects stays outside the timed part, as does the
    // Performance() call that starts each tint.
    state.PauseTiming();
    engine::ManualClock clock(kFrame);
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    std::vector<std::unique_ptr<PetColorSkillPerformance>> tints;
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < kEach; ++i) {
      engine::GameObject* pet = engine::GameObject::Create("Pet");
      engine::GameObject* mesh = engine::GameObject::Create("Mesh", pet);
      // Made inside the loop, so each pet tints a material of its own.
      auto material = std::make_shared<engine::Material>();
      material->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
      mesh->AddComponent<engine::Renderer>()->SetSharedMaterial(material);
      pet->AddComponent<PetColor>();
      auto targets = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
      tints.push_back(std::make_unique<PetColorSkillPerformance>(SkillPerformanceInfo(nullptr, pet, true, targets), Tint()));
      engine::GameObject* point = engine::GameObject::Create("Hit");
      points.push_back(point);
      engine::GameObject::Create("fx_follow")->AddComponent<FollowGameObjectPosition>()->followGO = point;
    }
    for (auto& t : tints) t->Performance();
    const double start = CpuSeconds();
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      // Points move before the clock steps, so whatever the step runs already sees this frame's
      // positions.
      for (engine::GameObject* p : points) p->transform()->Translate({0.01f, 0.0f, 0.0f});
      for (auto& t : tints) {
        // A tint that has left the performing state is no longer run.
        if (t->GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_InPerformancing) t->Run();
      }
      clock.Step();
    }
    state.PauseTiming();
    // Read before the teardown below, so clearing the scene is not counted.
    stepSeconds += CpuSeconds() - start;
    // The tints were built with raw pet pointers, so they are destroyed before the registry is
    // reset.
    tints.clear();
    engine::InstanceRegistry::ResetAll();
    // The timer has to be running again when the loop asks for its next iteration.
    state.ResumeTiming();
  }
  stepSeconds /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_TintsAndFollowersFor600Frames)->Unit(benchmark::kMillisecond);

struct PlainTint {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};
struct PlainFollow {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Both sides of the ratio use CpuSeconds(), not the library's own timer. The start is read once
// before the loop, so allocating the three vectors counts as part of the bare work.
void BM_BareLerpAndCopy(benchmark::State& state) {
  const SkillPetColorInfo info = Tint();
  const double start = CpuSeconds();
  for (auto _ : state) {
    std::vector<PlainTint> tints(kEach);
    std::vector<PlainFollow> points(kEach);
    std::vector<PlainFollow> effects(kEach);
    float t = 0.0f;
    for (int f = 0; f < kFrames; ++f) {
      t += kFrame;
      for (PlainFollow& p : points) p.x += 0.01f;
      for (std::size_t i = 0; i < effects.size(); ++i) effects[i] = points[i];
      // The blend factor grows for 3 seconds and then holds at 1. At t = 1.5, k is 0.5 and green
      // is 1 + 0.5 * (0.4 - 1) = 0.7, while red stays at 1 because its target is 1.
      const float k = t < info.ToColorDuration ? t / info.ToColorDuration : 1.0f;
      for (PlainTint& c : tints) {
        c.r = 1.0f + k * (info.TargetColor.r - 1.0f);
        c.g = 1.0f + k * (info.TargetColor.g - 1.0f);
        c.b = 1.0f + k * (info.TargetColor.b - 1.0f);
        c.a = 1.0f + k * (info.TargetColor.a - 1.0f);
      }
      // Inside the frame loop, so the compiler has to produce every frame's colours and copies
      // instead of only the last frame's.
      benchmark::DoNotOptimize(tints.data());
      benchmark::DoNotOptimize(effects.data());
    }
  }
  const double bare = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  // A coarse clock can read 0 for a short run, so the ratio is left out unless both times are
  // positive.
  if (stepSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = stepSeconds / bare;
}
BENCHMARK(BM_BareLerpAndCopy)->Unit(benchmark::kMillisecond);

}  // namespace
