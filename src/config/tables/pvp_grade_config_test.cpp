/*
 * Loads small tables through a memory source and checks the grade, reward, star and technology
 * lookups together with the class-wide numbers. Each test puts text under a file name, calls Init
 * on the manager and then queries it; putting the text alone loads nothing. Rows are deliberately
 * out of order, so that sorted results differ from table order. Several checks count on the
 * class-wide values starting from 0 in each test.
 */
#include "config/tables/pvp_grade_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"

namespace {

// The column order has to match the cells that Grade() returns, since the two are joined by
// position.
const std::vector<std::string> kGradeHeader = {"ID",         "LeagueType", "Grade",     "GradeName",
                                               "GradePoint", "LeagueRank", "AtlasName", "SpriteName"};

std::vector<std::string> Grade(const std::string& id, const std::string& league, const std::string& grade,
                               const std::string& point) {
  // Only the id, mode, grade and points vary; the other cells are filler that no check reads.
  return {id, league, grade, "g" + grade, point, "1", "ui_grade", "s"};
}

// Turns a missing row into 0, so that a case table can expect "none" as a number. This works
// because no row here has grade 0.
uint32_t GradeOf(const PvpGradeConfig* row) { return row == nullptr ? 0u : row->Grade; }

TEST(PvpGradeConfigTest, NextAndMaximumGrades) {
  // Table order differs from grade order: the lookups sort.
  InstallMemorySource()->Put("Grade", Tsv(kGradeHeader, {Grade("3", "eGLT_PvpLeague", "3", "300"),
                                                         Grade("1", "egLT_pvpleague", "1", "0"),
                                                         Grade("2", "2", "2", "100"),
                                                         Grade("12", "eGLT_Arena", "2", "300"),
                                                         Grade("11", "eGLT_Arena", "1", "100"),
                                                         Grade("13", "eGLT_Arena", "3", "300"),
                                                         Grade("21", "eGLT_CrossPvp", "1", "0"),
                                                         Grade("22", "eGLT_CrossPvp", "2", "0")}));
  // The three league rows write their mode in different ways: the exact name, the name in other
  // letter case, and the number 2. All three must end up in the same mode, or the list below would
  // come out short.
  PvpGradeConfigMgr::Instance().Init("Grade");
  const auto league = eGradeLeagueType::eGLT_PvpLeague;

  const struct {
    uint32_t point;
    // League grades start at 0, 100 and 300 points. Exactly 100 points have already reached grade
    // 2, so the next is 3; from 300 on nothing lies above, up to the largest 32-bit value.
    uint32_t grade;  // 0: none
  } cases[] = {{0, 2}, {99, 2}, {100, 3}, {299, 3}, {300, 0}, {4294967295u, 0}};
  for (const auto& c : cases) EXPECT_EQ(GradeOf(PvpGradeConfigMgr::GetNextGradeConfig(league, c.point)), c.grade) << c.point;

  std::vector<uint32_t> grades;
  for (const PvpGradeConfig* row : PvpGradeConfigMgr::GetGradeConfigList(league)) grades.push_back(row->Grade);
  EXPECT_EQ(grades, (std::vector<uint32_t>{1, 2, 3}));
  // A mode without rows gives an empty list, not a failure.
  EXPECT_TRUE(PvpGradeConfigMgr::GetGradeConfigList(eGradeLeagueType::eGLT_None).empty());

  EXPECT_EQ(GradeOf(PvpGradeConfigMgr::GetMaxGradeConfig(league)), 3u);
  EXPECT_EQ(GradeOf(PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType::eGLT_Arena)), 2u);  // first of the ties
  EXPECT_EQ(PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType::eGLT_CrossPvp), nullptr);  // no points anywhere
  EXPECT_EQ(PvpGradeConfigMgr::GetMaxGradeConfig(eGradeLeagueType::eGLT_None), nullptr);

  // The id tells the arena's grade 3 from the league's grade 3, which is row 3.
  EXPECT_EQ(PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_Arena, 3)->ID, 13u);
  EXPECT_EQ(PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_Arena, 4), nullptr);
}

