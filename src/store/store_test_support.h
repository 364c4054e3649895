#pragma once
// The fixture of the shop layer's tests: a connected network core (so claims can be read back),
// the three managers initialised, and a way to hand them a server record.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "login/login_mgr.h"
#include "login/net_screen_fixture.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "store/card/month_card_mgr.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_mgr.h"

class StoreMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    CurrencyMgr::Instance().Init();
    VipMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
  }
  void TearDown() override {
    MonthCardMgr::Instance().Release();
    VipMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  template <class R>
  static void Receive(MsgTypes type, const R& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  static void Disconnect() { LoginMgr::Instance().OnDisConnecAction.Invoke(); }
};

namespace store_test {

// One VIP level's allowances that the shop's purchase dialogs read.
struct VipLevel {
  std::uint32_t level;
  std::uint32_t buyGold;
  std::uint32_t buyArena;
  std::uint32_t freeRefresh;
};

// The VIP table text with those levels (every other count 1, pay totals 0).
inline std::string VipTable(std::initializer_list<VipLevel> levels) {
  std::string text =
      "n\nVIPType\tGetDiamond\tCostRMB\tCostRMB_EN\tBuyPowerCnt\tBuyGoldCnt\tPowerUpLimit\tResetEliteNpcCnt\tBuyArenaCnt\t"
      "FreeRefreshStore\tDetectiveCnt\tSnatchCnt\tAttrConquestCnt\tTownPatrol\tHuntingQuickCnt\tHuntingCnt\tExpeditionBuyBoxCnt\n";
  for (const VipLevel& v : levels) {
    text += std::to_string(v.level) + "\t0\t0\t0\t1\t" + std::to_string(v.buyGold) + "\t1\t1\t" + std::to_string(v.buyArena) + "\t" +
            std::to_string(v.freeRefresh) + "\t1\t1\t1\t1\t1\t1\t1\n";
  }
  return text;
}

}  // namespace store_test
