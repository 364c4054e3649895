#pragma once
// The one value parser every table cell goes through, and small text helpers of the tables.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/framework/config_error.h"
#include "config/framework/enum_names.h"

namespace re2 {
class RE2;
}

class StringTool {
 public:
  // No value for a missing or empty text; otherwise the trimmed text read as T. A text that does
  // not read as T, or a number outside T, throws ConfigError.
  template <class T>
  static std::optional<T> ParseValue(std::optional<std::string_view> _value) {
    if constexpr (std::is_same_v<T, std::string>) {
      // Made in place: a text is copied once.
      if (!_value || _value->empty()) return std::nullopt;
      return std::optional<std::string>(std::in_place, Trim(*_value));
    } else {
      T value{};
      if (!_value || !ReadCell(*_value, value)) return std::nullopt;
      return value;
    }
  }
  // ParseValue writing into `out`: false, with `out` untouched, for a missing or empty text. The
  // per-cell readers take this form: an optional returned from a call is stored on the stack piece
  // by piece and read back whole, which stalls every cell.
  template <class T>
  static bool ReadValue(std::optional<std::string_view> _value, T& out) {
    return _value && ReadCell(*_value, out);
  }
  // The same for a cell that is there (false for an empty one). The view goes in registers where
  // an optional view goes through memory, its flag stored as a byte and read back in a word.
  template <class T>
  static bool ReadCell(std::string_view _value, T& out);

  // The text cut at every separator; pieces without a value (empty ones) are skipped. A list of
  // plain numbers is made where it is asked for: a list handed back from a call is written to the
  // stack a pointer at a time and read back two at once, which stalls every list cell.
  template <class T>
  [[gnu::always_inline]] static std::vector<T> GetList(std::string_view _strValue, char _strSplit) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      T buffer[kShortList];
      std::size_t count = 0;
      if (ReadDigitList(_strValue, _strSplit, buffer, count)) return std::vector<T>(buffer, buffer + count);
    }
    return GetListOfPieces<T>(_strValue, _strSplit);
  }

  // True when the text holds a character outside the Basic Multilingual Plane.
  static bool IsContainEmoji(std::string_view str);
  // "A" to "Z" for 0 to 25, "A" for anything else.
  static std::string GetCharByNum(int32_t _num);
  // The text without bracketed markup ("[ff0000]name[-]" gives "name").
  static std::string RemoveBBCode(std::string_view _str);
  static const re2::RE2& removeBBCodeRegex();

  // White space at both ends removed, the way every cell is trimmed.
  static std::string_view Trim(std::string_view text) {
    // Nearly every cell starts and ends with a visible ASCII character: nothing to look at.
    if (!text.empty() && IsPlainEdge(text.front()) && IsPlainEdge(text.back())) return text;
    return TrimEdges(text);
  }

  // Decimal integers of one width: optional sign, then digits only. None when it does not read.
  template <class T>
  static std::optional<T> TryParseDecimal(std::string_view text) {
    T value{};
    if (!ReadDecimal(text, value)) return std::nullopt;
    return value;
  }
  // Decimal floating-point text (sign, digits, point, exponent). None when it does not read.
  static std::optional<float> TryParseFloat(std::string_view text) {
    float value = 0.0f;
    if (!ReadFloat(text, value)) return std::nullopt;
    return value;
  }
  // The same two, writing into `out` (left as it was when the text does not read).
  template <class T>
  static bool ReadDecimal(std::string_view text, T& out);
  static bool ReadFloat(std::string_view text, float& out);

  [[noreturn]] static void ThrowNotA(std::string_view what, std::string_view text);

 private:
  template <class E>
  static E ParseEnum(std::string_view text);
  // A byte that is neither ASCII white space nor part of a multi-byte character.
  static bool IsPlainEdge(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x80;
  }
  static std::string_view TrimEdges(std::string_view text);
  // GetList for any list: short lists read into a buffer, longer ones piece by piece.
  template <class T>
  static std::vector<T> GetListOfPieces(std::string_view _strValue, char _strSplit);
  static constexpr std::size_t kShortList = 16;
  // A list whose pieces are all empty or one to nine digits (nearly every list of numbers) read
  // in a single pass, the values as the general reading gives them; false for any other list.
  template <class T, std::size_t N>
  static bool ReadDigitList(std::string_view text, char sep, T (&out)[N], std::size_t& count);
};

