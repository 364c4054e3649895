/*
 * Collects a connection's bytes and passes frames on as they become whole. Feed appends to inbox,
 * walks it with at, and erases the consumed front once at the end, so a partial frame waits for
 * the next call. With 30 bytes holding a 12-byte frame and the start of a 20-byte one, 18 stay
 * buffered.
 */
#include "tools/localserver/core/server/frame_reader.h"

#include "core/util/crc32_utils.h"
#include "net/protocol_tools.h"

namespace {

std::uint32_t ReadUInt(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

bool FrameReader::Feed(std::span<const std::uint8_t> bytes, const OnFrame& onFrame) {
  if (broken) return false;
  inbox.insert(inbox.end(), bytes.begin(), bytes.end());
  constexpr auto HEAD = static_cast<std::size_t>(ProtocolTools::HEAD_SIZE);
  std::size_t at = 0;
  bool ok = true;
  while (ok && inbox.size() - at >= HEAD) {
    const std::uint8_t* head = inbox.data() + at;
    const std::uint32_t length = ReadUInt(head);
    // The length counts the header, so a smaller value would put the body's start past the frame's
    // end.
    if (length < HEAD || length >= static_cast<std::uint32_t>(ProtocolTools::MAX_PACKET_SIZE)) {
      error = "frame length " + std::to_string(length) + " refused";
      broken = true;
      break;
    }
    if (inbox.size() - at < length) break;
    const std::span<const std::uint8_t> frame(head, length);
    const auto body = frame.subspan(HEAD);
    const std::uint32_t type = ReadUInt(head + 4);
    // An empty body must carry checksum 0.
    if ((body.empty() ? 0u : CRC32Utils::Compute(body)) != ReadUInt(head + 8)) {
      error = "frame of type " + std::to_string(type) + " has a bad checksum";
      broken = true;
      break;
    }
    // The frame points into inbox, so it is valid only during this call, and the handler must not
    // feed this reader.
    ok = onFrame(static_cast<MsgTypes>(type), frame);
    at += length;
  }
  if (broken || !ok) {
    broken = true;
    inbox.clear();
    return false;
  }
  inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(at));
  return true;
}
