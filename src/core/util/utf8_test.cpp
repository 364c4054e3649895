#include "core/util/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, LengthsAndSurrogates) {
  EXPECT_EQ(Utf8::Utf16Length(""), 0u);
  EXPECT_EQ(Utf8::Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf8::Utf16Length("\xE4\xBD\xA0\xE5\xA5\xBD"), 2u);       // two CJK characters
  EXPECT_EQ(Utf8::Utf16Length("a\xF0\x9F\x98\x80"), 3u);              // emoji is a surrogate pair
  EXPECT_EQ(Utf8::Utf16Length("\xFF\xC3"), 2u);                       // each bad byte is one U+FFFD
  EXPECT_EQ(Utf8::ByteCount("\xE4\xBD\xA0"), 3u);
  EXPECT_TRUE(Utf8::HasSurrogate("name\xF0\x9F\x98\x80"));
  EXPECT_FALSE(Utf8::HasSurrogate("\xE4\xBD\xA0\xEF\xBF\xBD"));
  EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD ok"));
  EXPECT_FALSE(Utf8::IsValid("\xC0\xAF"));        // overlong
  EXPECT_FALSE(Utf8::IsValid("\xED\xA0\x80"));    // encoded surrogate
  EXPECT_FALSE(Utf8::IsValid("\xE4\xBD"));        // truncated
}

TEST(Utf8, WhiteSpaceIsTheRegexClass) {
  // Tab, LF, VT, FF, CR, space, NEL, NBSP, en quad, hair space, line separator, ideographic space.
  const std::string spaced =
      "\ta\n\x0B\x0C\rb \xC2\x85\xC2\xA0" "c\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xA8" "d\xE3\x80\x80";
  EXPECT_EQ(Utf8::RemoveWhiteSpace(spaced), "abcd");
  EXPECT_TRUE(Utf8::HasWhiteSpace("a\xE3\x80\x80"));
  // Zero-width space and the byte-order mark are not white space.
  EXPECT_FALSE(Utf8::HasWhiteSpace("a\xE2\x80\x8B\xEF\xBB\xBF"));
  EXPECT_EQ(Utf8::Trim("  \xE3\x80\x80name x\t\n"), "name x");
  EXPECT_EQ(Utf8::Trim(" \t "), "");
}

TEST(Utf8, CaseMapping) {
  EXPECT_EQ(Utf8::ToLower("ABC xyz \xC3\x80\xC3\x9E \xC3\x97"), "abc xyz \xC3\xA0\xC3\xBE \xC3\x97");
  EXPECT_EQ(Utf8::ToUpper("\xC3\xA9t\xC3\xA9 \xC3\x9F \xC3\xBF"), "\xC3\x89T\xC3\x89 \xC3\x9F \xC5\xB8");
  // Latin Extended-A: pairs shift parity at U+0139 and U+0179.
  EXPECT_EQ(Utf8::ToLower(U'\u0100'), U'\u0101');
  EXPECT_EQ(Utf8::ToLower(U'\u0139'), U'\u013A');
  EXPECT_EQ(Utf8::ToUpper(U'\u017E'), U'\u017D');
  EXPECT_EQ(Utf8::ToUpper(U'\u0151'), U'\u0150');
  EXPECT_EQ(Utf8::ToLower("\xE4\xBD\xA0\xFF"), "\xE4\xBD\xA0\xFF");  // other text and bad bytes stay
  EXPECT_EQ(Utf8::ToLowerAscii("AB\xC3\x80"), "ab\xC3\x80");
}

}  // namespace
