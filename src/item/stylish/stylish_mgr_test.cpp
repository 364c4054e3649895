/*
 * Checks the wear and bag managers together with the list helpers built on them. The fixture fills
 * the config tables with a few pieces, starts both managers and counts their update events. Server
 * messages are fed in as encoded frames, so registration and parsing run along with the handlers.
 * Expected values are row ids in the exact order the lists return them.
 */
#include "item/stylish/stylish_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/instance_registry.h"
#include "item/stylish/stylish_ui_tool.h"
#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/stylish.pb.h"
#include "store/manager/store_tool.h"

namespace {

using S = eStylishType;
using W = eStylishTypeWidgetType;
constexpr auto kMale = ePlayerRoleType::ePST_RoleMale;
constexpr auto kFemale = ePlayerRoleType::ePST_RoleFemale;

template <class T>
void Receive(MsgTypes type, const T& record) {
  // Goes through the net manager instead of calling a handler, which is private; a message type
  // left unregistered in Init would show up as a failed expectation.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

class StylishMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hats 1 and 2 and a body for the hero; trousers and a skirt in table order that puts the
    // skirt first; a heroine hat.
    Piece(10, S::eST_Hat, kMale, 5);
    Piece(11, S::eST_Hat, kMale, 6);
    Piece(20, S::eST_Body, kMale, 1);
    Piece(31, S::eST_Shorts, kMale, 2);
    Piece(30, S::eST_Leg, kMale, 3);
    Piece(40, S::eST_Hat, kFemale, 1);
    wear.Init();
    bag.Init();
    // The counters let tests tell an event that was raised from a state that merely changed.
    wear.OnInfoUpdateAction.Add([this] { ++infoUpdates; });
    bag.OnStylishItemUpdate.Add([this] { ++ownedUpdates; });
  }
  void TearDown() override {
    // Both releases come before the reset, while the managers they unregister from still exist.
    bag.Release();
    wear.Release();
    engine::InstanceRegistry::ResetAll();
  }
  static void Piece(std::uint32_t id, S slot, ePlayerRoleType role, std::uint32_t param) {
    auto row = std::make_shared<StylishConfig>();
    row->ID = id;
    row->StylishType = slot;
    row->SexType = role;
    row->Param = param;
    StylishConfigMgr::Instance().config.Add(id, row);
  }
  // By default an offer has neither an unlock rule nor an NPC to talk to, so it is listed at once
  // for the piece's role.
  static void Offer(std::uint32_t id, std::uint32_t piece, eStoreUnlockType unlock = eStoreUnlockType::eSUT_None, std::uint32_t npc = 0) {
    auto row = std::make_shared<StylishStoreConfig>();
    row->ID = id;
    row->StylishId = piece;
    row->CostCurrencyType = eCurrencyType::eCT_Gold;
    row->CostNumber = 100;
    row->UnlockType = unlock;
    row->Param1 = 1;
    row->IsUnlockTalkNpcId = npc;
    StylishStoreConfigMgr::Instance().config.Add(id, row);
  }
  static void Own(std::vector<std::uint32_t> ids) {
    pb::MsgBagStylishItemSync sync;
    for (std::uint32_t id : ids) sync.add_stylishstoreid(id);
    Receive(MSG_BAGSTYLISH_ITEM_SYNC, sync);
  }
  // Works for fashion rows and store rows alike, as both are reached through pointers and have an
  // ID.
  static std::vector<std::uint32_t> Ids(const auto& rows) {
    std::vector<std::uint32_t> out;
    for (const auto& row : rows) out.push_back(row->ID);
    return out;
  }

  StylishWearMgr& wear = StylishWearMgr::Instance();
  StylishBagMgr& bag = StylishBagMgr::Instance();
  int infoUpdates = 0;
  int ownedUpdates = 0;
};

TEST_F(StylishMgrTest, SlotsReadZeroUntilTheSyncFillsThemAndNoSlotIsAlwaysZero) {
  // 0 and 12 lie just outside the eleven slots and must read 0 like the empty ones.
  for (int slot = 0; slot <= 12; ++slot) EXPECT_EQ(wear.GetWearStylish(static_cast<S>(slot)), 0u) << slot;
  // Callers dress figures before any sync: a full record of zeros, never a missing one.
  EXPECT_TRUE(wear.GetAvatarInfo().IsInitialized());
  EXPECT_EQ(wear.GetAvatarInfo().hat(), 0u);
  EXPECT_FALSE(wear.HasInfo());

  pb::MsgWearStylishInfoSync sync;
  *sync.mutable_avatarinfo() = StylishWearMgr::EmptyAvatarInfo();
  sync.mutable_avatarinfo()->set_hat(5);
  sync.mutable_avatarinfo()->set_socks(9);
  Receive(MSG_WEARSTYLISH_INFO_SYNC, sync);
  EXPECT_EQ(infoUpdates, 1);
  EXPECT_EQ(wear.GetWearStylish(S::eST_Hat), 5u);
  EXPECT_EQ(wear.GetWearStylish(S::eST_Socks), 9u);
  // The values outside the range still read 0 after a sync that filled real slots.
  EXPECT_EQ(wear.GetWearStylish(static_cast<S>(0)), 0u);
  EXPECT_EQ(wear.GetWearStylish(static_cast<S>(12)), 0u);

  // A copy changes, the kept record does not.
  pb::MsgPlayerAvatarInfo copy = wear.GetAvatarInfoCopy();
  copy.set_hat(6);
  EXPECT_EQ(wear.GetAvatarInfo().hat(), 5u);

  // The hat taken off comes back as 0.
  sync.mutable_avatarinfo()->set_hat(0);
  Receive(MSG_WEARSTYLISH_INFO_SYNC, sync);
  EXPECT_EQ(wear.GetWearStylish(S::eST_Hat), 0u);
}

