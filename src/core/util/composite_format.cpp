/*
 * Turns composite format texts and typed arguments into strings, working on decimal digits rather
 * than on binary values. StringFormatArgs scans the text and passes each item's argument and
 * specifier to FormatValue, which returns strings unchanged and sends numbers to FormatNumeric.
 * Apart from NaN, infinities and hex output, a number becomes a Number, is rounded by RoundNumber
 * and is laid out by FixedText, ScientificText, GeneralText or CustomText. Bad input ends in a
 * FormatError, so a caller gets no partial text. The functions share no mutable state.
 */
#include "core/util/composite_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/util/utf8.h"

namespace {

// A decimal value as digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros in
// digits; zero has no digits.
struct Number {
  bool negative = false;
  std::string digits;
  int scale = 0;
  bool isInteger = false;
  int defaultPrecision = 0;  // significant digits shown by "G" without a precision
};

// The scale counts from the front of the digits, so cutting zeros at the back does not change it.
// If nothing remains the value is zero, and its scale goes back to 0 because a positive one would
// make FixedText print several integer zeros.
void StripTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) {
    n.scale = 0;
  }
}

Number FromUnsigned(uint64_t magnitude, bool negative) {
  Number n;
  n.isInteger = true;
  n.negative = negative && magnitude != 0;
  if (magnitude != 0) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, res.ptr);
    // The scale must be taken before stripping: 1200 gets scale 4 and then keeps only the digits
    // "12".
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
  }
  // With no limit by default, GeneralText neither rounds a plain integer nor switches it to an
  // exponent.
  n.defaultPrecision = std::numeric_limits<int>::max();
  return n;
}

Number FromSigned(int64_t v) {
  // Negating in unsigned arithmetic also works for INT64_MIN, where -v would overflow: 0 - 2^63
  // wraps to 2^63.
  const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  return FromUnsigned(magnitude, v < 0);
}

