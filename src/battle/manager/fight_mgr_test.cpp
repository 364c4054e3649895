/*
 * Feeds encoded messages straight into FightMgr's handlers and checks the order in which states,
 * playbacks and events come out. The fixture steps a test clock, and each step runs the manager
 * once through the frame driver. Manager events are noted as short strings in one list, so a
 * single comparison checks both what happened and in which order. Most tests file a room through
 * Begin or Started; those about refusal, speed and stage checks go through OnFightBegin.
 */
#include "battle/manager/fight_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/command/fight_pvp_module.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/command/fight_waiting_module.h"
#include "battle/fight_test_support.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "battle/room/fight_command_show_room_module.h"
#include "battle/room/fight_end_show_room_module.h"
#include "battle/tools/fight_tool.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/time/clock.h"
#include "net/protocol_tools.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

using namespace fight_test;

// A whole frame, as the network manager hands it to a handler.
std::vector<std::uint8_t> Bytes(const google::protobuf::Message& msg) {
  std::int32_t length = 0;
  return ProtocolTools::ToByteArray(0, msg, length).value();
}

// The manager casts the unsigned field back to the enum, so the value travels through its signed
// form and returns unchanged.
pb::FightSwitchStateSync State(eFightRoomState state) {
  pb::FightSwitchStateSync sync;
  sync.set_roomstate(static_cast<std::uint32_t>(static_cast<std::int32_t>(state)));
  return sync;
}

pb::FightPetChangeInfo Change(std::uint64_t pet, std::int32_t hp) {
  pb::FightPetChangeInfo info;
  info.set_petid(pet);
  info.mutable_abilityresult();
  // A change of 0 adds no hit point entry, which is how the sending out of a lead is described in
  // the begin message.
  if (hp != 0) {
    auto* c = info.add_changehptypeinfo();
    c->set_petid(pet);
    c->set_changehpvalue(hp);
  }
  return info;
}

// One skill of the lead (camp A, position 1) hitting the wild pet for `hp`.
pb::FightCommandResultSync Hit(std::int32_t hp) {
  // The change is signed: -5 takes the wild pet from 20 to 15. The attacker is named by camp 1 and
  // position 1, the target by camp 2 and pet id 900, so this fits battles made by Wild.
  pb::FightCommandResultSync sync;
  auto* r = sync.add_commendresults();
  r->set_camptype(1);
  auto* c = r->mutable_command();
  c->set_fightposindex(1);
  c->set_commandtype(0);
  c->set_targetfightposindex(1);
  c->set_param1(1);
  c->set_param2(0);
  c->set_param3(0);
  auto* s = r->mutable_skillresult();
  s->set_useskillreturncode(0);
  s->set_subpp(1);
  s->set_isstockpile(false);
  auto* info = s->add_resultinfo();
  info->set_camptype(2);
  info->set_petid(900);
  info->set_changehpvalue(hp);
  return sync;
}

// Has to equal the player manager's id, because OnWaitChoosePetDeathSync compares against that to
// decide who may choose.
constexpr std::uint64_t kSelf = 0;

// Every battle ground but the ones named missing.
class AllButScenes : public engine::ISceneSource {
 public:
  std::optional<std::string> LoadSceneData(std::string_view name) override {
    // A named scene yields no data and so counts as absent from the build; any other name yields a
    // scene without objects, which is enough for the check in OnFightBegin.
    if (missing.contains(std::string(name))) return std::nullopt;
    return std::string(R"({"roots": []})");
  }
  std::set<std::string> missing;
};

// A fight check whose answer the test controls. It counts its calls, which shows on how many
// frames the manager asked.
class Objection : public ICheckCanFight {
 public:
  bool IsCanFight() override {
    ++asked;
    return agrees;
  }
  bool agrees = false;
  int asked = 0;
};

class FightMgrTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    engine::SceneManager::SetSceneSource(scenes);
    UIDialogHooks::Instance().showHint = [this](const std::string& text) { hints.push_back(text); };
    // The wait before a selection is a coroutine, so a CoDelegator has to be in place to run it.
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    // Makes each clock step call Run once; tests that count frames rely on this.
    engine::FrameDriver::Instance().update.Add([] { FightMgr::Instance().Run(); });
    FightMgr& m = FightMgr::Instance();
    m.OnSwitchRoomStateAction.Add([this](eFightRoomState s) { events.push_back("state " + std::to_string(static_cast<int>(s))); });
    m.OnReadyUseCommandAction.Add([this] { events.push_back("ready"); });
    m.OnStartFightAction.Add([this] { events.push_back("start"); });
    m.OnSelectDeathPetAction.Add([this] { events.push_back("death choice"); });
    // The referee's order: a begin with the two leads sent out.
    // The local player is the player manager's; no self-info came, so its id is 0.
    begin = Wild(kSelf);
    *begin.add_petchangeinfo() = Change(101, 0);
    *begin.add_petchangeinfo() = Change(900, 0);
  }
  void TearDown() override {
    // The room is released while the scene source and the clock are still there. The hint hook is
    // cleared because it captures this fixture.
    FightMgr::Instance().ReleaseFightRoom();
    UIDialogHooks::Instance().showHint = nullptr;
    engine::SceneManager::SetSceneSource(nullptr);
    FightTest::TearDown();
  }
  // A room made from the begin message; the stage switch it asks for is not part of these tests.
  FightRoom* Begin(const pb::FightBegin& msg) {
    // Skips OnFightBegin, so isEnterScene is not set and Run requests no battle stage for this
    // room.
    FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(msg, kSelf));
    return FightMgr::Instance().GetFightRoom();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // Opening show and start changes played, the first selection offered.
  FightRoom* Started() {
    // The selection is sent while the opening still holds the count at 1, so it takes effect after
    // the opening. Twelve steps leave a margin over the eight that the first test needs.
    FightRoom* room = Begin(begin);
    FightMgr::Instance().OnEnterFightStage();
    FightMgr::Instance().OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_SelectCommand)));
    Steps(12);
    return room;
  }
  FightCommandShowRoomModule* Show(FightRoom* room) { return room->GetRoomModule<FightCommandShowRoomModule>(); }

  pb::FightBegin begin;
  std::vector<std::string> events;
  std::vector<std::string> hints;
  std::shared_ptr<AllButScenes> scenes = std::make_shared<AllButScenes>();
};

TEST_F(FightMgrTest, AStateBeforeTheRoomIsReadyWaitsForTheOpeningAndTheStartChanges) {
  FightRoom* room = Begin(begin);
  FightMgr& m = FightMgr::Instance();
  // The room is not initialised yet, so the state is queued and not even its event is raised.
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_SelectCommand)));
  Steps(3);
  EXPECT_TRUE(events.empty());
  m.OnEnterFightStage();
  EXPECT_EQ(m.GetUnRoundCommandIndex(), 1u);
  // The opening show takes 0.5 s; the two start changes without hit points one step more.
  Steps(4);
  // The opening still holds the count at 1, so Run leaves the queued state where it is.
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_Start);
  EXPECT_TRUE(events.empty());
  Steps(4);
  // The start event comes first because it is raised before the count drops to 0. Only then does
  // Run take the queued state, which raises its own event and finally offers the selection.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "state 0", "ready"}));
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_SelectCommand);
  EXPECT_TRUE(m.IsReadyUseCommand());
}

TEST_F(FightMgrTest, ABeginWithoutStartChangesEndsTheStartAtOnce) {
  begin.clear_petchangeinfo();
  Begin(begin);
  FightMgr::Instance().OnEnterFightStage();
  Steps(7);
  // With nothing to play, the end of the opening raises the start event and takes the count from 1
  // to 0 in the same call.
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_EQ(FightMgr::Instance().GetUnRoundCommandIndex(), 0u);
}

TEST_F(FightMgrTest, ASelectionDuringARoundChangeTakesEffectWhenThePlaybackEnds) {
  FightRoom* room = Started();
  FightMgr& m = FightMgr::Instance();
  // UseCommand is applied at once and sets the count to 0; the round change then raises it to 1,
  // and that holds the selection below.
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_UseCommand)));
  m.OnFightRoundChangeInfoSync(Bytes(Change(101, -4)));
  // Drops what Started recorded, so the comparisons cover this selection alone.
  events.clear();
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_SelectCommand)));
  EXPECT_EQ(events, (std::vector<std::string>{"state 0"}));  // raised on arrival
  Steps(2);
  // The event has been raised, but the room keeps its old state while the playback runs.
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_UseCommand);
  Steps(3);
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_SelectCommand);
  EXPECT_EQ(events, (std::vector<std::string>{"state 0", "ready"}));
  // The lead began with 20, and the round change took 4.
  EXPECT_EQ(room->GetPetByPetId(101)->GetHP(), 16u);
}

