/*
 * Tests the two train-challenge managers together by feeding them server messages through the
 * network fixture and reading back their getters, events and sent requests. SetUp installs small
 * in-memory config tables, loads them and then initialises both managers; TearDown releases them
 * in reverse. The cases cover the order of the information and unlock events, box state across a
 * lost connection, the NPC ladder against the pass level, and what the holders of a ladder see
 * when the fight ends. Both managers are singletons, so a test that releases one has to initialise
 * it again before it ends.
 */
#include "modes/train/manager/expedition_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "modes/train/manager/expedition_fight_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

namespace {

// The column order must match the cells of the rows pushed in SetUp, since each row is a plain
// list of strings.
const std::vector<std::string> kNpcHeader = {"ID",     "PeriodNumber", "Diffculty", "NpcIndex",      "NpcName",
                                             "Model",  "Location",     "Rotation",  "FightEffectId", "GetExp",
                                             "GetGold", "GetDiamond",  "ItemId",    "ItemNumber"};

// Period and difficulty are fixed at 1, so a test varies only the pass level, the passed
// difficulty and the best layers. The best list starts at the first difficulty: {15, 7} means 15
// for Normal and 7 for Hell.
pb::MsgExpeditionInfoSync Info(std::uint32_t curLevel, std::uint32_t passDiffculty, std::vector<std::uint32_t> best = {}) {
  pb::MsgExpeditionInfoSync info;
  info.set_timeperiod(1);
  info.set_diffculty(1);
  info.set_curlevel(curLevel);
  info.set_passdiffculty(passDiffculty);
  info.set_todayresetnumber(0);
  for (const auto layer : best) info.add_passmaxlayer(layer);
  return info;
}

// Takes pairs of box id and purchase count. The free flag is derived from the count, so {5, 0} is
// an untouched box and {5, 1} has one purchase and its free reward taken.
pb::MsgExpeditionBoxRwdInfoSync Boxes(std::vector<std::pair<std::uint32_t, std::uint32_t>> bought) {
  pb::MsgExpeditionBoxRwdInfoSync sync;
  for (const auto& [id, count] : bought) {
    auto* box = sync.add_getboxrwdinfo();
    box->set_cfgid(id);
    box->set_isgetfreeboxrwd(count > 0);
    box->set_buyboxrwdcnt(count);
  }
  return sync;
}

// Both managers over a loopback connection, with period 1's ladder of fifteen Normal NPCs
// (ids 1001 to 1015) and one Hell NPC.
class ExpeditionMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The ids follow the layer, 1000 + layer, so layer 4 is NPC 1004 and the expected ids further
    // down can be read as layers.
    std::vector<std::vector<std::string>> rows;
    for (int layer = 1; layer <= 15; ++layer) {
      rows.push_back({std::to_string(1000 + layer), "1", "eEDT_Normal", std::to_string(layer), "n", "m", "0;0;0", "0;0;0",
                      "1", "10", "20", "0", "0", "0"});
    }
    rows.push_back({"2001", "1", "eEDT_Hell", "1", "n", "m", "0;0;0", "0;0;0", "1", "10", "20", "0", "0", "0"});
    auto source = InstallMemorySource();
    source->Put("expedition/expeditionnpc", Tsv(kNpcHeader, rows));
    // Period 2 has a row here but no NPC rows above, which gives a test a valid period with an
    // empty ladder.
    source->Put("expedition/expedition", Tsv({"TimePeriod", "StartTime", "EndTime"}, {{"1", "10:00", "14:00"}, {"2", "18:00", "22:00"}}));
    // The tables are loaded from the memory source just installed, so both Init calls come after
    // the Put calls and before a fight scene is entered.
    ExpeditionNpcConfigMgr::Instance().Init();
    ExpeditionConfigMgr::Instance().Init();
    ExpeditionMgr& mgr = ExpeditionMgr::Instance();
    // Both listeners write into one list, so a test can check the order between the two kinds of
    // event and not just their number.
    mgr.OnExpeditionInfoSync.Add([this](const pb::MsgExpeditionInfoSync& i) { events.push_back("info " + std::to_string(i.curlevel())); });
    mgr.OnUnlockDiffcultyTypeAction.Add(
        [this](eExpeditionDiffcultyType d) { events.push_back("unlock " + std::to_string(static_cast<int>(d))); });
    // ExpeditionMgr goes first because the order of registration decides which manager handles a
    // shared reply first.
    mgr.Init();
    ExpeditionFightMgr::Instance().Init();
  }
  void TearDown() override {
    // The managers let go of their registrations before the base fixture is torn down, in the
    // opposite order to SetUp.
    ExpeditionFightMgr::Instance().Release();
    ExpeditionMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void Disconnect() { LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke(); }
  static void EnterFightScene(std::uint32_t period, std::uint32_t difficulty) {
    pb::MsgExpeditionEnterFightSceneSync sync;
    sync.set_timeperiod(period);
    sync.set_diffculty(difficulty);
    Receive(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, sync);
  }

  std::vector<std::string> events;
};

