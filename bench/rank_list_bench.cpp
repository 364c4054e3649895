// A leaderboard answer of 1,000 entries taken by its rank module (the frame decoded, the entries
// sorted by place with ties kept in order, the player's own entry looked up), beside the bare
// work: decoding the same body and a stable sort of 1,000 integers. Taking the list should cost
// at most 2x the bare work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_modules.h"

namespace {

constexpr std::uint32_t kEntries = 1000;

// Places sent in a scrambled order (a step coprime with the count), as a server need not sort.
std::uint32_t PlaceAt(std::uint32_t i) { return (i * 389u) % kEntries + 1; }

std::vector<std::uint8_t> Frame() {
  pb::MsgRankRankListRes res;
  res.set_ranktype(pb::eRT_FightPower);
  res.set_playerrankindex(500);
  res.set_playerrankvalue(123456);
  for (std::uint32_t i = 0; i < kEntries; ++i) {
    pb::MsgRankItem* item = res.add_rankitemlist();
    item->set_rankindex(PlaceAt(i));
    item->set_playerid(1'000'000 + i);
    item->set_playername("Player" + std::to_string(i));
    item->set_valuenumber(200000 - PlaceAt(i));
    item->set_playerhead(1);
    item->set_playerlv(30 + i % 50);
    item->set_roletype(1 + i % 2);
  }
  return ProtocolTools::MakeFrame(MSG_RANK_RANKLIST_RES, ProtocolTools::Encode(res));
}

void BM_RankListTaken(benchmark::State& state) {
  const std::vector<std::uint8_t> frame = Frame();
  NormalRankModule module(pb::eRT_FightPower);
  for (auto _ : state) {
    module.OnRankListSync(std::vector<std::uint8_t>(frame.begin(), frame.end()));
    benchmark::DoNotOptimize(module.GetPlayerRankInfo());
  }
  if (module.GetRankList().size() != kEntries || module.GetRankInfo(1)->rankindex() != 1) state.SkipWithError("list not taken");
}
BENCHMARK(BM_RankListTaken);

void BM_BareDecodeAndSort(benchmark::State& state) {
  const std::vector<std::uint8_t> frame = Frame();
  std::vector<std::uint32_t> places;
  for (std::uint32_t i = 0; i < kEntries; ++i) places.push_back(PlaceAt(i));
  for (auto _ : state) {
    const auto res = ProtocolTools::ParseFrom<pb::MsgRankRankListRes>(frame);
    benchmark::DoNotOptimize(res->rankitemlist_size());
    std::vector<std::uint32_t> sorted = places;
    std::stable_sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_BareDecodeAndSort);

}  // namespace
