/*
 * Checks the three quest tables through their managers, with table text held in memory. The
 * fixture loads two targets and one reward, and each test then loads its own quests or puts new
 * text under a table name and calls Init again. The cases cover the links between quests and
 * targets, what survives a reload, the order and content of the reward list, and the cells that
 * must make a load fail.
 */
#include "config/tables/quest_config.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "config/tables/npc_fight_config.h"

namespace {

// Row cells are matched to these headers by position, so a column added or moved here must also
// change in the row helpers and in the rows written out in the tests.
const std::vector<std::string> kQuestHeader = {"ID",    "QuestType",        "QuestTarget", "QuestReward",
                                               "AcceptMovieId", "CompleteMovieId", "Title",    "AvailableContent",
                                               "Content", "IsFly"};
const std::vector<std::string> kTargetHeader = {"ID",     "TargetType", "TargetSceneId", "TargetPos",
                                                "TargetCount", "Param1", "Param2",       "Param3",
                                                "FightMovieId", "CompleteMovieId", "ConsortiaGetRwdCnt"};
const std::vector<std::string> kRewardHeader = {"ID",     "Exp",    "Gold",       "Diamond", "RuneId",
                                                "PetId",  "PetItemId", "PetEgg",  "QuestHonor", "Item",
                                                "ItemNumber"};

std::vector<std::string> Target(const std::string& id, const std::string& count = "1") {
  return {id, "eQTT_CatchPet", "102", "1;0;1", count, "0", "0", "0", "0", "0", "0"};
}
// The type is written in lower case on purpose: the test expects it to load as eQT_Branch, so
// enumeration names match whatever their case.
std::vector<std::string> QuestRow(const std::string& id, const std::string& targets, const std::string& reward = "0") {
  return {id, "eqt_branch", targets, reward, "0", "0", "Title", "Avail", "Content", "1"};
}

class QuestConfigTest : public ::testing::Test {
 protected:
  // Targets and rewards go in before any quest, because a quest row resolves its ids while it
  // loads.
  void SetUp() override {
    source = InstallMemorySource();
    source->Put("QuestTarget", Tsv(kTargetHeader, {Target("7"), Target("8")}));
    source->Put("QuestReward", Tsv(kRewardHeader, {{"1", "100", "50", "0", "0", "0", "0", "0", "5", "0;2001", "5;3"}}));
    QuestTargetConfigMgr::Instance().Init("QuestTarget");
    QuestRewardConfigMgr::Instance().Init("QuestReward");
  }
  void LoadQuests(const std::vector<std::vector<std::string>>& rows) {
    source->Put("Quest", Tsv(kQuestHeader, rows));
    QuestConfigMgr::Instance().Init("Quest");
  }
  std::shared_ptr<MemoryConfigTextSource> source;
};

TEST_F(QuestConfigTest, QuestTakesTargetsAndReward) {
  // Quest 1 has two targets and a reward, quest 2 has no target and an unknown reward, and quest 3
  // claims target 7 a second time.
  LoadQuests({QuestRow("1", "7;8", "1"), QuestRow("2", "", "9"), QuestRow("3", "7")});
  const QuestConfig* first = QuestConfigMgr::Instance().GetConfig(1);
  ASSERT_EQ(first->QuestTarget.size(), 2u);
  EXPECT_EQ(first->QuestTarget[1]->ID, 8u);
  EXPECT_EQ(first->QuestType, eQuestType::eQT_Branch);
  EXPECT_TRUE(first->IsFly);
  // Comparing addresses proves that the quest shares the row of the reward table and holds no
  // copy.
  EXPECT_EQ(first->QuestReward.get(), QuestRewardConfigMgr::Instance().GetConfig(1));
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(2)->QuestReward, nullptr);  // reward 9 is missing: no error
  EXPECT_TRUE(QuestConfigMgr::Instance().GetConfig(2)->QuestTarget.empty());
  // Two quests list target 7: the later one wins; target 8 points back to the first.
  EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(7)->GetQuestCfg()->ID, 3u);
  EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(8)->GetQuestCfg()->ID, 1u);

  // Target 0 does not exist, and in "7;5" the first id is found but the second is not. One bad id
  // is enough to fail the whole load.
  for (const char* targets : {"0", "7;5"}) {
    EXPECT_THROW(LoadQuests({QuestRow("1", targets)}), ConfigLoadError) << targets;
  }
}

TEST_F(QuestConfigTest, ReloadingTargetsAfterQuestsLeavesNoDanglingLink) {
  LoadQuests({QuestRow("1", "7")});
  // The count changes from 1 to 9 so that the old and the new row of target 7 can be told apart.
  source->Put("QuestTarget", Tsv(kTargetHeader, {Target("7", "9")}));
  QuestTargetConfigMgr::Instance().Init("QuestTarget");
  const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(1);
  // The quest keeps the row it took; the new row knows no quest until the quests load again.
  EXPECT_EQ(quest->QuestTarget[0]->TargetCount, 1u);
  // The old row has left the table but lives on through the quest, and its weak link still finds
  // that quest.
  EXPECT_EQ(quest->QuestTarget[0]->GetQuestCfg().get(), quest);
  EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(7)->GetQuestCfg(), nullptr);

  LoadQuests({QuestRow("1", "7")});
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(1)->QuestTarget[0]->TargetCount, 9u);
  // Clearing the quests destroys them although the target still links back, since a weak link
  // keeps nothing alive.
  QuestConfigMgr::Instance().Clear();
  EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(7)->GetQuestCfg(), nullptr);
}

