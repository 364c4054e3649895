/*
 * Checks how two version texts compare part by part, and that a text which is not three numbers
 * parses as 0.0.0.
 */
#include "login/login_version_mgr.h"

#include <gtest/gtest.h>

namespace {

TEST(GameVersionTest, PartsCompareFromTheLeftAndBadTextsAreZero) {
  struct Case {
    const char* newest;
    const char* client;
    LoginVersionError expected;
  };
  // The first differing part decides: for 1.3.0 against 2.0.5 the client's 2 beats 1, so the
  // larger middle 3 never counts. A bad client text compares as 0.0.0, hence the big-version error
  // against 1.0.0.
  for (const Case c : {Case{"1.3.0", "2.0.5", LoginVersionError_None}, Case{"2.0.0", "1.9.9", LoginVersionError_BigVersionError},
                       Case{"1.3.0", "1.2.9", LoginVersionError_SmallVersionError},
                       Case{"1.2.4", "1.2.3", LoginVersionError_BugVersionError}, Case{"1.2.3", "1.2.3", LoginVersionError_None},
                       Case{"1.2", "0.0.0", LoginVersionError_None}, Case{"1.0.0", "1.2.3.4", LoginVersionError_BigVersionError}}) {
    EXPECT_EQ(CompareGameVersion(c.newest, c.client), c.expected) << c.newest << " vs " << c.client;
  }
  // 4294967296 is one more than 32 bits can hold.
  for (const char* bad : {"1.2", "1.2.3.4", "1..3", "a.b.c", "1.2.4294967296", "-1.2.3", "1.2.3."}) {
    const GameVersionParseInfo zero;
    EXPECT_TRUE(GameVersionParseInfo::Parse(bad).IsEqual(&zero)) << bad;
  }
  const GameVersionParseInfo v = GameVersionParseInfo::Parse("4294967295.0.12");
  EXPECT_EQ(v.bigVersion, 4294967295u);
  EXPECT_EQ(v.bugVersion, 12u);
  EXPECT_FALSE(v.IsEqual(nullptr));
}

}  // namespace
