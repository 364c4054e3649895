// The guide modules beside the table-driven one: the first-pet walk of a player without pets,
// and the catching lesson's battle guides while quest 9 is in progress.
#include "quest/guide/special_guide_modules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/messenger.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "quest/guide/guide_mgr.h"
#include "quest/guide/guide_test_fakes.h"
#include "quest/manager/quest_mgr.h"

namespace {

using S = eQuestStatus;

// Runs the real GuideMgr and its modules against a fake world and screen. Tests raise events on
// the quest, fight and message services, then read the walks the fake world recorded or the guide
// type the normal module holds.
class SpecialGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The walk routine is started through CoDelegator, so the component has to exist before an
    // event fires.
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    GuideMgr& mgr = GuideMgr::Instance();
    mgr.SetWorld(&world);
    mgr.SetScreen(&screen);
    mgr.sender = [](MsgTypes, const google::protobuf::Message&) {};
    // The lesson's three guides, one step each.
    for (std::uint32_t type : {6u, 7u, 8u}) {
      auto row = std::make_shared<GuideConfig>();
      row->ID = 600 + type;
      row->GuideType = type;
      row->TriggerType = eGuideTriggerType::eGTT_OpenFunc;
      // No test raises this trigger, so the rows start only when a module or a test names their
      // guide type directly.
      row->TriggerParam1 = 999;
      row->WaitingUIName = "-1";
      row->UIName = "FightNewUI";
      row->UICtrlPath = "Panel/BallButton";
      GuideConfigMgr::Instance().config.Set(row->ID, row);
    }
    GuideConfigMgr::Instance().InitFinished();
    mgr.Init();
  }
  // GuideMgr is a singleton holding pointers to this fixture's fakes, so it is released here,
  // before the members are destroyed. One test has already released it by then, so a second
  // Release must be harmless.
  void TearDown() override { GuideMgr::Instance().Release(); }

  static QuestInfoPtr Quest(std::uint32_t id, S status) {
    auto quest = std::make_shared<QuestInfo>();
    quest->questId = id;
    quest->questStatus = status;
    return quest;
  }
  static NormalGuideModule& Normal() { return *GuideMgr::Instance().GetNormalGuideModule(); }
  // Reads the last type started, not the running one, so the value stays after that guide has
  // ended.
  static std::optional<std::uint32_t> Started() {
    const std::uint32_t last = Normal().GetLastGuideType();
    if (last == NormalGuideModule::kNoGuideType) return std::nullopt;
    return last;
  }
  // A main quest whose first target is of that type.
  void MainQuest(eQuestTargetType _type, bool _completed) {
    auto target = std::make_shared<QuestTargetConfig>();
    target->ID = 501;
    target->TargetType = _type;
    // The quest id 1 is what the fake world records for each walk, hence the expected lists of
    // ones.
    world.mainQuest = Quest(1, S::eQS_InComplete);
    world.mainQuest->targetInfo[0] = QuestTargetInfo{501, target, 0, _completed};
  }

  guide_test::FakeWorld world;
  guide_test::FakeScreen screen;
  engine::ManualClock clock{0.1f};
};

// Every case but NoPets differs from it in exactly one field, so a failure points at the one
// condition that stopped working.
struct WalkCase {
  const char* name;
  bool teamPet;
  bool playerObject;
  eQuestTargetType targetType;
  bool completed;
  bool walks;
};

