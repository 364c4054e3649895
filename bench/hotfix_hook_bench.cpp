// The cost of a hook line: a method with an empty slot against the same method without the hook,
// and a call through a filled slot into Lua and back.
#include <benchmark/benchmark.h>

#include "core/util/hotfix_hook.h"
#include "engine/script/script_domain.h"

namespace {

class Plain {
 public:
  __attribute__((noinline)) int Add(int x) { return total += x; }
  int total = 0;
};

class Hooked {
 public:
  __attribute__((noinline)) int Add(int x) {
    HOTFIX_RET(Hooked, Add, x);
    return total += x;
  }
  int total = 0;
};

class Filled {
 public:
  __attribute__((noinline)) int Add(int x) {
    HOTFIX_RET(Filled, Add, x);
    return total += x;
  }
  int total = 0;
};

void BM_NoHook(benchmark::State& state) {
  Plain p;
  int x = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p.Add(x));
  }
}
BENCHMARK(BM_NoHook);

void BM_EmptySlot(benchmark::State& state) {
  Hooked h;
  int x = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(h.Add(x));
  }
}
BENCHMARK(BM_EmptySlot);

void BM_FilledSlotIntoLua(benchmark::State& state) {
  engine::script::ScriptDomain domain;
  domain.LoadAssembly(engine::script::BuildAssembly({{"p", R"lua(
local P = hot.class("Hot.FilledPatch", { patch = "Filled" })
function P.Add(obj, x) return x + 1 end
hot.replace(P, "Add")
)lua"}}),
                      "bench");
  domain.InstallHooks("Android");
  Filled f;
  int x = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.Add(x));
  }
}
BENCHMARK(BM_FilledSlotIntoLua);

}  // namespace
