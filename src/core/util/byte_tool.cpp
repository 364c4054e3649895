/*
 * Packs and unpacks integers with shifts, so the byte order does not depend on the host. The
 * signed forms go through the unsigned ones, and a bad range makes WriteBytes return false but the
 * readers throw.
 */
#include "core/util/byte_tool.h"
#include "core/util/hotfix_hook.h"

#include <cstring>
#include <stdexcept>
#include <string>

bool ByteTool::WriteBytes(std::span<uint8_t> value, std::span<const uint8_t> str, int32_t startIndex) {
  HOTFIX_STATIC_RET(ByteTool, WriteBytes, value, str, startIndex);
  if (startIndex < 0) return false;
  const auto start = static_cast<std::size_t>(startIndex);
  // The first test keeps the subtraction from wrapping below zero. In a 12-byte buffer, start 9
  // leaves 3 bytes and refuses 4, while start 12 still accepts an empty str.
  if (start > value.size() || value.size() - start < str.size()) return false;
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!str.empty()) std::memcpy(value.data() + start, str.data(), str.size());
  return true;
}

std::array<uint8_t, 4> ByteTool::ToBytes(int32_t value) {
  HOTFIX_STATIC_RET(ByteTool, ToBytes_0, value);
  return ToBytes(static_cast<uint32_t>(value));
}

std::array<uint8_t, 4> ByteTool::ToBytes(uint32_t value) {
  HOTFIX_STATIC_RET(ByteTool, ToBytes_1, value);
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

uint32_t ByteTool::ReadUInt(std::span<const uint8_t> value, int32_t startIndex) {
  HOTFIX_STATIC_RET(ByteTool, ReadUInt, value, startIndex);
  if (startIndex < 0 || static_cast<std::size_t>(startIndex) > value.size() ||
      value.size() - static_cast<std::size_t>(startIndex) < 4) {
    throw std::invalid_argument("need 4 bytes at index " + std::to_string(startIndex) + " of " +
                                std::to_string(value.size()));
  }
  const uint8_t* p = value.data() + startIndex;
  // Each byte is widened to unsigned first; as a promoted int, a top byte of 0x80 or more would be
  // shifted into the sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t ByteTool::ReadInt(std::span<const uint8_t> value, int32_t startIndex) {
  HOTFIX_STATIC_RET(ByteTool, ReadInt, value, startIndex);
  return static_cast<int32_t>(ReadUInt(value, startIndex));
}
