/*
 * Checks the run flow from server pushes to sent messages, with the real managers and dialogs in
 * between. The helpers feed pushes in through Receive and read back what the client sent, while
 * stage switches are simulated by invoking the stage manager's event directly. Three tests follow
 * a run through winning, cancelling, losing and finishing, and the last one covers the refusals.
 * Order matters throughout: the info push sets the pass level that the next fight-scene push
 * relies on.
 */
#include "modes/train/flow/expedition_run_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "core/loop/return_main_scene_mgr.h"
#include "login/net_screen_fixture.h"
#include "modes/train/manager/expedition_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_widget.h"
#include "modes/train/ui/train_challenge_two_ui.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "proto/msg_types.h"

namespace {

// Column order must match the cells pushed in SetUp, fourteen in each row.
const std::vector<std::string> kLadderHeader = {"ID",     "PeriodNumber", "Diffculty", "NpcIndex",      "NpcName",
                                             "Model",  "Location",     "Rotation",  "FightEffectId", "GetExp",
                                             "GetGold", "GetDiamond",  "ItemId",    "ItemNumber"};

// The driver between both managers, the team dialog and a loopback server, over a Normal ladder of
// layers 1 to 3 and 15 (NPCs 101 to 103 and 115 of period 1); pet 7 is in the team, pet 8 in the bag.
class ExpeditionRunFlowTest : public NetScreenFixture {
 protected:
  // The config tables are in place before the managers start, the flow is installed after the
  // managers it listens to, and the pet pushes come last because PetMgr must be listening by then.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<TrainChallengeTwoUI>();
    UIMgr::Instance().RegisterUIType<TrainChallengeUI>();
    NetScreenFixture::SetUp();
    Messages("TrainChallengeTwoRightContainer_2\tLayer {0}\n");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nExpeditionPetTeam_TotalPetNumber\t9\nExpeditionDayResetTimes\t2\n",
                                                             ConstValueConfigMgr::Instance().config, "ConstValue");
    std::vector<std::vector<std::string>> rows;
    // The gap between 3 and 15 is deliberate test data: a pass level of 14 reaches NPC 115
    // directly, without playing the layers between.
    for (const int layer : {1, 2, 3, 15}) {
      rows.push_back({std::to_string(100 + layer), "1", "eEDT_Normal", std::to_string(layer), "n", "m", "0;0;0", "0;0;0", "1",
                      "10", "20", "0", "0", "0"});
    }
    auto source = InstallMemorySource();
    source->Put("expedition/expeditionnpc", Tsv(kLadderHeader, rows));
    source->Put("expedition/expedition", Tsv({"TimePeriod", "StartTime", "EndTime"}, {{"1", "10:00", "14:00"}}));
    ExpeditionNpcConfigMgr::Instance().Init();
    ExpeditionConfigMgr::Instance().Init();
    PetMgr::Instance().Init();
    ExpeditionMgr::Instance().Init();
    ExpeditionFightMgr::Instance().Init();
    ExpeditionRunFlow::Instance().Install();
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet_test::Pet(7, 1)}}));
    Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, pet_test::Pet(8, 4)}}));
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp, so the flow lets go of the fight manager's events
    // before that manager is released.
    ExpeditionRunFlow::Instance().Uninstall();
    ExpeditionFightMgr::Instance().Release();
    ExpeditionMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void Info(std::uint32_t curLevel) {
    // The level given is the last one beaten, not the one to fight: Info(1) makes layer 2, NPC
    // 102, the next opponent.
    pb::MsgExpeditionInfoSync info;
    info.set_timeperiod(1);
    info.set_diffculty(1);
    info.set_curlevel(curLevel);
    info.set_passdiffculty(0);
    info.set_todayresetnumber(0);
    Receive(MSG_EXPEDITION_INFO_SYNC, info);
  }
  // The run's pets as (id, hit points), all in the team.
  static void RunPets(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& pets) {
    // Each pet goes into both the team list and the pet data, so this helper cannot describe a
    // reserve pet.
    pb::MsgExpeditionPetDataSync sync;
    for (const auto& [id, hp] : pets) {
      sync.add_petteamid(id);
      auto* data = sync.add_petdata();
      data->set_petid(id);
      data->set_curhp(hp);
    }
    Receive(MSG_EXPEDITION_PETDATA_SYNC, sync);
  }
  static TrainChallengeTwoUI& Dialog() {
    TrainChallengeTwoUI* dialog = TrainChallengeTwoUI::Instance();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  void Frames(int n = 3) {
    // Three steps of 0.1 by default, giving the screens a few frames to finish opening or closing
    // before the checks.
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }
  static void EnterFightScene() {
    // Makes the fight manager build the Normal ladder of period 1 and raise its start event, which
    // opens the dialog within this call when an opponent is left.
    pb::MsgExpeditionEnterFightSceneSync sync;
    sync.set_timeperiod(1);
    sync.set_diffculty(1);
    Receive(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, sync);
  }
  static void Result(std::uint32_t npc, bool win) {
    // Goes in as a server message, so the result passes through the fight manager's parsing before
    // it reaches the flow.
    pb::MsgExpeditionFightResultSync result;
    result.set_iswin(win);
    result.set_npccfgid(npc);
    Receive(MSG_EXPEDITION_FIGHTRESULT_SYNC, result);
  }
  // Each sent frame as "<type>" or "<type> <npc>" for the NPC request.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    // Taking the frames also empties the record, so each check sees only what was sent since the
    // one before.
    for (const SentFrame& f : TakeSent()) {
      std::string line = std::to_string(f.type);
      if (f.type == static_cast<std::uint32_t>(MSG_EXPEDITION_FIGHTNPC_REQ)) {
        line += " " + std::to_string(Parse<pb::MsgExpeditionFightNpcReq>(f).npccfgid());
      }
      out.push_back(line);
    }
    return out;
  }
};