// Parses the digits of a scientific text "d.ddde±x" (or "de±x").
Number FromScientific(const char* begin, const char* end, bool negative) {
  Number n;
  const char* p = begin;
  for (; p != end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
  }
  int exponent = 0;
  if (p != end) {
    ++p;
    // std::from_chars accepts a minus sign but no plus sign, so without this step a positive
    // exponent would stay 0.
    if (p != end && *p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  const std::size_t firstNonZero = n.digits.find_first_not_of('0');
  // Zero returns before the sign is copied, so -0.0 prints without a minus.
  if (firstNonZero == std::string::npos) {
    n.digits.clear();
    return n;
  }
  n.digits.erase(0, firstNonZero);
  // The text has one digit before its point and Number has none, hence the + 1: "1.2345e+03" gives
  // digits "12345" and scale 4.
  n.scale = exponent + 1 - static_cast<int>(firstNonZero);
  n.negative = negative;
  StripTrailingZeros(n);
  return n;
}

// Floats carry 7 and doubles 15 significant digits into every format, except the round-trip one.
template <class F>
Number FromFloating(F value, bool shortest) {
  constexpr int kDigits = std::is_same_v<F, float> ? 7 : 15;
  char buf[64];
  const bool negative = std::signbit(value);
  const F magnitude = std::fabs(value);
  // The precision given to std::to_chars counts the digits after the first one, hence kDigits - 1.
  // Later rounding sees only this text: 1.005f is stored slightly below 1.005, but its seven
  // digits read 1.005000, so F2 gives 1.01.
  std::to_chars_result res = shortest ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                                      : std::to_chars(buf, buf + sizeof buf, static_cast<double>(magnitude),
                                                      std::chars_format::scientific, kDigits - 1);
  Number n = FromScientific(buf, res.ptr, negative);
  n.defaultPrecision = shortest ? std::numeric_limits<int>::max() : kDigits;
  return n;
}

// Rounds half away from zero to keep `pos` digits (counted from the first digit).
void RoundNumber(Number& n, int pos) {
  // A negative position means the value is less than a tenth of the last kept unit, so it becomes
  // zero. For 0.005 with one decimal, scale -2 gives pos -1.
  if (pos < 0 || n.digits.empty()) {
    if (pos < 0) {
      n.digits.clear();
      n.scale = 0;
      n.negative = false;
    }
    return;
  }
  if (static_cast<std::size_t>(pos) >= n.digits.size()) return;
  // Only the first dropped digit decides. Position 0 is valid and keeps nothing but a possible
  // carry: 0.05 with one decimal has digits "5" and scale -1, and becomes "1" with scale 0, which
  // is 0.1.
  const bool up = n.digits[static_cast<std::size_t>(pos)] >= '5';
  n.digits.resize(static_cast<std::size_t>(pos));
  if (up) {
    // The carry runs left over nines, which turn into zeros and can simply be cut. 1.996 with two
    // decimals goes from "199" to "2", shown as 2.00.
    int i = pos - 1;
    while (i >= 0 && n.digits[static_cast<std::size_t>(i)] == '9') --i;
    // Every kept digit was a nine, so the number grows by one place: 9.99 with one decimal becomes
    // "1" with scale 2, which is 10.0.
    if (i < 0) {
      n.digits = "1";
      ++n.scale;
    } else {
      n.digits.resize(static_cast<std::size_t>(i) + 1);
      ++n.digits[static_cast<std::size_t>(i)];
    }
  }
  StripTrailingZeros(n);
  // A value rounded to nothing loses its sign, so -0.001 with F2 prints "0.00" and not "-0.00".
  if (n.digits.empty()) n.negative = false;
}

// Any index outside the stored digits reads as '0'. This restores stripped trailing zeros, and a
// negative index gives the zeros right after the point: 0.05 has scale -1, so its first two
// decimals are indexes -1 and 0, read as '0' and '5'.
char DigitAt(const Number& n, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < n.digits.size() ? n.digits[static_cast<std::size_t>(index)]
                                                                          : '0';
}

// Integer part with optional thousands groups, then `decimals` fraction digits.
std::string FixedText(Number n, int decimals, bool grouped) {
  // The first `scale` digits form the integer part, so this position is the end of the wanted
  // decimals. Rounding can raise the scale, which is why the code below reads n.scale again.
  RoundNumber(n, n.scale + decimals);
  std::string out;
  if (n.negative) out.push_back('-');
  if (n.scale <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < n.scale; ++i) {
      // A comma goes in wherever a multiple of three integer digits is left. 1234567 has scale 7,
      // so commas come before indexes 1 and 4.
      if (grouped && i > 0 && (n.scale - i) % 3 == 0) out.push_back(',');
      out.push_back(DigitAt(n, i));
    }
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(n, n.scale + i));
  }
  return out;
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out.push_back(letter);
  if (exponent < 0) {
    out.push_back('-');
  } else if (plusSign) {
    out.push_back('+');
  }
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

std::string ScientificText(Number n, int decimals, char letter) {
  // One digit stands before the point, so `decimals` fraction digits need decimals + 1 significant
  // ones. 12345 with two decimals keeps "123" and prints 1.23E+004.
  RoundNumber(n, decimals + 1);
  std::string out;
  if (n.negative) out.push_back('-');
  out.push_back(DigitAt(n, 0));
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(n, i));
  }
  // The exponent is scale - 1 because Number puts its point before the first digit. Zero has scale
  // 0 and would otherwise show an exponent of -1.
  AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, letter, 3, true);
  return out;
}

