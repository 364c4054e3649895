/*
 * Drives GiftBagMgr from both ends: Receive plays server messages into its handlers, and TakeSent
 * shows what it sent. The manager is a singleton shared by the tests, so each test brackets its
 * use with Init and Release.
 */
#include "item/giftbag/gift_bag_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"

namespace {

class GiftBagMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // Comes after the base SetUp and is undone before the base TearDown, so the handlers are
    // registered only while the fixture stands.
    mgr.Init();
  }
  void TearDown() override {
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // Each pair is a bag id and its day count. The week and total counts are set one and two higher,
  // so a getter reading the wrong field shows: a day count of 2 gives 2, 3 and 4.
  static void Sync(std::uint32_t rune, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& days) {
    pb::MsgGiftBagInfoSync sync;
    sync.set_selectrunetype(rune);
    for (const auto& [id, day] : days) {
      auto* info = sync.add_giftbaginfos();
      info->set_cfgid(id);
      info->set_daybuycnt(day);
      info->set_weekbuycnt(day + 1);
      info->set_totalbuycnt(day + 2);
    }
    Receive(MSG_GIFTBAG_INFO_SYNC, sync);
  }
  GiftBagMgr& mgr = GiftBagMgr::Instance();
};

TEST_F(GiftBagMgrTest, EachSyncReplacesTheWholeStateAndTheRuneRepliesSetTheType) {
  int updates = 0;
  mgr.OnInfoUpdateAction.Add([&] { ++updates; });
  Sync(3, {{101, 2}, {102, 5}});
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(mgr.GetRuneType(), eRuneTypeDef::eRDT_Defense);
  EXPECT_EQ(mgr.GetBuyCnt(102), 5u);
  ASSERT_TRUE(mgr.GetGiftBagInfo(101).has_value());
  EXPECT_EQ(mgr.GetGiftBagInfo(101)->totalbuycnt(), 4u);

  // Bags 101 and 102 vanish because this sync lists only 103. The empty sync after it removes 103
  // too and still raises the event, which makes three updates.
  Sync(6, {{103, 1}});
  EXPECT_FALSE(mgr.IsContain(101));
  EXPECT_EQ(mgr.GetBuyCnt(102), 0u);
  EXPECT_EQ(mgr.GetBuyCnt(103), 1u);
  Sync(6, {});
  EXPECT_EQ(mgr.GetBuyCnt(103), 0u);
  EXPECT_EQ(updates, 3);

  // The open reply clears the type before its event runs.
  eRuneTypeDef seen = eRuneTypeDef::eRDT_Speed;
  // The variable starts at a type other than none, so the check also fails if the event never
  // runs.
  mgr.OnOpenRuneResAction.Add([&] { seen = mgr.GetRuneType(); });
  Receive(MSG_GIFTBAG_OPENSELECTRUNEUI_RES, pb::MsgGiftBagOpenSelectRuneUIRes());
  EXPECT_EQ(seen, eRuneTypeDef::eRDT_None);
  pb::MsgGiftBagSelectRuneTypeRes chosen;
  chosen.set_runetype(2);
  Receive(MSG_GIFTBAG_SELECTRUNETYPE_RES, chosen);
  EXPECT_EQ(mgr.GetRuneType(), eRuneTypeDef::eRDT_Attack);
}

TEST_F(GiftBagMgrTest, ThePurchaseIsSentAsAskedAndItsResultRaised) {
  mgr.DiamonBuyReq(7);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_GIFTBAG_DIAMONDBUY_REQ);
  EXPECT_EQ(Parse<pb::MsgGiftBagDiamondBuyReq>(sent[0]).giftbagcfgid(), 7u);

  std::uint32_t gold = 0;
  // Gold is read inside the listener, which proves that the nested bag info arrives with the
  // event.
  mgr.OnDiamondBuyGiftBagAction.Add([&](const pb::MsgGiftBagDiamondBuyRes& res) { gold = res.giftbaginfo().gold(); });
  pb::MsgGiftBagDiamondBuyRes res;
  res.set_giftbagcfgid(7);
  res.mutable_giftbaginfo()->set_gold(300);
  Receive(MSG_GIFTBAG_DIAMONDBUY_RES, res);
  EXPECT_EQ(gold, 300u);
}

}  // namespace
