// A skill performance of 200 steps spread over 40 pooled objects, played for 600 frames by the
// battle's performance player, beside a bare loop over 200 plain structs that checks a start time
// and a state each frame (aim: at most 5x, reported as "ratio"); and 1,000 pooled effects spawned
// and despawned through the battle pool, beside a bare instantiate and destroy ("ns_per_pair").
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "battle/performance/fight_performance.h"
#include "battle/performance/skill_performance_holders.h"
#include "battle/performance/skill_step_hosts.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

// Plays scripted steps through the real performance player and the same start and finish checks
// through plain structs, then compares pooled with bare object creation. The first benchmark
// leaves its processor time in performanceSeconds, which the bare loop reads for its ratio, so the
// two must run in the order they are registered. The second pair shares no figures: each prints
// its own time per pair over an effect of the same shape. The benchmarks that build engine objects
// end by resetting the engine's shared instances.
constexpr int kSteps = 200;
constexpr int kObjects = 40;
constexpr int kFrames = 600;
constexpr int kEffects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Processor time of the whole process, so work on other threads counts and time spent asleep does
// not.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Moves its object a little every frame for half a second, then finishes.
class NudgeStep final : public ISkillPerformance {
 public:
  NudgeStep(const SkillPerformanceInfo& info, float time, engine::GameObject* target)
      : ISkillPerformance(info), target(target) {
    SetStartOffset(time);
  }
  std::string KindName() const override { return "Nudge"; }
  void Run() override {
    target->transform()->Translate({0.01f, 0.0f, 0.0f});
    // Half a second is about 30 frames at 1/60 s; the bare loop's move to state 2 uses the same
    // span.
    if (engine::Time::time() >= GetPerformanceTime() + 0.5f) currentState = eSkillPerformanceState::eSPS_Finished;
  }

 private:
  // Borrowed from the pool and shared: 200 steps over 40 objects make five steps to each.
  engine::GameObject* target;
};

double performanceSeconds = 0.0;

void BM_PerformanceOf200Steps(benchmark::State& state) {
  engine::log::Logger().set_level(spdlog::level::off);
  for (auto _ : state) {
    state.PauseTiming();
    engine::ManualClock clock(kFrame);
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    auto* mono = engine::GameObject::Create("FightingResrouceMono")->AddComponent<FightingResrouceMono>();
    mono->Init();
    engine::GameObject* effect = engine::GameObject::Create("fx_bench");
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(mono->fightResourcePool()->Spawn(*effect, {}, engine::Quaternion::identity()));
    engine::GameObject* templ = engine::GameObject::Create("bench_PERFORMANCE");
    auto* effects = engine::GameObject::Create("EffectInfoMono", templ)->AddComponent<SkillEffectInfoMono>();
    for (int i = 0; i < kSteps; ++i) {
      SkillEffectInfo record;
      // Starts run from 0.0 to 4.9 s in tenths, four steps to each: steps 0, 50, 100 and 150 all
      // start at 0.
      record.Time = static_cast<float>(i % 50) * 0.1f;
      effects->effectInfo.push_back(record);
    }
    int next = 0;
    // Hands the objects out in turn, so the 1st and the 41st step built move the same one. The
    // hook captures next and objects by reference and must not be called once this iteration's
    // locals are gone. std::get throws on another record kind; only SkillEffectInfo records were
    // added above.
    SkillStepHosts::Instance().build = [&](const SkillPerformanceInfo& info, const SkillStepRecord& r) -> std::unique_ptr<ISkillPerformance> {
      return std::make_unique<NudgeStep>(info, std::get<SkillEffectInfo>(r).Time, objects[static_cast<std::size_t>(next++ % kObjects)]);
    };
    mono->fightPerformance()->SkillPerformance(templ, nullptr, true, {});
    const double start = CpuSeconds();
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) clock.Step();
    state.PauseTiming();
    performanceSeconds += CpuSeconds() - start;
    engine::InstanceRegistry::ResetAll();
    // The library stops the timer itself when the loop ends, so it has to be running again here,
    // after the untimed teardown.
    state.ResumeTiming();
  }
  performanceSeconds /= static_cast<double>(state.iterations());
}
BENCHMARK(BM_PerformanceOf200Steps)->Unit(benchmark::kMillisecond);

struct PlainStep {
  float start = 0.0f;
  int state = 0;
};

void BM_BareLoopOf200Structs(benchmark::State& state) {
  const double start = CpuSeconds();
  for (auto _ : state) {
    std::vector<PlainStep> steps(kSteps);
    // Built anew for each iteration, because a full pass leaves every step in state 2 and the next
    // would have nothing to do.
    for (int i = 0; i < kSteps; ++i) steps[static_cast<std::size_t>(i)].start = static_cast<float>(i % 50) * 0.1f;
    float t = 0.0f;
    for (int f = 0; f < kFrames; ++f) {
      t += kFrame;
      for (PlainStep& s : steps) {
        // A step starting at 4.9 s enters state 1 near frame 294 and state 2 near frame 324; the
        // remaining frames of the 600 only cost the checks.
        if (s.state == 0 && s.start <= t) s.state = 1;
        if (s.state == 1 && t >= s.start + 0.5f) s.state = 2;
      }
      benchmark::DoNotOptimize(steps.data());
    }
  }
  const double bare = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  // Left out when the performance benchmark has not run, for example when a filter picks only this
  // one, which also avoids dividing by zero.
  if (performanceSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = performanceSeconds / bare;
}
BENCHMARK(BM_BareLoopOf200Structs)->Unit(benchmark::kMillisecond);

void BM_PooledSpawnDespawn(benchmark::State& state) {
  engine::log::Logger().set_level(spdlog::level::off);
  FightResourcePool pool;
  engine::GameObject* effect = engine::GameObject::Create("fx_bench");
  // The child makes each spawn handle a small hierarchy; the bare benchmark builds the same one.
  engine::GameObject::Create("Glow", effect);
  std::vector<engine::GameObject*> out(kEffects);
  for (auto _ : state) {
    // All 1,000 are out at once before any goes back, so no spawn can be served by an object
    // returned in the same pass.
    for (auto& go : out) go = pool.Spawn(*effect, {}, engine::Quaternion::identity());
    for (auto* go : out) pool.DespawnObject(go);
  }
  // Inverting the rate gives seconds per pair: 100 iterations are 100,000 pairs, and if they take
  // 0.05 s the value is 5e-7, printed as 500n.
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kEffects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The pool gives up its objects before the reset takes the engine's state from under it.
  pool.Release();
  engine::InstanceRegistry::ResetAll();
}
BENCHMARK(BM_PooledSpawnDespawn)->Unit(benchmark::kMicrosecond);

void BM_BareInstantiateDestroy(benchmark::State& state) {
  engine::GameObject* effect = engine::GameObject::Create("fx_bench");
  engine::GameObject::Create("Glow", effect);
  std::vector<engine::GameObject*> out(kEffects);
  for (auto _ : state) {
    for (auto& go : out) go = engine::Instantiate(*effect);
    // No frame is stepped here, so the destruction has to happen within the call to be part of the
    // time.
    for (auto* go : out) engine::DestroyImmediate(go);
  }
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kEffects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::InstanceRegistry::ResetAll();
}
BENCHMARK(BM_BareInstantiateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
