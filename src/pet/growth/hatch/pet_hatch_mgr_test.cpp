/*
 * Tests the hatch manager through the messages it receives, and PetHatchTool's verdict on a pair.
 * The fixture brings up the species table, NetMgr and PetMgr before the manager, then its helpers
 * deliver replies and syncs with Receive and call the timer handler directly. Results are read
 * back from the manager's getters and events and from PetMgr's pet records. The tool test needs
 * only the species table, so it runs without the fixture.
 */
#include "pet/growth/hatch/pet_hatch_mgr.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "core/services/login_events.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "pet/tools/pet_hatch_tool.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// Species 1 Field, 2 Field and Grass, 3 Water1, 13 Tarsel, 15 Undiscovered, 16 Tarsel and Field.
void FillSpecies() {
  using C = pet_config_test::Cells;
  // A semicolon separates the groups of one species, as in "5;7". Species 99 has no row, which the
  // tool test relies on for its unknown case.
  ConfigUtility::FilleConfig<int32_t, PetConfig>(
      pet_config_test::PetText({C{{"ID", "1"}, {"EggGroup", "5"}}, C{{"ID", "2"}, {"EggGroup", "5;7"}},
                                C{{"ID", "3"}, {"EggGroup", "2"}}, C{{"ID", "13"}, {"EggGroup", "13"}},
                                C{{"ID", "15"}, {"EggGroup", "15"}}, C{{"ID", "16"}, {"EggGroup", "13;5"}}}),
      PetConfigMgr::Instance().config, "pet");
}

// Ability 1 is the plain default; a test that wants the helper ability sets another value on top.
pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species, std::uint32_t sex = 1) {
  pb::MsgPetInfo pet = pet_test::Pet(id, species);
  pet.set_sex(sex);
  pet.set_abilitytype(1);
  return pet;
}

class PetHatchMgrTest : public DialogTest {
 protected:
  // The managers come up before mgr.Init, which registers with NetMgr and subscribes to PetMgr's
  // team event.
  void SetUp() override {
    DialogTest::SetUp();
    FillSpecies();
    NetMgr::Instance().Init();
    PetMgr::Instance().Init();
    mgr.Init();
  }
  void TearDown() override {
    // Runs in reverse order, so the manager removes its hooks while NetMgr and PetMgr are still
    // up.
    mgr.Release();
    PetMgr::Instance().Release();
    NetMgr::Instance().Release();
    DialogTest::TearDown();
  }
  // A null argument leaves its field unset in the message, and the handler reads that as an empty
  // place.
  static void Places(const pb::MsgPetInfo* one, const pb::MsgPetInfo* two) {
    pb::MsgHatchPetInfoRes res;
    if (one) *res.mutable_hatchpet1() = *one;
    if (two) *res.mutable_hatchpet2() = *two;
    Receive(MSG_HATCHPET_INFO_RES, res);
  }
  static void Egg(bool waiting) {
    pb::MsgHatchPetHatchEggInfoRes res;
    res.set_ishaveegg(waiting);
    Receive(MSG_HATCHPET_HATCHEGG_INFO_RES, res);
  }
  // Goes in as a PetMgr message, so the egg flags are set by way of PetMgr's sync event, as they
  // are outside the tests.
  static void Team(const pet_test::Entries& entries) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries)); }
  static void Seconds(int n) {
    // No real time passes: n direct calls stand for n seconds.
    for (int i = 0; i < n; ++i) PetHatchMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
  }
  // The pointer is not checked, so the team place must already hold a pet.
  static std::uint32_t Steps(std::uint32_t teamPos) { return PetMgr::Instance().GetTeamPetInfo(teamPos)->hatchpeteggseconds(); }

  PetHatchMgr& mgr = PetHatchMgr::Instance();
};

TEST_F(PetHatchMgrTest, InfoReplacesBothPlacesAndAMissingFieldIsAnEmptyPlace) {
  int raised = 0;
  mgr.OnHatchPetInfoResAction.Add([&] { ++raised; });
  const pb::MsgPetInfo a = Pet(11, 1), b = Pet(12, 2, 2);
  Places(&a, &b);
  EXPECT_EQ(mgr.GetHatchPetCnt(), 2u);
  Places(nullptr, &b);
  EXPECT_EQ(mgr.GetHatchPetCnt(), 1u);
  EXPECT_EQ(mgr.GetHatchPetInfo1(), nullptr);
  ASSERT_NE(mgr.GetHatchPetInfo2(), nullptr);
  EXPECT_EQ(mgr.GetHatchPetInfo2()->petobjid(), 12u);
  Places(nullptr, nullptr);
  EXPECT_EQ(mgr.GetHatchPetCnt(), 0u);
  // Three replies, three events: the one that empties both places raises it too.
  EXPECT_EQ(raised, 3);
}

TEST_F(PetHatchMgrTest, PutAndTakeBackResultsArePassedOnAndLeaveThePlaces) {
  const pb::MsgPetInfo a = Pet(11, 1);
  Places(&a, nullptr);
  std::vector<std::uint64_t> seen;
  mgr.OnPutPetAction.Add([&](const pb::MsgHatchPetPutPetRes& r) { seen.push_back(r.petpetinfo().petobjid()); });
  // Adding 100 marks a take-back, so one list proves both events and their order: 12 for the put,
  // then 111 for pet 11 taken back.
  mgr.OnGetPetAction.Add([&](const pb::MsgHatchPetGetPetRes& r) { seen.push_back(100 + r.petpetinfo().petobjid()); });
  pb::MsgHatchPetPutPetRes put;
  *put.mutable_petpetinfo() = Pet(12, 2);
  Receive(MSG_HATCHPET_PUTPET_RES, put);
  pb::MsgHatchPetGetPetRes got;
  *got.mutable_petpetinfo() = a;
  Receive(MSG_HATCHPET_GETPET_RES, got);
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{12, 111}));
  // Still the one pet from Places: the put result did not add pet 12, and the take-back result did
  // not remove pet 11.
  EXPECT_EQ(mgr.GetHatchPetCnt(), 1u);
}

