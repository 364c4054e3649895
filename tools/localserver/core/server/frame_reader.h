#pragma once
// Cuts the byte stream of one connection into whole frames (12-byte header: length, message type,
// CRC-32 of the body). Client bytes are outside input: a length out of range or a bad checksum
// breaks the stream for good, and nothing is buffered beyond one frame of the largest size.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "proto/msg_types.h"

class FrameReader {
 public:
  // One whole frame, header included. False stops the cut (the connection closes).
  using OnFrame = std::function<bool(MsgTypes type, std::span<const std::uint8_t> frame)>;

  // Adds bytes and hands out every whole frame. False when the stream is broken (Error says how)
  // or a frame handler said stop; later calls then do nothing and return false.
  bool Feed(std::span<const std::uint8_t> bytes, const OnFrame& onFrame);

  bool Broken() const { return broken; }
  const std::string& Error() const { return error; }
  std::size_t Buffered() const { return inbox.size(); }

 private:
  std::vector<std::uint8_t> inbox;
  bool broken = false;
  std::string error;
};