// Rounds to `precision` significant digits; scientific beyond sciThreshold integer digits or
// below 1E-4.
std::string GeneralText(Number n, int precision, char letter, int sciThreshold = -1) {
  RoundNumber(n, precision);
  // The threshold is compared with the scale after rounding, since a carry can push a number over
  // it: 999.9 with precision 3 becomes "1" with scale 4 and prints 1E+03.
  if (sciThreshold < 0) sciThreshold = precision;
  std::string out;
  if (n.negative) out.push_back('-');
  if (n.digits.empty()) return "0";
  const int count = static_cast<int>(n.digits.size());
  // Scale -3 is the smallest one still written out: 0.0001 is 0.1 x 10^-3 and stays as it is,
  // while 0.00001 has scale -4 and prints 1E-05.
  if (n.scale > sciThreshold || n.scale < -3) {
    out.push_back(n.digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(n.digits, 1);
    }
    AppendExponent(out, n.scale - 1, letter, 2, true);
    return out;
  }
  if (n.scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-n.scale), '0');
    out += n.digits;
    return out;
  }
  for (int i = 0; i < n.scale; ++i) out.push_back(DigitAt(n, i));
  if (count > n.scale) {
    out.push_back('.');
    out.append(n.digits, static_cast<std::size_t>(n.scale));
  }
  return out;
}

template <class T>
constexpr bool kIsIntegral = std::is_integral_v<T>;

template <class T>
std::string HexText(T value, int precision, bool upper) {
  using U = std::make_unsigned_t<T>;
  char buf[24];
  // The cast to the unsigned type of the same width gives two's complement digits, so an int32_t
  // of -1 prints FFFFFFFF. A signed value would come out as "-1".
  auto res = std::to_chars(buf, buf + sizeof buf, static_cast<U>(value), 16);
  std::string digits(buf, res.ptr);
  if (upper) {
    for (char& c : digits) {
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
    }
  }
  // The default precision of -1 adds no zeros, and a longer number is not cut.
  if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
  return digits;
}

// ---- custom formats ("000", "#,##0.00", "0.#%", "0;(0);zero") ----


std::vector<std::string_view> SplitSections(std::string_view spec) {
  // The sections are views into spec, so spec has to outlive them. A semicolon inside quotes or
  // after a backslash does not split, and the result has at least one section.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      sections.push_back(spec.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(spec.substr(start));
  if (sections.size() > 3) throw FormatError("custom format has more than three sections");
  return sections;
}

