// The local server's processor time per message with many players at once, as the soak loads it:
// every player walks to and fro in the town (a walk the server checks, stores and shows to the
// others there) and beats its heart (answered with the server's time). The time is the server I/O
// thread's own, so the players' side of the loopback does not count; each round is the same 48
// messages however many players share them. The players step as clients do, each step legal at
// the role's speed in the second that passes before it, and a step the server refused fails the
// run.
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
// The beat each player walks to and fro: two units of open town ground.
constexpr float kWest = 17.0f;
constexpr float kEast = 19.0f;
constexpr float kBeatZ = 10.0f;

pb::WalkReq Step(float x) {
  pb::WalkReq req;
  req.set_sceneid(101);
  req.set_x(x);
  req.set_y(0);
  req.set_z(kBeatZ);
  req.set_areaid(0);
  req.set_stepnumber(0);
  return req;
}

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
  LocalServer& server = harness.Server();
  // Each player first walks to the west end of its beat in legal legs; from there a step to the
  // other end takes under a second at the role's speed.
  for (auto& client : clients) {
    client->ReportWalk(101, kWest, kBeatZ);
    (void)client->RoundTrip();
  }
  const int roundsPerPlayer = kMessagesPerRound / players / 2;
  bool east = false;
  // The players' second passes before they step, as their clients' frames do, and no round trip
  // sits between the messages: the server takes the round as it comes.
  const auto round = [&] {
    const std::uint64_t target = handlers.Dispatched() + 2 * clients.size();
    server.Clock().Shift(1);
    east = !east;
    for (auto& client : clients) {
      client->Send(MSG_WALK_REQ, Step(east ? kEast : kWest));
      client->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    }
    while (handlers.Dispatched() < target) {
      for (auto& client : clients) client->Forget();
      std::this_thread::yield();
    }
  };
  for (auto _ : state) {
    const double before = game.IoCpuSeconds();
    for (int r = 0; r < roundsPerPlayer; ++r) round();
    state.SetIterationTime(game.IoCpuSeconds() - before);
  }
  round();
  for (auto& client : clients) (void)client->RoundTrip();
  // A refused step leaves the role where it stood, and every step is the same two units in a
  // second: the last one tells whether the figure counts walks the server took.
  const float last = east ? kEast : kWest;
  for (auto& client : clients) {
    const auto& who = client->LastCredentials();
    const auto role = who ? server.Roles().FindRole(who->accountId, server.Options().serverId) : std::nullopt;
    if (!role || role->x != last || role->z != kBeatZ) {
      state.SkipWithError("a player's walk is refused");
      break;
    }
  }
  for (auto& client : clients) client->Forget();
  state.SetItemsProcessed(state.iterations() * kMessagesPerRound);
}
BENCHMARK(BM_ServerMessages)->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
