// Cutting, checking and dispatching a million small frames from one buffer, against bare protobuf
// parsing of the same bodies. The dispatch handler decodes its record as every client handler does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/instance_registry.h"
#include "net/manager/net_mgr.h"
#include "proto/misc.pb.h"

namespace {

constexpr std::size_t kFrames = 1'000'000;
// The encoded length of the record built in Stream(), without its head. Each field takes a
// one-byte tag plus a varint: 20000 needs 3 bytes, the 64-bit value with its top bit set needs 10,
// and 1 << 24 needs 4, so 4 + 11 + 5 = 20.
constexpr std::size_t kBody = 20;

const std::vector<std::uint8_t>& Stream() {
  static const std::vector<std::uint8_t> stream = [] {
    pb::MsgMiscInfoSync record;
    record.set_firstpetcfgid(20000);
    record.set_firstviipii(0x8000000000000001ull);
    record.set_fightpower(1u << 24);
    std::int32_t nLen = 0;
    const std::vector<std::uint8_t> frame = *ProtocolTools::ToByteArray(MSG_MISC_INFO_SYNC, record, nLen);
    // BM_BareParse steps through the buffer by kBody plus the head size, so a change to the record
    // that alters its length has to stop here rather than shift every later parse.
    if (nLen != static_cast<std::int32_t>(kBody)) throw std::logic_error("bench body is not 20 bytes");
    std::vector<std::uint8_t> all;
    all.reserve(frame.size() * kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  }();
  return stream;
}

void BM_BareParse(benchmark::State& state) {
  const auto& stream = Stream();
  const std::size_t frameSize = kBody + ProtocolTools::HEAD_SIZE;
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < stream.size(); at += frameSize) {
      pb::MsgMiscInfoSync record;
      if (!record.ParseFromArray(stream.data() + at + ProtocolTools::HEAD_SIZE, static_cast<int>(kBody))) std::abort();
      sum += record.fightpower();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_CutCheckDispatch(benchmark::State& state) {
  const auto& stream = Stream();
  NetMgr& net = NetMgr::Instance();
  std::uint64_t sum = 0;
  // The handler adds to the local sum by reference, so it must not be called once this function
  // has returned.
  net.RegMsgAction(MSG_MISC_INFO_SYNC, [&sum](NetMsgData frame) {
    if (auto record = ProtocolTools::ParseFrom<pb::MsgMiscInfoSync>(frame)) sum += record->fightpower();
  });
  for (auto _ : state) {
    net.OnReceiveBytes(stream);
    benchmark::DoNotOptimize(sum);
  }
  // Every frame adds 1 << 24, so the total proves that each one was dispatched exactly once; a
  // lost or repeated frame aborts the run. One iteration adds about 1.68e13, which leaves room for
  // about 1.1 million iterations before 64 bits wrap.
  if (sum != state.iterations() * kFrames * (1u << 24)) std::abort();
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames));
  engine::InstanceRegistry::ResetAll();
}
BENCHMARK(BM_CutCheckDispatch)->Unit(benchmark::kMillisecond);

}  // namespace
