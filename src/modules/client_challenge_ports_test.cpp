// The challenge seams answer from the gym, gold zone and hunting zone managers, and an open function without a
// script opener reaches the client's own screen or the not-open hint.
#include "modules/client_challenge_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/gym_config.h"
#include "config/tables/text_config.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/main_ui_ports.h"
#include "modes/gym/gym_mgr.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "proto/hunting.pb.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/gym.pb.h"
#include "store/manager/store_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "world/pets/scene_pet_hosts.h"

namespace client_challenge_ports_test {

// Runs the ports against the real managers: each test feeds in server messages or calls a port and
// then checks the answer. The managers and hosts are singletons shared between tests, so the
// set-up and tear-down have to leave them usable for the next one.
class ClientChallengePortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto row = std::make_shared<GymConfig>();
    row->ID = 1;
    // The scene number links the two kinds of question: finish counts are asked by gym 1, pass
    // checks by scene 2001.
    row->SceneId = 2001;
    GymConfigMgr::Instance().config.Add(1, row);
    // This one row gives SystemNoOpen the text that the hint test compares with.
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nSystemNoOpen\tnot open yet\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    // The callback holds this fixture's address, so it has to be set again for each test, as every
    // test gets a new fixture object.
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
    InstallChallengePorts();
    GymMgr::Instance().Init();
    HuntingZoneMgr::Instance().Init();
  }
  void TearDown() override {
    HuntingZoneMgr::Instance().Release();
    GymMgr::Instance().Release();
    GymConfigMgr::Instance().config.Clear();
  }
  // The record goes in as an encoded network frame, so the manager's own message handling is
  // tested too. Init has to come first for the manager to receive it.
  static void Passed(std::uint32_t finished) {
    pb::MsgGymInfoSync sync;
    pb::MsgGymInfo& info = *sync.add_gyminfo();
    info.set_gymid(1);
    info.set_todaycnt(0);
    info.set_finishcnt(finished);
    info.set_isthreestar(false);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GYM_INFO_SYNC, ProtocolTools::Encode(sync)));
  }

  std::vector<std::string> hints;
};

TEST_F(ClientChallengePortsTest, AScenePetTheStoreAndTheApproachesAskTheGymRecords) {
  // Zero comes first to show that a known gym without a finish does not count as passed; the
  // second sync then replaces the record with 1 and both pass checks turn true.
  for (const std::uint32_t finished : {0u, 1u}) {
    Passed(finished);
    // A scene pet behind gym 1 fights once the gym was finished.
    EXPECT_EQ(ScenePetHosts::Instance().GetGymFinishedCnt(1), finished);
    EXPECT_EQ(StorePorts::Instance().IsPassedGym(2001), finished > 0);
    EXPECT_EQ(ApproachPorts::Instance().IsPassedGym(2001), finished > 0);
  }
  ASSERT_NE(MainUIPorts::Instance().zone, nullptr);
  EXPECT_FALSE(MainUIPorts::Instance().zone->IsInGym());
  EXPECT_FALSE(MainUIPorts::Instance().zone->IsInHuntingZone());
  pb::MsgGymEnterRes entered;
  entered.set_gymid(1);
  // The zone port was asked just before and said no, so the change to yes can only come from this
  // enter response.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_GYM_ENTER_RES, ProtocolTools::Encode(entered)));
  EXPECT_TRUE(MainUIPorts::Instance().zone->IsInGym());
}

TEST_F(ClientChallengePortsTest, TheZonePortAnswersTheHuntingZoneFromItsManager) {
  // The order matters as well as the values: 0 puts the player in the zone, -1 takes him out
  // again, and 3 puts him back in.
  for (const std::int32_t day : {0, -1, 3}) {
    pb::MsgHuntingFieldInfoSync info;
    info.set_day(day);
    info.set_meetpetcnt(0);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_HUNTINGFIELD_INFO_SYNC, ProtocolTools::Encode(info)));
    EXPECT_EQ(MainUIPorts::Instance().zone->IsInHuntingZone(), day >= 0) << day;
  }
}

TEST_F(ClientChallengePortsTest, WithoutAScriptOpenerAFunctionWithoutAScreenHintsThatItIsNotOpen) {
  // 51, 16 and 35 have screens of their own once those are built; 99 has none at all.
  for (const std::int32_t func : {51, 16, 35, 99}) {
    // The hints pile up in the fixture, so without clearing them the second function would be
    // compared with two entries.
    hints.clear();
    ApproachPorts::Instance().openUIByFunctionTokenType(func);
    EXPECT_EQ(hints, std::vector<std::string>{"not open yet"}) << func;
  }
}

TEST_F(ClientChallengePortsTest, TheNpcBattlesFunctionOpensTheDirectoryOfTheCurrentMap) {
  int shown = 0;
  ApproachPorts::Instance().showWorldNpcByCurrentMap = [&shown] { ++shown; };
  ApproachPorts::Instance().openUIByFunctionTokenType(33);
  EXPECT_EQ(shown, 1);
  // The streamed text is evaluated only when the check fails, that is when a hint exists, so
  // front() is not called on an empty list.
  EXPECT_TRUE(hints.empty()) << hints.front();
  // The port outlives the test and its callback refers to the local counter, so it is cleared
  // before that counter goes away.
  ApproachPorts::Instance().showWorldNpcByCurrentMap = nullptr;
}

}  // namespace client_challenge_ports_test
