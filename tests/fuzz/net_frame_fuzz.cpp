// Frame cutting and dispatch: arbitrary bytes, fed in chunks whose size the input chooses, into
// the receive path, with handlers decoding the records they are given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/instance_registry.h"
#include "fuzz_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/login.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"

namespace {

// Joins the first four bytes with the lowest first, so 0x2C 0x01 0x00 0x00 gives 300. The frame
// must hold at least four bytes.
std::uint32_t ReadLength(NetMsgData frame) {
  return static_cast<std::uint32_t>(frame[0]) | static_cast<std::uint32_t>(frame[1]) << 8 |
         static_cast<std::uint32_t>(frame[2]) << 16 | static_cast<std::uint32_t>(frame[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a first byte there is no chunk size to read, and size - 1 would wrap around.
  if (size == 0) return 0;
  // The added 1 keeps the feeding loop advancing: a first byte of 64 gives chunks of 1, and 70
  // gives 7.
  const std::size_t chunk = 1 + data[0] % 32;
  const std::span<const std::uint8_t> stream(data + 1, size - 1);
  {
    NetMgr& net = NetMgr::Instance();
    std::size_t dispatched = 0;
    // Handlers that copy this lambda still share one counter, because it is captured by reference.
    // The size check must come before ReadLength indexes the frame.
    auto check = [&dispatched](NetMsgData frame) {
      FUZZ_CHECK(frame.size() >= static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
      FUZZ_CHECK(ReadLength(frame) == frame.size());
      ++dispatched;
    };
    net.RegMsgAction(MsgTypes::MSG_HEARTBEAT, check);
    net.RegMsgAction(MsgTypes::MSG_CLIENT_LOGIN_SUCCESS_SYNC, [check](NetMsgData frame) {
      check(frame);
      (void)ProtocolTools::ParseFrom<pb::MsgClientLoginSuccessSync>(frame);
    });
    net.RegMsgAction(MsgTypes::MSG_CLIENT_TO_GATESERVER_VERIFY_RES, [check](NetMsgData frame) {
      check(frame);
      (void)ProtocolTools::ParseFrom<pb::ClienttoGateServerVerifyRes>(frame);
    });
    // A handler that throws loses only its own frame.
    net.RegMsgAction(MsgTypes::MSG_UNKNOWN, [check](NetMsgData frame) {
      // Runs before the throw, so the failing frame is checked and counted too.
      check(frame);
      throw std::runtime_error("handler failure");
    });
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      // The last chunk is cut to what remains: 10 bytes in chunks of 7 arrive as 7, then 3.
      net.OnReceiveBytes(stream.subspan(at, std::min(chunk, stream.size() - at)));
      FUZZ_CHECK(net.BufferedBytes() <= stream.size());
    }
    // Holds because each counted frame used up at least a header's worth of the stream.
    FUZZ_CHECK(dispatched * ProtocolTools::HEAD_SIZE <= stream.size());
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
