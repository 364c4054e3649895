// The tutorial: which event starts which guide process, the completion the server holds, the
// runner's waits over frames, its queue, and the ways a guide ends.
#include "quest/guide/guide_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "login/role/select_role_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/guide.pb.h"
#include "proto/player.pb.h"
#include "quest/guide/guide_ports.h"
#include "quest/guide/guide_test_fakes.h"
#include "quest/manager/quest_mgr.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "ui/guide_pass_events.h"
#include "world/player/player_mgr.h"

namespace {

using T = eGuideTriggerType;
using guide_test::FakeScreen;
using guide_test::FakeWorld;

// A state whose end the test decides: IsFinish reads a flag owned by the test, which must outlive
// the state. Release counts into the test's own counter, so the count can still be read after the
// manager has destroyed the state.
class FakeState final : public IGuideState {
 public:
  explicit FakeState(bool* _finish, int* _released = nullptr) : finishFlag(_finish), released(_released) {}
  void Run() override { ++runs; }
  void Release() override {
    if (released != nullptr) ++*released;
  }
  bool IsGuiding() const override { return true; }
  bool IsFinish() const override { return *finishFlag; }
  bool* finishFlag;
  int* released;
  int runs = 0;
};

// Runs the real GuideMgr singleton on a fake world and a fake screen, and records what it reports
// and which rows it passes. Triggers are raised on the game's own managers, so a test goes through
// the same event handlers as the game does.
class GuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    GuideMgr& mgr = GuideMgr::Instance();
    mgr.SetWorld(&world);
    mgr.SetScreen(&screen);
    // Takes the place of the network: a report ends up in reported. The type is asserted before
    // the cast, which would be wrong for another message.
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      ASSERT_EQ(type, MSG_GUIDE_TYPE_FINISH_REQ);
      reported.push_back(static_cast<const pb::GuideTypeFinishReq&>(msg).guidetype());
    };
    passToken = GuidePassEvents::Instance().OnPassedGuideConfig.Add([this](const GuideConfig& c) { passed.push_back(c.ID); });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go before the fixture does.
    GuidePassEvents::Instance().OnPassedGuideConfig.Remove(passToken);
    GuideMgr::Instance().Release();
  }

  // A row of the guide table; call Load() once all are in.
  static std::shared_ptr<GuideConfig> Row(std::uint32_t id, std::uint32_t type, T trigger, std::uint32_t param, std::string waiting,
                                         std::string ui = "BagUI", std::string path = "Panel/Button") {
    auto row = std::make_shared<GuideConfig>();
    row->ID = id;
    row->GuideType = type;
    row->TriggerType = trigger;
    row->TriggerParam1 = param;
    row->WaitingUIName = std::move(waiting);
    row->UIName = std::move(ui);
    row->UICtrlPath = std::move(path);
    // The table and the caller share this row, so a test can still set further fields on the
    // returned pointer, such as IsTips or AfterGuideTalk, before it calls Load.
    GuideConfigMgr::Instance().config.Set(id, row);
    return row;
  }
  void Load(bool push = true) {
    GuideConfigMgr::Instance().InitFinished();
    GuideMgr::Instance().Init();
    // An empty push names no type but still sets hasGuideInfo, without which triggers would just
    // be held. Passing false leaves it out, for the test of that wait.
    if (push) Push({});
  }
  // Sends an encoded frame through NetMgr, so the registration made in Init and the parsing are
  // covered too. The second number of a pair is isopen, where 1 means complete.
  static void Push(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& infos) {
    pb::GuideInfoSync sync;
    for (const auto& [type, open] : infos) {
      auto* info = sync.add_guidetypeinfos();
      info->set_guidetype(type);
      info->set_isopen(open);
    }
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GUIDE_INFO_SYNC, ProtocolTools::Encode(sync)));
  }
  static QuestInfoPtr Quest(std::uint32_t id, eQuestStatus status) {
    auto quest = std::make_shared<QuestInfo>();
    quest->questId = id;
    quest->questStatus = status;
    return quest;
  }
  // Looked up at each call, because Release destroys the module and the next Init makes another
  // one.
  static NormalGuideModule& Normal() { return *GuideMgr::Instance().GetNormalGuideModule(); }
  // GuideMgr itself listens to the login event, the second of the two, and forgets the completions
  // there.
  static void Disconnect() {
    NetMgr::Instance().OnDisconnectAction.Invoke();
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  }
  void Step(int frames = 1) { clock.StepFrames(frames); }

  FakeWorld world;
  FakeScreen screen;
  engine::ManualClock clock{0.1f};
  // Guide types in the order they were reported, repeats included.
  std::vector<std::uint32_t> reported;
  // Row ids in the order their steps were passed; a skipped step leaves no entry.
  std::vector<std::uint32_t> passed;
  engine::Event<const GuideConfig&>::Token passToken{};
};

