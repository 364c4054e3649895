// Resuming many waiting routines in one frame: the cost of one resume of a routine waiting for
// the next frame, measured over a frame that resumes 10,000 of them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/instance_registry.h"
#include "engine/routine/routine.h"
#include "engine/time/frame_driver.h"

namespace {

engine::Routine Loop(std::uint64_t& resumes) {
  for (;;) {
    co_await engine::NextFrame();
    ++resumes;
  }
}

void BM_ResumeWaitingRoutines(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  std::uint64_t resumes = 0;
  for (std::int32_t i = 0; i < count; ++i) engine::StartRoutine(Loop(resumes));
  engine::FrameDriver& driver = engine::FrameDriver::Instance();
  driver.Step(0.016f);  // warm up: the wait lists reach their size
  resumes = 0;
  for (auto _ : state) driver.Step(0.016f);
  benchmark::DoNotOptimize(resumes);
  // Seconds per resume, printed with an SI prefix (e.g. "20n" is 20 ns).
  state.counters["per_resume"] =
      benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::InstanceRegistry::ResetAll();
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
