// The achievement manager's pushes, claims and disconnect, and the shared progress and red-point rules.
#include "quest/achievement/achievement_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "login/login_mgr.h"
#include "login/net_screen_fixture.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"

namespace {

// Starts the managers that the achievement rules read from and writes each raised event into one
// list as text, so a test can check kind, order and payload in a single comparison.
class AchievementMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // The red point depends on the function tokens and the pet-count types on the pet manager, so
    // both run beside the achievement manager.
    FunctionTokenMgr::Instance().Init();
    PetMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    AchievementMgr& mgr = AchievementMgr::Instance();
    mgr.OnAchieveUpdateAction.Add([this] { events.push_back("update"); });
    mgr.OnGetRewardResAction.Add([this](std::uint32_t id) { events.push_back("reward " + std::to_string(id)); });
    mgr.OnBoxRwdSync.Add([this](const pb::MsgAchievementBoxRwdSync& s) { events.push_back("box " + std::to_string(s.achievepoint())); });
    mgr.OnGetBoxRes.Add([this](const pb::MsgAchievementGetBoxRes& r) { events.push_back("got box " + std::to_string(r.getboxcfgid())); });
  }
  void TearDown() override {
    AchievementMgr::Instance().Release();
    PetMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // Each entry is a type number and its new total, sent together as one push.
  static void Progress(std::vector<std::pair<std::uint32_t, std::uint32_t>> entries) {
    pb::AchievementActionInfoSync sync;
    for (auto [action, progress] : entries) {
      auto* info = sync.add_actioninfos();
      info->set_action(action);
      info->set_progress(progress);
    }
    Receive(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, sync);
  }
  // Takes the raw flag rather than a bool, so that a test can also send values other than 0 and 1.
  static void Rewards(std::vector<std::pair<std::uint32_t, std::uint32_t>> entries) {
    pb::AchievementRewardInfoSync sync;
    for (auto [id, got] : entries) {
      auto* info = sync.add_rewardinfos();
      info->set_id(id);
      info->set_isgetreward(got);
    }
    Receive(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, sync);
  }
  // The list stands for all claimed boxes at that moment; an empty one says that none is claimed.
  static void Boxes(std::uint32_t points, std::vector<std::uint32_t> claimed) {
    pb::MsgAchievementBoxRwdSync sync;
    sync.set_achievepoint(points);
    for (std::uint32_t id : claimed) sync.add_getboxcfgid(id);
    Receive(MSG_ACHIEVEMENT_BOXRWD_SYNC, sync);
  }
  static void AchieveFunction(bool open) {
    pb::FunctionTokenSync sync;
    auto* info = sync.add_functiontokens();
    info->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_Achieve));
    info->set_isopen(open ? 1 : 0);
    sync.set_ischange(false);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Puts the row into the shared table and also returns it for direct use. The condition matters
  // for pet-count types alone, hence the default of 0.
  static std::shared_ptr<AchievementConfig> Row(std::uint32_t id, eAchievementType type, std::uint32_t progress, std::uint32_t condition = 0) {
    auto row = std::make_shared<AchievementConfig>();
    row->ID = id;
    row->Action = static_cast<std::uint32_t>(type);
    row->Progress = progress;
    row->Condition = condition;
    AchievementConfigMgr::Instance().config.Set(id, row);
    return row;
  }

  // The raised events, oldest first. Tests clear it when only the later ones matter.
  std::vector<std::string> events;
};

