// The stamina seams as the assembled client installs them: the item use asks the power top limit
// before a stamina item goes out, and the walk reads the fatigue the server pushed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_test_fixture.h"
#include "modules/client_stamina_ports.h"
#include "proto/fatigue.pb.h"
#include "proto/player.pb.h"
#include "proto/power.pb.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using item_use_test::ItemUseFixture;

class StaminaPortsTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    // The real ports in place of the fixture's fakes.
    ItemUsePorts::Instance().power = nullptr;
    WalkHosts::Instance().getCurFatigueValue = nullptr;
    InstallStaminaPorts();
    Messages("PowerReachTopLimit\tcap {0}\n");
    auto row = std::make_shared<CharacterConfig>();
    row->Lv = 1;
    row->SpriteMaxLv = 15;
    row->PowerTopLimit = 300;
    CharacterConfigMgr::Instance().config.Set(1u, row);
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

}  // namespace