// One event against one row: param goes into the row, fire raises the event, and starts says
// whether the row's guide must begin.
struct TriggerCase {
  const char* name;
  T trigger;
  std::uint32_t param;
  std::function<void()> fire;
  bool starts;
};

// Each case loads a table with a single row of guide type 40. A start is checked from two sides:
// the type is reported, and step 1 is on the screen.
TEST_F(GuideTest, EachTriggerTypeMatchesByItsOwnRule) {
  const auto lv = [](std::uint32_t to) {
    pb::MsgPlayerChangeLvSync sync;
    sync.set_tolv(to);
    PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  };
  const auto roleName = [](std::int32_t code) {
    pb::MsgSetRoleNameRes res;
    res.set_errorcode(code);
    SelectRoleMgr::Instance().OnSetRoleNameAction.Invoke(res);
  };
  // The trigger is compared with the id of the quest's first target, 77, and not with the quest id
  // 3; without a target at slot 0 there is nothing to compare.
  const auto reach = [](bool withTarget) {
    auto quest = Quest(3, eQuestStatus::eQS_InComplete);
    if (withTarget) quest->targetInfo[0] = QuestTargetInfo{77, nullptr, 0, false};
    QuestAutoWalkMgr::Instance().OnReachPosition.Invoke(quest);
  };
  const auto quest = [](Event<QuestInfoPtr>& event, std::uint32_t id, eQuestStatus status) { event.Invoke(Quest(id, status)); };
  QuestMgr& q = QuestMgr::Instance();
  // The row waits for BagUI. With that screen ready from the outset, a started guide shows its
  // step within the event, so no frame has to pass before the checks.
  world.readyUIs = {"BagUI"};
  // The player level is a threshold, so level 6 starts a level-5 guide, while the function and
  // quest triggers need an equal id, and the quest ones a fitting status as well. Naming the role
  // ignores the parameter, as the 99 shows: the error code alone decides. The last two cases go
  // straight to the module with types that start no process this way.
  const std::vector<TriggerCase> cases = {
      {"function opened, same token", T::eGTT_OpenFunc, 12,
       [] { FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Invoke(static_cast<eFunctionTokenType>(12)); }, true},
      {"function opened, another token", T::eGTT_OpenFunc, 12,
       [] { FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Invoke(static_cast<eFunctionTokenType>(13)); }, false},
      {"level 6 reaches a level-5 guide", T::eGTT_PlayerLv, 5, [&] { lv(6); }, true},
      {"level 6 misses a level-7 guide", T::eGTT_PlayerLv, 7, [&] { lv(6); }, false},
      {"quest accepted in progress", T::eGTT_AcceptQuest, 1, [&] { quest(q.OnQuestAcceptAction, 1, eQuestStatus::eQS_InComplete); }, true},
      {"quest accepted, other status", T::eGTT_AcceptQuest, 1, [&] { quest(q.OnQuestAcceptAction, 1, eQuestStatus::eQS_Complete); }, false},
      {"quest accepted, other quest", T::eGTT_AcceptQuest, 1, [&] { quest(q.OnQuestAcceptAction, 2, eQuestStatus::eQS_InComplete); }, false},
      {"quest finished over", T::eGTT_FinishedQuest, 4, [&] { quest(q.OnQuestFinishedAction, 4, eQuestStatus::eQS_Over); }, true},
      {"quest finished, not over", T::eGTT_FinishedQuest, 4, [&] { quest(q.OnQuestFinishedAction, 4, eQuestStatus::eQS_InComplete); }, false},
      {"quest complete", T::eGTT_CompleteQuest, 5, [&] { quest(q.OnQuestCompleteAction, 5, eQuestStatus::eQS_Complete); }, true},
      {"quest complete, other status", T::eGTT_CompleteQuest, 5, [&] { quest(q.OnQuestCompleteAction, 5, eQuestStatus::eQS_Over); }, false},
      {"role named", T::eGTT_CreateRole, 99, [&] { roleName(0); }, true},
      {"role name refused", T::eGTT_CreateRole, 0, [&] { roleName(3); }, false},
      {"walk reached the first target", T::eGTT_ReachQuestTarget, 77, [&] { reach(true); }, true},
      {"walk reached, no first target", T::eGTT_ReachQuestTarget, 77, [&] { reach(false); }, false},
      {"screen opened first", T::eGTT_FirstOpenUI, 0, [] { Normal().CheckUIGuideTriggerEvent("BagUI"); }, true},
      {"another screen opened", T::eGTT_FirstOpenUI, 0, [] { Normal().CheckUIGuideTriggerEvent("PetUI"); }, false},
      {"a state's trigger", T::eGTT_KeepGuide, 3, [] { Normal().CheckGuideTriggerEvent(T::eGTT_KeepGuide, 3); }, false},
      {"a trigger nobody raises", T::eGTT_MainPetLevel, 3, [] { Normal().CheckGuideTriggerEvent(T::eGTT_MainPetLevel, 3); }, false},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Disconnect();  // forgets the previous case's completion
    // Released before the table is emptied, so that no module is still at work on rows of the
    // previous case.
    GuideMgr::Instance().Release();
    GuideConfigMgr::Instance().config.Clear();
    reported.clear();
    screen.shown.clear();
    Row(1, 40, c.trigger, c.param, "BagUI");
    Load();
    c.fire();
    EXPECT_EQ(reported, c.starts ? std::vector<std::uint32_t>{40} : std::vector<std::uint32_t>{});
    EXPECT_EQ(screen.shown, c.starts ? std::vector<std::uint32_t>{1} : std::vector<std::uint32_t>{});
  }
}

