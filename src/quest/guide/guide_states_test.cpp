// The guide states: which state the factory makes for a row, when each one starts over quest
// events, battle rounds and frames, what it shows, and when it is done.
#include "quest/guide/guide_states.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/guide.pb.h"
#include "proto/msg_types.h"
#include "quest/guide/guide_mgr.h"
#include "quest/guide/guide_test_fakes.h"
#include "quest/manager/quest_mgr.h"

namespace {

using T = eGuideTriggerType;
using S = eQuestStatus;

// Each test runs against the real GuideMgr, wired to the fixture's fake world and screen. Quest
// and round events are raised through the real managers' actions, and a test advances time by
// stepping clock.
class GuideStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    GuideMgr& mgr = GuideMgr::Instance();
    mgr.SetWorld(&world);
    mgr.SetScreen(&screen);
    mgr.sender = [](MsgTypes, const google::protobuf::Message&) {};
  }
  // gtest calls this before the fixture's members are destroyed, so the manager is released while
  // the world and screen it points to still exist.
  void TearDown() override { GuideMgr::Instance().Release(); }

  // The waiting name "-1" means the step waits for no screen. The meaning of p1 to p3 depends on
  // the trigger: a battle row takes its mode and the round to show at, a keep row takes its mode,
  // the quest that starts it and the quest that ends it.
  static GuideConfig Row(std::uint32_t id, T trigger, std::uint32_t param, std::int32_t p1, std::int32_t p2, std::int32_t p3 = 0) {
    GuideConfig row;
    row.ID = id;
    row.GuideType = 40;
    row.TriggerType = trigger;
    row.TriggerParam1 = param;
    row.WaitingUIName = "-1";
    row.ExtendParam1 = p1;
    row.ExtendParam2 = p2;
    row.ExtendParam3 = p3;
    return row;
  }
  static QuestInfoPtr Quest(std::uint32_t id, S status) {
    auto quest = std::make_shared<QuestInfo>();
    quest->questId = id;
    quest->questStatus = status;
    return quest;
  }
  // The status matters as much as the event, because listeners check it: a later test raises the
  // same action with eQS_Complete and expects nothing to start.
  static void Accepted(std::uint32_t id) { QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(id, S::eQS_InComplete)); }
  static void Finished(std::uint32_t id) { QuestMgr::Instance().OnQuestFinishedAction.Invoke(Quest(id, S::eQS_Over)); }
  static void Round(std::uint32_t round) { FightMgr::Instance().OnBigRoundTurned.Invoke(round); }
  // Runs the state as its owner does, one frame at a time.
  void Frames(IGuideState& state, int frames) {
    for (int i = 0; i < frames; ++i) {
      state.Run();
      clock.StepFrames(1);
    }
  }

  guide_test::FakeWorld world;
  guide_test::FakeScreen screen;
  engine::ManualClock clock{0.1f};
};

// A null row and ten of the fourteen trigger types give no state. A dynamic_cast of a null pointer
// is null too, so a missing state fails the four type checks just as a wrong one does.
TEST_F(GuideStateTest, TheFactoryMakesAStateOnlyForTheFourWaitingTriggerTypes) {
  EXPECT_EQ(GuideStateFactory::CreateGuideState(nullptr), nullptr);
  for (int type = 1; type <= 14; ++type) {
    const GuideConfig row = Row(1, static_cast<T>(type), 0, 0, 0);
    const std::unique_ptr<IGuideState> state = GuideStateFactory::CreateGuideState(&row);
    const IGuideState* raw = state.get();
    switch (type) {
      case 7:
        EXPECT_NE(dynamic_cast<const AcceptQuestWaitBattleState*>(raw), nullptr);
        break;
      case 9:
        EXPECT_NE(dynamic_cast<const QuestBattleInBadStateState*>(raw), nullptr);
        break;
      case 11:
        EXPECT_NE(dynamic_cast<const FinishQuestWaitBattleState*>(raw), nullptr);
        break;
      case 13:
        EXPECT_NE(dynamic_cast<const KeepGuideState*>(raw), nullptr);
        break;
      default:
        EXPECT_EQ(raw, nullptr) << "trigger type " << type;
    }
  }
}

