/*
 * Checks composite formatting from the public functions down to exact output texts. One table
 * covers single values with standard specifiers, custom formats and alignment. Further tests cover
 * the variadic wrapper and the inputs that must throw FormatError. Expected texts are compared in
 * full, so a change in rounding, padding or exponent width shows up here.
 */
#include "core/util/composite_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The argument is held as a FormatArg, so the exact type written in a row picks the variant
// alternative. That matters for the result: int32_t{-1} gives eight hex digits with X.
struct Case {
  const char* format;
  FormatArg arg;
  const char* expected;
};

TEST(StringFormat, FormatsValuesCultureInvariantly) {
  // Several rows sit on edges: 0.0001 and 0.00001 lie on either side of the switch to an exponent,
  // 0.05 with F1 rounds into an empty digit string, and -0.001 with F2 must lose its sign. The
  // escaped bytes are two Chinese characters, which count as two units of width.
  const Case cases[] = {
      {"{0}", int32_t{-42}, "-42"},
      {"{0}", uint64_t{18446744073709551615u}, "18446744073709551615"},
      {"{0}", int64_t{INT64_MIN}, "-9223372036854775808"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", 1.0f / 3.0f, "0.3333333"},
      {"{0}", 2.5, "2.5"},
      {"{0}", 1e20, "1E+20"},
      {"{0}", 0.00001, "1E-05"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", std::string("text"), "text"},
      {"{0:R}", 0.1, "0.1"},
      {"{0:R}", 1.0f / 3.0f, "0.33333334"},
      {"{0:R}", 1e300, "1E+300"},
      {"{0:G3}", 12345.0, "1.23E+04"},
      {"{0:F2}", 1.005f, "1.01"},
      {"{0:D2}", int32_t{5}, "05"},
      {"{0:D2}", int32_t{-5}, "-05"},
      {"{0:D2}", uint8_t{123}, "123"},
      {"{0:F2}", 3.14159, "3.14"},
      {"{0:F2}", int32_t{7}, "7.00"},
      {"{0:F1}", 0.05, "0.1"},
      {"{0:F2}", -0.001, "0.00"},
      {"{0:F0}", 2.5f, "3"},
      {"{0:F}", 1.0, "1.00"},
      {"{0:N0}", int32_t{1234567}, "1,234,567"},
      {"{0:N2}", -1234.567, "-1,234.57"},
      {"{0:X}", int32_t{-1}, "FFFFFFFF"},
      {"{0:x4}", uint16_t{255}, "00ff"},
      {"{0:E2}", 12345.0, "1.23E+004"},
      {"{0:000}", int32_t{7}, "007"},
      {"{0:000}", int32_t{12345}, "12345"},
      {"{0:0.00}", 2.0, "2.00"},
      {"{0:0.##}", 2.5, "2.5"},
      {"{0:.0}", 12.0f, "12.0"},
      {"{0:.0}", 6.94f, "6.9"},
      {"{0:.0}", 0.5, ".5"},
      {"{0:.0}kg", 1234.0, "1234.0kg"},
      {"{0:#.##}", 0.0, ""},
      {"{0:#,##0}", int32_t{1234567}, "1,234,567"},
      {"{0:0%}", 0.25, "25%"},
      {"{0:0.0'%'}", 12.34, "12.3%"},
      {"{0:00:00}", int32_t{1234}, "12:34"},
      {"{0:0;(0);zero}", int32_t{-3}, "(3)"},
      {"{0:0;(0);zero}", int32_t{0}, "zero"},
      {"{0:text}", std::string("kept"), "kept"},
      {"[{0,5}]", int32_t{42}, "[   42]"},
      {"[{0,-5}]", std::string("ab"), "[ab   ]"},
      {"[{0,3}]", std::string("\xE4\xBD\xA0\xE5\xA5\xBD"), "[ \xE4\xBD\xA0\xE5\xA5\xBD]"},
      {"[{0,2:D3}]", int32_t{4}, "[004]"},
      {"{{{0}}}", int32_t{1}, "{1}"},
      {"{0 , 4}", int32_t{1}, "   1"},
  };
  for (const Case& c : cases) {
    // The format is added to the failure message because the rows share this one line.
    EXPECT_EQ(StringFormatArgs(c.format, std::span<const FormatArg>(&c.arg, 1)), c.expected) << c.format;
  }
}

TEST(StringFormat, VariadicFormReordersAndRepeats) {
  EXPECT_EQ(StringFormat("{1}/{0} {1}", 10u, 6), "6/10 6");
  EXPECT_EQ(StringFormat("{0} {1} {2}", "a", std::string("b"), 3.5f), "a b 3.5");
  EXPECT_EQ(StringFormat("plain {{text}}"), "plain {text}");
  // A long long is converted to int64_t, so a value beyond 32 bits must arrive whole.
  EXPECT_EQ(StringFormat("{0}", 9000000000LL), "9000000000");
}

TEST(StringFormat, IllFormedTextsThrow) {
  // Each text must fail although an argument is supplied. "{0,1025}" and "{0:D100}" lie one above
  // their limits, and "{1}" is well formed but has no matching argument.
  const char* bad[] = {"{", "}", "{0", "{a}", "{}", "{-1}", "{0,}", "{0,x}", "{0:D2", "a } b", "{0:{}", "{1}",
                       "{99999999}", "{0,100000000}", "{0,1025}", "{0:D100}", "{0:F1000}", "{0:Q}"};
  for (const char* f : bad) {
    EXPECT_THROW(StringFormat(f, 1), FormatError) << f;
  }
  // These specifiers are valid for integers, so here the kind of the argument causes the error.
  EXPECT_THROW(StringFormat("{0:D2}", 1.5), FormatError);
  EXPECT_THROW(StringFormat("{0:X}", 1.5f), FormatError);
  // The width limit itself is still allowed.
  EXPECT_EQ(StringFormat("{0,1024}", 1).size(), 1024u);
}

}  // namespace