// Both processes need level 3, and the event brings level 4. Type 10 comes first in the table and
// is reported at once, although its step still waits for BagUI; type 11 is passed over, since one
// event starts one process.
TEST_F(GuideTest, OnlyTheFirstMatchingProcessStartsAndTheServerHearsBeforeAnyStep) {
  Row(1, 10, T::eGTT_PlayerLv, 3, "BagUI");
  Row(2, 11, T::eGTT_PlayerLv, 3, "-1");
  Load();
  pb::MsgPlayerChangeLvSync sync;
  sync.set_tolv(4);
  PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  EXPECT_EQ(reported, std::vector<std::uint32_t>{10});
  EXPECT_TRUE(screen.shown.empty());  // still waiting for its screen
  EXPECT_TRUE(GuideMgr::Instance().IsGuiding());
  EXPECT_EQ(Normal().GetCurWaitingUIName(), "BagUI");

  // Once the server holds 10 complete, the next event picks the second process.
  Normal().ForceGuideFinish();
  Push({{10, 1}});
  PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  // The second event adds just 11. Its row waits for no screen, so its step is shown at once.
  EXPECT_EQ(reported, (std::vector<std::uint32_t>{10, 11}));
  EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{2});
}

TEST_F(GuideTest, AReportedTypeCountsCompleteOnlyOnceTheServerPushesIt) {
  Row(1, 10, T::eGTT_PlayerLv, 3, "-1");
  Row(2, 11, T::eGTT_PlayerLv, 3, "-1");
  Load();
  pb::MsgPlayerChangeLvSync sync;
  sync.set_tolv(4);
  PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  EXPECT_EQ(reported, std::vector<std::uint32_t>{10});
  EXPECT_FALSE(GuideMgr::Instance().IsGuideTypeComplete(10));
  // Before the push the same process matches again; the running one is not queued twice.
  PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  EXPECT_EQ(reported, (std::vector<std::uint32_t>{10, 10}));
  EXPECT_TRUE(Normal().GetWaitingList().empty());
  // Type 11 is pushed with isopen 2, which keeps it open and lets the next event choose it.
  Push({{10, 1}, {11, 2}});
  EXPECT_TRUE(GuideMgr::Instance().IsGuideTypeComplete(10));
  EXPECT_FALSE(GuideMgr::Instance().IsGuideTypeComplete(11));
  // From the push on the next event picks the second process.
  PlayerMgr::Instance().OnPlayerChangeLvAction.Invoke(sync);
  // Guide 10 is still on the screen here, so 11 is reported at its match but shown after the pass
  // and one more frame.
  EXPECT_EQ(reported, (std::vector<std::uint32_t>{10, 10, 11}));
  screen.Pass();
  Step();
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(GuideTest, ATipGuideRunsFromTheFirstPushOfAConnectionUntilItEnds) {
  Row(1, 50, T::eGTT_KeepGuide, 0, "-1")->IsTips = true;
  bool done = false;
  int released = 0;
  // Each creation gives a new state, but all of them share the same flag and counter.
  GuideMgr::Instance().stateFactory = [&](const GuideConfig&) { return std::make_unique<FakeState>(&done, &released); };
  Load();
  EXPECT_EQ(GuideMgr::Instance().GetTipGuideCount(), 1u);
  // Stays true from here on. The state made after the reconnect is therefore finished from its
  // start, yet it still counts below, because no Run follows to remove it.
  done = true;
  GuideMgr::Instance().Run();
  EXPECT_EQ(GuideMgr::Instance().GetTipGuideCount(), 0u);
  EXPECT_EQ(released, 1);  // an ended tip guide lets go of what it holds
  // The push that follows a reported guide does not bring it back; the next connection does.
  Push({});
  EXPECT_EQ(GuideMgr::Instance().GetTipGuideCount(), 0u);
  Disconnect();
  Push({});
  EXPECT_EQ(GuideMgr::Instance().GetTipGuideCount(), 1u);
  Disconnect();
  // The second release comes from the disconnect, which lets go of a state that Run had not
  // removed.
  EXPECT_EQ(released, 2);
}

// The same quest event is raised under both values: with isopen 2 the guide still starts and is
// reported, with isopen 1 the list of reports does not grow.
TEST_F(GuideTest, OnlyIsOpenOneCountsAsComplete) {
  Row(1, 10, T::eGTT_AcceptQuest, 1, "-1");
  Load();
  Push({{10, 2}});
  EXPECT_FALSE(GuideMgr::Instance().IsGuideTypeComplete(10));
  QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(1, eQuestStatus::eQS_InComplete));
  EXPECT_EQ(reported, std::vector<std::uint32_t>{10});

  Disconnect();
  Push({{10, 1}});
  EXPECT_TRUE(GuideMgr::Instance().IsGuideTypeComplete(10));
  QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(1, eQuestStatus::eQS_InComplete));
  EXPECT_EQ(reported, std::vector<std::uint32_t>{10});
  // A disconnect forgets it until the next push.
  Disconnect();
  EXPECT_FALSE(GuideMgr::Instance().IsGuideTypeComplete(10));
}

