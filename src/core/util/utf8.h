#pragma once
// UTF-8 text helpers. Lengths that limits and hashes rely on are counted in UTF-16 units, the unit
// the server and the tables count in. Malformed bytes count as one U+FFFD each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "core/util/hotfix_hook.h"

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at pos and moves pos past it; a malformed or truncated sequence gives
  // kReplacement and moves pos by one byte. pos must be < text.size().
  static char32_t DecodeNext(std::string_view text, std::size_t& pos);
  // Appends the UTF-8 bytes of a code point (surrogates and values above 0x10FFFF as U+FFFD).
  static void Append(std::string& out, char32_t cp);
  // True when the bytes are well-formed UTF-8 (no surrogates, no overlong forms).
  static bool IsValid(std::string_view text);

  // Number of UTF-16 units the text takes (a code point above U+FFFF takes two).
  static std::size_t Utf16Length(std::string_view text);
  // Number of UTF-8 bytes.
  static std::size_t ByteCount(std::string_view text) {
    HOTFIX_STATIC_RET(Utf8, ByteCount, text);
    return text.size();
  }
  // True when the text holds a code point outside the Basic Multilingual Plane (a surrogate pair
  // in UTF-16: emoji and the like).
  static bool HasSurrogate(std::string_view text);
  static bool IsSurrogatePairCodePoint(char32_t cp) {
    HOTFIX_STATIC_RET(Utf8, IsSurrogatePairCodePoint, cp);
    return cp > 0xFFFF && cp <= 0x10FFFF;
  }

  // The Unicode \s class of regular expressions: tab, line feed, vertical tab, form feed,
  // carriage return, space, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
  static bool IsWhiteSpace(char32_t cp);
  static bool HasWhiteSpace(std::string_view text);
  // The text with every white-space code point removed.
  static std::string RemoveWhiteSpace(std::string_view text);
  // The text without leading and trailing white space.
  static std::string Trim(std::string_view text);

  // Case mapping for ASCII and the Latin-1 Supplement and Latin Extended-A letters; every other
  // code point is kept as it is.
  static char32_t ToLower(char32_t cp);
  static char32_t ToUpper(char32_t cp);
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);
  // ASCII-only lowering (names of assets and bundles).
  static std::string ToLowerAscii(std::string_view text);
};