// The second push repeats difficulty 2 and so gives only an information event. The change to 3
// gives both, with the information first, so an unlock listener can already read the new state.
TEST_F(ExpeditionMgrTest, TheUnlockEventFollowsTheInformationOnlyWhenThePassedDifficultyChanges) {
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(3, 2));
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(4, 2));
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(0, 3));
  EXPECT_EQ(events, (std::vector<std::string>{"info 3", "unlock 2", "info 4", "info 0", "unlock 3"}));
  events.clear();
  // The remembered difficulty returns to none with the connection: the next login's push unlocks again.
  Disconnect();
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(0, 3));
  // Falling back to 0 is a change like any other and raises the event with 0.
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(0, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"info 0", "unlock 3", "info 0", "unlock 0"}));
}

TEST_F(ExpeditionMgrTest, BestLayersReadByDifficultyWithinTheList) {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  EXPECT_EQ(mgr.GetMaxLayer(eExpeditionDiffcultyType::eEDT_Normal), 0u) << "no information";
  EXPECT_EQ(mgr.GetPassLevel(), 0u);
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(5, 1, {15, 7}));
  struct Case {
    eExpeditionDiffcultyType difficulty;
    std::uint32_t layer;
  };
  // The two named entries come from the list {15, 7}. The other three fall outside it on either
  // side: eEDT_None and -1 give a negative index, and eEDT_SuperHell lies past the second entry.
  for (const Case c : {Case{eExpeditionDiffcultyType::eEDT_None, 0}, Case{eExpeditionDiffcultyType::eEDT_Normal, 15},
                       Case{eExpeditionDiffcultyType::eEDT_Hell, 7}, Case{eExpeditionDiffcultyType::eEDT_SuperHell, 0},
                       Case{static_cast<eExpeditionDiffcultyType>(-1), 0}}) {
    EXPECT_EQ(mgr.GetMaxLayer(c.difficulty), c.layer) << static_cast<int>(c.difficulty);
  }
  EXPECT_EQ(mgr.GetPassLevel(), 5u);
  EXPECT_EQ(mgr.GetExpeditionTimePeriod(), 1u);
}

TEST_F(ExpeditionMgrTest, BoxPushesMergeAndOutliveALostConnectionUntilTheNextSessionPushes) {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  Receive(MSG_EXPEDITION_BOXRWD_SYNC, Boxes({{3, 2}, {5, 0}}));
  Receive(MSG_EXPEDITION_BOXRWD_SYNC, Boxes({{5, 1}}));
  EXPECT_EQ(mgr.GetBuyBoxCnt(3), 2u) << "a box the push does not name keeps its state";
  EXPECT_EQ(mgr.GetBuyBoxCnt(5), 1u);
  EXPECT_TRUE(mgr.IsBoxFreeGet(5));
  // Box 9 was never pushed, and an unknown box reads as not bought and its free reward not taken.
  EXPECT_EQ(mgr.GetBuyBoxCnt(9), 0u);
  EXPECT_FALSE(mgr.IsBoxFreeGet(9));

  // Information and pet state are filled before the connection drops, so the empty getters below
  // show that they were dropped and not just never set.
  Receive(MSG_EXPEDITION_INFO_SYNC, Info(2, 1));
  pb::MsgExpeditionPetDataSync pets;
  pets.add_petteamid(7);
  pets.add_petdata()->set_petid(7);
  Receive(MSG_EXPEDITION_PETDATA_SYNC, pets);
  Disconnect();
  EXPECT_EQ(mgr.GetExpeditionInfo(), nullptr);
  EXPECT_EQ(mgr.GetExpeditionPetData(), nullptr);
  EXPECT_TRUE(mgr.GetPetTeamIdList().empty());
  EXPECT_EQ(mgr.GetPetData(7), nullptr);
  EXPECT_EQ(mgr.GetPassLevel(), 0u);
  EXPECT_EQ(mgr.GetBuyBoxCnt(3), 2u) << "the box table outlives the connection";

  // The next session's first push is that account's whole table: no box of the last one remains.
  Receive(MSG_EXPEDITION_BOXRWD_SYNC, Boxes({{5, 0}}));
  EXPECT_EQ(mgr.GetBuyBoxCnt(3), 0u);
  EXPECT_FALSE(mgr.IsBoxFreeGet(5));
  // The first push after the reconnect left box 5 alone in the table. Box 1 now joins it, making
  // two, because the fresh start happens once per lost connection.
  Receive(MSG_EXPEDITION_BOXRWD_SYNC, Boxes({{1, 1}}));
  EXPECT_EQ(mgr.GetBoxInfos().size(), 2u) << "later pushes of the session merge again";
}

