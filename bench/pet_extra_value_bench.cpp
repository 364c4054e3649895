// Filling the extra values of a 900-pet storage: with no handler, with two script-side handlers
// (one ratio, one flat value, each a hot-loaded object behind the bridge's adaptor), beside a bare
// fill of six (ratio, value) pairs per pet. Each run reports its time over the bare fill as
// "ratio"; aim for at most 2 with no handler.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/script/script_domain.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/feature_adaptors.h"
#include "pet/growth/extra/pet_extra_value_mgr.h"
#include "proto/pet.pb.h"

namespace {

constexpr int kPets = 900;
double bareSeconds = 0.0;

std::vector<pb::MsgPetInfo> Storage() {
  std::vector<pb::MsgPetInfo> pets(kPets);
  for (int i = 0; i < kPets; ++i) {
    pets[static_cast<std::size_t>(i)].set_petobjid(static_cast<std::uint64_t>(i + 1));
    pets[static_cast<std::size_t>(i)].set_level(static_cast<std::uint32_t>(i % 100 + 1));
  }
  return pets;
}

template <class Fill>
void Run(benchmark::State& state, Fill fill, bool isBare) {
  std::vector<pb::MsgPetInfo> pets = Storage();
  double seconds = 0.0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (pb::MsgPetInfo& pet : pets) fill(pet);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++runs;
    benchmark::DoNotOptimize(pets.data());
  }
  const double perRun = runs == 0 ? 0.0 : seconds / static_cast<double>(runs);
  if (isBare) bareSeconds = perRun;
  if (bareSeconds > 0.0) state.counters["ratio"] = perRun / bareSeconds;
}

void BM_BareFill(benchmark::State& state) {
  Run(state, [](pb::MsgPetInfo& pet) {
        pet.clear_petextraval();
        pet.clear_petextraattrsystem();
        for (int i = 0; i < 6; ++i) {
          auto* e = pet.add_petextraval();
          e->set_addratio(0.0f);
          e->set_addvalue(0);
        }
      }, true);
}
BENCHMARK(BM_BareFill);

void BM_FillNoHandler(benchmark::State& state) {
  PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
  Run(state, [&mgr](pb::MsgPetInfo& pet) { mgr.FillPetExtraVal(&pet); }, false);
}
BENCHMARK(BM_FillNoHandler);

void BM_FillTwoScriptHandlers(benchmark::State& state) {
  engine::script::ScriptDomain domain;
  domain.LoadAssembly(engine::script::BuildAssembly({{"extra", R"lua(
local R = hot.class("Hot.BenchRatio", { static = { NativeBase = "IPetExtraAddValueEvent" } })
function R:GetPetExtraAddValue(pet, t) return 0.01 * t end
local V = hot.class("Hot.BenchValue", { static = { NativeBase = "IPetExtraAddValueEvent" } })
function V:GetPetExtraAddValue(pet, t) return 2 end
)lua"}}), "extra");
  ILAdaptorRegistry& reg = ILAdaptorRegistry::Instance();
  reg.RegisterAll(domain);
  PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
  const std::shared_ptr<IPetExtraAddValueEvent> ratio = reg.CreateInstance<IPetExtraAddValueEvent>("Hot.BenchRatio");
  const std::shared_ptr<IPetExtraAddValueEvent> value = reg.CreateInstance<IPetExtraAddValueEvent>("Hot.BenchValue");
  mgr.RegAddValueEvent(ePEET_AddRatio, ratio);
  mgr.RegAddValueEvent(ePEET_AddValue, value);
  Run(state, [&mgr](pb::MsgPetInfo& pet) { mgr.FillPetExtraVal(&pet); }, false);
  // The benchmark runs this more than once; a handler of a finished run's domain would fail.
  mgr.UnRegAddValueEvent(ePEET_AddRatio, ratio);
  mgr.UnRegAddValueEvent(ePEET_AddValue, value);
}
BENCHMARK(BM_FillTwoScriptHandlers);

}  // namespace