// Uses one trigger of each held form: naming the role is kept with type and parameter, opening
// BagUI with the screen's name.
TEST_F(GuideTest, ATriggerBeforeTheFirstPushWaitsForIt) {
  Row(1, 5, T::eGTT_CreateRole, 0, "-1");
  Row(2, 6, T::eGTT_FirstOpenUI, 0, "BagUI");
  Load(false);
  pb::MsgSetRoleNameRes res;
  res.set_errorcode(0);
  SelectRoleMgr::Instance().OnSetRoleNameAction.Invoke(res);
  Normal().CheckUIGuideTriggerEvent("BagUI");
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(GuideMgr::Instance().IsGuiding());

  // The server holds 5 complete: only 6 starts, and nothing reports 5 again.
  Push({{5, 1}});
  EXPECT_EQ(reported, std::vector<std::uint32_t>{6});

  // After a disconnect triggers wait again.
  Disconnect();
  Normal().CheckUIGuideTriggerEvent("BagUI");
  EXPECT_EQ(reported, std::vector<std::uint32_t>{6});
  // The first push of the new connection replays the held BagUI trigger. Type 6 is stored as
  // complete before the replay, so the trigger is weighed and starts nothing.
  Push({{5, 1}, {6, 1}});
  EXPECT_EQ(reported, std::vector<std::uint32_t>{6});
}