TEST_F(QuestConfigTest, RewardList) {
  const QuestRewardConfig* reward = QuestRewardConfigMgr::Instance().GetConfig(1);
  // The honor of 5 does not appear in the list, and the zero item is skipped together with its
  // count of 5, so item 2001 gets 3.
  EXPECT_EQ(reward->GetRewardItemList(), (std::vector<RewardItem>{{eRewardItemType::eRTT_Exp, 0, 100, 0},
                                                                  {eRewardItemType::eRTT_Gold, 0, 50, 0},
                                                                  {eRewardItemType::eRTT_Item, 2001, 3, 0}}));
  source->Put("QuestReward", Tsv(kRewardHeader, {{"2", "0", "7", "8", "4", "25;0", "31", "6", "5", "2001;2002", "1"}}));
  QuestRewardConfigMgr::Instance().Init("QuestReward");
  reward = QuestRewardConfigMgr::Instance().GetConfig(2);
  // The row itself loads without complaint; the missing count shows only when the list is built.
  EXPECT_THROW(reward->GetRewardItemList(), ConfigError);  // item 2002 has no count
  // An empty item cell is allowed, and the lone count is then never read. The pet cell "25;0"
  // keeps its zero, which is why a pet with id 0 is expected below.
  source->Put("QuestReward", Tsv(kRewardHeader, {{"2", "0", "7", "8", "4", "25;0", "31", "6", "5", "", "0"}}));
  QuestRewardConfigMgr::Instance().Init("QuestReward");
  EXPECT_EQ(QuestRewardConfigMgr::Instance().GetConfig(2)->GetRewardItemList(),
            (std::vector<RewardItem>{{eRewardItemType::eRTT_Diamond, 0, 8, 0},
                                     {eRewardItemType::eRTT_Gold, 0, 7, 0},
                                     {eRewardItemType::eRTT_Pet, 25, 0, 0},
                                     {eRewardItemType::eRTT_Pet, 0, 0, 0},
                                     {eRewardItemType::eRTT_PetItem, 31, 0, 0},
                                     {eRewardItemType::eRTT_Egg, 6, 0, 0},
                                     {eRewardItemType::eRTT_RuneId, 4, 0, 0}}));
}

TEST_F(QuestConfigTest, PartnerRewardsFollowTheFirstPet) {
  std::vector<std::string> header = kRewardHeader;
  header.insert(header.end(), {"MirasoItem", "MirasoPet"});
  source->Put("QuestReward", Tsv(header, {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "301,1;302,2;303,3", "1;4;7"}}));
  QuestRewardConfigMgr::Instance().Init("QuestReward");
  const QuestRewardConfig* reward = QuestRewardConfigMgr::Instance().GetConfig(1);
  EXPECT_TRUE(reward->GetRewardItemList().empty());  // no first pet yet
  // The row is not loaded again: setting the query is enough to change its list. With first pet
  // 104 the second entry of both columns applies, giving two of item 302 and pet 4 with a count of
  // 1.
  FirstPetCfgIdQuery::Instance().Set([] { return 104u; });
  EXPECT_EQ(reward->GetRewardItemList(),
            (std::vector<RewardItem>{{eRewardItemType::eRTT_Item, 302, 2, 0}, {eRewardItemType::eRTT_Pet, 4, 1, 0}}));
}

TEST_F(QuestConfigTest, PetListsNeedANumber) {
  const struct {
    std::string cell;
    std::vector<uint32_t> pets;
  } cases[] = {{"0", {}}, {"0;25", {}}, {"25;0", {25, 0}}};
  for (const auto& c : cases) {
    source->Put("QuestReward", Tsv(kRewardHeader, {{"1", "0", "0", "0", "0", c.cell, c.cell, "0", "0", "", "0"}}));
    QuestRewardConfigMgr::Instance().Init("QuestReward");
    EXPECT_EQ(QuestRewardConfigMgr::Instance().GetConfig(1)->PetId, c.pets) << c.cell;
    EXPECT_EQ(QuestRewardConfigMgr::Instance().GetConfig(1)->PetItemId, c.pets) << c.cell;
  }
  // Only the PetId cell is at fault, as the empty item cell is accepted in the other rows.
  source->Put("QuestReward", Tsv(kRewardHeader, {{"1", "0", "0", "0", "0", "", "0", "0", "0", "", "0"}}));
  EXPECT_THROW(QuestRewardConfigMgr::Instance().Init("QuestReward"), ConfigLoadError);
}

}  // namespace
