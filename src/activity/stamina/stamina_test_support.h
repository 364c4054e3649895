/*
 * Prepares one known state for a stamina test and takes it down again. SetUp fills the tables,
 * fixes the clock, initialises the managers and pushes level 1; a test then changes single parts
 * through the static helpers. The helpers for player state send protobuf messages through the
 * connection, so values reach the managers by their own message handlers. The tables and managers
 * are shared instances, hence TearDown has to undo what SetUp put in.
 */
#pragma once
// Test fixture for the stamina managers and screens: a loopback game connection, the level and
// VIP rows, the window and price tables, and a server clock set to a chosen hour.
#include <cstdint>
#include <string>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "config/framework/config_utility.h"
#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/power_config.h"
#include "config/tables/text_config.h"
#include "login/net_screen_fixture.h"
#include "mainui/main_ui_ports.h"
#include "net/manager/server_time_mgr.h"
#include "proto/player.pb.h"
#include "store/currency/currency_mgr.h"
#include "proto/currency.pb.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"

namespace stamina_test {

// Answers with whatever vip holds at the moment of the call, so a test can change the VIP type
// midway.
class FakeVip : public IMainUIVipPort {
 public:
  std::uint32_t vip = 0;
  std::uint32_t GetCurVipType() override { return vip; }
};

class StaminaFixture : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    MainUIPorts::Instance().vip = vip;
    // Level 1: power 100 (+20 at VIP 0), 360 s a point, cap 300; fatigue 50, 600 s a point.
    ConfigUtility::FilleConfig<std::uint32_t, CharacterConfig>(
        "n\nLv\tExp\tMaxPower\tAddPower\tPowerRestoreInterval\tPowerTopLimit\tMaxFatigue\tAddFatigue\t"
        "FatigueRestoreInterval\tSpriteMaxLv\n"
        "1\t10\t100\t1\t360\t300\t50\t1\t600\t10\n",
        CharacterConfigMgr::Instance().config, "Character");
    // The stamina tests use PowerUpLimit 20 and BuyPowerCnt 5 of this row. The loop adds a heading
    // and a 0 together, so the two lines keep the same number of columns.
    std::string head = "n\nVIPType\tCostRMB\tPowerUpLimit\tBuyPowerCnt", row = "0\t0\t20\t5";
    for (const char* column : {"BuyGoldCnt", "ResetEliteNpcCnt", "BuyArenaCnt", "FreeRefreshStore", "DetectiveCnt", "SnatchCnt",
                               "AttrConquestCnt", "TownPatrol", "HuntingQuickCnt", "HuntingCnt", "ExpeditionBuyBoxCnt"}) {
      head += std::string("\t") + column;
      row += "\t0";
    }
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(head + "\n" + row + "\n", VipConfigMgr::Instance().config, "Vip");
    Windows("1\t12\t14\t50\t20\n2\t18\t20\t50\t20\n3\t21\t24\t60\t20\n");
    ConfigUtility::FilleConfig<std::uint32_t, FatigueConfig>(
        "n\nID\tStartTime\tEndTime\tFatigueNumber\tCostDiamond\n1\t12\t14\t30\t10\n2\t18\t20\t30\t10\n",
        FatigueConfigMgr::Instance().config, "fatigue");
    Ladder("1\t0\t50\t120\n2\t1\t100\t120\n3\t2\t150\t120\n");
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\tNote\nDayBuyFatigueMaxNumber\t3\tx\nBuyFatigueCostDiamond\t40\tx\nBuyAddFatigue\t25\tx\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    Messages("PowerReachTopLimit\tcap {0}\nLackDiamond\tlack\nBuyPowerUI_NoBuyCnt\tno buys\nBuyFatigueUI_NoBuyCnt\tno fatigue buys\n"
             "PowerInfoUI_PowerFull\tpower full\nFatigueInfoUI_FatigueFull\tfatigue full\n");
    Hour(10, 0);
    CurrencyMgr::Instance().Init();
    // PlayerMgr has to be initialised before Level(1), whose message it receives; likewise the two
    // stamina managers before a test pushes power or fatigue.
    PlayerMgr::Instance().Init();
    Level(1);
    power.Init();
    fatigue.Init();
  }
  void TearDown() override {
    // The managers and tables outlive the test, so subscriptions, rows and the hooks that call
    // into test objects are taken out before the base fixture goes.
    power.Release();
    fatigue.Release();
    PlayerMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    MainUIPorts::Instance().vip = nullptr;
    CharacterConfigMgr::Instance().Clear();
    VipConfigMgr::Instance().Clear();
    PowerConfigMgr::Instance().Clear();
    FatigueConfigMgr::Instance().Clear();
    PowerBuyConfigMgr::Instance().Clear();
    ConstValueConfigMgr::Instance().Clear();
    NetScreenFixture::TearDown();
  }

  // Clears first, so the given rows replace the old ones. A row is ID, StartTime, EndTime,
  // PowerNumber and CostDiamond, split by tabs and ended by a newline.
  static void Windows(const std::string& rows) {
    PowerConfigMgr::Instance().Clear();
    ConfigUtility::FilleConfig<std::uint32_t, PowerConfig>("n\nID\tStartTime\tEndTime\tPowerNumber\tCostDiamond\n" + rows,
                                                           PowerConfigMgr::Instance().config, "power");
  }
  // Row order matters: the first row with a matching Time sets the price, and the last row serves
  // counts beyond the table.
  static void Ladder(const std::string& rows) {
    PowerBuyConfigMgr::Instance().Clear();
    ConfigUtility::FilleConfig<std::uint32_t, PowerBuyConfig>("n\nID\tTime\tCostDiamond\tGetPower\n" + rows,
                                                              PowerBuyConfigMgr::Instance().config, "powerbuy");
  }
  static void Hour(std::uint32_t hour, std::uint32_t minute) {
    // 13:30 becomes (13 * 3600 + 30 * 60) * 1000 = 48600000 ms. The clock stands still there until
    // the next call, as the lambda returns the captured value.
    const std::int64_t millis = (static_cast<std::int64_t>(hour) * 3600 + minute * 60) * 1000;
    ServerTimeMgr::Instance().SetClockSource([millis] { return LocalClockReading{millis, 0}; });
  }
  static void Level(std::uint32_t lv) {
    pb::PlayerBaseInfoSync info;
    info.set_level(lv);
    info.set_exp(0);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, info);
  }
  // Sets value, purchases and countdown together; a case that changes one has to restate the
  // others.
  static void Power(std::uint32_t value, std::uint32_t buys, std::uint32_t left) {
    pb::MsgPowerInfoSync sync;
    sync.set_powerval(value);
    sync.set_todaybuycnt(buys);
    sync.set_addlefttime(left);
    Receive(MSG_POWER_INFO_SYNC, sync);
  }
  static void Fatigue(std::uint32_t value, std::uint32_t buys, std::uint32_t left) {
    pb::MsgFatigueInfoSync sync;
    sync.set_fatigueval(value);
    sync.set_todaybuycnt(buys);
    sync.set_addlefttime(left);
    Receive(MSG_FATIGUE_INFO_SYNC, sync);
  }
  static void Diamonds(std::uint64_t amount) {
    pb::MsgCurrencyNumberSync sync;
    pb::MsgCurrencyNumber* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(amount);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // The hook keeps its own copy of the flag, because the parameter is gone by the time the hook is
  // called.
  static void Vask(bool on) {
    UIFrameworkHooks::Instance().isVaskLaunchRunning = [on] { return on; };
  }

  // Shared with MainUIPorts, so a change to vip->vip shows at the next read without a push.
  std::shared_ptr<FakeVip> vip = std::make_shared<FakeVip>();
  PowerMgr& power = PowerMgr::Instance();
  FatigueMgr& fatigue = FatigueMgr::Instance();
};

}  // namespace stamina_test