// One process walked over frames: the start wait for the main icon screen, a step shown at once,
// a stage switch and a walk block, a screen wait, a state step and the closing talk.
TEST_F(GuideTest, TheRunnerWaitsStepByStep) {
  // The four rows form one process of type 20. Row 1 brings the quest id that starts it and the
  // talk that closes it, and a waiting name of -1 stands for a step that waits for no screen.
  Row(1, 20, T::eGTT_AcceptQuest, 1, "MainIconUI", "QuestUI", "Tracker/Line")->AfterGuideTalk = 9;
  Row(2, 20, T::eGTT_AcceptQuest, 0, "-1");
  Row(3, 20, T::eGTT_AcceptQuest, 0, "PetUI");
  Row(4, 20, T::eGTT_KeepGuide, 0, "-1");
  Load();
  bool stateDone = false;
  FakeState* state = nullptr;
  // Gives no state for the first three rows, which leaves them to the screen, and one for row 4.
  // The raw pointer serves just to check that a state was made; it is not followed after the run,
  // when the state may be gone.
  GuideMgr::Instance().stateFactory = [&](const GuideConfig& row) -> std::unique_ptr<IGuideState> {
    if (row.TriggerType != T::eGTT_KeepGuide) return nullptr;
    auto made = std::make_unique<FakeState>(&stateDone);
    state = made.get();
    return made;
  };
  world.mainIconVisible = false;

  // Each entry acts, lets one frame pass and then compares the whole picture. The shown and passed
  // lists grow over the run and are not reset, so an entry lists everything up to its frame.
  struct Frame {
    const char* name;
    std::function<void()> act;
    std::vector<std::uint32_t> shown;
    std::vector<std::uint32_t> passed;
    std::string waiting;
    bool guiding;
  };
  // In the sixth entry step 2 is on the screen while the waiting name is already PetUI, the screen
  // of step 3. Step 4 does not appear among the shown ones, because a state runs it, but it joins
  // the passed ones when that state finishes. The guide still counts as running during the closing
  // talk and ends with the talk's callback.
  const std::vector<Frame> frames = {
      {"accepted: waits for the main icon screen", [] { QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(1, eQuestStatus::eQS_InComplete)); },
       {}, {}, "MainIconUI", true},
      {"still hidden", [] {}, {}, {}, "MainIconUI", true},
      {"shown: the first step", [&] {
         world.mainIconVisible = true;
         world.readyUIs = {"MainIconUI"};
       }, {1}, {}, "", true},
      {"a stage switch and a walk block hold the next step", [&] {
         // Both blocks are in place before the pass, so step 1 counts as passed while step 2 is
         // held back. They are lifted one at a time in the next two entries, which shows that
         // either one alone is enough to hold it.
         world.switching = true;
         world.canWalk = false;
         screen.Pass();
       }, {1}, {1}, "", true},
      {"the switch ends, walking still blocked", [&] { world.switching = false; }, {1}, {1}, "", true},
      {"walking again: the step without a screen, then the screen wait", [&] {
         world.canWalk = true;
       }, {1, 2}, {1}, "PetUI", true},
      {"passed: waits for its screen", [&] { screen.Pass(); }, {1, 2}, {1, 2}, "PetUI", true},
      {"the screen opens", [&] { world.readyUIs = {"PetUI"}; }, {1, 2, 3}, {1, 2}, "", true},
      {"passed: a state runs the last step", [&] { screen.Pass(); }, {1, 2, 3}, {1, 2, 3}, "", true},
      {"the state finishes: the closing talk", [&] { stateDone = true; }, {1, 2, 3}, {1, 2, 3, 4}, "", true},
      {"the talk ends the guide", [&] { world.movieEnd(); }, {1, 2, 3}, {1, 2, 3, 4}, "", false},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    f.act();
    Step();
    EXPECT_EQ(screen.shown, f.shown);
    EXPECT_EQ(passed, f.passed);
    EXPECT_EQ(Normal().GetCurWaitingUIName(), f.waiting);
    EXPECT_EQ(GuideMgr::Instance().IsGuiding(), f.guiding);
  }
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(world.movies, std::vector<std::int32_t>{9});
}

