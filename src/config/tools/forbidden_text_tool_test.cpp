/*
 * Checks the two-argument test against tables parsed from text written in the cases. Each case
 * first loads its rows into the shared config, which the tested call then reads. Because that
 * config is a singleton, the load has to come before the call.
 */
#include "config/tools/forbidden_text_tool.h"

#include <gtest/gtest.h>

#include "config/tables/text_config.h"

namespace {

// Puts two heading lines before the rows, the second naming the columns; each row needs its own
// tab and closing line feed.
void LoadFragments(const std::string& rows) {
  ConfigUtility::FilleConfig<std::string, ForbiddenTextConfig>("n\nID\tNote\n" + rows,
                                                               ForbiddenTextConfigMgr::Instance().config, "ForbiddenText");
}

// The mixed-case rows show the limits of the forms: "gm GM" becomes "gm gm", "GM GM" and "gmGM",
// none of which holds "Gm", while "i am gm" in upper case does hold "GM".
TEST(ForbiddenTextToolTest, Cases) {
  const struct {
    const char* name;
    std::string fragments;  // table rows
    std::string text;
    bool checkNewLine;
    bool forbidden;
  } cases[] = {
      {"emoji", "", "hi\xF0\x9F\x98\x80", false, true},
      {"underscore", "", "a_b", false, true},
      {"minus", "", "a-b", false, true},
      {"tab", "", "a\tb", false, true},
      {"line feed in a name", "", "a\nb", true, true},
      {"line feed in chat", "", "a\nb", false, false},
      {"lower fragment, capital text", "bad\tx\n", "SO BAD", false, true},
      {"spaced letters", "bad\tx\n", "b a d", false, true},
      {"spaced capital letters", "bad\tx\n", "B A D", false, false},
      {"ampersand inside", "bad\tx\n", "b&ad", false, true},
      {"mixed-case fragment, other case", "Gm\tx\n", "gm GM", false, false},
      {"mixed-case fragment as written", "Gm\tx\n", "i am Gm", false, true},
      {"upper fragment, any case", "GM\tx\n", "i am gm", false, true},
      {"no fragment matches", "bad\tx\nevil\tx\n", "good name", false, false},
      {"Chinese fragment", "管理员\tx\n", "我是管理员", false, true},
      {"empty table", "", "anything goes", true, false},
  };
  for (const auto& c : cases) {
    LoadFragments(c.fragments);
    EXPECT_EQ(ForbiddenTextTool::IsContainsForbiddenText(c.text, c.checkNewLine), c.forbidden) << c.name;
  }
}

TEST(ForbiddenTextToolTest, EmptyFragmentForbidsEverything) {
  // A first cell of white space keeps the line and gives the empty fragment.
  ConfigUtility::FilleConfig<std::string, ForbiddenTextConfig>(
      "n\nNote\tID\tEnd\nx\t\ty\n", ForbiddenTextConfigMgr::Instance().config, "ForbiddenText");
  // Makes sure the row was kept, since with an empty table "hello" would pass as allowed.
  ASSERT_EQ(ForbiddenTextConfigMgr::Instance().config.Count(), 1u);
  EXPECT_TRUE(ForbiddenTextTool::IsContainsForbiddenText("hello", false));
}

}  // namespace
