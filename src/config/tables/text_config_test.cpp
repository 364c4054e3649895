/*
 * Feeds small tab-separated texts through the config loader into the shared table managers and
 * checks the typed fields that come out, above all how empty cells, unreadable numbers and
 * language columns are treated. An inline text is one leading line, then the column names, then
 * the rows. The last test loads the table files of the source tree instead and checks that the ids
 * it lists have text.
 */
#include "config/tables/text_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/framework/config_test_support.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/language_mgr.h"
#include "tests/support/source_tree.h"

namespace {

// A number getter gives 0 when the whole cell does not read as its type, and it does not throw. So
// "1.5" is 0 as an integer and 1.5 as a float, and "-3" is -3 signed but 0 unsigned.
TEST(TextConfigTest, ConstValueGetters) {
  const struct {
    std::string value;
    int32_t i;
    uint32_t u;
    float f;
  } cases[] = {{"1.5", 0, 0, 1.5f}, {"-3", -3, 0, -3.0f}, {"42", 42, 42, 42.0f}, {"abc", 0, 0, 0.0f}};
  for (const auto& c : cases) {
    // The cases share the key K, so the table is emptied first and the row read below can only
    // come from this case's text.
    ConstValueConfigMgr::Instance().Clear();
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nK\t" + c.value + "\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
    const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig("K");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetIntValue(), c.i) << c.value;
    EXPECT_EQ(row->GetUIntValue(), c.u) << c.value;
    EXPECT_EQ(row->GetFloatValue(), c.f) << c.value;
    EXPECT_EQ(row->GetStringValue(), c.value);
  }
  // The filled End cell keeps the empty Value cell inside the row instead of at its end. An empty
  // cell is a missing string (nullopt), yet still 0 as a number.
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\tEnd\nK\t\tx\n",
                                                            ConstValueConfigMgr::Instance().config, "ConstValue");
  EXPECT_EQ(ConstValueConfigMgr::Instance().GetConfig("K")->GetStringValue(), std::nullopt);
  EXPECT_EQ(ConstValueConfigMgr::Instance().GetConfig("K")->GetFloatValue(), 0.0f);
}

TEST(TextConfigTest, MessageLanguageColumns) {
  auto& table = MessageConfigMgr::Instance().config;
  // This differs from GetStringValue of the constants above, where an empty cell gives nullopt.
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\tEnd\nA\t\tx\n", table, "Message");
  EXPECT_EQ(table.Find("A")->get()->Message, "");  // an empty cell is the empty text

  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  // With English set, the plain column is no fallback: the cell "plain" is there, yet Message
  // stays without a value. The row still loads and keeps its Id.
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nA\tplain\n", table, "Message");
  EXPECT_EQ(table.Find("A")->get()->Message, std::nullopt);  // the file has no Message_EN
  EXPECT_EQ(table.Find("A")->get()->Id, "A");
}

TEST(TextConfigTest, ForbiddenTextKeyedByPlainCellHoldsLanguageCell) {
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  auto& table = ForbiddenTextConfigMgr::Instance().config;
  // The table key comes from the ID column and the ID field from ID_EN, so key and field of one
  // row can differ: the row found under "bad" holds "evil".
  ConfigUtility::FilleConfig<std::string, ForbiddenTextConfig>("n\nID\tID_EN\nbad\tevil\n", table, "ForbiddenText");
  ASSERT_NE(ForbiddenTextConfigMgr::Instance().GetConfig("bad"), nullptr);
  EXPECT_EQ(ForbiddenTextConfigMgr::Instance().GetConfig("bad")->ID, "evil");
}

TEST(TextConfigTest, CommonRuleRows) {
  auto& table = CommonRuleConfigMgr::Instance().config;
  // The first cell is the enum's number: 16 is found as RuneTower and 27 as Arena. Description is
  // split at ';', its parts are trimmed, and the closing ';' adds no empty part, so "Climb; Win
  // ;Rest;" gives three entries.
  ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
      "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n"
      "16\tTower\tClimb; Win ;Rest;\t-\tbg_tower\n"
      "27\tArena\tFight\tui_rule\tbg_arena\n",
      table, "CommonRule");
  const CommonRuleConfig* tower = CommonRuleConfigMgr::Instance().GetConfig(eRuleUIType::RuneTower);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->Description, (std::vector<std::string>{"Climb", "Win", "Rest"}));
  // TitleAtlas is "-" here, which counts as no picture even though TitleBg is filled.
  EXPECT_FALSE(tower->HasTitlePicture());
  EXPECT_TRUE(table.ContainsKey(eRuleUIType::Arena));

  // The field needs the number; a name is a load error of the row.
  EXPECT_THROW((ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
                   "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\narena\tA\tB\tC\tD\n", table, "CommonRule")),
               ConfigLoadError);
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  // The key is a number again, so only the language column can fail. Message in the same position
  // merely reads as nullopt. The extra parentheses keep the comma between the template arguments
  // from splitting the macro's argument.
  EXPECT_THROW((ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
                   "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n27\tA\tB\tC\tD\n", table, "CommonRule")),
               ConfigLoadError);  // the Description language column is required
}

