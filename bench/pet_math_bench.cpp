// Fight power of a full bag (900 pets) and a full team through the pet maths, every outside source
// empty (no runes, growth rows, extra values), beside a bare loop of the same float formula (level
// part, nature, ratio) on plain arrays. The maths should cost at most 3x the bare loop. And the
// star and training bonuses of every value of the same bag, read from a full star table (31 stars of
// ten sub-stars) and a 100-level training table, so a scan of the rows per value would show.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"

namespace {

constexpr int kPets = 906;

std::vector<pb::MsgPetInfo> MakePets() {
  std::vector<pb::MsgPetInfo> pets;
  for (int i = 0; i < kPets; ++i) {
    pb::MsgPetInfo pet = pet_test::Pet(static_cast<std::uint64_t>(i + 1), 1 + i % 2);
    pet.set_level(1 + static_cast<std::uint32_t>(i % 100));
    pets.push_back(pet);
  }
  return pets;
}

void BM_PetMathFightPower(benchmark::State& state) {
  pet_test::FillAll();
  const std::vector<pb::MsgPetInfo> pets = MakePets();
  std::vector<const pb::MsgPetInfo*> list;
  for (const auto& p : pets) list.push_back(&p);
  for (auto _ : state) benchmark::DoNotOptimize(PetMath::GetFightPowerPyPetList(&list));
  state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_PetMathFightPower);

// The same numbers from plain arrays: base values, level, individual and effort values, the
// nature factor and the ratios, with the constants of the fixture.
struct PlainPet {
  std::array<std::uint32_t, 6> base;
  std::uint32_t level;
  std::array<std::uint32_t, 6> iv;
  std::array<std::uint32_t, 6> ev;
  std::array<float, 6> nature;
};

std::uint32_t T(float v) { return PetMath::Trunc(v); }

void BM_BareFightPowerLoop(benchmark::State& state) {
  const std::array<std::array<std::uint32_t, 6>, 2> bases{{{50, 40, 30, 20, 10, 60}, {45, 35, 40, 30, 30, 50}}};
  std::vector<PlainPet> pets;
  for (int i = 0; i < kPets; ++i) {
    pets.push_back({bases[static_cast<std::size_t>(i % 2)], 1 + static_cast<std::uint32_t>(i % 100),
                    {20, 20, 20, 20, 20, 20}, {8, 8, 8, 8, 8, 8}, {1.0f, 1.1f, 1.0f, 1.0f, 1.0f, 0.9f}});
  }
  const std::array<float, 6> init{10, 5, 5, 5, 5, 5};
  const std::array<float, 6> ratio{0.5f, 1, 1, 1, 1, 1.5f};
  float levelWeight = 2, ivWeight = 1, evWeight = 1, hpLevel = 1;
  benchmark::DoNotOptimize(levelWeight);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const PlainPet& p : pets) {
      const float lv = static_cast<float>(p.level);
      for (std::size_t t = 0; t < 6; ++t) {
        std::uint32_t v = T(levelWeight * static_cast<float>(p.base[t]) * lv / 100.0f) + T(init[t]);
        if (t == 0) v += T(hpLevel * lv);
        v += T(ivWeight * static_cast<float>(p.iv[t]) * lv / 100.0f);
        v += T(evWeight * static_cast<float>(p.ev[t] / 4) * lv / 100.0f);
        if (t != 0) v = T(p.nature[t] * static_cast<float>(v));
        sum += T(ratio[t] * static_cast<float>(v));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_BareFightPowerLoop);

constexpr std::uint32_t kStars = 31;
constexpr std::uint32_t kSubStars = 10;
constexpr std::uint32_t kTrainLevels = 100;

// The growth tables in full, and the bag spread over every star, sub-star and training level.
std::vector<pb::MsgPetInfo> GrowthPets() {
  pet_test::FillAll();
  std::vector<std::vector<std::string>> stars;
  for (std::uint32_t s = 0; s < kStars; ++s) {
    for (std::uint32_t sub = 0; sub < kSubStars; ++sub) {
      const std::uint32_t id = s * kSubStars + sub + 1;
      stars.push_back({std::to_string(id), std::to_string(s), std::to_string(sub), std::to_string(0.01 * id)});
    }
  }
  ConfigUtility::FilleConfig<uint32_t, PetStarConfig>(Tsv({"ID", "Star", "SubStar", "TotalWeight"}, stars),
                                                      PetStarConfigMgr::Instance().config, "PetStar");
  std::vector<std::vector<std::string>> levels;
  for (std::uint32_t lv = 1; lv <= kTrainLevels; ++lv) {
    const std::string n = std::to_string(lv);
    levels.push_back({n, "1", "1", "1", "1", "1", "1", std::to_string(0.1 * lv)});
  }
  ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
      Tsv({"TrainLv", "Degree", "SubDegree", "NeedExpMyth", "NeedExpLegend", "NeedExpEpic", "NeedExpOther", "TotalWeight"}, levels),
      PetTrainConfigMgr::Instance().config, "PetTrain");
  std::vector<pb::MsgPetInfo> pets = MakePets();
  for (std::size_t i = 0; i < pets.size(); ++i) {
    pets[i].set_star(static_cast<std::uint32_t>(i * 7 % kStars));
    pets[i].set_substar(static_cast<std::uint32_t>(i * 3 % kSubStars));
    for (int t = 0; t < pets[i].pettraininfo_size(); ++t) {
      pets[i].mutable_pettraininfo(t)->set_level(static_cast<std::uint32_t>(1 + (i * 11 + static_cast<std::size_t>(t)) % kTrainLevels));
    }
  }
  return pets;
}

void BM_PetStarValue(benchmark::State& state) {
  const std::vector<pb::MsgPetInfo> pets = GrowthPets();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const pb::MsgPetInfo& pet : pets) {
      for (std::int32_t t = 1; t <= 6; ++t) sum += PetStarTool::GetPetStarValue(static_cast<ePetValueType>(t), 40.0f, pet.star(), pet.substar());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPets * 6);
}
BENCHMARK(BM_PetStarValue);

void BM_TrainValue(benchmark::State& state) {
  const std::vector<pb::MsgPetInfo> pets = GrowthPets();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const pb::MsgPetInfo& pet : pets) {
      for (std::int32_t t = 1; t <= 6; ++t) {
        sum += PetTrainTool::GetTrainValue(static_cast<ePetValueType>(t), 2, 40.0f, &pet.pettraininfo(t - 1));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPets * 6);
}
BENCHMARK(BM_TrainValue);

}  // namespace
