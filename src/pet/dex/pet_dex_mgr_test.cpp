/*
 * Sends encoded dex syncs through the net manager and checks the records, counts and events that
 * come out of the dex manager. Going through the frame also covers the message registration made
 * by Init and the parsing. The stage and connection events are raised by hand to tell a return to
 * login from a dropped connection.
 */
#include "pet/dex/pet_dex_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"

namespace {

struct Entry {
  std::uint32_t species;
  bool caught;
  bool shiny = false;
};

// Encodes the entries into a frame and hands it in as received bytes. The assertion ends only this
// helper, so a failed encoding lets the calling test run on.
void Sync(const std::vector<Entry>& entries) {
  pb::MsgPetDexSync sync;
  for (const Entry& e : entries) {
    pb::MsgPetDexInfo* info = sync.add_petdex();
    info->set_petid(e.species);
    info->set_iscatched(e.caught);
    info->set_ismaled(false);
    info->set_isfemaled(false);
    info->set_isshiny(e.shiny);
  }
  std::int32_t len = 0;
  auto frame = ProtocolTools::ToByteArray(MSG_PETDEX_SYNC, sync, len);
  ASSERT_TRUE(frame);
  NetMgr::Instance().OnReceiveBytes(*frame);
}

class PetDexMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr.Init();
    mgr.OnPetDexUpdateAction.Add([this] { ++updates; });
  }
  void TearDown() override { mgr.Release(); }

  PetDexMgr& mgr = PetDexMgr::Instance();
  int updates = 0;
};

TEST_F(PetDexMgrTest, RecordsAnswerMetCaughtAndShinyCounts) {
  // Species 9 is shiny but not caught, which keeps the counts apart: 7 and 11 are caught, 9 and 11
  // are shiny.
  Sync({{4, false}, {7, true}, {9, false, true}, {11, true, true}});
  EXPECT_EQ(updates, 1);
  const struct {
    std::uint32_t species;
    bool have;
    bool met;
  } cases[] = {{4, false, true}, {7, true, true}, {9, false, true}, {11, true, true}, {5, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(mgr.IsHave(c.species), c.have) << c.species;
    EXPECT_EQ(mgr.GetPetDexInfo(c.species) != nullptr, c.met) << c.species;
  }
  EXPECT_EQ(mgr.GetPetDexCnt(), 4u);
  EXPECT_EQ(mgr.GetCatchedPetDexCnt(), 2u);
  EXPECT_EQ(mgr.GetCatchedPetDexShinyCnt(), 2u);  // shiny counts whether caught or not
}

TEST_F(PetDexMgrTest, ALaterRecordOfASpeciesWinsAndNothingIsRemoved) {
  Sync({{4, false}, {7, true, true}});
  // Twice in one sync: the later one; 7 is not listed and keeps its record.
  Sync({{4, true}, {4, false, true}, {12, true}});
  // Species 4 is first stored as caught, then replaced by its second entry, shiny and uncaught.
  // That leaves 7 and 12 caught, 7 and 4 shiny.
  EXPECT_FALSE(mgr.IsHave(4));
  EXPECT_TRUE(mgr.GetPetDexInfo(4)->isshiny());
  EXPECT_TRUE(mgr.IsHave(7));
  EXPECT_EQ(mgr.GetPetDexCnt(), 3u);
  EXPECT_EQ(mgr.GetCatchedPetDexCnt(), 2u);
  EXPECT_EQ(mgr.GetCatchedPetDexShinyCnt(), 2u);
  // A caught species shown again as only met is no longer counted as caught.
  Sync({{7, false}});
  // The new record of 7 has neither flag, so only 12 remains caught and only 4 shiny.
  EXPECT_EQ(mgr.GetCatchedPetDexCnt(), 1u);
  EXPECT_EQ(mgr.GetCatchedPetDexShinyCnt(), 1u);
}

TEST_F(PetDexMgrTest, AnEmptySyncChangesNothingAndStillRaisesTheEvent) {
  Sync({{4, true}});
  Sync({});
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(mgr.IsHave(4));
  EXPECT_EQ(mgr.GetPetDexCnt(), 1u);
}

TEST_F(PetDexMgrTest, ReturningToLoginClearsTheDexButAQuietReconnectionKeepsIt) {
  Sync({{4, true, true}, {6, false}});
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.IsHave(4));
  // The first argument is the stage being entered; a switch to any stage but login keeps the
  // records.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(mgr.GetPetDexCnt(), 2u);

  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_FALSE(mgr.IsHave(4));
  EXPECT_EQ(mgr.GetPetDexInfo(6), nullptr);
  EXPECT_EQ(mgr.GetPetDexCnt(), 0u);
  EXPECT_EQ(mgr.GetCatchedPetDexCnt(), 0u);
  EXPECT_EQ(mgr.GetCatchedPetDexShinyCnt(), 0u);
  // The next account's sync starts from nothing.
  Sync({{8, true}});
  EXPECT_EQ(mgr.GetPetDexCnt(), 1u);
  EXPECT_EQ(mgr.GetCatchedPetDexCnt(), 1u);
}

}  // namespace
