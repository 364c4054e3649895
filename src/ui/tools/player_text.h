#pragma once
// Texts other players chose (names, notes, chat lines), made safe to show: malformed UTF-8 is
// replaced by U+FFFD and a text longer than its bound is cut at a character boundary (one log line
// per cut); nothing else changes. ForMarkup also escapes the text for a label that carries markup
// codes of its own, so the player's part prints exactly as written.
#include <cstddef>
#include <string>
#include <string_view>

class PlayerText {
 public:
  // The longest role name the server takes, in bytes.
  static constexpr std::size_t kRoleNameBytes = 24;

  // For a label with markup off (the default).
  static std::string ForLabel(std::string_view text, std::size_t maxBytes);
  // For a label with supportEncoding on.
  static std::string ForMarkup(std::string_view text, std::size_t maxBytes);
};
