/*
 * Decodes the text one character at a time and re-encodes each into the output until the byte
 * bound is reached.
 */
#include "ui/tools/player_text.h"

#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"

std::string PlayerText::ForLabel(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::string one;
    Utf8::Append(one, Utf8::DecodeNext(text, pos));
    // Tested before appending: with three-byte characters and a bound of 7, the third would make
    // 9, so 6 bytes remain.
    if (out.size() + one.size() > maxBytes) {
      ELOG_INFO("player text of {} bytes cut to {} bytes", text.size(), out.size());
      break;
    }
    out += one;
  }
  return out;
}

std::string PlayerText::ForMarkup(std::string_view text, std::size_t maxBytes) {
  // Cutting first keeps the cut from falling inside an escape sequence.
  return engine::UILabel::EscapeMarkup(ForLabel(text, maxBytes));
}