template <class T, std::size_t N>
bool StringTool::ReadDigitList(std::string_view text, char sep, T (&out)[N], std::size_t& count) {
  if (sep >= '0' && sep <= '9') return false;
  std::uint32_t value = 0;
  std::size_t digits = 0;
  const auto put = [&]() {
    if (digits == 0) return true;  // an empty piece has no value
    if (count == N || value > static_cast<std::uint32_t>(std::numeric_limits<T>::max())) return false;
    out[count++] = static_cast<T>(value);
    value = 0;
    digits = 0;
    return true;
  };
  for (const char ch : text) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(ch)) - unsigned{'0'};
    if (digit <= 9u) {
      if (++digits > 9) return false;
      value = value * 10u + digit;
    } else if (ch != sep || !put()) {
      return false;
    }
  }
  return put();
}

template <class T>
bool StringTool::ReadDecimal(std::string_view text, T& out) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  // The digits are read here rather than by from_chars: the same texts are accepted (a sign only
  // for signed kinds, digits only, no overflow), at a fraction of the cost per cell. Nineteen
  // digits cannot overflow the 64-bit sum; longer texts and 64-bit kinds take from_chars.
  if constexpr (sizeof(T) <= 4) {
    const bool negative = std::is_signed_v<T> && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (!digits.empty() && digits.size() <= 19) {
      std::uint64_t value = 0;
      for (const char ch : digits) {
        const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(ch)) - std::uint64_t{'0'};
        if (digit > 9u) return false;
        value = value * 10u + digit;
      }
      if (negative) {
        const std::uint64_t magnitude = static_cast<std::uint64_t>(-static_cast<std::int64_t>(std::numeric_limits<T>::min()));
        if (value > magnitude) return false;
        out = static_cast<T>(-static_cast<std::int64_t>(value));
        return true;
      }
      if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(value);
      return true;
    }
  }
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

template <class E>
E StringTool::ParseEnum(std::string_view text) {
  static_assert(NamedEnum<E>, "an enumeration read from a cell needs an EnumNames table");
  using U = std::underlying_type_t<E>;
  const char c = text.empty() ? '\0' : text.front();
  if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
    if (auto n = TryParseDecimal<U>(text)) return static_cast<E>(*n);
    ThrowNotA("enumeration number", text);
  }
  U combined{};
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece =
        Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    auto member = FindEnumByName<E>(piece);
    if (!member) ThrowNotA("member name", piece);
    combined = static_cast<U>(combined | static_cast<U>(*member));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return static_cast<E>(combined);
}

template <class T>
bool StringTool::ReadCell(std::string_view _value, T& out) {
  if (_value.empty()) return false;
  const std::string_view text = Trim(_value);
  if constexpr (std::is_same_v<T, std::string>) {
    out.assign(text.data(), text.size());
  } else if constexpr (std::is_enum_v<T>) {
    out = ParseEnum<T>(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = text != "0";
  } else if constexpr (std::is_same_v<T, float>) {
    if (!ReadFloat(text, out)) ThrowNotA("float", text);
  } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t>) {
    if (!ReadDecimal(text, out)) ThrowNotA("number of the column's width", text);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // The remaining kinds (32-bit signed, 64-bit, 8-bit, double) are written as 32-bit signed
    // integers and widened or narrowed with a range check.
    int32_t n = 0;
    if (!ReadDecimal(text, n)) ThrowNotA("32-bit integer", text);
    if constexpr (std::is_integral_v<T>) {
      if (!std::in_range<T>(n)) ThrowNotA("number of the column's width", text);
    }
    out = static_cast<T>(n);
  } else {
    static_assert(std::is_same_v<T, void>, "no cell kind for this type");
  }
  return true;
}

template <class T>
std::vector<T> StringTool::GetListOfPieces(std::string_view _strValue, char _strSplit) {
  std::vector<T> list;
  if (_strValue.empty()) return list;
  if constexpr (std::is_trivially_copyable_v<T>) {
    // Short lists (nearly all of them) are read in one pass into a buffer and copied out at their
    // size; a longer one is read again below.
    constexpr std::size_t kShort = kShortList;
    T buffer[kShort];
    std::size_t count = 0;
    const char* const data = _strValue.data();
    const std::size_t size = _strValue.size();
    std::size_t start = 0;
    bool fits = true;
    for (std::size_t i = 0; i <= size; ++i) {
      if (i != size && data[i] != _strSplit) continue;
      if (count == kShort) {
        fits = false;
        break;
      }
      if (ReadCell(std::string_view(data + start, i - start), buffer[count])) ++count;
      start = i + 1;
    }
    if (fits) {
      list.assign(buffer, buffer + count);
      return list;
    }
  }
  std::size_t pieces = 1;
  for (const char ch : _strValue) pieces += ch == _strSplit ? 1u : 0u;
  list.reserve(pieces);
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = _strValue.find(_strSplit, start);
    const std::size_t len = sep == std::string_view::npos ? std::string_view::npos : sep - start;
    T value{};
    if (ReadCell(_strValue.substr(start, len), value)) list.push_back(std::move(value));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return list;
}
