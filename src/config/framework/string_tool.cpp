#include "config/framework/string_tool.h"
#include "core/util/hotfix_hook.h"

#include <re2/re2.h>

#include <cmath>
#include <cstdint>

#include "core/util/utf8.h"

namespace {

bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Length of the white-space code point at the front, 0 when the front is not white space.
std::size_t LeadingSpaceLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text.front());
  if (c < 0x80) return IsAsciiSpace(c) ? 1 : 0;
  std::size_t pos = 0;
  const char32_t cp = Utf8::DecodeNext(text, pos);
  return Utf8::IsWhiteSpace(cp) ? pos : 0;
}

// Length of the white-space code point at the back, 0 when the back is not white space.
std::size_t TrailingSpaceLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text.back());
  if (c < 0x80) return IsAsciiSpace(c) ? 1 : 0;
  // Step back over continuation bytes to the lead byte (at most three of them).
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  std::size_t pos = start;
  const char32_t cp = Utf8::DecodeNext(text, pos);
  return (pos == text.size() && Utf8::IsWhiteSpace(cp)) ? text.size() - start : 0;
}

}  // namespace

std::string_view StringTool::TrimEdges(std::string_view text) {
  while (!text.empty()) {
    const std::size_t n = LeadingSpaceLength(text);
    if (n == 0) break;
    text.remove_prefix(n);
  }
  while (!text.empty()) {
    const std::size_t n = TrailingSpaceLength(text);
    if (n == 0) break;
    text.remove_suffix(n);
  }
  return text;
}

bool StringTool::ReadFloat(std::string_view text, float& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
  // from_chars also reads "inf" and "nan"; table floats are plain numbers.
  if (text.size() <= first || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.')) {
    return false;
  }
  // Short plain decimals ("12.25"): at most seven digits over a power of ten of at most seven are
  // both exact in double, and the double quotient lies nearer the true value than any float
  // rounding boundary, so rounding it to float gives what from_chars gives.
  {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    std::uint32_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    bool point = false;
    std::size_t i = first;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (c >= '0' && c <= '9') {
        mantissa = mantissa * 10u + static_cast<std::uint32_t>(c - '0');
        fraction += point ? 1 : 0;
        if (++digits > 7) break;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    if (i == text.size() && digits > 0) {
      const auto v = static_cast<float>(static_cast<double>(mantissa) / kPow10[fraction]);
      out = first == 1 ? -v : v;
      return true;
    }
  }
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
  out = value;
  return true;
}

void StringTool::ThrowNotA(std::string_view what, std::string_view text) {
  throw ConfigError("not a " + std::string(what) + ": " + ConfigErrorQuote(text));
}

bool StringTool::IsContainEmoji(std::string_view str) {
  HOTFIX_STATIC_RET(StringTool, IsContainEmoji, str);
  return Utf8::HasSurrogate(str);
}

std::string StringTool::GetCharByNum(int32_t _num) {
  HOTFIX_STATIC_RET(StringTool, GetCharByNum, _num);
  if (_num < 0 || _num > 25) return "A";
  return std::string(1, static_cast<char>('A' + _num));
}

const re2::RE2& StringTool::removeBBCodeRegex() {
  static const re2::RE2 regex(R"(\[.*?\])");
  return regex;
}

std::string StringTool::RemoveBBCode(std::string_view _str) {
  HOTFIX_STATIC_RET(StringTool, RemoveBBCode, _str);
  std::string text(_str);
  if (text.empty()) return text;
  re2::RE2::GlobalReplace(&text, removeBBCodeRegex(), "");
  return text;
}
