/*
 * Tests the level table lookups, the stat bonus computed from that table, and the manager's
 * requests and reply events. The table tests need no network and refill the config themselves,
 * while the manager tests run on the net fixture, reading sent frames and feeding in replies.
 */
#include "pet/growth/intimacy/pet_intimacy_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login/net_screen_fixture.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"

namespace {

using T = ePetValueType;

// Takes level, minimum, maximum and total weight; the six cost columns between them are filled
// with "0", as these tests don't read them. A call replaces the earlier rows, so an empty list
// leaves an empty table.
void Rows(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::vector<std::string>> full;
  for (const auto& r : rows) full.push_back({r[0], r[1], r[2], "0", "0", "0", "0", "0", "0", r[3]});
  ConfigUtility::FilleConfig<uint32_t, PetIntimacyConfig>(
      Tsv({"IntimacyLv", "MinValue", "MaxValue", "ConvertCostDiamond", "LockCostItem", "LockItemNumber", "CostGold", "NeedItem",
           "ItemNumber", "TotalWeight"},
          full),
      PetIntimacyConfigMgr::Instance().config, "PetIntimacy");
}

// A plain test fixture is enough, as the functions under test are static and read config tables.
class PetIntimacyRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pet_test::FillSpecies();
    auto constants = pet_test::MathConstants();
    constants.push_back({"IntimacyTransitionWeight", "0.5"});
    constants.push_back({"HpIntimacyIncrement", "0.25"});
    pet_test::FillConstants(constants);
  }
};

TEST_F(PetIntimacyRulesTest, TopLevelIsTheLargestKeyNotTheRowCount) {
  // Four rows with a gap: a row count would give 4, the largest level is 10, and level 4 itself
  // must not be found.
  Rows({{"1", "0", "8", "1"}, {"2", "8", "16", "3"}, {"3", "16", "24", "4"}, {"10", "24", "32", "5"}});
  EXPECT_EQ(PetIntimacyConfigMgrTool::GetMaxLevel(), 10u);
  ASSERT_NE(PetIntimacyConfigMgrTool::GetByIntimacyLv(10), nullptr);
  EXPECT_EQ(PetIntimacyConfigMgrTool::GetByIntimacyLv(10)->MinValue, 24u);
  EXPECT_EQ(PetIntimacyConfigMgrTool::GetByIntimacyLv(4), nullptr);
  Rows({});
  EXPECT_EQ(PetIntimacyConfigMgrTool::GetMaxLevel(), 0u);
}

// Level 1 spans 0..8 up to weight 1, level 2 spans 8..16 up to weight 3; level 3 has an empty range
// and level 4 an inverted one, both on top of the weight below. Base 40, transition 0.5, Hp 0.25.
TEST_F(PetIntimacyRulesTest, BonusFollowsTheLevelWeightsAndGuardsEmptyRanges) {
  Rows({{"1", "0", "8", "1"}, {"2", "8", "16", "3"}, {"3", "20", "20", "5"}, {"4", "30", "10", "7"}});
  struct Case {
    std::uint32_t level, value, attack, hp;
  };
  const Case cases[] = {
      {1, 0, 0, 0},     // at the minimum: no progress
      {1, 4, 10, 22},   // W 0.5: 0.5 x 0.5 x 40, Hp adds 12.5 truncated
      {1, 8, 20, 45},   // at the maximum W is the level's weight
      {2, 4, 20, 45},   // below level 2's minimum: the weight of level 1 stays
      {2, 12, 40, 90},  // W 2
      {2, 16, 60, 135},
      {3, 25, 60, 135},  // empty range: no progress, no division by zero
      {4, 40, 100, 225},  // inverted range: the same
      {7, 5, 0, 0},      // no row
  };
  // With these constants attack is 20 x W and Hp 45 x W, cut to whole numbers. Level 2 at 12 is
  // halfway from weight 1 to 3, so W = 2 gives 40 and 90. Level 4 makes no progress and keeps
  // level 3's weight 5, giving 100 and 225.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.value));
    EXPECT_EQ(PetIntimacyTool::GetIntimacyValue(T::ePVT_Attack, 40.0f, c.level, c.value), c.attack);
    EXPECT_EQ(PetIntimacyTool::GetIntimacyValue(T::ePVT_Hp, 40.0f, c.level, c.value), c.hp);
  }
}