TEST_F(AchievementMgrTest, PushesSetTheirEntriesKeepTheRestAndRaiseTheirEvents) {
  AchievementMgr& mgr = AchievementMgr::Instance();
  Progress({{1, 5}});
  // Leaves out type 1, whose 5 must survive this push.
  Progress({{10, 2}});
  EXPECT_EQ(mgr.GetAchieveTypeProgress(eAchievementType::eAT_CatchPet), 5u);
  EXPECT_EQ(mgr.GetAchieveTypeProgress(eAchievementType::eAT_PetDex), 2u);
  EXPECT_EQ(mgr.GetAchieveTypeProgress(eAchievementType::eAT_Arena), 0u);
  // Expects 7 afterwards, not 12: a push overwrites the counter.
  Progress({{1, 7}});
  EXPECT_EQ(mgr.GetAchieveTypeProgress(eAchievementType::eAT_CatchPet), 7u);

  Rewards({{101, 1}, {102, 2}});
  EXPECT_TRUE(mgr.IsGetReward(101));
  EXPECT_FALSE(mgr.IsGetReward(102)) << "only 1 marks a reward taken";
  EXPECT_FALSE(mgr.IsGetReward(999));
  Rewards({});
  EXPECT_TRUE(mgr.IsGetReward(101)) << "an empty push changes nothing";

  EXPECT_FALSE(mgr.BoxRwdInfo().has_value());
  EXPECT_EQ(mgr.AchievePoint(), 0u);
  EXPECT_FALSE(mgr.IsGetBoxRwd(1));
  Boxes(40, {2});
  EXPECT_EQ(mgr.AchievePoint(), 40u);
  EXPECT_TRUE(mgr.IsGetBoxRwd(2));
  EXPECT_FALSE(mgr.IsGetBoxRwd(1));
  Boxes(45, {});
  EXPECT_FALSE(mgr.IsGetBoxRwd(2)) << "a box push replaces the state whole";
  // Five updates: three progress pushes and two reward pushes, the empty one included.
  EXPECT_EQ(events, (std::vector<std::string>{"update", "update", "update", "update", "update", "box 40", "box 45"}));
}

// Checks that an answer alone changes no stored state, in both directions: a flag already set
// stays set, and an unclaimed box stays unclaimed.
TEST_F(AchievementMgrTest, AnswersRaiseTheirEventsAndLeaveTheStateToThePushes) {
  AchievementMgr& mgr = AchievementMgr::Instance();
  Rewards({{101, 1}});
  Boxes(10, {});
  // Drops the events of the two preparing pushes, so that the list below holds the answers' events
  // alone.
  events.clear();
  pb::AchievementGetRewardRes res;
  res.set_id(101);
  Receive(MSG_ACHIEVEMENT_GET_REWARD_RES, res);
  pb::MsgAchievementGetBoxRes box;
  box.set_getboxcfgid(2);
  Receive(MSG_ACHIEVEMENT_GETBOX_RES, box);
  EXPECT_EQ(events, (std::vector<std::string>{"reward 101", "got box 2"}));
  EXPECT_TRUE(mgr.IsGetReward(101));
  EXPECT_FALSE(mgr.IsGetBoxRwd(2));
}

TEST_F(AchievementMgrTest, ClaimsCarryTheirIds) {
  (void)TakeSent();
  // The manager's sender is empty here, so the request goes out through the network manager, where
  // TakeSent can collect it.
  AchievementMgr::Instance().GetAchieveRewardReq(101);
  AchievementMgr::Instance().GetAchieveBoxReq(2);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_ACHIEVEMENT_GET_REWARD_REQ));
  EXPECT_EQ(Parse<pb::AchievementGetRewardReq>(sent[0]).id(), 101u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_ACHIEVEMENT_GETBOX_REQ));
  EXPECT_EQ(Parse<pb::MsgAchievementGetBoxReq>(sent[1]).getboxcfgid(), 2u);
}

TEST_F(AchievementMgrTest, ADisconnectForgetsCountersAndFlagsButKeepsTheBoxState) {
  AchievementMgr& mgr = AchievementMgr::Instance();
  Progress({{1, 5}});
  Rewards({{101, 1}});
  Boxes(30, {2});
  // Raises the login manager's event directly, which also proves that Init attached the handler to
  // it.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_EQ(mgr.GetAchieveTypeProgress(eAchievementType::eAT_CatchPet), 0u);
  EXPECT_FALSE(mgr.IsGetReward(101));
  EXPECT_EQ(mgr.AchievePoint(), 30u);
  EXPECT_TRUE(mgr.IsGetBoxRwd(2));
}

