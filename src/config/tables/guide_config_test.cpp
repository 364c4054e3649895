/*
 * Checks how guide rows become steps and processes, and how movie lines are grouped, with table
 * text held in memory. Step builds a whole row from defaults plus overrides, and Load puts such
 * rows under the name guide and runs Init on the manager. The managers are reached through
 * Instance, so a second Init works on the same object, and the tests use that to look for rows of
 * an earlier load that must be gone. The movie test installs a source of its own and does without
 * the fixture.
 */
#include "config/tables/guide_config.h"

#include <gtest/gtest.h>

#include <map>

#include "config/framework/config_test_support.h"

namespace {

// Step emits its cells in this order. A column added here also needs a default in Step, because
// row.at throws std::out_of_range for a name without one.
const std::vector<std::string> kGuideHeader = {
    "ID",         "GuideType",   "TriggerType", "NoticeType",   "TriggerParam1", "WaitingUIName", "IsBlackBg",
    "TalkWidgetPosition", "IsHand", "HandPosition", "HandRotation", "UIName",    "UICtrlPath",    "IsLeft",
    "GuideTip",   "AfterGuideTalk", "ExtendParam1", "ExtendParam2", "ExtendParam3", "EndCondition", "LightRadius",
    "IsClickPath", "IsTips",     "SingleGuideTalk", "JumpLocation"};

std::vector<std::string> Step(const std::string& id, const std::string& type, const std::string& trigger,
                              std::map<std::string, std::string> cells = {}) {
  std::map<std::string, std::string> row = {
      {"ID", id}, {"GuideType", type}, {"TriggerType", trigger}, {"NoticeType", "MainGuide"}, {"TriggerParam1", "1"},
      {"WaitingUIName", "MainUI"}, {"IsBlackBg", "0"}, {"TalkWidgetPosition", "0;0;0"}, {"IsHand", "1"},
      {"HandPosition", "1;2;3"}, {"HandRotation", "0"}, {"UIName", "MainUI"}, {"UICtrlPath", "a/b"}, {"IsLeft", "0"},
      {"GuideTip", "tip"}, {"AfterGuideTalk", "-1"}, {"ExtendParam1", "4"}, {"ExtendParam2", "5"},
      {"ExtendParam3", "6"}, {"EndCondition", "7"}, {"LightRadius", "50"}, {"IsClickPath", "1"}, {"IsTips", "0"},
      {"SingleGuideTalk", "0"}, {"JumpLocation", "1;1;0"}};
  // Overrides replace the defaults by column name. A name that is not in kGuideHeader is stored
  // too but never copied out, so a misspelt override has no effect on the row.
  for (auto& [k, v] : cells) row[k] = v;
  std::vector<std::string> out;
  for (const std::string& key : kGuideHeader) out.push_back(row.at(key));
  return out;
}

class GuideConfigTest : public ::testing::Test {
 protected:
  // Runs before each test body, so Init finds the memory source in place. The pointer is kept
  // because StepCells also puts raw text that Load cannot produce.
  void SetUp() override { source = InstallMemorySource(); }
  void Load(const std::vector<std::vector<std::string>>& rows) {
    source->Put("guide", Tsv(kGuideHeader, rows));
    GuideConfigMgr::Instance().Init("guide");
  }
  std::shared_ptr<MemoryConfigTextSource> source;
};

TEST_F(GuideConfigTest, ProcessesTakeTheFirstStepsTrigger) {
  // Process 5 collects steps 11, 12 and 13 although a row of process 6 stands between them. Its
  // first step has trigger 3, the number of eGTT_AcceptQuest, and its later steps have 4; row 21
  // writes the trigger by name.
  Load({Step("11", "5", "3", {{"AfterGuideTalk", "7"}}), Step("21", "6", "eGTT_AcceptQuest"),
        Step("12", "5", "4"), Step("13", "5", "4", {{"AfterGuideTalk", "9"}}),
        Step("31", "8", "2", {{"AfterGuideTalk", "0"}})});
  const GuideProcessConfig* process = GuideConfigMgr::Instance().GetGuideProcessCfg(5);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->TriggerType, eGuideTriggerType::eGTT_AcceptQuest);
  std::vector<uint32_t> steps;
  for (const auto& step : process->guideConfigList) steps.push_back(step->ID);
  EXPECT_EQ(steps, (std::vector<uint32_t>{11, 12, 13}));
  // The steps hold 7, -1 and 9 in turn and the process ends with 9, so a later talk replaces an
  // earlier one.
  EXPECT_EQ(process->AfterGuideTalk, 9);
  // The only step of process 8 holds 0, which does not count as a talk: the process reads -1.
  EXPECT_EQ(GuideConfigMgr::Instance().GetGuideProcessCfg(8)->AfterGuideTalk, -1);
  EXPECT_EQ(GuideConfigMgr::Instance().GetGuideProcessCfg(99), nullptr);