// Nothing answers the requests in this test; it reads only what was sent. The expected gettype is
// 2 for a purchase and 1 for the free reward, in the order of the calls.
TEST_F(ExpeditionMgrTest, BoxAndLineUpRequestsGoOutAsAsked) {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  mgr.GetBoxReq(5, false);
  mgr.GetBoxReq(5, true);
  mgr.NpcPetInfoReq();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Parse<pb::MsgExpetionBoxGetReq>(sent[0]).gettype(), 2u);
  EXPECT_EQ(Parse<pb::MsgExpetionBoxGetReq>(sent[1]).gettype(), 1u);
  EXPECT_EQ(Parse<pb::MsgExpetionBoxGetReq>(sent[1]).cfgid(), 5u);
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_EXPEDITION_NPCPETINFO_REQ));
}

TEST_F(ExpeditionMgrTest, TheChallengeNeverHoldsAPetBack) {
  const auto& checks = PetCanDeleteChecks::Instance().Checks();
  // Exactly one entry is expected, so a double registration fails here as well as a missing one.
  ASSERT_EQ(std::count(checks.begin(), checks.end(), &ExpeditionMgr::Instance()), 1);
  EXPECT_TRUE(ExpeditionMgr::Instance().IsCanPetDelete(7));
  EXPECT_EQ(ExpeditionMgr::Instance().GetPetCanDeleteType(), ePCDT_Expedition);
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(7), ePCDT_None);
  ExpeditionMgr::Instance().Release();
  EXPECT_EQ(std::count(checks.begin(), checks.end(), &ExpeditionMgr::Instance()), 0);
  // Registers again so that the Release in TearDown finds the state it expects.
  ExpeditionMgr::Instance().Init();
}

// The start and continue replies reach ExpeditionMgr's screens before the fight manager.
TEST_F(ExpeditionMgrTest, TheChallengeManagerHandlesTheStartAndContinueRepliesFirst) {
  std::vector<std::string> order;
  ExpeditionMgr::Instance().OnExpeditionBattleAction.Add([&](const pb::MsgExpeditionBattleRes&) { order.push_back("start"); });
  ExpeditionMgr::Instance().OnExpeditionContinueBattleAction.Add(
      [&](const pb::MsgExpeditionContinueBattleRes&) { order.push_back("continue"); });
  // These two handlers are added after SetUp has registered both managers, so they stand for a
  // later party to the same messages and mark the end of the handling.
  NetMgr::Instance().RegMsgAction(MSG_EXPEDITION_BATTLE_RES, [&](NetMsgData) { order.push_back("after start"); });
  NetMgr::Instance().RegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, [&](NetMsgData) { order.push_back("after continue"); });
  pb::MsgExpeditionBattleRes res;
  res.set_diffculty(1);
  Receive(MSG_EXPEDITION_BATTLE_RES, res);
  Receive(MSG_EXPEDITION_CONTINUE_BATTLE_RES, pb::MsgExpeditionContinueBattleRes());
  EXPECT_EQ(order, (std::vector<std::string>{"start", "after start", "continue", "after continue"}));
  // And the fight manager's own registrations lie between the two.
  ExpeditionMgr::Instance().Release();
  ExpeditionFightMgr::Instance().Release();
  order.clear();
  Receive(MSG_EXPEDITION_BATTLE_RES, res);
  // With both managers released only the test's own handler is left, which shows that Release
  // really removed the manager's handler.
  EXPECT_EQ(order, std::vector<std::string>{"after start"});
  ExpeditionMgr::Instance().Init();
  ExpeditionFightMgr::Instance().Init();
}