struct BattleCase {
  const char* name;
  T trigger;
  // 0: the quest is found by polling; 1: its event arrives after the state is made.
  bool byEvent;
  // 1 asks for a battle without an NPC configuration, 2 for one with it; a mismatch with
  // roomHasNpc keeps the state from starting.
  std::int32_t mode;
  bool roomHasNpc;
  bool fires;
};

class BattleStateTest : public GuideStateTest, public ::testing::WithParamInterface<BattleCase> {};

// The order is the same in each case: the quest becomes known, a battle room appears, round 1
// passes without effect and round 2 decides. For AcceptedPolledWild the row holds quest 3, mode 1
// and round 2, and row 71 is shown after round 2 is announced.
TEST_P(BattleStateTest, ShowsItsRowAtTheGivenRoundOfABattleOfItsKind) {
  const BattleCase& c = GetParam();
  const GuideConfig row = Row(71, c.trigger, 3, c.mode, 2);
  auto state = GuideStateFactory::CreateGuideState(&row);
  const bool finished = c.trigger == T::eGTT_FinishQuestWaitBattle;
  // In the event cases the world's quest lists stay empty and two frames pass first, so only the
  // event can tell the state about quest 3. In the polled cases no event is raised.
  if (c.byEvent) {
    Frames(*state, 2);
    finished ? Finished(3) : Accepted(3);
  } else if (finished) {
    world.finishedQuests = {3};
  } else {
    world.quests = {Quest(3, S::eQS_InComplete)};
  }
  Frames(*state, 2);
  world.roomType = eFightRoomType::eFRT_FieldPet;
  world.roomHasNpc = c.roomHasNpc;
  Round(1);
  Frames(*state, 3);
  EXPECT_FALSE(state->IsGuiding()) << "round 1";
  Round(2);
  Frames(*state, 3);
  EXPECT_EQ(state->IsGuiding(), c.fires);
  EXPECT_EQ(screen.shown, c.fires ? std::vector<std::uint32_t>{71} : std::vector<std::uint32_t>{});
  if (!c.fires) return;
  EXPECT_FALSE(state->IsFinish());
  screen.Pass();
  EXPECT_TRUE(state->IsFinish());
  // Hides are compared as a difference because earlier steps may already have hidden the screen.
  const int hides = screen.hides;
  state->Run();
  EXPECT_EQ(screen.hides, hides + 1) << "the owner's next Run finishes it and hides the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleStateTest,
    ::testing::Values(BattleCase{"AcceptedPolledWild", T::eGTT_AcceptQuestWaitBattle, false, 1, false, true},
                      BattleCase{"AcceptedByEventNpc", T::eGTT_AcceptQuestWaitBattle, true, 2, true, true},
                      BattleCase{"Mode1NotInNpcBattle", T::eGTT_AcceptQuestWaitBattle, false, 1, true, false},
                      BattleCase{"Mode2NotInWildBattle", T::eGTT_AcceptQuestWaitBattle, true, 2, false, false},
                      BattleCase{"FinishedPolledWild", T::eGTT_FinishQuestWaitBattle, false, 1, false, true},
                      BattleCase{"FinishedByEventNpc", T::eGTT_FinishQuestWaitBattle, true, 2, true, true},
                      BattleCase{"FinishedMode2NotInWild", T::eGTT_FinishQuestWaitBattle, false, 2, false, false}),
    [](const ::testing::TestParamInfo<BattleCase>& info) { return std::string(info.param.name); });

