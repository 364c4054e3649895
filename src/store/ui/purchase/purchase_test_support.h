/*
 * Sets up the state that purchase screen tests share and gives them short helpers to shape it. A
 * test lists table rows through Bikes, then feeds the player's side as protobuf messages through
 * Receive: owned bikes, diamonds, activities. Click and Frames drive the screen, and OpenBox looks
 * for a message box. The managers are initialised in SetUp because those messages are meant for
 * them.
 */
#pragma once
// The fixture of the purchase screens' tests: a connected client with the bike, currency,
// activity and fashion managers, the content's preview templates, and bike rows a test lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "engine/ui/ui_camera.h"
#include "item/stylish/stylish_mgr.h"
#include "login/net_screen_fixture.h"
#include "proto/activity.pb.h"
#include "proto/bike.pb.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "world/actor/actor_template_components.h"
#include "world/actor/bike_mgr.h"
#include "world/preview/model_preview_mgr.h"

class PurchaseScreenTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    RegisterActorTemplateComponents();
    clock.Step(0.01f);
    UILogicToolMgr::Instance().Init();
    UIContextMgr::Instance().Init();
    ModelPreviewMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    BikeMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
    StylishBagMgr::Instance().Init();
    // Each row is an id, a tab, the text and a newline; {0} is the slot to be filled in.
    Messages("BuyBikeUI_ConfirmBuy\tBuy the {0}?\nBuyBikeUI_HadBuy\towned\nLackDiamond\tno diamonds\n");
  }
  void TearDown() override {
    StylishBagMgr::Instance().Release();
    ActivityInfoMgr::Instance().Release();
    BikeMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UIContextMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    // The tables are singletons that outlive the test, so rows left here would still be there for
    // the next one.
    BikeConfigMgr::Instance().config.Clear();
    StylishConfigMgr::Instance().config.Clear();
    StylishStoreConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }

  // Only id and onSale need values: {7, true} is a bike on sale for 100 diamonds with activity
  // type and number 0.
  struct Bike {
    std::uint32_t id;
    bool onSale;
    std::uint32_t cost = 100;
    std::uint32_t atyType = 0;
    std::uint32_t atyNumber = 0;
  };
  static void Bikes(std::initializer_list<Bike> bikes) {
    for (const Bike& b : bikes) {
      auto row = std::make_shared<BikeConfig>();
      row->ID = b.id;
      row->Name = "bike " + std::to_string(b.id);
      row->Model = "bike_basic";
      row->CostDiamond = b.cost;
      row->IsSell = b.onSale;
      row->AtyTypeOpen = b.atyType;
      row->AtyNumberOpen = b.atyNumber;
      BikeConfigMgr::Instance().config.Set(b.id, row);
    }
  }
  // Says what the player has, not what the table lists; a test that needs both calls Bikes too.
  // Own({7, 8}, 7) sends both ids with 7 as the ridden one, and leaving out ridden sends 0.
  static void Own(std::initializer_list<std::uint32_t> bikes, std::uint32_t ridden = 0) {
    pb::MsgBikeInfoSync sync;
    for (std::uint32_t id : bikes) sync.add_havebikeid(id);
    sync.set_ridebikeid(ridden);
    Receive(MSG_BIKE_INFO_SYNC, sync);
  }
  static void Diamonds(std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond));
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  // The activity list holding one entry of that type and number.
  static void Activity(std::uint32_t type, std::uint32_t number, bool open) {
    pb::MsgActivityInfoRes res;
    pb::MsgActivityInfo* a = res.add_msgatyinfos();
    a->set_atycfgid(1);
    a->set_atytype(type);
    a->set_isopen(open);
    a->set_starttimestamp(0);
    a->set_endtimestamp(0);
    a->set_atyparam(number);
    a->set_param1(0);
    a->set_param2(0);
    a->set_param3(0);
    a->set_param4(0);
    Receive(MSG_ACTIVITY_INFO_RES, res);
  }
  void Frames(int n = 3) { clock.StepFrames(n); }
  // Steps one frame even when the driver reports false, and returns the driver's result.
  bool Click(const std::string& path) {
    const bool done = engine::UIDriver::Click(path);
    Frames(1);
    return done;
  }
  // Null both when there is no box and when the box is hidden.
  static MessageBoxUI* OpenBox() {
    MessageBoxUI* box = MessageBoxUI::Instance();
    return box != nullptr && box->IsVisible() ? box : nullptr;
  }
};