class PetIntimacyMgrTest : public NetScreenFixture {
 protected:
  // The net fixture comes first because Init registers its handlers with NetMgr; TearDown runs the
  // other way round.
  void SetUp() override {
    NetScreenFixture::SetUp();
    PetIntimacyMgr::Instance().Init();
  }
  void TearDown() override {
    PetIntimacyMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
};

TEST_F(PetIntimacyMgrTest, RequestsNameThePlaceAndRepliesReachSubscribersOnly) {
  PetIntimacyMgr& mgr = PetIntimacyMgr::Instance();
  mgr.Wash(ePCT_BagContainer, 3);
  mgr.UpLv(ePCT_TeamContainer, 1);
  mgr.LockAttr(ePCT_TeamContainer, 2, T::ePVT_Speed, true);
  std::vector<std::uint32_t> types;
  pb::MsgPetIntimacyLockAttrReq lock;
  for (const SentFrame& f : TakeSent()) {
    // Skips traffic outside the intimacy group, so the order compared below is that of the three
    // calls.
    if (f.type < MSG_PETINTIMACY_WASH_REQ || f.type > MSG_PETINTIMACY_LOCKATTR_RES) continue;
    types.push_back(f.type);
    if (f.type == MSG_PETINTIMACY_LOCKATTR_REQ) lock = Parse<pb::MsgPetIntimacyLockAttrReq>(f);
  }
  EXPECT_EQ(types, (std::vector<std::uint32_t>{MSG_PETINTIMACY_WASH_REQ, MSG_PETINTIMACY_UPLV_REQ, MSG_PETINTIMACY_LOCKATTR_REQ}));
  EXPECT_EQ(lock.petposinfo().container(), static_cast<std::uint32_t>(ePCT_TeamContainer));
  EXPECT_EQ(lock.petposinfo().posindex(), 2u);
  // Speed is the sixth stat and the numbering starts at 1.
  EXPECT_EQ(lock.attrtype(), 6u);
  EXPECT_TRUE(lock.islock());

  pb::MsgPetIntimacyWashRes wash;
  wash.mutable_petposinfo()->set_container(2);
  wash.mutable_petposinfo()->set_posindex(3);
  Receive(MSG_PETINTIMACY_WASH_RES, wash);  // nobody listens: dropped
  int washes = 0;
  // Adds the index instead of counting calls, so 3 proves both that the content arrived and that
  // the earlier, unheard reply was not kept for later; that would give 6.
  const auto token = mgr.OnWashAction.Add([&](const pb::MsgPetIntimacyWashRes& res) { washes += static_cast<int>(res.petposinfo().posindex()); });
  Receive(MSG_PETINTIMACY_WASH_RES, wash);
  EXPECT_EQ(washes, 3);
  // The handler refers to a local variable while the manager is a singleton, so it must be removed
  // before the test returns.
  mgr.OnWashAction.Remove(token);
  Receive(MSG_PETINTIMACY_WASH_RES, wash);
  EXPECT_EQ(washes, 3);
}

// A refused wash or level-up is answered naming no pet (place 0:0): no effect plays for it.
TEST_F(PetIntimacyMgrTest, RefusalAnswersReachNoSubscriber) {
  PetIntimacyMgr& mgr = PetIntimacyMgr::Instance();
  int heard = 0;
  const auto washed = mgr.OnWashAction.Add([&heard](const pb::MsgPetIntimacyWashRes&) { ++heard; });
  const auto rose = mgr.OnUpLvAction.Add([&heard](const pb::MsgPetIntimacyUpLvRes&) { ++heard; });
  pb::MsgPetIntimacyWashRes wash;
  wash.mutable_petposinfo()->set_container(0);
  wash.mutable_petposinfo()->set_posindex(0);
  Receive(MSG_PETINTIMACY_WASH_RES, wash);
  pb::MsgPetIntimacyUpLvRes up;
  *up.mutable_petposinfo() = wash.petposinfo();
  Receive(MSG_PETINTIMACY_UPLV_RES, up);
  EXPECT_EQ(heard, 0);
  // The same subscriber now hears a reply that names a real container, which shows that the
  // silence above came from the refusal and not from a dead subscription.
  up.mutable_petposinfo()->set_container(1);
  up.mutable_petposinfo()->set_posindex(1);
  Receive(MSG_PETINTIMACY_UPLV_RES, up);
  EXPECT_EQ(heard, 1);
  mgr.OnWashAction.Remove(washed);
  mgr.OnUpLvAction.Remove(rose);
}

}  // namespace