TEST_F(GuideStateTest, ABattleStateIgnoresAQuestInAnotherStateAndRoundsBeforeItsQuest) {
  AcceptQuestWaitBattleState state(Row(72, T::eGTT_AcceptQuestWaitBattle, 3, 1, 2));
  // Quest 3 is known here but not in progress, so polling must not accept it. The events that
  // follow carry the right quest with the wrong status, then the right status with the wrong
  // quest.
  world.quests = {Quest(3, S::eQS_Available)};
  world.roomType = eFightRoomType::eFRT_FieldPet;
  Round(2);
  Frames(state, 3);
  QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(3, S::eQS_Complete));
  Accepted(4);
  Frames(state, 3);
  EXPECT_FALSE(state.IsGuiding());
  // The round counted before the quest was in progress was not heard.
  Accepted(3);
  Frames(state, 3);
  EXPECT_FALSE(state.IsGuiding());
  Round(2);
  Frames(state, 3);
  EXPECT_TRUE(state.IsGuiding());
}

TEST_F(GuideStateTest, ABattleStateWaitsForItsScreenAndShowsAnywayWhenTheScreenDoesNotExist) {
  GuideConfig row = Row(73, T::eGTT_AcceptQuestWaitBattle, 3, 1, 1);
  row.WaitingUIName = "FightUI";
  AcceptQuestWaitBattleState waiting(row);
  // The row is changed after the first state was built, and that state must still show 73, so it
  // cannot depend on this variable.
  row.ID = 74;
  row.WaitingUIName = "NoSuchUI";
  AcceptQuestWaitBattleState missing(row);
  world.quests = {Quest(3, S::eQS_InComplete)};
  world.roomType = eFightRoomType::eFRT_FieldPet;
  // One frame lets each state find quest 3 by polling; a round announced before that would go
  // unheard.
  Frames(waiting, 1);
  Frames(missing, 1);
  Round(1);
  Frames(waiting, 3);
  Frames(missing, 3);
  // FakeWorld denies only "NoSuchUI", so row 74 shows without waiting, while row 73 holds until
  // FightUI is listed as ready.
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{74}));
  world.readyUIs = {"FightUI"};
  Frames(waiting, 2);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{74, 73}));
}

TEST_F(GuideStateTest, AKeepStateHoldsBetweenItsTwoQuestMilestonesInBothModes) {
  // Mode 1: from accepting quest 5 to finishing quest 6; mode 2: from finishing 5 to accepting 6.
  KeepGuideState one(Row(81, T::eGTT_KeepGuide, 0, 1, 5, 6));
  KeepGuideState two(Row(82, T::eGTT_KeepGuide, 0, 2, 5, 6));
  Frames(one, 2);
  Frames(two, 2);
  Accepted(5);
  Frames(one, 2);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{81}));
  // Ends the mode 1 state and leaves the mode 2 state untouched, since finishing quest 6 is
  // neither its start nor its end.
  Finished(6);
  EXPECT_TRUE(one.IsFinish());
  Finished(5);
  Frames(two, 2);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{81, 82}));
  Accepted(6);
  EXPECT_TRUE(two.IsFinish());
}

TEST_F(GuideStateTest, AKeepStateWhoseEndComesFirstFinishesWithoutShowing) {
  KeepGuideState state(Row(83, T::eGTT_KeepGuide, 0, 1, 5, 6));
  // The end milestone counts even before the start, and the later accept of quest 5 must not
  // revive the state.
  Finished(6);
  EXPECT_TRUE(state.IsFinish());
  Accepted(5);
  Frames(state, 3);
  EXPECT_TRUE(screen.shown.empty());
}

