// The dex order and form groups built from an 812-row species table, then 10,000 dex questions
// (caught or not, and the caught count) against 600 records, beside a bare sort of the same 812
// keys and 10,000 bare hash lookups. The dex should cost at most 3x the bare work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/dex/pet_dex_mgr.h"
#include "proto/msg_types.h"

namespace {

constexpr int kRows = 812;
constexpr int kRecords = 600;
constexpr int kQueries = 10000;

// Row i (1..812) in a scrambled order; every tenth row is a form sharing the dex number before it.
struct Row {
  std::int32_t id;
  std::uint32_t dex;
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int i = 1; i <= kRows; ++i) rows.push_back({(i * 389) % 1000 + 1, static_cast<std::uint32_t>(i % 10 == 0 ? i - 1 : i)});
  return rows;
}

void FillTable() {
  std::vector<pet_config_test::Cells> cells;
  for (const Row& r : Rows()) cells.push_back({{"ID", std::to_string(r.id)}, {"PetDex", std::to_string(r.dex)}});
  ConfigUtility::FilleConfig<int32_t, PetConfig>(pet_config_test::PetText(cells), PetConfigMgr::Instance().config, "pet");
}

void FillDex() {
  PetDexMgr::Instance().Init();
  pb::MsgPetDexSync sync;
  const std::vector<Row> rows = Rows();
  for (int i = 0; i < kRecords; ++i) {
    pb::MsgPetDexInfo* info = sync.add_petdex();
    info->set_petid(static_cast<std::uint32_t>(rows[static_cast<std::size_t>(i)].id));
    info->set_iscatched(i % 3 != 0);
    info->set_ismaled(false);
    info->set_isfemaled(false);
    info->set_isshiny(i % 50 == 0);
  }
  std::int32_t len = 0;
  NetMgr::Instance().OnReceiveBytes(*ProtocolTools::ToByteArray(MSG_PETDEX_SYNC, sync, len));
}

void BM_PetDexOrderAndQueries(benchmark::State& state) {
  FillTable();
  FillDex();
  PetDexConfigMgr& order = PetDexConfigMgr::Instance();
  const PetDexMgr& dex = PetDexMgr::Instance();
  for (auto _ : state) {
    order.Invalidate();
    benchmark::DoNotOptimize(order.GetPetDexCount());
    std::uint32_t answers = 0;
    for (int q = 0; q < kQueries; ++q) {
      const auto id = static_cast<std::uint32_t>(q % 1000 + 1);
      answers += q % 2 == 0 ? (dex.IsHave(id) ? 1u : 0u) : dex.GetCatchedPetDexCnt();
    }
    benchmark::DoNotOptimize(answers);
  }
}
BENCHMARK(BM_PetDexOrderAndQueries);

void BM_BareSortAndLookups(benchmark::State& state) {
  const std::vector<Row> rows = Rows();
  std::vector<std::int64_t> keys;
  for (const Row& r : rows) keys.push_back(static_cast<std::int64_t>(r.dex * 100000u) + r.id);
  std::unordered_map<std::uint32_t, bool> caught;
  for (int i = 0; i < kRecords; ++i) caught[static_cast<std::uint32_t>(rows[static_cast<std::size_t>(i)].id)] = i % 3 != 0;
  for (auto _ : state) {
    std::vector<std::int64_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
    std::uint32_t answers = 0;
    for (int q = 0; q < kQueries; ++q) {
      const auto it = caught.find(static_cast<std::uint32_t>(q % 1000 + 1));
      answers += it != caught.end() && it->second ? 1u : 0u;
    }
    benchmark::DoNotOptimize(answers);
  }
}
BENCHMARK(BM_BareSortAndLookups);

}  // namespace
