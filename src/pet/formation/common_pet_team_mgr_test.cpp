/*
 * Drives the team manager as the game does: server messages arrive through the network fixture,
 * requests are read back from what was sent, and stage changes are raised on the stage manager.
 * The fixture collects the mode of each team event, so tests compare both the resulting lists and
 * the notifications. The cases cover pushes, answers, requests, the delete check and the return to
 * login.
 */
#include "pet/formation/common_pet_team_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/stage_mgr.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"

namespace {

using Ids = std::vector<std::uint64_t>;

class CommonPetTeamMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // The pet store comes up first because the team manager registers its delete check with it;
    // TearDown goes the other way round.
    PetMgr::Instance().Init();
    mgr.Init();
    mgr.OnPetTeamInfoAction.Add([this](eCommonPetTeamType mode) { events.push_back(mode); });
  }
  void TearDown() override {
    mgr.Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // Packs all the given teams into one message, so a test can tell one event per entry from one
  // per message.
  static void Push(const std::vector<std::pair<std::uint32_t, Ids>>& teams) {
    pb::MsgCommonPetTeamInfoSync sync;
    for (const auto& [mode, ids] : teams) {
      pb::MsgCommonPetTeamInfo* info = sync.add_petteaminfo();
      info->set_petteamtype(mode);
      for (std::uint64_t id : ids) info->add_petteamids(id);
    }
    Receive(MSG_COMMONPETTEAM_INFO_SYNC, sync);
  }
  static void Added(std::uint32_t mode, std::uint64_t id) {
    pb::MsgCommonPetTeamAddpetToTeamRes res;
    res.set_petteamtype(mode);
    res.set_petid(id);
    Receive(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, res);
  }
  static void Removed(std::uint32_t mode, std::uint64_t id) {
    pb::MsgCommonPetTeamRemovePetFromTeamRes res;
    res.set_petteamtype(mode);
    res.set_petid(id);
    Receive(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, res);
  }
  static void Swapped(std::uint32_t mode, std::uint64_t a, std::uint64_t b) {
    pb::MsgCommonPetTeamSwitchPetTeamPetRes res;
    res.set_petteamtype(mode);
    res.set_petid1(a);
    res.set_petid2(b);
    Receive(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, res);
  }
  Ids List(eCommonPetTeamType mode) const {
    const Ids* ids = mgr.GetPetIdList(mode);
    // The made-up id 99999 keeps a mode without a list apart from one whose list is empty, so a
    // comparison with an empty list fails for the former.
    return ids != nullptr ? *ids : Ids{99999};
  }

  CommonPetTeamMgr& mgr = CommonPetTeamMgr::Instance();
  std::vector<eCommonPetTeamType> events;
};

TEST_F(CommonPetTeamMgrTest, APushReplacesTheNamedListsInOrderAndRaisesOncePerEntry) {
  Push({{pb::eCPTC_Forest, {3, 1, 2}}, {pb::eCPTC_NightPvp, {5}}});
  Push({{pb::eCPTC_Forest, {}}});
  EXPECT_EQ(List(pb::eCPTC_Forest), Ids{});  // an empty entry leaves an empty list
  EXPECT_EQ(List(pb::eCPTC_NightPvp), Ids{5});
  EXPECT_EQ(mgr.GetPetIdList(pb::eCPTC_TreasureAtk), nullptr);
  // Two events come from the first push, in message order, and the third from the push that
  // empties the forest.
  EXPECT_EQ(events, (std::vector<eCommonPetTeamType>{pb::eCPTC_Forest, pb::eCPTC_NightPvp, pb::eCPTC_Forest}));
}