TEST_F(PetHatchMgrTest, EggFlagFollowsItsPushOnlyAndAFetchResultDoesNotChangeIt) {
  Egg(true);
  EXPECT_TRUE(mgr.IsHaveHatchEgg());
  std::vector<std::uint32_t> codes;
  mgr.OnGetHatchEggResAction.Add([&](const pb::MsgHatchPetGetHatchEggRes& r) { codes.push_back(r.errorcode()); });
  pb::MsgHatchPetGetHatchEggRes res;
  res.set_errorcode(0);
  Receive(MSG_HATCHPET_GET_HATCHEGG_RES, res);
  EXPECT_EQ(codes, std::vector<std::uint32_t>{0});
  // Even a result with code 0 leaves the flag alone; it drops only with the egg info message that
  // follows.
  EXPECT_TRUE(mgr.IsHaveHatchEgg());
  Egg(false);
  EXPECT_FALSE(mgr.IsHaveHatchEgg());
}

TEST_F(PetHatchMgrTest, EggStepsCountTeamEggsOnlyAndDoubleForAHelperThatIsNoEgg) {
  pb::MsgPetInfo egg = Pet(1, 1);
  egg.set_isegg(true);
  pb::MsgPetInfo helperEgg = egg;  // an egg with the ability does not help
  helperEgg.set_petobjid(2);
  helperEgg.set_abilitytype(86);
  Team({{1, egg}, {2, helperEgg}});
  // Both pets are eggs, so nobody helps and three seconds add 3 to each.
  Seconds(3);
  EXPECT_EQ(Steps(1), 3u);
  EXPECT_EQ(Steps(2), 3u);
  pb::MsgPetInfo helper = Pet(3, 1);
  helper.set_abilitytype(156);
  // This sync names place 3 only, yet the egg in place 1 keeps its 3 steps and goes on counting,
  // so it adds to the team instead of replacing it.
  Team({{3, helper}});
  EXPECT_TRUE(mgr.IsHatchHalfTime());
  Seconds(2);
  // 3 steps from before plus 2 seconds at 2 steps each make 7.
  EXPECT_EQ(Steps(1), 7u);
  // Minute events count nothing.
  mgr.OnTimeEvent(eTimeEventType::eTET_Minute);
  EXPECT_EQ(Steps(1), 7u);
}

TEST_F(PetHatchMgrTest, EggsInTheBagAloneAreNotCounted) {
  pb::MsgPetInfo egg = Pet(1, 1);
  egg.set_isegg(true);
  Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({{1, egg}}));
  // The only team pet is no egg, so the flag stays false and the timer returns before it touches a
  // pet.
  Team({{1, Pet(2, 1)}});
  Seconds(5);
  EXPECT_FALSE(mgr.IsTeamHavePetEgg());
  EXPECT_EQ(PetMgr::Instance().GetBagPetInfo(1)->hatchpeteggseconds(), 0u);
}

TEST_F(PetHatchMgrTest, DisconnectEmptiesThePlacesAndKeepsTheEggFlags) {
  const pb::MsgPetInfo a = Pet(11, 1);
  // The same pet may fill both places, since each place stores its own copy.
  Places(&a, &a);
  Egg(true);
  pb::MsgPetInfo egg = Pet(1, 1);
  egg.set_isegg(true);
  Team({{1, egg}});
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetHatchPetCnt(), 0u);
  EXPECT_TRUE(mgr.IsHaveHatchEgg());
  EXPECT_TRUE(mgr.IsTeamHavePetEgg());
}

TEST(PetHatchToolTest, JudgesInItsOrder) {
  FillSpecies();
  struct Case {
    std::uint32_t speciesA, sexA, speciesB, sexB;
    ePetHatchError expected;
  };
  // Species 1 and 2 share group 5, so the first pair passes with different sexes. Species 3 shares
  // no group with species 1, and so fails whether the sexes differ or match.
  const Case cases[] = {
      {1, 1, 2, 2, ePHTE_None},
      {15, 1, 13, 2, ePHTE_UnDiscoveredEggGroup},  // undiscovered before the Tarsel rule
      {1, 1, 15, 2, ePHTE_UnDiscoveredEggGroup},
      {13, 1, 16, 2, ePHTE_TwoTarsel},
      {13, 1, 1, 1, ePHTE_None},  // one of that group: sex and groups are not compared
      {3, 1, 13, 1, ePHTE_None},
      {1, 2, 2, 2, ePHTE_SexSame},
      {1, 1, 3, 2, ePHTE_EggGroupNoSame},  // groups before sex
      {1, 1, 3, 1, ePHTE_EggGroupNoSame},
      {1, 3, 2, 3, ePHTE_SexSame},  // two without sex count as the same
      {1, 1, 99, 2, ePHTE_UnKnownError},
  };
  for (const Case& c : cases) {
    const pb::MsgPetInfo a = Pet(1, c.speciesA, c.sexA), b = Pet(2, c.speciesB, c.sexB);
    EXPECT_EQ(PetHatchTool::GetPetHatchError(&a, &b), c.expected) << c.speciesA << " with " << c.speciesB;
  }
  const pb::MsgPetInfo a = Pet(1, 1);
  // A missing partner gets the same answer as a species without a row.
  EXPECT_EQ(PetHatchTool::GetPetHatchError(&a, nullptr), ePHTE_UnKnownError);
}

}  // namespace