  std::vector<uint32_t> types;
  for (const GuideProcessConfig* p : GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(eGuideTriggerType::eGTT_AcceptQuest)) {
    types.push_back(p->GuideType);
  }
  EXPECT_EQ(types, (std::vector<uint32_t>{5, 6}));
  EXPECT_TRUE(GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(eGuideTriggerType::eGTT_KeepGuide).empty());

  // A reload rebuilds the processes from the new rows only.
  Load({Step("41", "9", "1")});
  EXPECT_EQ(GuideConfigMgr::Instance().GetGuideProcessCfg(5), nullptr);
  EXPECT_NE(GuideConfigMgr::Instance().GetGuideProcessCfg(9), nullptr);
}

TEST_F(GuideConfigTest, StepCells) {
  Load({Step("1", "1", "1", {{"ExtendParam2", ""}, {"EndCondition", "x"}, {"IsTips", "2"}, {"IsHand", "2"},
                             {"HandPosition", "1;2;3|4;5|6;7;8"}, {"IsClickPath", "3"}}),
        Step("2", "1", "1", {{"IsTips", "1"}})});
  const GuideConfig* step = GuideConfigMgr::Instance().GetConfig(1);
  EXPECT_EQ(step->ExtendParam1, 4);
  EXPECT_EQ(step->ExtendParam2, 0);
  EXPECT_EQ(step->EndCondition, 0);
  // The flags do not share one rule: a cell of 2 makes IsHand true but IsTips false.
  EXPECT_FALSE(step->IsTips);
  EXPECT_TRUE(step->IsHand);
  EXPECT_FALSE(step->IsClickPath);
  // The group 4;5 lacks a third number and ends the list, so 6;7;8 is dropped as well although it
  // is well formed.
  EXPECT_EQ(step->HandPosition, (std::vector<engine::Vector3>{{1, 2, 3}}));
  // Comes from the JumpLocation column, which Step fills with 1;1;0.
  EXPECT_EQ(step->passButtonPos, engine::Vector3(1, 1, 0));
  std::vector<uint32_t> tips;
  for (const GuideConfig* tip : GuideConfigMgr::GetTipsConfig()) tips.push_back(tip->ID);
  EXPECT_EQ(tips, (std::vector<uint32_t>{2}));

  const GuideConfig fresh;
  // With no line loaded the member defaults stand, and these two flags start as true.
  EXPECT_TRUE(fresh.IsBlackBg && fresh.IsLeft);
  EXPECT_EQ(fresh.AfterGuideTalk, -1);
  EXPECT_EQ(fresh.NoticeType, eGuideNoticeType::MainGuide);

  // Optional columns may also be missing; LightRadius may not be empty.
  source->Put("guide", "d\nID\tGuideType\tTriggerType\tNoticeType\tTriggerParam1\tIsBlackBg\tIsHand\tHandRotation\t"
                       "IsLeft\tAfterGuideTalk\tLightRadius\tIsClickPath\tIsTips\tSingleGuideTalk\n"
                       "1\t1\t1\tSubGuide\t0\t1\t0\t0\t1\t-1\t5\t0\t0\t0\n");
  GuideConfigMgr::Instance().Init("guide");
  EXPECT_EQ(GuideConfigMgr::Instance().GetConfig(1)->ExtendParam3, 0);
  EXPECT_THROW(Load({Step("1", "1", "1", {{"LightRadius", ""}})}), ConfigLoadError);
  EXPECT_EQ(GuideConfigMgr::Instance().GetGuideProcessCfg(1), nullptr);  // the failed load left no rows
}

TEST(MovieTalkTest, LinesByMovieInTableOrder) {
  auto source = InstallMemorySource();
  // The IDs are unsorted, so the expected 3, 1, 2 tells table order apart from key order.
  source->Put("MovieTalk", Tsv({"ID", "MovieID", "NpcId", "Content"},
                                 {{"3", "40", "1", "c"}, {"1", "40", "1", "a"}, {"9", "41", "2", "x"}, {"2", "40", "1", "b"}}));
  MovieTalkConfigMgr::Instance().Init("MovieTalk");
  const MovieTalkConfigMgr::TalkList* lines = MovieTalkConfigMgr::Instance().GetMovieTalk(40);
  ASSERT_NE(lines, nullptr);
  std::vector<int32_t> ids;
  for (const auto& line : *lines) ids.push_back(line->ID);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(MovieTalkConfigMgr::Instance().GetMovieTalk(42), nullptr);
  source->Put("MovieTalk", Tsv({"ID", "MovieID", "NpcId", "Content"}, {{"9", "41", "2", "x"}}));
  MovieTalkConfigMgr::Instance().Init("MovieTalk");
  // A movie without lines gives null, not an empty list, also when an earlier load had lines for
  // it.
  EXPECT_EQ(MovieTalkConfigMgr::Instance().GetMovieTalk(40), nullptr);
}

}  // namespace
