// One own-server chat line published to 200 players in the world, on the server's side: the
// handler checks and builds the line, stores it, encodes the push once and queues a frame for
// each session (queues standing in for the connections' outboxes, which hold the one encoded
// buffer as the connections do). Beside it the bare cost of the fan-out: one push of the same line
// encoded and its frame copied into the 200 queues. The goal is at most 2x (goals.txt).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "net/protocol_tools.h"
#include "proto/chat.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr int kSessions = 200;
constexpr const char* kText = "a line of chat that is about as long as players type them";

using Outbox = std::vector<Session::Frame>;
using BareOutbox = std::vector<std::vector<std::uint8_t>>;

pb::MsgTalkPlayerInfo Sender() {
  pb::MsgTalkPlayerInfo p;
  p.set_playerid(1);
  p.set_playername("Bench0");
  p.set_headimage(1);
  p.set_lv(1);
  return p;
}

void BM_ChatLineTo200Sessions(benchmark::State& state) {
  engine::log::Logger().set_level(spdlog::level::warn);
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("chat-publish-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::atomic<std::uint32_t> now{1'800'000'000u};
  std::vector<Outbox> outboxes(kSessions);
  {
    LocalServerOptions options;
    options.dataFolder = root / "data";
    options.contentFolder = LocalServerHarness::SourceDir() / "content";
    options.serverDataFolder = LocalServerHarness::SourceDir() / "tools" / "localserver" / "data";
    options.clockSource = [&now] { return now.load(); };
    // Assembled but not started: the bench thread is the only one in the handlers.
    LocalServer server(options);
    ServerContext& ctx = server.Context();
    std::vector<std::shared_ptr<Session>> sessions;
    for (int i = 0; i < kSessions; ++i) {
      RoleRecord role;
      role.accountId = static_cast<std::uint64_t>(1000 + i);
      role.serverId = 1;
      role.name = "Bench" + std::to_string(i);
      if (ctx.roles.CreateRole(role) != CreateRoleResult::Created) {
        state.SkipWithError("a role is not made");
        return;
      }
      auto session = std::make_shared<Session>(
          static_cast<std::uint32_t>(i + 1), Session::Listener::Gate,
          [&box = outboxes[static_cast<std::size_t>(i)]](Session::Frame frame) { box.push_back(std::move(frame)); }, [] {});
      session->state = Session::State::InWorld;
      session->roleDbid = role.dbid;
      session->roleName = role.name;
      ctx.sessions.Add(session);
      sessions.push_back(std::move(session));
    }
    pb::MsgTalkSendMsgReq req;
    pb::MsgTalkContent& line = *req.mutable_talkcontent();
    // As the client fills it; the server replaces the id, the time and the sender.
    line.set_chatid("");
    line.set_type(pb::eCCT_ThisServer);
    line.set_chattalktype(pb::eCTT_Txt);
    line.set_time(0);
    *line.mutable_srcplayerinfo() = Sender();
    line.set_talkcontent(kText);
    const auto frame = ProtocolTools::MakeFrame(MSG_TALK_SEND_MSG_REQ, ProtocolTools::Encode(req));
    for (auto _ : state) {
      // Past the wait between one role's lines.
      now += 3;
      ctx.handlers.Dispatch(*sessions.front(), MSG_TALK_SEND_MSG_REQ, frame);
      if (outboxes.back().size() != 1) {
        state.SkipWithError("the line does not reach the last session");
        break;
      }
      for (Outbox& box : outboxes) box.clear();
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ChatLineTo200Sessions)->Unit(benchmark::kMicrosecond);

void BM_BareEncodeOnceAndCopy200Frames(benchmark::State& state) {
  std::vector<BareOutbox> outboxes(kSessions);
  pb::MsgTalkMsgSync sync;
  pb::MsgTalkContent& line = *sync.add_msgcontents();
  line.set_chatid("123");
  line.set_type(pb::eCCT_ThisServer);
  line.set_chattalktype(pb::eCTT_Txt);
  line.set_time(1'800'000'000u);
  *line.mutable_srcplayerinfo() = Sender();
  line.set_talkcontent(kText);
  for (auto _ : state) {
    std::int32_t len = 0;
    const auto frame = ProtocolTools::ToByteArray(MSG_TALK_MSG_SYNC, sync, len);
    for (BareOutbox& box : outboxes) box.push_back(*frame);
    benchmark::DoNotOptimize(outboxes.back().back().data());
    for (BareOutbox& box : outboxes) box.clear();
  }
}
BENCHMARK(BM_BareEncodeOnceAndCopy200Frames)->Unit(benchmark::kMicrosecond);

}  // namespace
