/*
 * Drives the common reward manager in two ways: some tests call getRwdItemList directly and
 * compare whole records, others send a push through the network layer and look at which screen
 * reacted. The fixture registers both screens and subscribes the manager before each test. Push
 * and AddCurrency build the messages, and TakeShown reads and resets the result screen between
 * cases.
 */
#include "mainui/reward/common_reward_mgr.h"

#include <gtest/gtest.h>

#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ui.h"
#include "proto/common_reward.pb.h"

namespace {

using T = eRewardItemType;
using R = RewardItem;

// The base SetUp has to run before the manager's Init, because the subscription is made on the
// network manager that the tests then feed.
class CommonRewardMgrTest : public MainUITest {
 protected:
  CommonRewardMgrTest() {
    Register<RewardFlyUI>("RewardFlyUI");
    Register<RewardUI>("RewardUI");
  }
  void SetUp() override {
    MainUITest::SetUp();
    CommonRewardMgr::Instance().Init();
    clock.StepSeconds(1.0f);
  }

  static pb::MsgCommonRewardInfoSync Push(uint32_t showType) {
    pb::MsgCommonRewardInfoSync sync;
    sync.set_showtype(showType);
    return sync;
  }
  static void AddCurrency(pb::MsgCommonRewardInfoSync& sync, uint32_t currency, uint32_t number) {
    auto& c = *sync.add_currencyinfo();
    c.set_currency(currency);
    c.set_cynumber(number);
  }

  // Whether the result screen opened; it is closed again for the next case.
  static bool TakeShown() {
    // A screen without an instance counts as closed, so the check also works before anything was
    // shown.
    RewardUI* ui = RewardUI::Instance();
    const bool open = ui != nullptr && ui->IsVisible();
    if (open) ui->OnDismiss();
    return open;
  }
};

// The message is filled in a mixed order, with the pet first and the experience near the end,
// while the expected list runs experience, fatigue, token experience, gold, item, rune, pet, egg.
// Power is left unset and so must give no record.
TEST_F(CommonRewardMgrTest, TheListFollowsTheFixedOrderWhateverTheFieldOrder) {
  pb::MsgCommonRewardInfoSync sync = Push(1);
  auto& pet = *sync.add_petinfo();
  pet.set_petid(31);
  pet.set_isshiny(true);
  auto& egg = *sync.add_petegginfo();
  egg.set_petid(32);
  egg.set_isshiny(false);
  auto& item = *sync.add_numberinfo();
  item.set_itemid(7);
  item.set_itemnumber(0);  // kept: the widgets refuse it
  AddCurrency(sync, 1, 100);
  sync.set_getwartokenexp(4);
  sync.set_getfatigue(3);
  sync.set_getexp(50);
  auto& rune = *sync.add_runedatainfo();
  rune.set_runetype(6);
  rune.set_star(5);
  rune.set_pos(2);
  rune.set_rarity(3);
  // The shiny flag has no place among these four constructor arguments, so it is set afterwards.
  // The egg is not shiny, and its expected record keeps the default.
  R shiny(T::eRTT_Pet, 31u, 1u, 0u);
  shiny.param1 = 1;
  EXPECT_EQ(CommonRewardMgr::Instance().getRwdItemList(sync),
            (std::vector<R>{R(T::eRTT_Exp, 0u, 50u, 0u), R(T::eRTT_Fatigue, 0u, 3u, 0u), R(T::eRTT_WarTokenExp, 0u, 4u, 0u),
                            R(T::eRTT_Gold, 0u, 100u, 0u), R(T::eRTT_Item, 7u, 0u, 0u), R(T::eRTT_Rune, 6u, 5u, 2u, 3u), shiny,
                            R(T::eRTT_Egg, 32u, 1u, 0u)}));
}

// Covers currencies 1 to 14 and one value beyond each end; 0 and 15 must leave the list empty
// rather than give a record of some default kind.
TEST_F(CommonRewardMgrTest, CurrenciesMapByNameAndUnknownOnesGiveNothing) {
  const struct {
    uint32_t currency;
    std::optional<T> kind;
  } cases[] = {
      {1, T::eRTT_Gold},           {2, T::eRTT_Diamond},       {3, T::eRTT_PvpLeaguePoint},   {4, T::eRTT_ArenaPoint},
      {5, T::eRTT_LotteryEggPoint}, {6, T::eRTT_CrossPvpPoint}, {7, T::eRTT_FestivalPointRMB}, {8, T::eRTT_ConsortiaPoint},
      {9, T::eRTT_LendaryPoint},   {10, T::eRTT_ConsortiaSciTechPoint}, {11, T::eRTT_FestivalPointFree},
      {12, T::eRTT_LotteryStorePoint}, {13, T::eRTT_WarTokenPoint}, {14, T::eRTT_StylishPoint},
      {0, std::nullopt},           {15, std::nullopt},
  };
  for (const auto& c : cases) {
    pb::MsgCommonRewardInfoSync sync = Push(1);
    AddCurrency(sync, c.currency, 9);
    // The amount 9 must arrive unchanged in the number slot, with id 0.
    const std::vector<R> want = c.kind ? std::vector<R>{R(*c.kind, 0u, 9u, 0u)} : std::vector<R>{};
    EXPECT_EQ(CommonRewardMgr::Instance().getRwdItemList(sync), want) << c.currency;
  }
}

// The same reward of 50 experience is sent with four show types, so the show type alone explains
// the difference in outcome.
TEST_F(CommonRewardMgrTest, TheShowTypeChoosesTheScreen) {
  const struct {
    uint32_t showType;
    bool screen;
    std::size_t flown;
  } cases[] = {{0, false, 0}, {1, true, 0}, {2, false, 1}, {3, false, 0}};
  for (const auto& c : cases) {
    // The last case expects a fly-out index of 0 although the case before it ended at 1, so time
    // must pass between them.
    clock.StepSeconds(5.0f);
    pb::MsgCommonRewardInfoSync sync = Push(c.showType);
    sync.set_getexp(50);
    Receive(MSG_COMMONREWARD_INFO_SYNC, sync);
    clock.Step();
    RewardFlyUI* fly = RewardFlyUI::Instance();
    // TakeShown also closes the screen, so the case for type 2 does not see the one opened for
    // type 1.
    EXPECT_EQ(TakeShown(), c.screen) << c.showType;
    EXPECT_EQ(fly->GetIndex(), c.flown) << c.showType;
  }
}

// Both pushes are sent before the single check, so it fails if either of them opens the result
// screen. The first has show type 1 and would open it if currency 15 gave a record.
TEST_F(CommonRewardMgrTest, EmptyAndUnreadablePushesShowNothing) {
  pb::MsgCommonRewardInfoSync onlyUnknown = Push(1);
  AddCurrency(onlyUnknown, 15, 9);
  Receive(MSG_COMMONREWARD_INFO_SYNC, onlyUnknown);
  const std::string junk = "\x08";  // a show type without its value
  // The frame is built by hand because these bytes do not form a valid message.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_COMMONREWARD_INFO_SYNC,
                                                             std::vector<std::uint8_t>(junk.begin(), junk.end())));
  clock.Step();
  EXPECT_FALSE(TakeShown());
}

}  // namespace