// Separates the types counted from the player's pets from those read from the server's counters.
TEST_F(AchievementMgrTest, PetCountTypesCountThePlayersPetsEggsLeftOut) {
  // Wants two pets of at least level 30. Levels 30 and 31 qualify and 29 does not, so the count is
  // 2.
  auto levels = Row(201, eAchievementType::eAT_PetLv, 2, 30);
  auto intimacy = Row(301, eAchievementType::eAT_PetIntimacy, 1, 1);
  pb::MsgPetInfo a = pet_test::Pet(1), b = pet_test::Pet(2), c = pet_test::Pet(3);
  a.set_level(30);
  b.set_level(29);
  c.set_level(31);
  c.set_intimacylv(5);
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, a}, {2, b}, {3, c}}));
  // Type 30 is a pet-count type, so its 9 must be ignored. Type 34 lies just past that range, so
  // its 4 must be used, although one pet has an intimacy level of 5.
  Progress({{30, 9}, {34, 4}});
  EXPECT_EQ(AchieveQuestInfoWidgetTool::GetCurFinishNumber(levels.get()), 2u) << "counted on the client, not the server's 9";
  EXPECT_EQ(AchieveQuestInfoWidgetTool::GetCurFinishNumber(intimacy.get()), 4u) << "intimacy is the server's counter";
  c.set_isegg(true);
  // The earlier push carried copies, so turning the pet into an egg counts only once the team is
  // sent again. The level 31 pet then drops out and 1 is left.
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, a}, {2, b}, {3, c}}));
  EXPECT_EQ(AchieveQuestInfoWidgetTool::GetCurFinishNumber(levels.get()), 1u);
  EXPECT_EQ(AchieveQuestInfoWidgetTool::GetCurFinishNumber(nullptr), 0u);
}

// Walks two rows of one type through unreached, reached, taken and reset, and closes the function
// last.
TEST_F(AchievementMgrTest, TheRedPointLightsForAnyClaimableRowWhileTheFunctionIsOpen) {
  Row(101, eAchievementType::eAT_CatchPet, 1);
  Row(102, eAchievementType::eAT_CatchPet, 10);
  // Taken after both rows are in the table, since the map is a snapshot and would miss rows added
  // later.
  const auto all = AchieveQuestInfoWidgetTool::AllConfigs();
  AchieveFunction(true);
  // The function is open, but the counter is still 0 and the lower row needs 1.
  EXPECT_FALSE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(all));
  // A counter of 10 reaches both rows at once, since they need 1 and 10.
  Progress({{1, 10}});
  EXPECT_TRUE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(all));
  Rewards({{101, 1}});
  EXPECT_TRUE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(all)) << "the later row of the chain is reached too";
  Rewards({{102, 1}});
  EXPECT_FALSE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(all));
  // Sending 0 takes both flags back, so the two rows become claimable again for the checks below.
  Rewards({{101, 0}, {102, 0}});
  // A reached row behind an unclaimed earlier one still counts.
  EXPECT_TRUE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(AchieveQuestInfoWidgetTool::ConfigsOfType(eAchievementType::eAT_CatchPet)));
  // The table has no row of this type, so the map is empty and nothing can light the point.
  EXPECT_FALSE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(AchieveQuestInfoWidgetTool::ConfigsOfType(eAchievementType::eAT_PetDex)));
  AchieveFunction(false);
  // Both rows are still claimable at this point, so the closed function is the sole reason for the
  // false.
  EXPECT_FALSE(AchieveQuestInfoWidgetTool::IsHaveRedPoint(all));
}

// Goes through the callback that Init gives to the reward query, so it also checks the link
// between the table and this manager.
TEST_F(AchievementMgrTest, TheChainChoiceFollowsTheTakenFlags) {
  Row(101, eAchievementType::eAT_CatchPet, 1);
  Row(102, eAchievementType::eAT_CatchPet, 10);
  // Runs once both rows of the chain are in the table.
  AchievementConfigTool::init();
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_CatchPet)->ID, 101u);
  Rewards({{101, 1}});
  // No progress was pushed, so the counter is still 0: the choice moves on because 101 is taken,
  // not because 102 is reached.
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_CatchPet)->ID, 102u);
  Rewards({{102, 1}});
  EXPECT_EQ(AchievementConfigTool::GetConfigByProcess(eAchievementType::eAT_CatchPet)->ID, 102u) << "the last row once all are taken";
}

}  // namespace
