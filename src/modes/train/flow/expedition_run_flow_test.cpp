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
#include "proto/msg_types.h"

namespace {

const std::vector<std::string> kLadderHeader = {"ID",     "PeriodNumber", "Diffculty", "NpcIndex",      "NpcName",
                                             "Model",  "Location",     "Rotation",  "FightEffectId", "GetExp",
                                             "GetGold", "GetDiamond",  "ItemId",    "ItemNumber"};

// The driver between both managers and a loopback server, over a three-layer Normal ladder
// (NPCs 101 to 103 of period 1); pet 7 is in the team and pet 8 in the bag.
class ExpeditionRunFlowTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    std::vector<std::vector<std::string>> rows;
    for (int layer = 1; layer <= 3; ++layer) {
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
    ExpeditionRunFlow::Instance().Uninstall();
    ExpeditionFightMgr::Instance().Release();
    ExpeditionMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void Info(std::uint32_t curLevel) {
    pb::MsgExpeditionInfoSync info;
    info.set_timeperiod(1);
    info.set_diffculty(1);
    info.set_curlevel(curLevel);
    info.set_passdiffculty(0);
    info.set_todayresetnumber(0);
    Receive(MSG_EXPEDITION_INFO_SYNC, info);
  }
  static void EnterFightScene() {
    pb::MsgExpeditionEnterFightSceneSync sync;
    sync.set_timeperiod(1);
    sync.set_diffculty(1);
    Receive(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, sync);
  }
  static void Result(std::uint32_t npc, bool win) {
    pb::MsgExpeditionFightResultSync result;
    result.set_iswin(win);
    result.set_npccfgid(npc);
    Receive(MSG_EXPEDITION_FIGHTRESULT_SYNC, result);
  }
  // Each sent frame as "<type>" or "<type> <npc>" for the NPC request.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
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

TEST_F(ExpeditionRunFlowTest, EachFightSceneAsksForTheNextNpcAndItsResultRestsTheRunBackInTheWorld) {
  Info(1);
  EnterFightScene();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209016 102"});
  Result(101, true);
  EXPECT_TRUE(Sent().empty()) << "another NPC's result";
  // A screen's return step, left before the fight, stays the screen's.
  bool screenReturned = false;
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([&screenReturned] { screenReturned = true; });
  Result(102, true);
  EXPECT_TRUE(Sent().empty()) << "the battle's result screen still shows";
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_TRUE(Sent().empty()) << "not back in the main stage yet";
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
  Receive(MSG_EXPEDITION_QUIT_BATTLE_RES, pb::MsgExpeditionQuitBattleRes());
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_TRUE(Sent().empty()) << "the step ran once";
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  EXPECT_TRUE(screenReturned);
  EXPECT_EQ(ExpeditionRunFlow::Instance().GetFightingNpcCfgId(), 0u);

  // Past the ladder's last layer there is nothing to fight: the fight scene is left at once.
  Info(3);
  EnterFightScene();
  EXPECT_EQ(Sent(), std::vector<std::string>{"209008"});
}

TEST_F(ExpeditionRunFlowTest, RequestsWithoutTheirStateAreRefusedOnTheClient) {
  ExpeditionRunFlow& flow = ExpeditionRunFlow::Instance();
  EXPECT_TRUE(flow.BattleReq(1, {7}, {}).has_value()) << "no information yet";
  EXPECT_TRUE(flow.ResetReq().has_value());
  EXPECT_TRUE(flow.SweepReq(1).has_value());
  EXPECT_TRUE(flow.ContinueBattleReq().has_value()) << "no pet-state push yet";
  EXPECT_TRUE(flow.EnterTeamReq(8).has_value());
  EXPECT_TRUE(Sent().empty());
  Info(0);
  EXPECT_TRUE(flow.BattleReq(1, {7}, {9}).has_value()) << "pet 9 is not held";
  EXPECT_TRUE(flow.BattleReq(1, {}, {7}).has_value()) << "an empty team";
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(flow.BattleReq(1, {7}, {8}).has_value());
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  const auto req = Parse<pb::MsgExpeditionBattleReq>(sent[0]);
  EXPECT_EQ(req.petteamid_size(), 1);
  EXPECT_EQ(req.backuppetid(0), 8u);

  pb::MsgExpeditionPetDataSync pets;
  pets.add_petteamid(7);
  for (const std::uint64_t id : {7ull, 8ull}) pets.add_petdata()->set_petid(id);
  Receive(MSG_EXPEDITION_PETDATA_SYNC, pets);
  EXPECT_FALSE(flow.ContinueBattleReq().has_value());
  EXPECT_FALSE(flow.EnterTeamReq(8).has_value());
  EXPECT_TRUE(flow.QuitTeamReq(8).has_value()) << "pet 8 is in the reserve";
  EXPECT_FALSE(flow.QuitTeamReq(7).has_value());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"209006", "209010", "209012"}));
}

}  // namespace
