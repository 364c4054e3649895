/*
 * Builds a store screen that tests can drive without a real server. SetUp registers the windows,
 * starts the managers, fills the message, item and store tables and opens the functions; the
 * static helpers then play the server by pushing protobuf messages through Receive, and SentBuys
 * reads what the client sent back. Init has to come before the pushes, since the managers are what
 * takes them in. The tables and ports are singletons, so TearDown empties them for the next test.
 */
#pragma once
// The fixture of the store window tests: the window and the buy-count dialog on their own
// templates, the store, currency, bag and function managers on a loopback game connection, and
// a store table of goods on two tabs (fixed and drawn, gold and diamond, limited, behind a gym
// and behind an NPC talk).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/world_map_config.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "item/stylish/stylish_ui_tool.h"
#include "login/net_screen_fixture.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/currency.pb.h"
#include "proto/function_token.pb.h"
#include "proto/store.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_mgr.h"
#include "store/manager/store_tool.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_ui.h"
#include "ui/ui_mgr.h"

namespace store_ui_test {

// A derived fixture calls this SetUp before its own steps and this TearDown after them, because
// the connection and the managers belong to this class.
class StoreScreenTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<StoreUI>();
    UIMgr::Instance().RegisterUIType<BuyItemUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    CurrencyMgr::Instance().Init();
    ItemMgr::Instance().Init();
    StoreMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    // One message per line, key and text split by a tab. Tests compare hints and labels with these
    // exact texts, so changing one here changes what they expect.
    Messages(
        "StoreUI_BuySuccess\tbought\nStoreUI_NoBuyCnt\tno more {0} today\nLackGold\tno gold\nLackDiamond\tno diamonds\n"
        "SystemNoOpen\tnot open\nStoreUI_ConsortiaOpenTip\tjoin a guild\nStoreUI_Secret_Tab_1\tSupplies\nStoreUI_Secret_Tab_2\tSpecials\n");
    // The ranks matter as well as the names: a good's rank is part of the name its cell is sorted
    // by.
    Item(1001, "Moss Salve", eItemRank::eIR_White);
    Item(2001, "Wicker Orb", eItemRank::eIR_White);
    Item(1003, "Full Moss Salve", eItemRank::eIR_Blue);
    Item(2002, "Reed Orb", eItemRank::eIR_Green);
    Item(2003, "Gilded Orb", eItemRank::eIR_Blue);
    Item(1002, "Rich Moss Salve", eItemRank::eIR_Green);
    Item(100003, "Fullmoon Orb", eItemRank::eIR_Purple);
    Item(100005, "Amber Orb", eItemRank::eIR_Blue);
    Item(8001, "Pyre Heartstone", eItemRank::eIR_Orange);
    // id, item, tab, currency, price, drawn, limit, npc, unlock, param
    Row(1, 1001, 1, eStoreType::eST_Gold, 50, 0, 5);
    Row(2, 2001, 1, eStoreType::eST_Gold, 100, 0, 0);
    // Stays locked until gymPassed is set: the port below answers yes for scene 2 only.
    Row(3, 2002, 1, eStoreType::eST_Gold, 300, 0, 0, 0, eStoreUnlockType::eSUT_PassGym, 2);
    Row(4, 1003, 1, eStoreType::eST_Diamond, 20, 0, 0);
    // Rows 5 and 6 are the drawn goods, listed when Drawn() names them. Row 5 has a daily limit of
    // 5, row 6 has none.
    Row(5, 100003, 1, eStoreType::eST_Diamond, 10, 1, 5);
    Row(6, 1002, 1, eStoreType::eST_Gold, 150, 1, 0);
    Row(8, 100005, 2, eStoreType::eST_Gold, 120, 0, 0);
    // Stays locked until talked is set, for NPC 77.
    Row(9, 2003, 1, eStoreType::eST_Gold, 70, 0, 0, 77);
    Row(10, 8001, 2, eStoreType::eST_Diamond, 4300000, 0, 0);
    // The league store's function is left out on purpose of this list, so its tab is refused as
    // closed.
    OpenFunctions({eFunctionTokenType::eFTT_Store, eFunctionTokenType::eFTT_ArenaLeague, eFunctionTokenType::eFTT_Consortia});
    // The ports read the flags when asked, not now, so a test can flip a flag later and see it at
    // the next relisting.
    StylishUnlockPorts::Instance().isNpcTalked = [this](std::uint32_t npc) { return talked && npc == 77; };
    StorePorts::Instance().isPassedGym = [this](std::uint32_t scene) { return gymPassed && scene == 2; };
  }
  void TearDown() override {
    // The port lambdas hold this fixture, so they must be gone before it is destroyed. The
    // managers are then released in the reverse order of their Init.
    StylishUnlockPorts::Instance().isNpcTalked = nullptr;
    StorePorts::Instance().isPassedGym = nullptr;
    FunctionTokenMgr::Instance().Release();
    StoreMgr::Instance().Release();
    ItemMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    StoreConfigMgr::Instance().config.Clear();
    ItemConfigMgr::Instance().config.Clear();
    // Empty unless a test adds an unlock row of its own; cleared here so that the row does not
    // change the next test's hint.
    FunctionUnlockConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }

  static void Item(std::uint32_t id, const std::string& name, eItemRank rank) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = name;
    row->Description = name + " text";
    row->Rank = rank;
    ItemConfigMgr::Instance().config.Set(id, row);
  }
  // The defaults give a good with no NPC and no unlock condition. A limit of 0 means unlimited.
  static void Row(std::uint32_t id, std::uint32_t item, std::uint32_t tab, eStoreType type, std::uint32_t price, std::uint32_t drawn,
                  std::uint32_t limit, std::uint32_t npc = 0, eStoreUnlockType unlock = eStoreUnlockType::eSUT_None, std::uint32_t param = 0) {
    auto row = std::make_shared<StoreConfig>();
    row->ID = id;
    row->ItemId = item;
    row->TabIndex = tab;
    row->StoreType = type;
    row->Price = price;
    row->DailyRandom = drawn;
    row->DailyBuyLimit = limit;
    row->IsUnlockTalkNpcId = npc;
    row->UnlockType = unlock;
    row->Param1 = param;
    StoreConfigMgr::Instance().config.Set(id, row);
  }
  // Lists just the functions that are open; those not named are never mentioned to the manager.
  static void OpenFunctions(const std::vector<eFunctionTokenType>& open) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    for (eFunctionTokenType f : open) {
      auto* t = sync.add_functiontokens();
      t->set_functype(static_cast<std::uint32_t>(f));
      t->set_isopen(1);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  static void Drawn(const std::vector<std::uint32_t>& ids) {
    pb::MsgStoreDailyItemInfoSync sync;
    for (std::uint32_t id : ids) {
      // Copies item, currency and price from the store table, so rows must exist before the call.
      // An id without a row still gets filler values and is sent, which lets a test see how the
      // window treats a drawn good it cannot look up.
      const StoreConfig* row = StoreConfigMgr::Instance().GetConfig(id);
      auto* g = sync.add_storeiteminfo();
      g->set_id(id);
      g->set_itemid(row != nullptr ? row->ItemId : 1001);
      g->set_storetype(row != nullptr ? static_cast<std::uint32_t>(row->StoreType) : 1);
      g->set_price(row != nullptr ? row->Price : 1);
    }
    Receive(MSG_STORE_DAILY_ITEM_INFO_SYNC, sync);
  }
  // The number is how many were bought today, not how many are left: with a limit of 5, the pair
  // (1, 2) makes good 1 read 3/5.
  static void Counts(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& counts) {
    pb::MsgStoreBuyItemInfoSync sync;
    for (const auto& [id, n] : counts) {
      auto* c = sync.add_buyitems();
      c->set_storeid(id);
      c->set_buycnt(n);
    }
    Receive(MSG_STORE_BUY_ITEM_INFO_SYNC, sync);
  }
  static void Money(std::uint64_t gold, std::uint64_t diamonds) {
    pb::MsgCurrencyNumberSync sync;
    // The first pair spells out its type so that the brace list has one; the second is converted
    // to it. Type 1 is gold and type 2 diamonds.
    for (const auto& [type, n] : {std::pair<std::uint32_t, std::uint64_t>{1, gold}, {2, diamonds}}) {
      auto* c = sync.add_currencynumber();
      c->set_type(type);
      c->set_number(n);
    }
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  static void Bag(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) { Receive(MSG_ITEM_SYNC, item_test::ItemSync(items)); }
  // Code 0 is a success, another code a refusal. The answer changes no count; Counts() does that.
  static void Answer(std::uint32_t id, std::uint32_t count, std::uint32_t code) {
    pb::MsgStoreBuyItemRes res;
    res.set_id(id);
    res.set_buycnt(count);
    res.set_errorcode(code);
    Receive(MSG_STORE_BUY_ITEM_RES, res);
  }
  // The purchases sent since the last call, as (id, count).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> SentBuys() {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> buys;
    // Taking the frames removes them, so requests of other types are lost to later calls too.
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_STORE_BUY_ITEM_REQ) continue;
      const auto req = Parse<pb::MsgStoreBuyItemReq>(f);
      buys.emplace_back(req.id(), req.buycnt());
    }
    return buys;
  }
  StoreUI* Open() {
    StoreUI* ui = StoreUI::Instance();
    // EXPECT instead of ASSERT, because gtest's fatal checks return void and cannot stand in a
    // function with a result. Callers therefore check the pointer again.
    EXPECT_NE(ui, nullptr);
    if (ui == nullptr) return nullptr;
    ui->Init();
    // Opens on the store's own goods; the frames after it let the opening finish before a test
    // reads the window.
    ui->ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    clock.StepFrames(2);
    return ui;
  }

  // Both start false, so rows 9 and 3 are missing from the first list.
  bool talked = false;
  bool gymPassed = false;
};

}  // namespace store_ui_test