TEST(TextConfigTest, PreMessageLoadReplacesRows) {
  PreMessageConfigMgr& pre = PreMessageConfigMgr::Instance();
  pre.Load("n\nId\tMessage\nA\tfirst\nB\tsecond\n");
  // Load takes the table text itself, not a table name. The second call drops the rows of the
  // first, so A is gone and not merged with C.
  pre.Load("n\nId\tMessage\nC\tthird\n");
  EXPECT_EQ(pre.GetConfig("A"), nullptr);
  ASSERT_NE(pre.GetConfig("C"), nullptr);
  EXPECT_EQ(pre.GetConfig("C")->Message, "third");
}

// The shipped table files load with their rows.
TEST(TextConfigTest, ShippedTablesLoad) {
  // The Init calls below pass only table names, so the source that finds the files has to be set
  // before them. The language comes next because it decides which column a text cell is read from.
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
  LanguageMgr::Instance().Init();
  MessageConfigMgr::Instance().Init("Message");
  LoadingTipsConfigMgr::Instance().Init("LoadingTips");
  ConstValueConfigMgr::Instance().Init("ConstValue");
  ForbiddenTextConfigMgr::Instance().Init("ForbiddenText");
  FirstNameConfigMgr::Instance().Init("FirstName");
  LastNameConfigMgr::Instance().Init("LastName");
  CommonRuleConfigMgr::Instance().Init("CommonRule");
  AtlasConfigMgr::Instance().Init("Atlas");
  const MessageConfig* days = MessageConfigMgr::Instance().GetConfig("ChineseDays");
  ASSERT_NE(days, nullptr);
  // A missing value and an empty text fail alike here, as value_or turns the first into the
  // second.
  EXPECT_FALSE(days->Message.value_or("").empty());
  EXPECT_NE(MessageConfigMgr::Instance().GetConfig("ChineseNumber_999"), nullptr);
  // The boxes of logging in and of the platform login show these ids through the table.
  for (const char* id : {"GameSocket_0", "WebSdkLoginAccount_Error_Fail", "WebSdkLoginAccount_Error_AccountBlock",
                         "LoginUI_Offline", "LoginUI_Full", "LoginUI_ConfirmRepair", "VorlaLoginUI_0",
                         "LoginProcessModule_0", "LoginProcessModule_3", "LoginProcessModule_5", "PetFaint",
                         "Status_Expired_Repel1", "Status_Expired_Repel2", "IActivityUIModule_0", "AssetBundleDebug_0"}) {
    const MessageConfig* row = MessageConfigMgr::Instance().GetConfig(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_FALSE(row->Message.value_or("").empty()) << id;
    // Getting the id itself back does not count as a message.
    EXPECT_NE(MsgCfgTool::GetMessage(id), id);
  }
  EXPECT_FALSE(LoadingTipsConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(ConstValueConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(ForbiddenTextConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(FirstNameConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(LastNameConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(CommonRuleConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(AtlasConfigMgr::Instance().config.Empty());

  // The loading screen's steps read the start-up messages, which come before any bundle.
  std::ifstream preFile(testsupport::SourcePath("content/tables/sys/PreMessage.txt"), std::ios::binary);
  // The stream is binary, so Load receives the line endings just as they are on disk.
  PreMessageConfigMgr::Instance().Load(std::string(std::istreambuf_iterator<char>(preFile), {}));
  for (const char* id : {"LoadingUI_1", "LoadingUI_2", "LoadingUI_3", "LoadingUI_4", "LoadingUI_5", "LoadingUI_6",
                         "LoadingUI_8", "LoadingUI_9"}) {
    EXPECT_NE(PreMsgCfgTool::GetMessage(id, ""), "") << id;
  }
  // The argument is the bare number; the word and the percent sign come from the message, so
  // editing that text in the table breaks this check.
  EXPECT_EQ(PreMsgCfgTool::GetMsgCfgFormat("LoadingUI_1", 40), "Loading 40%");

  DirConfigTextSource source(testsupport::SourcePath("content/tables"));
  // The file is named PreMessage.txt, so a path in another letter case still finds it. The second
  // argument matters too: the same file asked for as "Other" is not found.
  EXPECT_TRUE(source.LoadConfig("sys/premessage", "PreMessage"));
  EXPECT_FALSE(source.LoadConfig("sys/PreMessage", "Other"));
  // A path with ".." finds nothing, although this one leads back into the same folder.
  EXPECT_FALSE(source.LoadConfig("../tables/Message", ""));
}

}  // namespace