TEST_F(FightMgrTest, AStateSwitchDuringAPlaybackResetsTheCounterWhichThenStaysAtZero) {
  FightRoom* room = Started();
  FightMgr& m = FightMgr::Instance();
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_UseCommand)));
  m.OnFightRoundChangeInfoSync(Bytes(Change(101, -4)));
  EXPECT_EQ(m.GetUnRoundCommandIndex(), 1u);
  // This state does not wait for the playback; it sets the count from 1 to 0 while the round
  // change is still being shown.
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_Finished)));
  EXPECT_EQ(m.GetUnRoundCommandIndex(), 0u);
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_Finished);
  Steps(5);
  // The playback has ended and tried to give back a hold that was already gone. An unsigned count
  // going below 0 would become 4294967295, and the selection below would wait for it.
  EXPECT_EQ(m.GetUnRoundCommandIndex(), 0u);
  // A selection after it is not held back by a count that wrapped.
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_SelectCommand)));
  Steps(2);
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_SelectCommand);
}

TEST_F(FightMgrTest, AResultDuringAPlaybackWaitsAndTheEndIsShownOnlyAfterTheLastResult) {
  FightRoom* room = Started();
  FightMgr& m = FightMgr::Instance();
  auto* end = room->GetRoomModule<FightEndShowRoomModule>();
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_UseCommand)));
  m.OnFightCommandResultSync(Bytes(Hit(-5)));
  EXPECT_TRUE(Show(room)->IsHandling());
  // The first hit is still playing, so this one goes into the queue.
  m.OnFightCommandResultSync(Bytes(Hit(-6)));
  pb::FightFinished won;
  won.set_fightresult(1);
  won.set_starnumber(1);
  won.set_isoffline(false);
  won.set_issurrender(false);
  // The finish arrives with one result playing and one waiting, so it has to be held behind both.
  m.OnFightFinished(Bytes(won));
  EXPECT_FALSE(end->GetNative()->IsShown());
  // The first hit is already counted, 20 - 5 = 15, while the second has not touched the pet.
  EXPECT_EQ(room->GetPetByPetId(900)->GetHP(), 15u);
  // The first playback ends at 0.3 s; with the end held the waiting result follows at once.
  Steps(4);
  // The second hit has been staged, 15 - 6 = 9, but its playback still runs, so the end stays
  // hidden.
  EXPECT_EQ(room->GetPetByPetId(900)->GetHP(), 9u);
  EXPECT_FALSE(end->GetNative()->IsShown());
  Steps(4);
  EXPECT_TRUE(end->GetNative()->IsShown());
  EXPECT_EQ(Show(room)->GetNative()->GetShownLines().size(), 2u);
}

