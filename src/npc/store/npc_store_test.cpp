/*
 * Drives the NPC store screen and the talk marks with hand-made config rows, server messages and
 * simulated clicks. SetUp fills the item and store rows and replaces the host that shows the buy
 * dialog, so the module made by a click lands in a list where a test can press buy itself. Held
 * money arrives as a sync message, purchases are read back from the sent frames, and hints are
 * compared by their text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "login/net_screen_fixture.h"
#include "npc/manager/npc_mgr.h"
#include "npc/store/npc_store_talk_mgr.h"
#include "npc/store/npc_store_ui.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/common/common_store_hosts.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

using C = eCurrencyType;
using Names = std::vector<std::string>;

// The clerk (NPC 40) sells a gold potion, the same potion for diamonds, a rare gold item, a row
// behind a gym and a row naming no item; NPC 41 sells one row of its own.
class NpcStoreTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<NpcStoreUI>();
    NetScreenFixture::SetUp();
    // Each line is a message id, a tab and its text; the tests compare hints with the text, so
    // LackGold is expected as "no gold".
    Messages("LackGold\tno gold\nLackDiamond\tno diamonds\nStoreUI_BuySuccess\tbought\n");
    UILogicToolMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    NpcStoreTalkMgr::Instance().Init();
    CommonStoreHosts::Instance().showBuyItemModule = [this](std::shared_ptr<IBuyItemModule> m) { opened.push_back(std::move(m)); };
    Item(5001, eItemRank::eIR_Blue, "Potion");
    Item(6001, eItemRank::eIR_Purple, "Charm");
    Row(1, 40, 5001, C::eCT_Gold, 100);
    Row(2, 40, 5001, C::eCT_Diamond, 5);
    Row(3, 40, 6001, C::eCT_Gold, 1000);
    Row(4, 40, 6001, C::eCT_Gold, 1).UnlockType = eStoreUnlockType::eSUT_PassGym;
    Row(5, 40, 9999, C::eCT_Gold, 1);
    Row(6, 41, 5001, C::eCT_Gold, 1);
    NpcStoreConfigMgr::Instance().InitFinished();
  }
  void TearDown() override {
    // Runs in the reverse order of SetUp and before the base teardown, so the modules take their
    // handlers off first.
    NpcStoreTalkMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void Item(std::uint32_t id, eItemRank rank, const std::string& name) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Rank = rank;
    row->Name = name;
    row->Description = name + " text";
    ItemConfigMgr::Instance().config.Add(id, row);
  }
  static NpcStoreConfig& Row(std::uint32_t id, std::uint32_t npc, std::uint32_t item, C currency, std::uint32_t price) {
    auto row = std::make_shared<NpcStoreConfig>();
    row->ID = id;
    row->NpcId = npc;
    row->ItemId = item;
    row->CurrencyType = currency;
    row->Price = price;
    NpcStoreConfigMgr::Instance().config.Add(id, row);
    // The table shares ownership of the row, so the reference outlives the local pointer; row 4
    // uses it to set an unlock type after being added.
    return *row;
  }
  void Hold(C type, std::uint64_t number) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(static_cast<std::uint32_t>(type));
    c->set_number(number);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }
  NpcStoreUI* Open(std::uint32_t npc) {
    NpcStoreUI* ui = NpcStoreUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->ShowUI(npc);
    clock.StepFrames(3);
    return ui;
  }
  // The goods cells' names, top to bottom as the name-sorted grid laid them out.
  static Names Laid(NpcStoreUI* ui) {
    std::vector<std::pair<float, std::string>> cells;
    for (NpcStoreItemWidget* cell : ui->GetStoreGrid()->GetValues()) {
      engine::GameObject* go = cell->GetGameObject();
      // Folds the position into one number: y grows upwards, so it is negated to put upper rows
      // first, and x orders the cells within a row. A cell at y 0, x 200 gives 200 and one at y
      // -100, x 0 gives 1000000, so the first comes earlier.
      cells.emplace_back(-go->transform()->localPosition().y * 10000.0f + go->transform()->localPosition().x, go->name());
    }
    std::sort(cells.begin(), cells.end());
    Names out;
    for (const auto& c : cells) out.push_back(c.second);
    return out;
  }
  // The purchases sent since the last call, as "npc row count".
  Names Bought() {
    Names out;
    for (const SentFrame& f : TakeSent()) {
      // Frames of other types are dropped along the way, so a test that needs them must not call
      // this first.
      if (f.type != MSG_NPC_STORE_BUY_REQ) continue;
      const auto req = Parse<pb::MsgNpcStoreBuyReq>(f);
      out.push_back(std::to_string(req.npcid()) + " " + std::to_string(req.id()) + " " + std::to_string(req.buycnt()));
    }
    return out;
  }

  std::vector<std::shared_ptr<IBuyItemModule>> opened;
};

TEST_F(NpcStoreTest, TheSortValuePutsHigherCurrenciesAndRanksFirst) {
  // Gold counts as 1 and diamonds as 2: 1000000000 + 9 x 100000000 + 7 x 10000000 + 5001 =
  // 1970005001, and 8 in place of 9 gives the diamond key.
  EXPECT_EQ(NpcStoreItemWidget::ItemValue(C::eCT_Gold, 3, 5001), 1970005001u);
  EXPECT_EQ(NpcStoreItemWidget::ItemValue(C::eCT_Diamond, 3, 5001), 1870005001u);

  // Only the unlocked rows of the NPC are listed; the row without an item keeps an unsorted name.
  NpcStoreUI* ui = Open(40);
  EXPECT_EQ(ui->GetNpcCfgId(), 40u);
  const std::string diamond = std::to_string(NpcStoreItemWidget::ItemValue(C::eCT_Diamond, 3, 5001));
  const std::string rare = std::to_string(NpcStoreItemWidget::ItemValue(C::eCT_Gold, 4, 6001));
  const std::string gold = std::to_string(NpcStoreItemWidget::ItemValue(C::eCT_Gold, 3, 5001));
  // Rows 1, 2, 3 and 5 make the four; row 5 passes the unlock filter although its item 9999 has no
  // config.
  EXPECT_EQ(ui->GetStoreGrid()->GetCount(), 4);
  EXPECT_EQ(ui->GetStoreGrid()->GetValue(4u), nullptr) << "a row behind an unpassed gym";
  const Names laid = Laid(ui);
  ASSERT_EQ(laid.size(), 4u);
  // The expected keys are 1870005001, 1960006001 and 1970005001. The fourth cell is left out
  // because the name of row 5's cell is not set from a sort value.
  EXPECT_EQ(Names(laid.begin(), laid.begin() + 3), (Names{diamond, rare, gold}));

  // Closing forgets the NPC; another NPC's store lists only its rows.
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  EXPECT_EQ(ui->GetNpcCfgId(), 0u);
  ui = Open(41);
  EXPECT_EQ(ui->GetStoreGrid()->GetCount(), 1);
  EXPECT_NE(ui->GetStoreGrid()->GetValue(6u), nullptr);
}

TEST_F(NpcStoreTest, TheBuyChecksTheWholeCostInSixtyFourBitsAndSendsTheOpenStoresNpc) {
  NpcStoreUI* ui = Open(40);
  ASSERT_TRUE(engine::UIDriver::Click(ui->GetStoreGrid()->GetValue(1u)->GetGameObject()));
  ASSERT_EQ(opened.size(), 1u);
  // Refers to the module and not to the list's slot, so it stays usable when a later click pushes
  // another module.
  IBuyItemModule& gold = *opened.back();
  EXPECT_EQ(gold.GetPrice(), 100u);
  EXPECT_EQ(gold.GetItemName(), "Potion");
  EXPECT_EQ(gold.GetItemDesc(), "Potion text");
  ASSERT_TRUE(ui->GetSelectedConfig().has_value());
  EXPECT_EQ(ui->GetSelectedConfig()->ID, 1u);

  // The cases share one module but reset the hints and the gold held each time. At a price of 100,
  // 3 potions cost 300, so 300 held passes and 299 does not.
  const struct {
    const char* what;
    std::uint64_t held;
    std::uint32_t count;
    Names sent;
    Names hints;
  } cases[] = {
      {"nothing for a count of 0", 1000, 0, {}, {}},
      {"the exact price", 300, 3, {"40 1 3"}, {}},
      {"one short", 299, 3, {}, {"no gold"}},
      // 42949673 x 100 wraps to 4 in 32 bits.
      {"a product that wraps in 32 bits", 1000, 42949673u, {}, {"no gold"}},
  };
  for (const auto& c : cases) {
    hints.clear();
    Hold(C::eCT_Gold, c.held);
    gold.OnBuyButtonClicked(c.count);
    EXPECT_EQ(Bought(), c.sent) << c.what;
    EXPECT_EQ(hints, c.hints) << c.what;
  }
  hints.clear();
  // One diamond short of row 2's price of 5, which shows that the check and the hint follow the
  // row's currency.
  Hold(C::eCT_Diamond, 4);
  ASSERT_TRUE(engine::UIDriver::Click(ui->GetStoreGrid()->GetValue(2u)->GetGameObject()));
  opened.back()->OnBuyButtonClicked(1);
  EXPECT_EQ(Bought(), Names{});
  EXPECT_EQ(hints, Names{"no diamonds"});

  // A purchase answer while open is a success; a refusal (row 0, nothing bought) is none, and
  // nothing is after closing.
  const auto answer = [](std::uint32_t row, std::uint32_t count) {
    pb::MsgNpcStoreBuyRes res;
    res.set_npcid(40);
    res.set_id(row);
    res.set_buycnt(count);
    NpcMgr::Instance().OnNpcStoreBuyResAction.Invoke(res);
  };
  hints.clear();
  answer(0, 0);
  EXPECT_EQ(hints, Names{}) << "the server's refusal";
  answer(1, 3);
  EXPECT_EQ(hints, Names{"bought"});
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  answer(1, 3);
  // Still the one hint from before: closing has taken the handler off the event.
  EXPECT_EQ(hints, Names{"bought"});
  EXPECT_FALSE(ui->GetSelectedConfig().has_value());
}

TEST_F(NpcStoreTest, EachTalkMarkSyncReplacesTheWholeList) {
  NpcStoreTalkMgr& mgr = NpcStoreTalkMgr::Instance();
  int updates = 0;
  mgr.OnInfoUpdateAction.Add([&updates] { ++updates; });
  const auto sync = [](std::vector<std::pair<std::uint32_t, std::uint32_t>> infos) {
    pb::MsgNpcStoreTalkSync s;
    for (const auto& [type, npc] : infos) {
      auto* info = s.add_npcstoretalkinfo();
      info->set_talktype(type);
      info->set_npccfgid(npc);
    }
    Receive(MSG_NPCSTORETALK_SYNC, s);
  };
  sync({{pb::eNSTT_Item, 10}, {pb::eNSTT_Item, 11}, {pb::eNSTT_Stylish, 12}});
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(mgr.IsNpcTalked(pb::eNSTT_Item, 11));
  EXPECT_FALSE(mgr.IsNpcTalked(pb::eNSTT_Stylish, 11));
  EXPECT_TRUE(mgr.IsNpcTalked(pb::eNSTT_Stylish, 12));
  // Names NPC 11 alone, under the other type; 10 and 12 are absent from this push and so lose
  // their marks.
  sync({{pb::eNSTT_Stylish, 11}});
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(mgr.IsNpcTalked(pb::eNSTT_Item, 10));
  EXPECT_FALSE(mgr.IsNpcTalked(pb::eNSTT_Stylish, 12));
  EXPECT_TRUE(mgr.IsNpcTalked(pb::eNSTT_Stylish, 11));
}

}  // namespace
