// The rune bonus of every attribute of a 200-pet store, each pet wearing six runes (a main stat and
// two sub stats each, three complete sets), as the pet maths asks for it, beside a bare loop that
// sums the same stat values from plain arrays. The bonus should cost at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/rune_config.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "rune/tools/rune_tool.h"

namespace {

constexpr int kPets = 200;
constexpr float kWeight = 0.01f;

struct Stat {
  std::uint32_t type;
  float value;
};

// Slot s (1 to 6) of pet i: a type that forms sets of two, a flat main stat of its type and a flat
// and a percentage sub stat of two other attributes.
std::array<Stat, 3> StatsOf(int i, std::uint32_t slot) {
  const std::uint32_t type = 1 + (slot - 1) / 2 * 2 % 6;
  const std::uint32_t other = 1 + (type + slot) % 6;
  return {Stat{type, 10.0f + static_cast<float>(i % 7)}, Stat{other, 4.5f}, Stat{100 + 1 + (other % 6), 2.5f}};
}

void FillRuneTypes() {
  auto& table = RuneTypeConfigMgr::Instance().config;
  for (std::int32_t t = 1; t <= 6; ++t) {
    auto row = std::make_shared<RuneTypeConfig>();
    row->Type = static_cast<eRuneTypeDef>(t);
    row->SuitNumber = 2;
    row->SuitPercent = 15;
    table.Set(row->Type, row);
  }
}

std::vector<pb::MsgPetInfo> MakePets() {
  std::vector<pb::MsgPetInfo> pets(kPets);
  for (int i = 0; i < kPets; ++i) {
    for (std::uint32_t slot = 1; slot <= 6; ++slot) {
      const auto stats = StatsOf(i, slot);
      pb::MsgRuneDataInfo* rune = pets[static_cast<std::size_t>(i)].add_runedata();
      rune->set_runeid("r");
      rune->set_runetype(1 + (slot - 1) / 2 * 2 % 6);
      rune->set_pos(slot);
      rune->mutable_mainstats()->set_statstype(stats[0].type);
      rune->mutable_mainstats()->set_statsvalue(stats[0].value);
      for (std::size_t k = 1; k < stats.size(); ++k) {
        pb::MsgRuneStatsInfo* sub = rune->add_substats();
        sub->set_statstype(stats[k].type);
        sub->set_statsvalue(stats[k].value);
      }
    }
  }
  return pets;
}

void BM_RuneAddPetAttrValue(benchmark::State& state) {
  FillRuneTypes();
  const std::vector<pb::MsgPetInfo> pets = MakePets();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const pb::MsgPetInfo& pet : pets) {
      for (std::int32_t t = 1; t <= 6; ++t) {
        sum += RuneTool::AddPetAttrValue(static_cast<eRuneTypeDef>(t), 50, pet.runedata(), kWeight);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_RuneAddPetAttrValue);

// The six runes' stat values of every pet from plain arrays, each summed into the attribute it
// names.
void BM_BareRuneStatSum(benchmark::State& state) {
  std::vector<std::array<Stat, 18>> pets(kPets);
  for (int i = 0; i < kPets; ++i) {
    for (std::uint32_t slot = 1; slot <= 6; ++slot) {
      const auto stats = StatsOf(i, slot);
      for (std::size_t k = 0; k < stats.size(); ++k) pets[static_cast<std::size_t>(i)][(slot - 1) * 3 + k] = stats[k];
    }
  }
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const auto& stats : pets) {
      for (std::uint32_t t = 1; t <= 6; ++t) {
        float add = 0.0f;
        for (const Stat& s : stats) {
          if (s.type == t) add += s.value;
        }
        sum += static_cast<std::uint32_t>(add);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_BareRuneStatSum);

}  // namespace
