/*
 * Converts bytes to hex text and back, two digits a byte, high half first: byte 0x4a becomes "4a".
 */
#include "tools/localserver/core/server/stored_record.h"

namespace StoredRecord {

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(bytes.size() * 2, '\0');
  char* out = hex.data();
  for (const unsigned char c : bytes) {
    *out++ = kDigits[c >> 4];
    *out++ = kDigits[c & 15];
  }
  return hex;
}

std::string FromHex(const std::string& hex) {
  // Expects the lower-case digits ToHex writes: 'c' gives 12.
  const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  // Works in pairs, so an odd last digit is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1]));
  return bytes;
}

}  // namespace StoredRecord
