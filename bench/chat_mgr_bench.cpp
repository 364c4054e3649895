// One 115001 of 50 own-server lines applied to a full channel (the frame checked and decoded, the
// lines stored, the oldest 50 trimmed, the change event raised), beside a bare vector that takes
// 50 copied records and drops its first 50. The goal is at most 1.5x (goals.txt).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/chat.pb.h"
#include "proto/msg_types.h"
#include "social/chat/manager/chat_mgr.h"

namespace {

constexpr int kLines = 50;

pb::MsgTalkContent Line(int i) {
  pb::MsgTalkContent l;
  l.set_chatid(std::to_string(1000 + i));
  l.set_type(pb::eCCT_ThisServer);
  l.set_chattalktype(pb::eCTT_Txt);
  l.set_time(1'800'000'000u + static_cast<std::uint32_t>(i));
  pb::MsgTalkPlayerInfo& p = *l.mutable_srcplayerinfo();
  p.set_playerid(2);
  p.set_playername("Moss");
  p.set_headimage(1);
  p.set_lv(12);
  l.set_talkcontent("a line of chat that is about as long as players type them " + std::to_string(i));
  return l;
}

pb::MsgTalkMsgSync Sync() {
  pb::MsgTalkMsgSync sync;
  for (int i = 0; i < kLines; ++i) *sync.add_msgcontents() = Line(i);
  return sync;
}

void BM_ChatSyncOf50LinesToAFullChannel(benchmark::State& state) {
  ChatMgr& chat = ChatMgr::Instance();
  chat.Init();
  const auto frame = ProtocolTools::MakeFrame(MSG_TALK_MSG_SYNC, ProtocolTools::Encode(Sync()));
  NetMgr::Instance().OnReceiveBytes(frame);
  std::size_t changed = 0;
  chat.OnTalkMsgSyncAction.Add([&changed](const std::vector<pb::eChatChannalType>& c) { changed += c.size(); });
  for (auto _ : state) {
    NetMgr::Instance().OnReceiveBytes(frame);
    benchmark::DoNotOptimize(chat.GetTalkContent(pb::eCCT_ThisServer).size());
  }
  benchmark::DoNotOptimize(changed);
  chat.Release();
}
BENCHMARK(BM_ChatSyncOf50LinesToAFullChannel);

void BM_BareRecordAppendAndFrontErase(benchmark::State& state) {
  const pb::MsgTalkMsgSync sync = Sync();
  std::vector<std::shared_ptr<pb::MsgTalkContent>> list;
  for (const auto& l : sync.msgcontents()) list.push_back(std::make_shared<pb::MsgTalkContent>(l));
  for (auto _ : state) {
    for (const auto& l : sync.msgcontents()) list.push_back(std::make_shared<pb::MsgTalkContent>(l));
    list.erase(list.begin(), list.begin() + kLines);
    benchmark::DoNotOptimize(list.size());
  }
}
BENCHMARK(BM_BareRecordAppendAndFrontErase);

}  // namespace
