#pragma once
// Composite formatting of message-table and server texts: "{0}", "{1,-5}", "{0:D2}", "{0:F2}",
// "{0:N0}", "{0:X4}", "{0:000}", "{0:0.##}", "{{" and "}}". Formatting is culture-invariant.
// Table and server texts go here and never reach a printf-style format.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// An ill-formed format text, an index without an argument, a width or precision out of bounds,
// or a format specifier the argument's kind does not accept.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using FormatArg = std::variant<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double, std::string>;

// Bounds that keep a hostile format text from asking for huge output.
inline constexpr int kMaxFormatWidth = 1024;
inline constexpr int kMaxFormatPrecision = 99;
inline constexpr int kMaxFormatIndex = 9999;

// Formats with the given arguments. Throws FormatError.
std::string StringFormatArgs(std::string_view format, std::span<const FormatArg> args);

// Formats one value with a format specifier (the part after ':'), e.g. "D2", "F1", "0.00".
// An empty specifier gives the value's plain text. Throws FormatError.
std::string FormatValue(const FormatArg& value, std::string_view spec);

// The plain text of a value ("{0}"): integers in decimal, float with 7 and double with 15
// significant digits, text as it is.
std::string FormatArgToString(const FormatArg& value);

namespace composite_format_detail {
inline FormatArg ToArg(const char* s) { return FormatArg(std::string(s)); }
inline FormatArg ToArg(std::string_view s) { return FormatArg(std::string(s)); }
inline FormatArg ToArg(const std::string& s) { return FormatArg(s); }
inline FormatArg ToArg(std::string&& s) { return FormatArg(std::move(s)); }
inline FormatArg ToArg(const FormatArg& a) { return a; }
template <class T>
  requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
FormatArg ToArg(T v) {
  if constexpr (std::is_same_v<T, long> || std::is_same_v<T, long long>) {
    return FormatArg(static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned long long>) {
    return FormatArg(static_cast<uint64_t>(v));
  } else {
    return FormatArg(v);
  }
}
}  // namespace composite_format_detail

// StringFormat("{0}/{1}", left, total). Throws FormatError.
template <class... Args>
std::string StringFormat(std::string_view format, Args&&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return StringFormatArgs(format, {});
  } else {
    const FormatArg list[] = {composite_format_detail::ToArg(std::forward<Args>(args))...};
    return StringFormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}