// The rows run in order on one list, so each expected result is the starting point of the next
// row. Moving or dropping a row that edits the list changes what the later ones must expect.
TEST_F(CommonPetTeamMgrTest, AnswersEditTheListAndRaiseTheirMode) {
  Push({{pb::eCPTC_Forest, {1, 2, 3, 1}}});
  events.clear();
  const struct {
    const char* what;
    std::function<void()> answer;
    Ids after;
    bool raised;
  } cases[] = {
      {"add appends", [] { Added(pb::eCPTC_Forest, 4); }, {1, 2, 3, 1, 4}, true},
      {"add of a held pet keeps it once", [] { Added(pb::eCPTC_Forest, 2); }, {1, 2, 3, 1, 4}, true},
      {"add of id 0", [] { Added(pb::eCPTC_Forest, 0); }, {1, 2, 3, 1, 4}, false},
      {"remove takes the first occurrence", [] { Removed(pb::eCPTC_Forest, 1); }, {2, 3, 1, 4}, true},
      {"remove of a missing pet still raises", [] { Removed(pb::eCPTC_Forest, 8); }, {2, 3, 1, 4}, true},
      {"remove of id 0", [] { Removed(pb::eCPTC_Forest, 0); }, {2, 3, 1, 4}, false},
      {"swap", [] { Swapped(pb::eCPTC_Forest, 2, 4); }, {4, 3, 1, 2}, true},
      {"swap naming one pet twice", [] { Swapped(pb::eCPTC_Forest, 3, 3); }, {4, 3, 1, 2}, false},
      {"swap with a missing pet", [] { Swapped(pb::eCPTC_Forest, 3, 9); }, {4, 3, 1, 2}, false},
      {"answers for a mode never pushed", [] {
         // All three answers run in one row that expects no event; the check after the loop shows
         // that none of them created a list.
         Added(pb::eCPTC_Detective1, 4);
         Removed(pb::eCPTC_Detective1, 4);
         Swapped(pb::eCPTC_Detective1, 4, 3);
       }, {4, 3, 1, 2}, false},
  };
  for (const auto& c : cases) {
    events.clear();
    c.answer();
    EXPECT_EQ(List(pb::eCPTC_Forest), c.after) << c.what;
    EXPECT_EQ(events.size(), c.raised ? 1u : 0u) << c.what;
  }
  EXPECT_EQ(mgr.GetPetIdList(pb::eCPTC_Detective1), nullptr);
}

TEST_F(CommonPetTeamMgrTest, ASwapUsesTheLastOccurrenceOfAPetHeldTwice) {
  Push({{pb::eCPTC_AttrConquest, {5, 6, 5, 7}}});
  // The last 5 is at index 2 and the 7 at index 3; these two trade places, and the 5 at index 0
  // stays.
  Swapped(pb::eCPTC_AttrConquest, 5, 7);
  EXPECT_EQ(List(pb::eCPTC_AttrConquest), (Ids{5, 6, 7, 5}));
}

TEST_F(CommonPetTeamMgrTest, ThePetListStopsAtIdZeroAndSkipsPetsNoLongerHeld) {
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, pet_test::Pet(7)}, {2, pet_test::Pet(9)}, {3, pet_test::Pet(11)}}));
  // The bag holds 7, 9 and 11. The first team ends at its 0 although 9 is held; the second loses
  // only 8, which the bag lacks, and keeps 11 before 9.
  Push({{pb::eCPTC_ConsortiaBoss, {7, 0, 9}}, {pb::eCPTC_NightPvp, {8, 11, 9}}});
  auto ids = [](const std::vector<CommonPetTeamMgr::PetInfoPtr>& pets) {
    Ids out;
    for (const auto& p : pets) out.push_back(p->petobjid());
    return out;
  };
  EXPECT_EQ(ids(mgr.GetPetList(pb::eCPTC_ConsortiaBoss)), Ids{7});
  EXPECT_EQ(ids(mgr.GetPetList(pb::eCPTC_NightPvp)), (Ids{11, 9}));
  EXPECT_TRUE(mgr.GetPetList(pb::eCPTC_Forest).empty());
}