// Calls GuideHandle directly, so the trigger rules and the completion list play no part, and just
// the queue is tested.
TEST_F(GuideTest, QueuedProcessesRunInTurnAndRepeatsAreDropped) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "-1");
  Row(2, 31, T::eGTT_AcceptQuest, 2, "-1");
  Load();
  NormalGuideModule& normal = Normal();
  normal.GuideHandle(30);
  normal.GuideHandle(31);
  normal.GuideHandle(31);  // queued already
  normal.GuideHandle(30);  // the last one started
  EXPECT_EQ(normal.GetWaitingList().size(), 1u);
  EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{1});
  screen.Pass();
  // Passing its last step ends guide 30 at once, while 31 leaves the queue a frame later, so no
  // guide runs in between.
  EXPECT_FALSE(GuideMgr::Instance().IsGuiding());
  EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{1});
  Step();
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{1, 2}));
  screen.Pass();

  // 30 stays the last one started, also once it ended; a disconnect lets it start again.
  normal.GuideHandle(30);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{1, 2}));
  Disconnect();
  normal.GuideHandle(30);
  EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{1, 2, 1}));
}

// Guide 30 is ended while it waits for the main icon screen. The test then starts 31 and makes
// that screen visible: a routine left over from 30 would wake up and act on the wrong guide.
TEST_F(GuideTest, AnEndedGuideLeavesNoRoutineThatActsLater) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "MainIconUI");
  Row(2, 31, T::eGTT_AcceptQuest, 2, "PetUI");
  Row(3, 31, T::eGTT_AcceptQuest, 2, "-1");
  Row(4, 32, T::eGTT_AcceptQuest, 2, "-1");
  Load();
  NormalGuideModule& normal = Normal();
  world.mainIconVisible = false;

  struct Ending {
    const char* name;
    std::function<void()> end;
  };
  const std::vector<Ending> endings = {
      {"force finish", [&] { normal.ForceGuideFinish(); }},
      {"disconnect", [] { Disconnect(); }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    screen.shown.clear();
    world.readyUIs.clear();
    // Hidden again for each ending, or guide 30 would start at once and leave no wait to cut off.
    world.mainIconVisible = false;
    normal.GuideHandle(30);  // waits to start
    normal.GuideHandle(32);  // queued
    e.end();
    EXPECT_FALSE(GuideMgr::Instance().IsGuiding());
    EXPECT_TRUE(normal.GetWaitingList().empty());
    // Another process waits at its screen; the first one's start wait must not move it on.
    normal.GuideHandle(31);
    world.mainIconVisible = true;
    // Several frames, so that a leftover routine has time to act before the check.
    Step(3);
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(normal.GetCurWaitingUIName(), "PetUI");
    // Its screen opens: its own routine shows the step, once.
    world.readyUIs = {"PetUI"};
    Step();
    EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{2});
    screen.Pass();
    EXPECT_EQ(screen.shown, (std::vector<std::uint32_t>{2, 3}));
    normal.ForceGuideFinish();
    // Makes the module forget 31 as the last one started, so the next ending can start it again.
    // The empty push then ends the holding of triggers that the disconnect began.
    Disconnect();
    Push({});
  }
  // The screen is hidden a frame after a forced end.
  const int hides = screen.hides;
  normal.ForceGuideFinish();
  EXPECT_EQ(screen.hides, hides);
  // No frame has passed since the forced end inside the loop, yet this single frame raises the
  // count by exactly one.
  Step();
  EXPECT_EQ(screen.hides, hides + 1);
}

