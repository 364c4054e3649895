// The local server's reading of client bytes: arbitrary bytes, fed in chunks whose size the input
// chooses, cut into frames and dispatched to the features' handlers of either listener, as a
// connection of the game server does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "fuzz_support.h"
#include "net/protocol_tools.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/server/frame_reader.h"

namespace {

std::uint32_t ReadLength(std::span<const std::uint8_t> frame) {
  return static_cast<std::uint32_t>(frame[0]) | static_cast<std::uint32_t>(frame[1]) << 8 |
         static_cast<std::uint32_t>(frame[2]) << 16 | static_cast<std::uint32_t>(frame[3]) << 24;
}

LocalServer* server = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  LocalServerOptions options;
  // libFuzzer ends without running exit handlers: one folder of a fixed name, emptied at each start.
  options.dataFolder = std::filesystem::temp_directory_path() / "localserver-frame-fuzz";
  std::filesystem::remove_all(options.dataFolder);
  options.developer = true;
  server = new LocalServer(options);  // never started: the handlers run here, on this thread
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 32;
  const auto listener = (data[0] & 0x80) != 0 ? Session::Listener::Gate : Session::Listener::Login;
  const std::span<const std::uint8_t> stream(data + 1, size - 1);
  std::size_t written = 0;
  Session session(1, listener, [&written](const Session::Frame& frame) { written += frame->size(); }, [] {});
  FrameReader reader;
  std::size_t frames = 0;
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    reader.Feed(stream.subspan(at, std::min(chunk, stream.size() - at)), [&](MsgTypes type, std::span<const std::uint8_t> frame) {
      FUZZ_CHECK(frame.size() >= static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
      FUZZ_CHECK(ReadLength(frame) == frame.size());
      ++frames;
      return server->Context().handlers.Dispatch(session, type, frame);
    });
    FUZZ_CHECK(reader.Buffered() < static_cast<std::size_t>(ProtocolTools::MAX_PACKET_SIZE) + chunk);
  }
  FUZZ_CHECK(frames * ProtocolTools::HEAD_SIZE <= stream.size());
  return 0;
}
