// The stamina seams as the assembled client installs them: the item use asks the power top limit
// before a stamina item goes out, the walk reads the fatigue the server pushed, and the currency
// bar reads power and hears both pushes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "config/tables/charge_config.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_test_fixture.h"
#include "modules/client_stamina_ports.h"
#include "proto/fatigue.pb.h"
#include "proto/player.pb.h"
#include "proto/power.pb.h"
#include "store/ui/currency_bar_hosts.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using item_use_test::ItemUseFixture;

// Runs the installed stamina ports against the real managers, fed with server messages through
// Receive. The order in SetUp matters: empty the slots, install, set the level row, start the
// managers, push the level.
class StaminaPortsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    // The real ports in place of the fixture's fakes.
    ItemUsePorts::Instance().power = nullptr;
    // InstallStaminaPorts fills only empty slots, so whatever was left here has to go first.
    WalkHosts::Instance().getCurFatigueValue = nullptr;
    CurrencyBarHosts::Instance().getPower = nullptr;
    InstallStaminaPorts();
    Messages("PowerReachTopLimit\tcap {0}\n");
    auto row = std::make_shared<CharacterConfig>();
    row->Lv = 1;
    row->SpriteMaxLv = 15;
    // The row keeps two limits apart: at 300 a stamina item is refused, while 90 is the level's
    // share of the maximum on the currency bar.
    row->PowerTopLimit = 300;
    row->MaxPower = 90;
    CharacterConfigMgr::Instance().config.Set(1u, row);
    // PlayerMgr must be listening before the push below, which makes level 1, and with it the row
    // above, the current one.
    PlayerMgr::Instance().Init();
    pb::PlayerBaseInfoSync info;
    info.set_level(1);
    info.set_exp(0);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, info);
    PowerMgr::Instance().Init();
    FatigueMgr::Instance().Init();
    Item(450001, eItemType::eIT_Addpower, eItemUseType::eIUST_Scene, "Tonic");
    Bag({{450001, 2}});
  }
  void TearDown() override {
    // Released in the reverse order of the Init calls.
    FatigueMgr::Instance().Release();
    PowerMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    ItemUseFixture::TearDown();
  }
  static void Power(std::uint32_t value) {
    pb::MsgPowerInfoSync sync;
    sync.set_powerval(value);
    sync.set_todaybuycnt(0);
    sync.set_addlefttime(0);
    Receive(MSG_POWER_INFO_SYNC, sync);
  }
};

TEST_F(StaminaPortsTest, AStaminaItemIsRefusedAtTheTopLimitAndTheWalkReadsTheFatigue) {
  struct Case {
    std::uint32_t power;
    bool sent;
    std::vector<std::string> hints;
  };
  // Both sides of the edge: 299 is below 300, so the request goes out without a hint; 300 has
  // reached the limit, so no use request is sent and the {0} of the message becomes 300.
  for (const Case& c : {Case{299, true, {}}, Case{300, false, {"cap 300"}}}) {
    hints.clear();
    Power(c.power);
    ItemUseMgr::Instance().UseItem(450001);
    const auto sent = TakeSent();
    EXPECT_EQ(!sent.empty() && sent.back().type == MSG_USE_ITEM_REQ, c.sent) << c.power;
    EXPECT_EQ(hints, c.hints) << c.power;
  }

  pb::MsgFatigueInfoSync sync;
  sync.set_fatigueval(7);
  sync.set_todaybuycnt(0);
  sync.set_addlefttime(0);
  Receive(MSG_FATIGUE_INFO_SYNC, sync);
  ASSERT_TRUE(WalkHosts::Instance().getCurFatigueValue);
  EXPECT_EQ(WalkHosts::Instance().getCurFatigueValue(), 7u);
}

struct BarHeard {
  int power = 0, fatigue = 0;
  void OnPower() { ++power; }
  void OnFatigue() { ++fatigue; }
};

TEST_F(StaminaPortsTest, TheCurrencyBarReadsPowerOverItsCeilingAndHearsBothPushes) {
  auto vip = std::make_shared<VipConfig>();
  vip->PowerUpLimit = 10;
  // No VIP level is pushed in this test, so row 0 applies.
  VipConfigMgr::Instance().config.Set(0u, vip);
  BarHeard heard;
  CurrencyBarHosts& bar = CurrencyBarHosts::Instance();
  // The listener joins the bar's actions, not the managers', so a count rises only when the relay
  // has passed the push on.
  bar.OnPowerInfoSyncAction.Add(&heard, &BarHeard::OnPower);
  bar.OnFatigueInfoAction.Add(&heard, &BarHeard::OnFatigue);
  Power(40);
  ASSERT_TRUE(bar.getPower);
  EXPECT_EQ(bar.getPower().first, 40u);
  EXPECT_EQ(bar.getPower().second, 100u) << "the level's 90 and VIP 0's 10";
  pb::MsgFatigueInfoSync sync;
  sync.set_fatigueval(3);
  sync.set_todaybuycnt(0);
  sync.set_addlefttime(0);
  Receive(MSG_FATIGUE_INFO_SYNC, sync);
  // Installing again after a reset relays each push once.
  InstallStaminaPorts();
  Power(41);
  // The pushes of 40 and 41 make two. A relay doubled by the second install would make three.
  EXPECT_EQ(heard.power, 2);
  EXPECT_EQ(heard.fatigue, 1);
  // heard is a local while the bar outlasts it, so both entries must come out before the test
  // ends.
  bar.OnPowerInfoSyncAction.Remove(&heard, &BarHeard::OnPower);
  bar.OnFatigueInfoAction.Remove(&heard, &BarHeard::OnFatigue);
  // Otherwise the 10 extra points would carry over into later tests.
  VipConfigMgr::Instance().Clear();
}

}  // namespace
