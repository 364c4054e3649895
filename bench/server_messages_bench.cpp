// The local server's processor time per message with many players at once, as the soak loads it:
// every player walks to and fro in the town (a walk the server checks, stores and shows to the
// others there) and beats its heart (answered with the server's time). The time is the server I/O
// thread's own, so the players' side of the loopback does not count; each round is the same 48
// messages however many players share them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr int kMessagesPerRound = 48;

void BM_ServerMessages(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  engine::log::Logger().set_level(spdlog::level::warn);  // the logins would drown the results
  LocalServerHarness harness;
  std::vector<std::unique_ptr<ScriptClient>> clients;
  for (int i = 0; i < players; ++i) {
    auto client = harness.NewClient();
    const std::string name = "Bench" + std::to_string(i);
    if (!client->Play("device-bench-" + std::to_string(i), name) || !client->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE)) {
      state.SkipWithError("a player does not get into the world");
      return;
    }
    clients.push_back(std::move(client));
  }
  const HandlerRegistry& handlers = harness.Server().Context().handlers;
  GameServer& game = harness.Server().Game();
  const int roundsPerPlayer = kMessagesPerRound / players / 2;
  bool east = false;
  for (auto _ : state) {
    const std::uint64_t target = handlers.Dispatched() + kMessagesPerRound;
    const double before = game.IoCpuSeconds();
    for (int r = 0; r < roundsPerPlayer; ++r) {
      east = !east;
      for (auto& client : clients) {
        client->ReportWalk(101, east ? 19.0f : 17.0f, 10.0f);
        client->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
      }
    }
    while (handlers.Dispatched() < target) {
      for (auto& client : clients) client->Forget();
      std::this_thread::yield();
    }
    state.SetIterationTime(game.IoCpuSeconds() - before);
  }
  for (auto& client : clients) client->Forget();
  state.SetItemsProcessed(state.iterations() * kMessagesPerRound);
}
BENCHMARK(BM_ServerMessages)->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