TEST(PvpGradeConfigTest, GradeRewards) {
  // The day rows come with grade 2 before grade 1, so the list by grade has ids 2, 1. Row 4 gives
  // its mode and reward kind as numbers instead of names.
  InstallMemorySource()->Put("GradeRwd", Tsv({"ID", "LeagueType", "RwdType", "Grade", "GetGold", "ItemId", "ItemNumber"},
                                             {{"1", "eGLT_PvpLeague", "eGRT_Day", "2", "800", "0", "0"},
                                              {"2", "eGLT_PvpLeague", "eGRT_Day", "1", "500", "0", "0"},
                                              {"3", "eGLT_PvpLeague", "eGRT_Box", "1", "0", "1001", "1"},
                                              {"4", "1", "3", "1", "50", "0", "0"}}));
  PvpGradeRwdConfigMgr::Instance().Init("GradeRwd");
  const auto league = eGradeLeagueType::eGLT_PvpLeague;

  std::vector<uint32_t> ids;
  for (const auto* row : PvpGradeRwdConfigMgr::GetGradeRwdConfig(league, eGradeRwdType::eGRT_Day)) ids.push_back(row->ID);
  EXPECT_EQ(ids, (std::vector<uint32_t>{2, 1}));
  // The only month row belongs to the arena, so mode and kind must both match.
  EXPECT_TRUE(PvpGradeRwdConfigMgr::GetGradeRwdConfig(league, eGradeRwdType::eGRT_Month).empty());

  const PvpGradeRwdConfig* box = PvpGradeRwdConfigMgr::GetGradeRwdConfig(league, eGradeRwdType::eGRT_Box, 1);
  ASSERT_NE(box, nullptr);
  // The box row has 0 gold and one item, and exactly one reward is expected: a zero amount adds no
  // entry.
  EXPECT_EQ(box->rewardConfigMgr.GetRewardItemList(),
            (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Item, 1001, 1, 0)}));
  EXPECT_EQ(PvpGradeRwdConfigMgr::GetGradeRwdConfig(eGradeLeagueType::eGLT_Arena, eGradeRwdType::eGRT_Month, 1)->ID, 4u);
  // The league has a box row for grade 1 only; a grade without one gives null, not the nearest
  // row.
  EXPECT_EQ(PvpGradeRwdConfigMgr::GetGradeRwdConfig(league, eGradeRwdType::eGRT_Box, 2), nullptr);
}

TEST(PvpGradeConfigTest, ClassWideValuesFollowRowOrder) {
  auto source = InstallMemorySource();
  const std::vector<std::string> rankHeader = {"ID",     "RankRange",  "Grade",     "Diamond",
                                               "ItemId", "ItemNumber", "TitleType", "StoreCredit"};
  // Rows 1 and 2 have full ranges ending at 10 and 50. Row 3 has none, and row 4 has the single
  // value 60, which must not count although it is larger and comes last.
  source->Put("PvpLeagueRankReward", Tsv(rankHeader, {{"1", "1;10", "0", "500", "1001", "5", "101", "1000"},
                                                      {"2", "11;50", "0", "300", "1001", "3", "102", "600"},
                                                      {"3", "", "3", "200", "1001", "2", "0", "400"},
                                                      {"4", "60", "2", "100", "1001", "1", "0", "200"}}));
  // The text is in the source but not loaded yet, so the start value still stands.
  EXPECT_EQ(PvpLeagueRankRewardConfig::MAX_RANK_REWARD, 0u);
  PvpLeagueRankRewardConfigMgr::Instance().Init("PvpLeagueRankReward");
  EXPECT_EQ(PvpLeagueRankRewardConfig::MAX_RANK_REWARD, 50u);

  const std::vector<std::string> arenaHeader = {"ID",          "Grade",         "TitleType",   "Pet",        "Diamond",
                                                "Gold",        "StoreCredit",   "ArenaPoints", "RankCondition",
                                                "GloryPoints", "RuneNumber",    "RuneGiftBagIcon", "RuneGiftBagDesc"};
  // The arena rows differ only in their id, the one column this check depends on.
  auto arena = [&](const std::string& id) {
    return std::vector<std::string>{id, "1", "1", "0", "5", "6", "7", "8", "10", "9", "1", "icon", "desc"};
  };
  const struct {
    std::vector<std::string> ids;
    // The first order ends on its largest id and could not tell "last" from "largest". The second
    // ends on 5 after 9, and the number must drop from the 9 left by the first load.
    uint32_t maxId;
  } orders[] = {{{"5", "3", "9"}, 9}, {{"9", "3", "5"}, 5}};
  for (const auto& o : orders) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& id : o.ids) rows.push_back(arena(id));
    // Putting text under the same name replaces it, and the next Init reads the new rows.
    source->Put("ArenaGrade", Tsv(arenaHeader, rows));
    ArenaGradeConfigMgr::Instance().Init("ArenaGrade");
    EXPECT_EQ(ArenaGradeConfig::MaxID, o.maxId);
  }

  const std::vector<std::string> leagueHeader = {"ID",           "GradeName", "Grade",   "SubGradeName",
                                                 "SubGrade",     "UpStar",    "TotalStar"};
  // The name must be the one the manager's Init() loads by itself, since no name is passed in.
  // Grades come as 1, 3, 2, 1, so the highest is neither first nor last.
  source->Put("pvpleaguegrade", Tsv(leagueHeader, {{"1", "b", "1", "III", "1", "3", "0"}, {"2", "k", "3", "k", "1", "0", "9"},
                                                   {"3", "s", "2", "I", "1", "4", "6"}, {"4", "b", "1", "II", "2", "3", "3"}}));
  PvpLeagueGradeConfigMgr::Instance().Init();
  EXPECT_EQ(PvpLeagueGradeConfig::MAX_GRADE, 3u);
  // Rows 1 and 4 both have grade 1; the sub-grade picks row 4.
  EXPECT_EQ(PvpLeagueGradeConfigMgr::Instance().GetConfigByGrade(1, 2)->ID, 4u);
  EXPECT_EQ(PvpLeagueGradeConfigMgr::Instance().GetConfigByGrade(3, 2), nullptr);
  // The second load has grade 1 only, which is not above the stored 3.
  source->Put("pvpleaguegrade", Tsv(leagueHeader, {{"1", "b", "1", "III", "1", "3", "0"}}));
  PvpLeagueGradeConfigMgr::Instance().Init();
  EXPECT_EQ(PvpLeagueGradeConfig::MAX_GRADE, 3u);  // the highest grade seen stays
}

