#pragma once
// The fixture of the shop layer's tests: a connected network core (so claims can be read back),
// the three managers initialised, and a way to hand them a server record.
#include <gtest/gtest.h>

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