TEST_F(FightMgrTest, ADeathChoiceIsOfferedOnlyToTheLocalPlayerAndAfterTheRunningPlayback) {
  FightRoom* room = Started();
  FightMgr& m = FightMgr::Instance();
  events.clear();
  pb::FightWaitChoosePetDeathSync other;
  // Id 8 is not the local player: no choice is offered, yet the waiting time of 20 seconds is
  // stored.
  other.add_userid(8);
  other.set_waitingseconds(20);
  m.OnWaitChoosePetDeathSync(Bytes(other));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(room->GetWaitingSeconds(), 20u);

  // Takes all 20 hit points of the lead and starts a playback, so the choice that arrives next is
  // put off.
  m.OnFightRoundChangeInfoSync(Bytes(Change(101, -20)));
  pb::FightWaitChoosePetDeathSync mine;
  mine.add_userid(kSelf);
  mine.set_waitingseconds(15);
  m.OnWaitChoosePetDeathSync(Bytes(mine));
  EXPECT_TRUE(events.empty());
  Steps(4);
  EXPECT_EQ(events, (std::vector<std::string>{"death choice"}));
  Steps(4);
  // The put-off choice was cleared when it was offered, so further frames do not repeat it.
  EXPECT_EQ(events.size(), 1u);
  // Outside a playback it is offered at once.
  m.OnWaitChoosePetDeathSync(Bytes(mine));
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(FightMgrTest, APvpBattlePlaysAtSpeedTwoWithoutWipingTheStoredChoice) {
  // The stored speed differs from both the PvP speed 2 and the default 1, so each result shows
  // where it came from.
  LocalSave::SetInt(FightMgr::kSpeedKey, 3);
  pb::FightBegin pvp = begin;
  pvp.set_roomtype(100);
  FightMgr& m = FightMgr::Instance();
  m.OnFightBegin(Bytes(pvp));
  EXPECT_EQ(m.GetPlaySpeed(), 2);
  EXPECT_EQ(LocalSave::GetInt(FightMgr::kSpeedKey, 1), 3);
  // The second begin replaces the PvP room with a wild one, and the stored 3 applies again.
  m.OnFightBegin(Bytes(begin));
  EXPECT_EQ(m.GetPlaySpeed(), 3);
}

TEST_F(FightMgrTest, ABattleWhoseGroundIsMissingIsNotStartedAndTheRoleStaysInTheWorld) {
  scenes->missing = {"JingJiChangZhanDou_01"};
  FightMgr& m = FightMgr::Instance();
  int started = 0;
  m.OnGetStartFightMsg.Add([&started] { ++started; });
  std::vector<pb::FightCommand> sent;
  // The listener is static and refers to a local list, so it is cleared at the end of the test.
  FightSendCommandTool::OnCommandSent().Add([&sent](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  pb::FightBegin arena = begin;
  arena.set_roomtype(3);
  engine::log::Capture log;
  m.OnFightBegin(Bytes(arena));
  Steps(5);
  EXPECT_EQ(m.GetFightRoom(), nullptr);
  // The start event is raised after the scene check, so a refused begin does not reach its
  // listeners.
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(m.IsCanWalk());
  EXPECT_NE(StageMgr::Instance().GetCurrentGameStage(), eGS_Fight);
  EXPECT_FALSE(StageMgr::Instance().IsInSwitchStage());
  EXPECT_TRUE(log.Contains("the battle scene JingJiChangZhanDou_01 is not in this build")) << log.Lines().size();
  EXPECT_EQ(hints.size(), 1u);
  // The refused battle is given up once, so the server does not keep it open.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].commandtype(), static_cast<std::uint32_t>(eFightCommandType::eFCT_Surrender));
  // With the ground there the same begin starts the battle.
  scenes->missing.clear();
  m.OnFightBegin(Bytes(arena));
  ASSERT_NE(m.GetFightRoom(), nullptr);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(hints.size(), 1u);
  // Still the one command of the refused begin; a battle that starts sends none.
  EXPECT_EQ(sent.size(), 1u);
  FightSendCommandTool::OnCommandSent().Clear();
}

// Each kind is given up with the command it allows: a side that may not surrender runs away.
TEST_F(FightMgrTest, ARefusedBeginIsGivenUpWithTheCommandItsKindAllows) {
  struct Case {
    std::uint32_t roomType;
    eFightCommandType command;
  };
  const std::vector<Case> cases = {
      {1, eFightCommandType::eFCT_RunAway},   {4, eFightCommandType::eFCT_RunAway},   {50, eFightCommandType::eFCT_RunAway},
      {2, eFightCommandType::eFCT_Surrender}, {150, eFightCommandType::eFCT_Surrender}, {203, eFightCommandType::eFCT_Surrender},
  };
  std::vector<pb::FightCommand> sent;
  FightSendCommandTool::OnCommandSent().Add([&sent](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  FightMgr& m = FightMgr::Instance();
  for (const Case& c : cases) {
    pb::FightBegin kind = begin;
    kind.set_roomtype(c.roomType);
    // A room is made just to learn which ground this kind uses, and that ground is then declared
    // missing. The room is released again so the begin below starts without one.
    scenes->missing = {FightTool::GetBattleSceneName(&Room(kind))};
    m.ReleaseFightRoom();
    // Leaves only the command of the next begin to be counted.
    sent.clear();
    m.OnFightBegin(Bytes(kind));
    EXPECT_EQ(m.GetFightRoom(), nullptr) << c.roomType;
    ASSERT_EQ(sent.size(), 1u) << c.roomType;
    EXPECT_EQ(sent[0].commandtype(), static_cast<std::uint32_t>(c.command)) << c.roomType;
  }
  FightSendCommandTool::OnCommandSent().Clear();
}

TEST_F(FightMgrTest, AnObjectingFightCheckHoldsTheBattleStageFrameAfterFrame) {
  Objection objection;
  FightMgr& m = FightMgr::Instance();
  EXPECT_TRUE(m.IsCheckCanFight());
  m.RegCheckCanFight(&objection);
  // A second entry would be asked as well once the first agrees, and the counts below would no
  // longer match the frames.
  m.RegCheckCanFight(&objection);  // listed once
  m.OnFightBegin(Bytes(begin));
  Steps(5);
  // One question per frame: the request stays pending for as long as the check refuses.
  EXPECT_EQ(objection.asked, 5);
  objection.agrees = true;
  Steps(1);
  EXPECT_EQ(objection.asked, 6);
  // The stage was asked for once; nothing asks again.
  Steps(3);
  // The pending flag was cleared when the check agreed, so three more frames ask nothing.
  EXPECT_EQ(objection.asked, 6);
  // The manager holds a bare pointer to this local object, so it has to be taken out before the
  // test ends.
  m.UnRegCheckCanFight(&objection);
  EXPECT_TRUE(m.IsCheckCanFight());
}

TEST_F(FightMgrTest, WaitingPushesBecomeEventsAndEmojisAreRelayedOnlyDuringABattle) {
  FightMgr& m = FightMgr::Instance();
  // The modules are made in the manager's constructor, so they can be found without Init having
  // run in this test.
  auto* waiting = m.GetFightModule<FightWaitingModule>();
  auto* pvp = m.GetFightModule<FightPvpModule>();
  ASSERT_NE(waiting, nullptr);
  ASSERT_NE(pvp, nullptr);
  waiting->OnWaitingCommandSync({});  // nobody listens yet
  waiting->OnWatingCommandAction.Add([this] { events.push_back("wait command"); });
  waiting->OnWatingPerformanceFinishedAction.Add([this] { events.push_back("wait show"); });
  waiting->OnWatingDeathChooseAction.Add([this] { events.push_back("wait death"); });
  waiting->OnWaitingDeathChooseSync({});
  const std::vector<std::uint8_t> body{0x08, 0x01};
  waiting->OnWaitingCommandSync(body);  // a body, if one ever comes, is not read
  waiting->OnWaitingPerformanceFinishedSync({});
  EXPECT_EQ(events, (std::vector<std::string>{"wait death", "wait command", "wait show"}));

  std::vector<std::pair<std::uint64_t, std::uint32_t>> emojis;
  pvp->OnSendEmojiResAction.Add([&](std::uint64_t sender, std::uint32_t emoji) { emojis.emplace_back(sender, emoji); });
  pb::MsgFightSendEmojiRes res;
  res.set_emoji(3);
  res.set_senduserid(42);
  pvp->OnSendEmojiRes(Bytes(res));
  // No battle is running, so the emoji is dropped and not kept for the battle that begins next.
  EXPECT_TRUE(emojis.empty());
  Begin(begin);
  const std::vector<std::uint8_t> junk{0xFF, 0xFF};
  pvp->OnSendEmojiRes(junk);
  pvp->OnSendEmojiRes(Bytes(res));
  // The unreadable body between the two is dropped as well, which leaves exactly one relayed pair.
  EXPECT_EQ(emojis, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{42, 3}}));
}

TEST_F(FightMgrTest, MessagesWithoutARoomOrUndecodableAreDropped) {
  FightMgr& m = FightMgr::Instance();
  // Without a room these two messages are discarded, not queued. The checks at the end confirm it:
  // the wild pet still has its 20 hit points in the battle started later.
  m.OnSwitchStateSync(Bytes(State(eFightRoomState::eFRS_SelectCommand)));
  m.OnFightCommandResultSync(Bytes(Hit(-5)));
  EXPECT_EQ(m.GetFightRoom(), nullptr);
  FightRoom* room = Started();
  const std::vector<std::uint8_t> junk{0xFF, 0xFF, 0xFF};
  m.OnFightCommandResultSync(junk);
  m.OnSwitchStateSync(junk);
  Steps(3);
  EXPECT_EQ(room->GetPetByPetId(900)->GetHP(), 20u);
  // Unreadable messages change neither the room's state nor the hit points.
  EXPECT_EQ(room->GetRoomState(), eFightRoomState::eFRS_SelectCommand);
}

}  // namespace