// Follows layer 2 from dialog to win, then the offer of layer 3 and its cancel. The pass level
// starts at 1, so the first request must name NPC 102.
TEST_F(ExpeditionRunFlowTest, TheTeamDialogOffersEachLayerAndEachResultDecidesWhatFollows) {
  Info(1);
  RunPets({{7, 30}, {8, 30}});
  EnterFightScene();
  EXPECT_TRUE(Sent().empty()) << "the dialog asks first";
  TrainChallengeTwoUI& dialog = Dialog();
  ASSERT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.GetRightContainer()->GetLevelLabel()->text(), "Layer 2");
  dialog.GetRightContainer()->OnChallengeClick();
  Frames();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209016 102"});
  EXPECT_FALSE(dialog.IsVisible());

  // A screen's return step, left before the fight, stays the screen's.
  bool screenReturned = false;
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([&screenReturned] { screenReturned = true; });
  // The flow is waiting for 102, so a win by 101 must neither choose a next step nor use up the
  // wait.
  Result(101, true);
  EXPECT_TRUE(Sent().empty()) << "another NPC's result";
  Result(102, true);
  // Raises the pass level before the dialog reopens; its label and the next opponent both follow
  // from this value.
  Info(2);
  Frames();
  EXPECT_FALSE(dialog.IsVisible()) << "the battle's result screen still shows";
  // The first argument is the stage just entered. Entering the fight stage must leave the waiting
  // step untouched, and only the switch to the main stage below releases it.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_FALSE(dialog.IsVisible()) << "not back in the main stage yet";
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  Frames();
  ASSERT_TRUE(dialog.IsVisible()) << "a won layer offers the next";
  EXPECT_EQ(dialog.GetRightContainer()->GetLevelLabel()->text(), "Layer 3");
  EXPECT_TRUE(Sent().empty());
  // Runs the step stored by the screen above, which shows that the flow kept its own pending step
  // elsewhere and did not overwrite this one.
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  EXPECT_TRUE(screenReturned);

  // Cancel leaves the fight scene and shows the main map.
  dialog.close();
  Frames();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
  EXPECT_FALSE(dialog.IsVisible());
  ASSERT_NE(TrainChallengeUI::Instance(), nullptr);
  EXPECT_TRUE(TrainChallengeUI::Instance()->IsVisible());
}

// Guards the order inside the cancel callback: the map's return step is dropped first, then the
// map is shown.
TEST_F(ExpeditionRunFlowTest, ATeamDialogClosedWithoutABattleLeavesNoReturnToTheMap) {
  // The map's continue: the return to the map is set before the server's answer opens the dialog.
  Info(2);
  RunPets({{7, 30}, {8, 30}});
  ASSERT_NE(TrainChallengeUI::Instance(), nullptr);
  TrainChallengeUI::Instance()->RegisterReturnToMainScene();
  EnterFightScene();
  TrainChallengeTwoUI& dialog = Dialog();
  ASSERT_TRUE(dialog.IsVisible());
  dialog.close();
  Frames();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
  ASSERT_TRUE(TrainChallengeUI::Instance()->IsVisible()) << "the cancel shows the map";
  // Hidden by hand, so that a leftover return step would show itself by making the map visible
  // again.
  TrainChallengeUI::Instance()->SetVisible(false, false);
  // A later return to the world (a zone left) finds no step of the map's.
  bool other = false;
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  Frames();
  EXPECT_FALSE(TrainChallengeUI::Instance()->IsVisible());
  // A step another screen sets afterwards is not the map's to drop.
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([&other] { other = true; });
  // The map may drop only a step it registered itself, so the other screen's step must survive
  // this call and still run below.
  TrainChallengeUI::Instance()->DropReturnToMainScene();
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  EXPECT_TRUE(other);
}