TEST_F(ExpeditionMgrTest, TheLadderCountsBeatenAndNextByThePassLevel) {
  EnterFightScene(1, 1);
  ExpeditionFightMgr& fight = ExpeditionFightMgr::Instance();
  ASSERT_TRUE(fight.IsInFight());
  ASSERT_EQ(fight.GetNpcCfgList()->size(), 15u);
  struct Case {
    // One row sets the pass level, the id of the next NPC, sample ids on either side of the line,
    // and the answer for ids that are not on the ladder.
    std::uint32_t pass;
    std::uint32_t next;  // 0: none
    std::vector<std::uint32_t> beaten;
    std::vector<std::uint32_t> notBeaten;
    bool offLadder;
  };
  // At pass 3 layers 1 to 3 are beaten and 1004 is next. At pass 15 the fifteen-layer ladder is
  // used up, so there is no next NPC. An id off the ladder reads as not beaten at pass 0 and as
  // beaten at 3 and 15.
  const Case cases[] = {
      {0, 1001, {}, {1001, 1015}, false},
      {3, 1004, {1001, 1002, 1003}, {1004, 1015}, true},
      {15, 0, {1001, 1008, 1015}, {}, true},
  };
  for (const Case& c : cases) {
    Receive(MSG_EXPEDITION_INFO_SYNC, Info(c.pass, 0));
    const ExpeditionNpcConfig* next = fight.GetNextNpcCfg();
    EXPECT_EQ(next == nullptr ? 0u : next->ID, c.next) << "pass " << c.pass;
    for (const auto id : c.beaten) EXPECT_TRUE(fight.IsWinNpc(id)) << "pass " << c.pass << " npc " << id;
    for (const auto id : c.notBeaten) EXPECT_FALSE(fight.IsWinNpc(id)) << "pass " << c.pass << " npc " << id;
    // The Hell NPC and an unknown id are off this ladder.
    EXPECT_EQ(fight.IsWinNpc(2001), c.offLadder) << "pass " << c.pass;
    EXPECT_EQ(fight.IsWinNpc(99), c.offLadder) << "pass " << c.pass;
  }
}

TEST_F(ExpeditionMgrTest, QuitAndLostConnectionEmptyTheLadderItsHoldersSee) {
  ExpeditionFightMgr& fight = ExpeditionFightMgr::Instance();
  std::shared_ptr<ExpeditionFightMgr::NpcCfgList> held;
  int quits = 0;
  fight.OnExpeditionFightStartAction.Add([&](const std::shared_ptr<ExpeditionFightMgr::NpcCfgList>& l) { held = l; });
  fight.OnQuitFightAction.Add([&] { ++quits; });
  // The ladder is handed over through the start event, so the listener has to be in place before
  // the fight scene is entered.
  EnterFightScene(2, 1);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->empty()) << "a period without NPC rows gives an empty ladder";
  EXPECT_EQ(fight.GetExpeditionCfg()->TimePeriod, 2u);

  // Period 1 at difficulty 2 has the single Hell NPC, so the size also shows that the ladder is
  // filtered by difficulty.
  EnterFightScene(1, 2);
  ASSERT_EQ(held->size(), 1u);
  // Set to true so that the check after the quit proves the flag was reset and was not false all
  // along.
  fight.SetFinished(true);
  Receive(MSG_EXPEDITION_QUIT_BATTLE_RES, pb::MsgExpeditionQuitBattleRes());
  EXPECT_TRUE(held->empty()) << "the holder's list is the manager's own";
  EXPECT_FALSE(fight.IsInFight());
  EXPECT_FALSE(fight.IsFinished());
  EXPECT_EQ(quits, 1);

  EnterFightScene(1, 1);
  // Copies the pointer, not the list, so emptying the manager's list shows through it.
  const auto ladder = held;
  ASSERT_EQ(ladder->size(), 15u);
  Disconnect();
  EXPECT_TRUE(ladder->empty());
  EXPECT_FALSE(fight.IsInFight());
  EXPECT_EQ(quits, 1) << "a lost connection raises nothing";
}

// The setting is written after Init and read back at once, for both values, so IsAutoFight has to
// follow the stored setting and not a value taken at start-up.
TEST_F(ExpeditionMgrTest, AutomaticFightFollowsTheStoredSetting) {
  for (const bool stored : {true, false}) {
    LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, stored);
    EXPECT_EQ(ExpeditionFightMgr::Instance().IsAutoFight(), stored);
  }
}

}  // namespace