// Each case leaves something pending with a routine, a talk or the screen, and then releases the
// manager. After that, everything the pending work was waiting for is made to happen, and neither
// a further step nor a further hide may follow.
TEST_F(GuideTest, WorkLeftWithOthersDoesNothingOnceTheManagerIsReleased) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "MainIconUI");
  Row(2, 31, T::eGTT_AcceptQuest, 2, "PetUI");
  Row(3, 32, T::eGTT_AcceptQuest, 3, "-1");
  Row(4, 33, T::eGTT_AcceptQuest, 4, "-1")->AfterGuideTalk = 8;
  Row(5, 34, T::eGTT_AcceptQuest, 5, "-1")->SingleGuideTalk = 9;
  // Called here instead of through Load, because the manager is set up and released anew for each
  // case.
  GuideConfigMgr::Instance().InitFinished();
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const std::vector<Case> cases = {
      {"the start waits for the main icon screen", [&] {
         world.mainIconVisible = false;
         Normal().GuideHandle(30);
       }},
      {"a step waits for its screen", [] { Normal().GuideHandle(31); }},
      {"a queued guide waits a frame", [&] {
         // Guide 31 has to queue behind 32. The pass ends 32, so the start of 31 is due in the
         // next frame, which comes after the release.
         Normal().GuideHandle(32);
         Normal().GuideHandle(31);
         screen.Pass();
       }},
      {"a forced end hides the screen a frame later", [] {
         Normal().GuideHandle(31);
         Normal().ForceGuideFinish();
       }},
      {"the closing talk is playing", [&] {
         // Row 4 is the guide's single step, so the pass leads straight to the closing talk, whose
         // end callback is then still outstanding.
         Normal().GuideHandle(33);
         screen.Pass();
       }},
      {"the step's talk is playing", [&] {
         // Row 5 has its talk on the step itself and not at the end of the guide, which leaves the
         // other kind of talk callback open.
         Normal().GuideHandle(34);
         screen.Pass();
       }},
      {"the screen still shows a step", [] { Normal().GuideHandle(32); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.mainIconVisible = true;
    // Both callbacks are emptied, so the calls further down reach just what this case has left
    // behind.
    world.movieEnd = nullptr;
    screen.finish = nullptr;
    GuideMgr::Instance().Init();
    Push({});
    c.leave();
    GuideMgr::Instance().Release();
    // Noted after the release, so whatever the release itself does to the screen is allowed; the
    // checks are about what comes later.
    const auto shown = screen.shown;
    const int hides = screen.hides;
    world.mainIconVisible = true;
    world.readyUIs = {"MainIconUI", "PetUI"};
    Step(3);
    // The talk and the screen may outlive the manager, so their callbacks are raised last, when
    // the objects behind them have been released.
    if (world.movieEnd) world.movieEnd();
    if (screen.finish) screen.Pass();
    Step(3);
    EXPECT_EQ(screen.shown, shown);
    EXPECT_EQ(screen.hides, hides);
    world.readyUIs.clear();
  }
}

// Both guides wait for PetUI at their first step. The difference is row 3, whose control lies on
// FightNewUI: it lets guide 31 outlast the battle start, although that step has not been reached
// yet.
TEST_F(GuideTest, ABattleStartEndsOnlyAGuideWithoutABattleScreenStep) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "PetUI");
  Row(2, 31, T::eGTT_AcceptQuest, 2, "PetUI");
  Row(3, 31, T::eGTT_AcceptQuest, 2, "-1", "FightNewUI", "Skill/Button1");
  Load();
  Normal().GuideHandle(30);
  EXPECT_TRUE(GuideMgr::Instance().IsGuiding());
  FightMgr::Instance().OnGetStartFightMsg.Invoke();
  EXPECT_FALSE(Normal().IsStarted());

  Normal().GuideHandle(31);
  EXPECT_FALSE(GuideMgr::Instance().IsGuiding());  // a battle-screen guide never holds the rest back
  FightMgr::Instance().OnGetStartFightMsg.Invoke();
  // Asks IsStarted, since IsGuiding is false for this guide even while it runs and could not show
  // that it survived.
  EXPECT_TRUE(Normal().IsStarted());
  EXPECT_EQ(Normal().GetCurWaitingUIName(), "PetUI");
}