TEST_F(StylishMgrTest, OwnedIdsArriveOnceAndADisconnectForgetsThem) {
  // The first message fixes the order 11, 10, 999. The second repeats two of them in another order
  // and must neither add nor move anything, yet it still counts as an update.
  Own({11, 10, 999});
  Own({10, 11});
  EXPECT_EQ(bag.GetAllStylishCfgId(), (std::vector<std::uint32_t>{11, 10, 999}));
  EXPECT_EQ(ownedUpdates, 2);
  EXPECT_TRUE(bag.IsHave(999));
  // 999 has no row: kept, but never listed.
  EXPECT_EQ(Ids(bag.GetStylishConfigList(S::eST_Hat)), (std::vector<std::uint32_t>{11, 10}));
  // Raising the login manager's event directly stands for a lost connection and also proves that
  // Init subscribed to it.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_TRUE(bag.GetAllStylishCfgId().empty());
}

TEST_F(StylishMgrTest, TabsListTheirSlotsInOrderWithTrousersAsLegThenShorts) {
  EXPECT_TRUE(StylishUITool::GetStylishTypeList(W::eSTWT_None).empty());
  EXPECT_EQ(StylishUITool::GetStylishTypeList(W::eSTWT_Trousers), (std::vector<S>{S::eST_Leg, S::eST_Shorts}));
  EXPECT_TRUE(StylishUITool::GetStylishTypeList(static_cast<W>(8)).empty());
  Own({31, 30, 20, 40});
  // Piece 31 is owned before 30, but the tab lists the leg slot before the shorts slot, so the
  // skirt or trousers order follows the slots and not the arrival.
  EXPECT_EQ(Ids(StylishUITool::GetStylishBagCfgList(W::eSTWT_Trousers)), (std::vector<std::uint32_t>{30, 31}));
  // The owned lists do not filter by role.
  EXPECT_EQ(Ids(StylishUITool::GetStylishBagCfgList(W::eSTWT_Hat)), (std::vector<std::uint32_t>{40}));

  Offer(1, 31);
  Offer(2, 30);
  // Offer 2 sells piece 30 of the leg slot and offer 1 sells piece 31 of the shorts slot: slot
  // order outranks offer id, giving 2 before 1.
  EXPECT_EQ(Ids(StylishUITool::GetStylishStoreCfgList(kMale, W::eSTWT_Trousers)), (std::vector<std::uint32_t>{2, 1}));
}

TEST_F(StylishMgrTest, LockedOffersAreLeftOutUntilTheirConditionHolds) {
  Offer(1, 10);
  Offer(2, 11, eStoreUnlockType::eSUT_PassGym);
  Offer(3, 11, eStoreUnlockType::eSUT_None, 3101);
  Offer(4, 40);    // the heroine's
  Offer(5, 777);   // names no fashion row
  // Only offer 1 passes: 2 waits for the gym, 3 for the talk with NPC 3101, 4 belongs to the other
  // role and 5 has no piece to show.
  EXPECT_EQ(Ids(StylishUITool::GetStylishStoreCfgList(kMale, W::eSTWT_Hat)), (std::vector<std::uint32_t>{1}));
  bool gymPassed = false;
  bool talked = false;
  // The ports capture the flags by reference, so flipping a flag is enough to change the next
  // list. They must not be called once the test body has returned, because the flags are gone by
  // then.
  StorePorts::Instance().isPassedGym = [&](std::uint32_t) { return gymPassed; };
  StylishUnlockPorts::Instance().isNpcTalked = [&](std::uint32_t npc) { return talked && npc == 3101; };
  gymPassed = true;
  EXPECT_EQ(Ids(StylishUITool::GetStylishStoreCfgList(kMale, W::eSTWT_Hat)), (std::vector<std::uint32_t>{1, 2}));
  talked = true;
  // Offers 2 and 3 sell the same piece 11 and are both listed; offers are not merged by piece.
  EXPECT_EQ(Ids(StylishUITool::GetStylishStoreCfgList(kMale, W::eSTWT_Hat)), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(Ids(StylishUITool::GetStylishStoreCfgList(kFemale, W::eSTWT_Hat)), (std::vector<std::uint32_t>{4}));
}

TEST(StylishUITool, ItemNamesSortByIdWhateverItsLength) {
  // The ids differ in length on purpose. As bare decimal text, 1000000 would sort before 99 and
  // 4000000000 before 99999999. The last value has ten digits, the most a 32-bit id can have.
  const std::uint32_t ids[] = {5, 99, 1000000, 99999999, 4000000000u};
  // Comparing neighbours is sufficient, since string order is transitive.
  for (std::size_t i = 1; i < std::size(ids); ++i) {
    EXPECT_LT(StylishUITool::ItemObjectName(ids[i - 1]), StylishUITool::ItemObjectName(ids[i])) << ids[i];
  }
}

}  // namespace