TEST_F(CommonPetTeamMgrTest, RequestsGoOutOnlyForAPushedModeWhoseListAllowsThem) {
  Push({{pb::eCPTC_Forest, {1, 2}}});
  // Drains whatever was sent so far, so that the emptiness check below speaks only of the six
  // refused calls.
  TakeSent();
  mgr.AddPetReq(pb::eCPTC_Forest, 1);                                // held already
  mgr.AddPetReq(pb::eCPTC_Detective2, 3);                            // not pushed
  mgr.AddPetReq(static_cast<eCommonPetTeamType>(14), 3);             // past the last mode
  // Below the upper bound, so it is the missing list that stops this one.
  mgr.AddPetReq(static_cast<eCommonPetTeamType>(-1), 3);
  mgr.RemovePetReq(pb::eCPTC_Forest, 3);                             // not held
  mgr.SwitchPetReq(pb::eCPTC_Forest, 1, 3);                          // one not held
  EXPECT_TRUE(TakeSent().empty());
  mgr.AddPetReq(pb::eCPTC_Forest, 3);
  mgr.RemovePetReq(pb::eCPTC_Forest, 2);
  // Still goes out after the request to remove 2, because without an answer the list remains 1, 2.
  mgr.SwitchPetReq(pb::eCPTC_Forest, 2, 1);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  const auto add = Parse<pb::MsgCommonPetTeamAddpetToTeamReq>(sent[0]);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ));
  EXPECT_EQ(add.petteamtype(), 2u);
  EXPECT_EQ(add.petid(), 3u);
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ));
  EXPECT_EQ(Parse<pb::MsgCommonPetTeamRemovePetFromTeamReq>(sent[1]).petid(), 2u);
  const auto sw = Parse<pb::MsgCommonPetTeamSwitchPetTeamPetReq>(sent[2]);
  EXPECT_EQ(sent[2].type, static_cast<std::uint32_t>(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ));
  EXPECT_EQ(sw.petid1(), 2u);
  EXPECT_EQ(sw.petid2(), 1u);
  EXPECT_EQ(List(pb::eCPTC_Forest), (Ids{1, 2}));  // requests change nothing here
}

TEST_F(CommonPetTeamMgrTest, OnlyTheForestConquestAndDetectiveTeamsHoldAPetBack) {
  EXPECT_EQ(mgr.GetPetCanDeleteType(), ePCDT_CommonPetTeamBase);  // before any refusal
  std::vector<std::pair<std::uint32_t, Ids>> teams;
  // Each of the 14 modes gets a pet of its own, numbered 100 plus the mode. With the reason base
  // also at 100, pet and expected reason share a number: pet 104 in mode 4 is refused with 104.
  for (std::uint32_t mode = 0; mode < 14; ++mode) teams.push_back({mode, {100 + mode}});
  teams[pb::eCPTC_Detective3].second.push_back(102);  // also in the forest: the lower mode answers
  Push(teams);
  for (std::uint32_t mode = 0; mode < 14; ++mode) {
    // Written as plain numbers, so a shift in the enum's values shows up here as a failure.
    const bool held = mode >= 2 && mode <= 6;
    EXPECT_EQ(mgr.IsCanPetDelete(100 + mode), !held) << mode;
    if (held) {
      EXPECT_EQ(mgr.GetPetCanDeleteType(), static_cast<ePetCanDeleteType>(100 + mode)) << mode;
    }
  }
  EXPECT_FALSE(mgr.IsCanPetDelete(102));
  EXPECT_EQ(mgr.GetPetCanDeleteType(), static_cast<ePetCanDeleteType>(102));
  EXPECT_TRUE(mgr.IsCanPetDelete(777));
  EXPECT_EQ(mgr.GetPetCanDeleteType(), static_cast<ePetCanDeleteType>(102));  // a pass keeps the last reason
  // The pet store asks it among its checks.
  EXPECT_EQ(PetMgr::Instance().IsCanDeletePet(104), static_cast<ePetCanDeleteType>(104));
}

TEST_F(CommonPetTeamMgrTest, TheListsSurviveOtherStageChangesButNotAReturnToLogin) {
  Push({{pb::eCPTC_Forest, {1}}});
  // The first argument is the stage being entered. Both calls leave the same stage, so only the
  // target can account for the different outcome.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(List(pb::eCPTC_Forest), Ids{1});
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_EQ(mgr.GetPetIdList(pb::eCPTC_Forest), nullptr);
  // The forest held this pet until the lists were dropped, so the delete check has to let it go
  // now.
  EXPECT_TRUE(mgr.IsCanPetDelete(1));
}

}  // namespace