// Covers both ways a result ends the run. With pass level 1, losing to NPC 102 leaves; with pass
// level 14, beating NPC 115 leaves as well, because its index 15 is not below kLastLayer.
TEST_F(ExpeditionRunFlowTest, ALostLayerAndTheLastLayerLeaveTheRun) {
  struct Case {
    const char* what;
    std::uint32_t curLevel;
    std::uint32_t npc;
    bool win;
  };
  for (const Case c : {Case{"a lost layer", 1, 102, false}, Case{"the last layer won", 14, 115, true}}) {
    SCOPED_TRACE(c.what);
    Info(c.curLevel);
    RunPets({{7, 30}});
    EnterFightScene();
    Frames();
    Dialog().GetRightContainer()->OnChallengeClick();
    EXPECT_EQ(Sent(), std::vector<std::string>{"209016 " + std::to_string(c.npc)});
    Result(c.npc, c.win);
    // The result alone only stores the step; this simulated return to the main stage makes the
    // flow send the quit request.
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
    Frames();
    EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
    EXPECT_FALSE(Dialog().IsVisible());
    EXPECT_TRUE(TrainChallengeUI::Instance()->IsVisible());
    // Hides the map again, so the second case cannot pass on the visibility left by the first.
    TrainChallengeUI::Instance()->SetVisible(false, false);
    Frames();
  }
  // Past the ladder's last layer there is nothing to fight: the fight scene is left at once.
  Info(15);
  // The pass level is 15 here, so the flow looks for layer 16, finds no row and leaves without
  // opening the dialog.
  EnterFightScene();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
  EXPECT_FALSE(Dialog().IsVisible());
}

// Adds state in stages, first none, then the challenge information, then the pet data, and checks
// which requests each stage unlocks.
TEST_F(ExpeditionRunFlowTest, RequestsWithoutTheirStateAreRefusedOnTheClient) {
  ExpeditionRunFlow& flow = ExpeditionRunFlow::Instance();
  EXPECT_TRUE(flow.BattleReq(1, {7}, {}).has_value()) << "no information yet";
  EXPECT_TRUE(flow.ResetReq().has_value());
  EXPECT_TRUE(flow.SweepReq(1).has_value());
  EXPECT_TRUE(flow.ContinueBattleReq().has_value()) << "no pet-state push yet";
  EXPECT_TRUE(flow.EnterTeamReq(8).has_value());
  EXPECT_TRUE(Sent().empty());
  // A pass level of 0 still counts as information: the requests test whether the push arrived, not
  // its values.
  Info(0);
  // The team is valid here, so the refusal shows that the reserve list is checked too.
  EXPECT_TRUE(flow.BattleReq(1, {7}, {9}).has_value()) << "pet 9 is not held";
  EXPECT_TRUE(flow.BattleReq(1, {}, {7}).has_value()) << "an empty team";
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(flow.BattleReq(1, {7}, {8}).has_value());
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  const auto req = Parse<pb::MsgExpeditionBattleReq>(sent[0]);
  EXPECT_EQ(req.petteamid_size(), 1);
  EXPECT_EQ(req.backuppetid(0), 8u);

  // Built by hand because pet 8 needs pet data without a place in the team; that lets it enter the
  // team but not leave it.
  pb::MsgExpeditionPetDataSync pets;
  pets.add_petteamid(7);
  for (const std::uint64_t id : {7ull, 8ull}) pets.add_petdata()->set_petid(id);
  Receive(MSG_EXPEDITION_PETDATA_SYNC, pets);
  EXPECT_FALSE(flow.ContinueBattleReq().has_value());
  EXPECT_FALSE(flow.EnterTeamReq(8).has_value());
  EXPECT_TRUE(flow.QuitTeamReq(8).has_value()) << "pet 8 is in the reserve";
  EXPECT_FALSE(flow.QuitTeamReq(7).has_value());
  // The accepted continue, enter and leave requests, in call order; the refused leave for pet 8
  // adds nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"209006", "209010", "209012"}));
}

}  // namespace