TEST_F(GuideStateTest, AKeepStateStartsInTheFirstFrameInWhichTheMainScreensShowAndNoGuideRuns) {
  // The row goes into the config before InitFinished and the manager's Init, so type 3 can be
  // found when GuideHandle looks it up.
  auto process = std::make_shared<GuideConfig>(Row(90, T::eGTT_CreateRole, 0, 0, 0));
  process->GuideType = 3;
  process->UIName = "BagUI";
  process->UICtrlPath = "Panel/Button";
  GuideConfigMgr::Instance().config.Set(90, process);
  GuideConfigMgr::Instance().InitFinished();
  GuideMgr::Instance().Init();
  pb::GuideInfoSync sync;
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GUIDE_INFO_SYNC, ProtocolTools::Encode(sync)));
  // Starts the process directly, past the trigger match, the completed check and the completion
  // request.
  GuideMgr::Instance().GetNormalGuideModule()->GuideHandle(3);
  clock.StepFrames(2);
  ASSERT_EQ(screen.shown, (std::vector<std::uint32_t>{90}));
  ASSERT_TRUE(GuideMgr::Instance().IsGuiding());

  KeepGuideState state(Row(84, T::eGTT_KeepGuide, 0, 1, 5, 6));
  Accepted(5);
  Frames(state, 3);
  EXPECT_FALSE(state.IsGuiding()) << "the normal guide runs";
  // Hiding the main screens before the step is passed separates two conditions: once the normal
  // guide ends the state counts as guiding, yet it shows nothing.
  world.mainSceneUI = false;
  screen.Pass();
  clock.StepFrames(2);
  ASSERT_FALSE(GuideMgr::Instance().IsGuiding());
  Frames(state, 3);
  EXPECT_TRUE(state.IsGuiding());
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{90})) << "the main-scene screens are hidden";
  world.mainSceneUI = true;
  // Only the clock moves here, without state.Run(), so the pending show must continue in a routine
  // of its own.
  clock.StepFrames(1);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{90, 84}));
}

TEST_F(GuideStateTest, ABadStateStepShowsNothingAndEndsWithItsBattleOrItsGuide) {
  world.roomType = eFightRoomType::eFRT_Npc;
  QuestBattleInBadStateState state(Row(91, T::eGTT_QuestBattleInBadState, 0, 0, 0));
  Frames(state, 5);
  EXPECT_TRUE(state.IsGuiding());
  EXPECT_FALSE(state.IsFinish());
  EXPECT_TRUE(screen.shown.empty());
  // An empty room type means there is no battle, which the next Run takes as the end.
  world.roomType.reset();
  Frames(state, 1);
  EXPECT_TRUE(state.IsFinish());

  world.roomType = eFightRoomType::eFRT_Npc;
  QuestBattleInBadStateState released(Row(92, T::eGTT_QuestBattleInBadState, 0, 0, 0));
  Frames(released, 2);
  released.Release();
  EXPECT_TRUE(released.IsFinish());
}

TEST_F(GuideStateTest, ATipRowRunsAsAStandingStateOfTheManagerUntilThePlayerDoesItsStep) {
  // IsTips makes the manager run this keep row itself, so the test calls mgr.Run() where the
  // others run the state directly.
  auto tip = std::make_shared<GuideConfig>(Row(85, T::eGTT_KeepGuide, 0, 1, 5, 6));
  tip->IsTips = true;
  GuideConfigMgr::Instance().config.Set(85, tip);
  GuideConfigMgr::Instance().InitFinished();
  GuideMgr& mgr = GuideMgr::Instance();
  mgr.Init();
  pb::GuideInfoSync sync;
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GUIDE_INFO_SYNC, ProtocolTools::Encode(sync)));
  ASSERT_EQ(mgr.GetTipGuideCount(), 1u);
  Accepted(5);
  for (int i = 0; i < 3; ++i) {
    mgr.Run();
    clock.StepFrames(1);
  }
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{85}));
  screen.Pass();
  mgr.Run();
  EXPECT_EQ(mgr.GetTipGuideCount(), 0u);
  // Dropped with its subscriptions: a later milestone reaches no state.
  Finished(6);
  Accepted(5);
  mgr.Run();
  EXPECT_EQ(screen.shown.size(), 1u);
}

}  // namespace
