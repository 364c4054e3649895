// GameMgr::Run over 142 registered modules with empty steps, beside a bare loop of 142 virtual
// calls over the same modules: the registry should cost at most 1.5x the bare loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/loop/game_mgr.h"

namespace {

constexpr int kModules = 142;

class EmptyModule : public IGameModule {
 public:
  __attribute__((noinline)) void Init() override {}
  __attribute__((noinline)) void Release() override {}
  __attribute__((noinline)) void Run() override { benchmark::ClobberMemory(); }
};

std::vector<std::unique_ptr<IGameModule>> MakeModules() {
  std::vector<std::unique_ptr<IGameModule>> modules;
  for (int i = 0; i < kModules; ++i) modules.push_back(std::make_unique<EmptyModule>());
  return modules;
}

void BM_GameMgrRun(benchmark::State& state) {
  const auto modules = MakeModules();
  GameMgr& mgr = GameMgr::Instance();
  for (const auto& m : modules) mgr.RegisterGameModule(m.get());
  for (auto _ : state) mgr.Run();
  mgr.Release();
  state.SetItemsProcessed(state.iterations() * kModules);
}
BENCHMARK(BM_GameMgrRun);

void BM_BareVirtualLoop(benchmark::State& state) {
  const auto modules = MakeModules();
  std::vector<IGameModule*> list;
  for (const auto& m : modules) list.push_back(m.get());
  benchmark::DoNotOptimize(list.data());
  for (auto _ : state) {
    for (IGameModule* m : list) m->Run();
  }
  state.SetItemsProcessed(state.iterations() * kModules);
}
BENCHMARK(BM_BareVirtualLoop);

}  // namespace