// The type of row 1 is the one whose handler clears its list, so the guide is reported, finds no
// step and ends within the event. Row 2 names a screen that does not exist; waiting for it would
// never end, so the runner goes on to row 3 in the same call.
TEST_F(GuideTest, AnEmptyListEndsAtOnceAndAnUnknownScreenIsSkipped) {
  Row(1, GuidePetEvolveCfgHandle::kGuideType, T::eGTT_AcceptQuest, 1, "-1");
  Row(2, 31, T::eGTT_AcceptQuest, 2, "NoSuchUI");
  Row(3, 31, T::eGTT_AcceptQuest, 2, "-1");
  Load();
  QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(1, eQuestStatus::eQS_InComplete));
  EXPECT_EQ(reported, std::vector<std::uint32_t>{GuidePetEvolveCfgHandle::kGuideType});
  EXPECT_FALSE(GuideMgr::Instance().IsGuiding());
  EXPECT_TRUE(screen.shown.empty());

  QuestMgr::Instance().OnQuestAcceptAction.Invoke(Quest(2, eQuestStatus::eQS_InComplete));
  EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{3});
  EXPECT_TRUE(passed.empty());  // a skipped step was never passed
  screen.Pass();
  EXPECT_FALSE(GuideMgr::Instance().IsGuiding());
}

// MakeStep sets no guide type, so the type cannot be read from the first entry once an unfold step
// stands there. Asking for type 0 guards against matching that entry by its default.
TEST_F(GuideTest, AGuideWithAnUnfoldStepInFrontStillAnswersForItsType) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "-1", "MainIconUI", "TopContainer/Icon");
  Load();
  world.topExpand = false;
  Normal().GuideHandle(30);
  // The made step for the folded top container, followed by row 1 itself.
  ASSERT_EQ(Normal().GetGuideConfigList().size(), 2u);
  EXPECT_TRUE(Normal().IsGuiding(30));
  EXPECT_FALSE(Normal().IsGuiding(0));
}

TEST_F(GuideTest, AFightUIGuideWaitsForTheBattleStage) {
  Row(1, 30, T::eGTT_AcceptQuest, 1, "FightUI", "FightNewUI", "Skill/Button1");
  Load();
  Normal().GuideHandle(30);
  // Still on the main stage, so three frames pass without the step being shown.
  Step(3);
  EXPECT_TRUE(screen.shown.empty());
  // The stage changes and the battle screen becomes ready together; the next frame then shows the
  // step.
  world.mainStage = false;
  world.fightStage = true;
  world.readyUIs = {"FightUI"};
  Step();
  EXPECT_EQ(screen.shown, std::vector<std::uint32_t>{1});
}

}  // namespace