TEST(PvpGradeConfigTest, TechnologyLevels) {
  InstallMemorySource()->Put(ConsortiaSciTechConfigTool::FILE_NAME,
                             Tsv({"ID", "AttrType", "SciTechLv", "AddPercent", "NeedConsortiaLv", "CostGold",
                                  "CostSciTechPoint", "CostItem", "CostItemNumber"},
                                 {{"1", "10", "1", "0.02", "1", "1000", "50", "0", "0"},
                                  {"2", "10", "2", "0.04", "2", "2000", "100", "9101", "1"},
                                  {"4", "11", "1", "0.02", "1", "1000", "50", "0", "0"}}));
  // The lookup does not load the table on demand: it finds nothing until Init has run.
  EXPECT_EQ(ConsortiaSciTechConfigTool::Get(ePetAttributeType::ePAT_Fire, 1), nullptr);  // not loaded yet
  ConsortiaSciTechConfigMgr::Instance().Init(ConsortiaSciTechConfigTool::FILE_NAME);

  const auto fire = ePetAttributeType::ePAT_Fire;
  const struct {
    ePetAttributeType type;
    uint32_t level;
    // Fire has levels 1 and 2. Level 0 moves up to 1, the top level 2 returns itself, and level 5
    // has neither a next row nor its own. Water has a single level, which returns itself, and
    // grass has no rows at all.
    uint32_t next;  // 0: none
  } cases[] = {{fire, 0, 1}, {fire, 1, 2}, {fire, 2, 2}, {fire, 5, 0},
               {ePetAttributeType::ePAT_Water, 1, 1}, {ePetAttributeType::ePAT_Grass, 0, 0}};
  for (const auto& c : cases) {
    const ConsortiaSciTechConfig* row = ConsortiaSciTechConfigTool::GetNext(c.type, c.level);
    // The type is cast for the failure message because a scoped enum does not print as a number by
    // itself.
    EXPECT_EQ(row == nullptr ? 0u : row->SciTechLv, c.next) << static_cast<int>(c.type) << " " << c.level;
  }
  // An exact comparison holds here because the cell and the literal are the same decimal, read as
  // the same float.
  EXPECT_EQ(ConsortiaSciTechConfigTool::Get(fire, 2)->AddPercent, 0.04f);
  // Get, unlike GetNext, does not fall back to a lower level.
  EXPECT_EQ(ConsortiaSciTechConfigTool::Get(ePetAttributeType::ePAT_Water, 2), nullptr);
}

}  // namespace
