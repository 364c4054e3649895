/*
 * Checks the message, pre-message and constant lookups against small tables parsed from
 * tab-separated text. The fixture fills the shared message and constant tables, while a test that
 * needs pre-messages loads them itself. The expectations pin down what a missing row gives, how
 * placeholders are filled, how numbers become texts and when a missing key is logged.
 */
#include "config/tools/msg_cfg_tool.h"

#include <gtest/gtest.h>

#include "config/tables/text_config.h"
#include "engine/log/log.h"

namespace {

enum class eStatus : int32_t { Sleep = 3 };

class MsgCfgToolTest : public ::testing::Test {
 protected:
  MsgCfgToolTest() {
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        "n\nId\tMessage\n"
        "Two\t{0} and {1}\nPad\t{0:D2}|{1:F2}|{0:000}|{{x}}|{0,4}\nPetStatus_3\tAsleep\nRuneRarity2\tRare\n"
        "ChineseNumber_25\t二十五\n",
        MessageConfigMgr::Instance().config, "Message");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nNeg\t-1\nHalf\t1.5\nTen\t10\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
  }
};

TEST_F(MsgCfgToolTest, MissingIdsAndFormatting) {
  EXPECT_EQ(MsgCfgTool::GetMessage("Nope"), "Nope");
  EXPECT_EQ(MsgCfgTool::GetMsgByMsgId("Nope", true), "");
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Nope", 1), "");
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Two", 1, "b"), "1 and b");
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Two", 1), "{0} and {1}");  // too few arguments: unformatted
  // {0:D2} pads 7 to 07, {1:F2} gives 1.50, {0:000} gives 007, doubled braces print one brace, and
  // {0,4} right-aligns 7 in four columns.
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Pad", 7, 1.5), "07|1.50|007|{x}|   7");
  EXPECT_EQ(MsgCfgTool::GetPetStatusName(eStatus::Sleep), "Asleep");
  // The enum names no value 2, but its fixed underlying type makes the cast valid, and the lookup
  // uses just the number: "RuneRarity2".
  EXPECT_EQ(MsgCfgTool::GetRuneRarity(static_cast<eStatus>(2)), "Rare");
  // A value without a row gives the empty text, not its id, because names go through
  // GetMsgByMsgId.
  EXPECT_EQ(MsgCfgTool::GetRuneTypeName(eStatus::Sleep), "");
}

// Each lookup of a key without its row warns, once a key and table, whichever lookup asks.
TEST_F(MsgCfgToolTest, MissingKeyWarnsOnce) {
  PreMessageConfigMgr::Instance().Load("n\nId\tMessage\nSize\t{0} MB\n");
  engine::log::Capture log;
  EXPECT_EQ(MsgCfgTool::GetMessage("MissingOnce_A"), "MissingOnce_A");
  EXPECT_EQ(MsgCfgTool::GetMsgByMsgId("MissingOnce_A"), "");
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("MissingOnce_A", 1), "");
  EXPECT_EQ(MsgCfgTool::GetMsgCfgFormat("Two", 1, 2), "1 and 2");
  EXPECT_EQ(MsgCfgTool::GetMsgByMsgId(""), "");
  EXPECT_EQ(PreMsgCfgTool::GetMessage("MissingOnce_A", "x"), "x");
  EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("MissingOnce_A", 1), "MissingOnce_A");
  EXPECT_EQ(PreMsgCfgTool::GetMessage("Size"), "{0} MB");
  // Six misses leave two lines: three message lookups share one, two pre-message lookups share the
  // other, and the empty id adds none.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"messages: no row MissingOnce_A in Message",
                                                   "messages: no row MissingOnce_A in PreMessage"}));
  // Before the pre-start messages are loaded no lookup lacks a row.
  log.Clear();
  PreMessageConfigMgr::Instance().config.Clear();
  EXPECT_EQ(PreMsgCfgTool::GetMessage("MissingOnce_B"), "MissingOnce_B");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MsgCfgToolTest, NumberTexts) {
  // Units are cut, not rounded, and each starts at ten of itself: 15500 gives 15K, and 9999999 is
  // still 9999K.
  const struct {
    uint64_t n;
    const char* text;
  } currency[] = {{0, "0"},          {9999, "9999"},      {10000, "10K"},       {15500, "15K"},
                  {9999999, "9999K"}, {10000000, "10M"},  {12345678901, "12B"}, {10000000000, "10B"}};
  for (const auto& c : currency) EXPECT_EQ(MsgCfgTool::GetEnglishCurrencyValue(c.n), c.text) << c.n;

  EXPECT_EQ(MsgCfgTool::GetChineseNumber(0), "");
  EXPECT_EQ(MsgCfgTool::GetChineseNumber(1000), "1000");
  EXPECT_EQ(MsgCfgTool::GetChineseNumber(25), "二十五");
  // A number below 1000 without a row gives the empty text; it does not fall back to digits.
  EXPECT_EQ(MsgCfgTool::GetChineseNumber(26), "");
}

TEST_F(MsgCfgToolTest, PreMessagesAndConstants) {
  PreMessageConfigMgr::Instance().Load("n\nId\tMessage\nSize\t{0} MB\n");
  // An empty default counts as no default, so the id comes back.
  EXPECT_EQ(PreMsgCfgTool::GetMessage("Missing", ""), "Missing");
  EXPECT_EQ(PreMsgCfgTool::GetMessage("Missing", "fallback"), "fallback");
  EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("Size", 12), "12 MB");
  EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("Size"), "{0} MB");
  EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("Missing", 1), "Missing");

  // A sign or a fraction makes the text no unsigned number, so the result is 0, neither wrapped
  // nor truncated.
  EXPECT_EQ(ConstValueTool::GetUInValue("Neg"), 0u);
  EXPECT_EQ(ConstValueTool::GetUInValue("Half"), 0u);
  EXPECT_EQ(ConstValueTool::GetUInValue("Ten"), 10u);
  EXPECT_EQ(ConstValueTool::GetFloatValue("Half"), 1.5f);
  EXPECT_EQ(ConstValueTool::GetFloatValue("Missing"), 0.0f);
}

}  // namespace