std::string CustomText(const Number& value, std::string_view spec) {
  const std::vector<std::string_view> sections = SplitSections(spec);
  std::string_view section = sections[0];
  bool useSign = true;
  // A negative section supplies its own marking, so the minus is dropped: -3 with "0;(0)" prints
  // (3). If that section is empty, the first one is used and keeps the minus.
  if (value.negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    useSign = false;
  } else if (value.digits.empty() && sections.size() == 3 && !sections[2].empty()) {
    section = sections[2];
  }

  // First pass: placeholders, decimal point, grouping, scaling.
  int intPlaceholders = 0;
  int firstIntZero = -1;  // index among integer placeholders of the first '0'
  int decPlaceholders = 0;
  int lastDecZero = 0;  // 1-based index among decimal placeholders of the last '0'
  bool sawPoint = false;
  bool grouping = false;
  int scaleAdjust = 0;
  // The meaning of a comma depends on what follows it, so commas are counted here until the next
  // character settles it. Before another integer placeholder they ask for grouping; before the
  // point, a literal or the end, each divides the value by 1000. "0,," shows 1234567 as 1.
  int pendingCommas = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\'' || c == '"') {
      const std::size_t close = section.find(c, i + 1);
      if (close == std::string_view::npos) throw FormatError("unterminated quote in custom format");
      i = close;
      continue;
    }
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '0' || c == '#') {
      if (pendingCommas > 0 && !sawPoint && intPlaceholders > 0) grouping = true;
      pendingCommas = 0;
      if (sawPoint) {
        ++decPlaceholders;
        if (c == '0') lastDecZero = decPlaceholders;
      } else {
        if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
        ++intPlaceholders;
      }
    } else if (c == ',') {
      if (!sawPoint) ++pendingCommas;
    } else if (c == '.') {
      if (!sawPoint) {
        scaleAdjust -= 3 * pendingCommas;
        pendingCommas = 0;
        sawPoint = true;
      }
    } else if (c == '%') {
      // A percent sign multiplies by 100 through the scale, and the second pass prints it like a
      // literal.
      scaleAdjust += 2;
    } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
               (section[i + 1] == '0' || ((section[i + 1] == '+' || section[i + 1] == '-') && i + 2 < section.size() &&
                                           section[i + 2] == '0'))) {
      throw FormatError("scientific notation in custom formats is not supported");
    } else {
      if (!sawPoint && pendingCommas > 0) {
        scaleAdjust -= 3 * pendingCommas;
      }
      pendingCommas = 0;
    }
  }
  if (!sawPoint) scaleAdjust -= 3 * pendingCommas;
  if (decPlaceholders > kMaxFormatPrecision || intPlaceholders > kMaxFormatWidth) {
    throw FormatError("custom format asks for too many digits");
  }

  Number n = value;
  // Zero keeps scale 0. Shifting it for "0%" would give scale 2 and print "00%".
  if (!n.digits.empty()) n.scale += scaleAdjust;
  // Rounding comes after the scaling, so 0.256 with "0%" is rounded as 25.6 and gives 26%.
  RoundNumber(n, n.scale + decPlaceholders);

  std::string intDigits;
  for (int i = 0; i < n.scale; ++i) intDigits.push_back(DigitAt(n, i));
  // From the first '0' on, each integer placeholder demands a digit: "#,##0" has four
  // placeholders, its first '0' at index 3, and so needs one digit.
  const int minIntDigits = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
  if (static_cast<int>(intDigits.size()) < minIntDigits) {
    intDigits.insert(0, static_cast<std::size_t>(minIntDigits) - intDigits.size(), '0');
  }
  std::string fracDigits;
  // Zeros at the end are then trimmed back to the last '0' placeholder: with "0.0#", 2 keeps "0"
  // and 2.25 keeps "25".
  for (int i = 0; i < decPlaceholders; ++i) fracDigits.push_back(DigitAt(n, n.scale + i));
  while (static_cast<int>(fracDigits.size()) > lastDecZero && fracDigits.back() == '0') fracDigits.pop_back();

  std::string out;
  // The minus goes before the whole section, including any literal text at its start.
  if (useSign && n.negative) out.push_back('-');
  const int intLen = static_cast<int>(intDigits.size());
  auto emitInt = [&](int index) {  // digit at index of intDigits, with its group separator
    out.push_back(intDigits[static_cast<std::size_t>(index)]);
    // Padding zeros count towards the groups as well, so 7 with "0,000" prints 0,007.
    const int fromRight = intLen - 1 - index;
    if (grouping && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
  };
  int intSeen = 0;
  int decSeen = 0;
  bool pointDone = false;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\'' || c == '"') {
      // The first pass has already thrown for an unterminated quote, so the closing one is found
      // here.
      const std::size_t close = section.find(c, i + 1);
      out.append(section.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '\\') {
      if (i + 1 < section.size()) out.push_back(section[++i]);
    } else if (c == '0' || c == '#') {
      if (pointDone) {
        if (decSeen < static_cast<int>(fracDigits.size())) out.push_back(fracDigits[static_cast<std::size_t>(decSeen)]);
        ++decSeen;
      } else {
        // Placeholder r from the right shows digit r from the right; the leftmost also takes any surplus.
        const int fromRight = intPlaceholders - 1 - intSeen;
        if (intSeen == 0) {
          // For 12345 with "000" the first placeholder has two others to its right and emits
          // "123"; the next two add 4 and 5. If there are fewer digits than placeholders, the loop
          // emits nothing and later placeholders take them.
          for (int d = 0; d < intLen - fromRight; ++d) emitInt(d);
        } else if (fromRight < intLen) {
          emitInt(intLen - 1 - fromRight);
        }
        ++intSeen;
      }
    } else if (c == '.') {
      if (!pointDone) {
        pointDone = true;
        // Without integer placeholders the integer digits still stand before the point.
        if (intPlaceholders == 0) {
          for (int d = 0; d < intLen; ++d) emitInt(d);
        }
        // The point disappears along with the last fraction digit, so 2 with "0.##" prints "2".
        if (!fracDigits.empty()) out.push_back('.');
      }
    } else if (c == ',') {
      // Grouping and scaling commas produce no text of their own.
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// ---- dispatch on the argument kind ----

struct StandardSpec {
  char letter = 0;
  int precision = -1;
};

std::optional<StandardSpec> ParseStandard(std::string_view spec) {
  // A standard specifier is one letter followed by nothing but digits. Anything else yields
  // nullopt and is treated as a custom format, so "Q" is an unknown specifier while "text" is a
  // custom one.
  if (spec.empty() || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z'))) return std::nullopt;
  StandardSpec s;
  s.letter = spec[0];
  if (spec.size() == 1) return s;
  int precision = 0;
  for (std::size_t i = 1; i < spec.size(); ++i) {
    if (spec[i] < '0' || spec[i] > '9') return std::nullopt;
    precision = precision * 10 + (spec[i] - '0');
    // Testing after each digit stops a long run of digits before the int can overflow.
    if (precision > kMaxFormatPrecision) throw FormatError("format precision above " + std::to_string(kMaxFormatPrecision));
  }
  s.precision = precision;
  return s;
}

template <class T>
Number ToNumber(T v, bool shortest) {
  if constexpr (std::is_floating_point_v<T>) {
    return FromFloating(v, shortest);
  } else if constexpr (std::is_signed_v<T>) {
    return FromSigned(static_cast<int64_t>(v));
  } else {
    return FromUnsigned(static_cast<uint64_t>(v), false);
  }
}

template <class T>
std::string FormatNumeric(T v, std::string_view spec) {
  if constexpr (std::is_floating_point_v<T>) {
    // These must leave early, whatever the specifier: std::to_chars writes them without digits,
    // and FromScientific would read that as zero.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  }
  const std::optional<StandardSpec> standard = ParseStandard(spec);
  if (spec.empty()) {
    Number n = ToNumber(v, false);
    return GeneralText(n, n.defaultPrecision, 'E');
  }
  if (!standard) return CustomText(ToNumber(v, false), spec);
  const int p = standard->precision;
  switch (standard->letter) {
    case 'D': case 'd':
      if constexpr (kIsIntegral<T>) {
        Number n = ToNumber(v, false);
        std::string digits = FixedText(n, 0, false);
        // The precision counts digits without the sign, so zeros go in after the minus: -5 with D2
        // gives -05.
        const std::size_t signLen = n.negative ? 1 : 0;
        const std::size_t have = digits.size() - signLen;
        if (p > 0 && have < static_cast<std::size_t>(p)) digits.insert(signLen, static_cast<std::size_t>(p) - have, '0');
        return digits;
      }
      throw FormatError("format D needs an integer argument");
    case 'X': case 'x':
      if constexpr (kIsIntegral<T>) {
        return HexText(v, p, standard->letter == 'X');
      }
      throw FormatError("format X needs an integer argument");
    case 'F': case 'f':
      return FixedText(ToNumber(v, false), p < 0 ? 2 : p, false);
    case 'N': case 'n':
      return FixedText(ToNumber(v, false), p < 0 ? 2 : p, true);
    case 'E': case 'e':
      return ScientificText(ToNumber(v, false), p < 0 ? 6 : p, standard->letter);
    case 'G': case 'g': {
      Number n = ToNumber(v, false);
      // G0 means the same as G without a precision.
      return GeneralText(n, p <= 0 ? n.defaultPrecision : p, standard->letter == 'G' ? 'E' : 'e');
    }
    case 'R': case 'r':
      if constexpr (std::is_floating_point_v<T>) {
        Number n = ToNumber(v, true);
        // The precision is unlimited so that no round-trip digit is lost, which is why the switch
        // to an exponent needs its own threshold. Without it 1e300 would be written out in 301
        // digits.
        return GeneralText(n, std::numeric_limits<int>::max(), 'E', std::is_same_v<T, float> ? 7 : 15);
      }
      throw FormatError("format R needs a floating-point argument");
    default:
      throw FormatError(std::string("unsupported format specifier '") + std::string(spec) + "'");
  }
}

// Callers go on as if the input were valid after this call, so it must not return.
[[noreturn]] void Ill(std::string_view format, std::size_t at, const char* why) {
  throw FormatError(std::string("ill-formed format text at ") + std::to_string(at) + " (" + why + "): \"" +
                    std::string(format) + "\"");
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view spec) {
  return std::visit(
      [spec](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;  // texts take no format specifier
        } else {
          return FormatNumeric(v, spec);
        }
      },
      value);
}

std::string FormatArgToString(const FormatArg& value) { return FormatValue(value, {}); }

std::string StringFormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      Ill(format, i, "lone '}'");
    }
    if (c != '{') {
      // The current character is not a brace, so the search ends at least one place further on and
      // the loop advances.
      const std::size_t next = format.find_first_of("{}", i);
      const std::size_t end = next == std::string_view::npos ? n : next;
      out.append(format.substr(i, end - i));
      i = end;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // Item: '{' index [ws] [',' [ws] ['-'] width [ws]] [':' spec] '}'
    const std::size_t itemStart = i;
    ++i;
    if (i >= n || format[i] < '0' || format[i] > '9') Ill(format, itemStart, "missing index");
    int index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + (format[i] - '0');
      // Checking inside the loop keeps index far below int overflow; the width loop does the same.
      if (index > kMaxFormatIndex) Ill(format, itemStart, "index too large");
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    int width = 0;
    bool leftAlign = false;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      if (i < n && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') Ill(format, itemStart, "missing width");
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        width = width * 10 + (format[i] - '0');
        if (width > kMaxFormatWidth) Ill(format, itemStart, "width too large");
        ++i;
      }
      while (i < n && format[i] == ' ') ++i;
    }
    // The specifier is built as a copy because doubled braces shrink to one.
    std::string spec;
    if (i < n && format[i] == ':') {
      ++i;
      while (true) {
        if (i >= n) Ill(format, itemStart, "unterminated item");
        if (format[i] == '}') {
          // Inside a specifier a doubled brace is text, so "{0:D2}}" does not close its item and
          // throws as unterminated.
          if (i + 1 < n && format[i + 1] == '}') {
            spec.push_back('}');
            i += 2;
            continue;
          }
          break;
        }
        if (format[i] == '{') {
          if (i + 1 < n && format[i + 1] == '{') {
            spec.push_back('{');
            i += 2;
            continue;
          }
          Ill(format, itemStart, "'{' inside a format specifier");
        }
        spec.push_back(format[i++]);
      }
    }
    // Without a specifier the first '}' closes the item. In "{{{0}}}" the remaining two then form
    // a literal brace, which gives {1} for the argument 1.
    if (i >= n || format[i] != '}') Ill(format, itemStart, "expected '}'");
    ++i;
    if (static_cast<std::size_t>(index) >= args.size()) {
      throw FormatError("format item {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
                        " given): \"" + std::string(format) + "\"");
    }
    std::string text = FormatValue(args[static_cast<std::size_t>(index)], spec);
    // Width counts UTF-16 units, not bytes: two Chinese characters take six bytes but two units,
    // so width 3 adds one space. A text longer than the width is kept whole.
    const std::size_t units = width > 0 ? Utf8::Utf16Length(text) : 0;
    const std::size_t pad = units < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - units : 0;
    if (pad > 0 && !leftAlign) out.append(pad, ' ');
    out += text;
    if (pad > 0 && leftAlign) out.append(pad, ' ');
  }
  return out;
}