class FirstPetWalkTest : public SpecialGuideTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FirstPetWalkTest, WalksOnlyANewPlayerWithoutPetsToTheFirstPetTarget) {
  const WalkCase& c = GetParam();
  world.teamPet = c.teamPet;
  world.playerObject = c.playerObject;
  MainQuest(c.targetType, c.completed);
  QuestMgr::Instance().OnQuestSynchronizationDoneAction.Invoke();
  // The walk is a routine, so frames are stepped before looking at the result.
  clock.StepFrames(2);
  EXPECT_EQ(world.walks, c.walks ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstPetWalkTest,
                         ::testing::Values(WalkCase{"NoPets", false, true, eQuestTargetType::eQTT_SelectInitPet, false, true},
                                           WalkCase{"OneTeamPet", true, true, eQuestTargetType::eQTT_SelectInitPet, false, false},
                                           WalkCase{"OtherTarget", false, true, eQuestTargetType::eQTT_None, false, false},
                                           WalkCase{"TargetMet", false, true, eQuestTargetType::eQTT_SelectInitPet, true, false},
                                           WalkCase{"NoPlayerObject", false, false, eQuestTargetType::eQTT_SelectInitPet, false, false}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialGuideTest, TheFirstPetWalkWaitsForTheStageSwitchAndEachEventWalksOnce) {
  MainQuest(eQuestTargetType::eQTT_SelectInitPet, false);
  world.switching = true;
  QuestMgr::Instance().OnQuestChangeAction.Invoke(world.mainQuest);
  QuestMgr::Instance().OnQuestSynchronizationDoneAction.Invoke();
  clock.StepFrames(5);
  EXPECT_TRUE(world.walks.empty());
  // One routine per event is waiting: the second event does not replace the first.
  EXPECT_EQ(GuideMgr::Instance().GetGuideModule<AutoSelectPetGuideModule>()->GetWaitingCount(), 2u);
  world.switching = false;
  clock.StepFrames(1);
  // Both waiting routines see the stage ready in the same frame, and each walks to quest 1.
  EXPECT_EQ(world.walks, (std::vector<std::uint32_t>{1, 1}));
  // Released with the manager: a waiting walk never acts.
  world.switching = true;
  QuestMgr::Instance().OnQuestChangeAction.Invoke(world.mainQuest);
  GuideMgr::Instance().Release();
  world.switching = false;
  clock.StepFrames(2);
  // The third event's routine was stopped by Release, so the two earlier walks remain the only
  // ones even though the stage is ready again.
  EXPECT_EQ(world.walks.size(), 2u);
}

// The opponent's HP is out of 100. The last two fields are the guide types expected after the
// pre-fight event and after command selection, with nullopt where none may start.
struct LessonCase {
  const char* name;
  std::optional<S> quest9;
  eFightRoomType room;
  std::uint32_t hp;
  std::optional<std::uint32_t> atStart;
  std::optional<std::uint32_t> atCommand;
};

class CatchLessonTest : public SpecialGuideTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(CatchLessonTest, StartsTheLessonGuidesInAWildBattleWhileQuest9IsInProgress) {
  const LessonCase& c = GetParam();
  if (c.quest9) world.quests = {Quest(9, *c.quest9)};
  world.roomType = c.room;
  world.opponentHp = std::make_pair(c.hp, 100u);
  FightMgr::Instance().OnPreStartFightAction.Invoke();
  EXPECT_EQ(Started(), c.atStart);
  // Ends the opening guide first; a guide triggered while another runs would wait in the queue and
  // not show up as the last one started.
  Normal().ForceGuideFinish();
  clock.StepFrames(2);
  FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_UseCommand);
  EXPECT_EQ(Started(), c.atStart) << "only command selection weighs the opponent";
  FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_SelectCommand);
  // Where command selection should start nothing, the last type must still be the one from the
  // fight's start.
  EXPECT_EQ(Started(), c.atCommand ? c.atCommand : c.atStart);
}

// The first two cases sit on either side of the threshold: 50 of 100 is not above half and gives
// 8, 51 gives 7. The other four use 80 HP, which would pick 7 if the quest or room check let them
// through, so an empty result comes from those checks alone.
INSTANTIATE_TEST_SUITE_P(Cases, CatchLessonTest,
                         ::testing::Values(LessonCase{"HalfHp", S::eQS_InComplete, eFightRoomType::eFRT_FieldPet, 50, 6u, 8u},
                                           LessonCase{"AboveHalf", S::eQS_InComplete, eFightRoomType::eFRT_FieldPet, 51, 6u, 7u},
                                           LessonCase{"NpcBattle", S::eQS_InComplete, eFightRoomType::eFRT_Npc, 80, std::nullopt, std::nullopt},
                                           LessonCase{"QuestOffered", S::eQS_Available, eFightRoomType::eFRT_FieldPet, 80, std::nullopt, std::nullopt},
                                           LessonCase{"QuestOver", S::eQS_Over, eFightRoomType::eFRT_FieldPet, 80, std::nullopt, std::nullopt},
                                           LessonCase{"NoQuest9", std::nullopt, eFightRoomType::eFRT_FieldPet, 80, std::nullopt, std::nullopt}),
                         [](const ::testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

// Guide 7 is started directly, without quest 9, so the first miss must leave it running. Once the
// quest is in progress a hit still leaves it alone, and only the second miss ends it.
TEST_F(SpecialGuideTest, AMissedBallEndsTheRunningGuideOnlyDuringTheLesson) {
  world.roomType = eFightRoomType::eFRT_FieldPet;
  Normal().GuideHandle(7);
  clock.StepFrames(2);
  ASSERT_EQ(Normal().GetRunningGuideType(), 7u);
  Messenger::Broadcast<std::uint32_t>(MsgEventType::THROW_BALL_HIT_TYPE, static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Missed));
  EXPECT_EQ(Normal().GetRunningGuideType(), 7u) << "quest 9 is not in progress";
  world.quests = {Quest(9, S::eQS_InComplete)};
  Messenger::Broadcast<std::uint32_t>(MsgEventType::THROW_BALL_HIT_TYPE, static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Nice));
  EXPECT_EQ(Normal().GetRunningGuideType(), 7u) << "a hit";
  Messenger::Broadcast<std::uint32_t>(MsgEventType::THROW_BALL_HIT_TYPE, static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Missed));
  EXPECT_EQ(Normal().GetRunningGuideType(), std::nullopt);
}

}  // namespace
