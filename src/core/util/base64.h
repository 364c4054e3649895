#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);
  // The decoded bytes, or nullopt when the text is not well-formed Base64 (white space between
  // characters is ignored).
  static std::optional<std::string> Decode(std::string_view text);
};
