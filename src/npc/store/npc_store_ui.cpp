/*
 * Fills a grid with a cell for each unlocked row of the NPC and turns a tap into a purchase
 * request. ShowUI stores the NPC id and opens the screen; OnPreOpen subscribes to purchase answers
 * and calls refresh, which matches cells to rows. A tap goes from the cell's callback to
 * onItemSelect, which wraps the row in a buy module and hands it to the dialog host; the module
 * then checks the money and sends the request. Closing unsubscribes and clears the NPC id and the
 * selection.
 */
#include "npc/store/npc_store_ui.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_show.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/manager/net_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_tool.h"
#include "ui/common/common_store_hosts.h"
#include "ui/dialog/common_ui_tool.h"

NpcStoreItemWidget::NpcStoreItemWidget(std::function<void(const NpcStoreConfig&)> _onItemSelectAction)
    : onItemSelectAction(std::move(_onItemSelectAction)) {}

void NpcStoreItemWidget::Init(engine::GameObject* _parentGO) {
  IStoreItemWidget::Init(_parentGO);
  // Reads the row at click time, so a cell refreshed since Init reports its current row.
  SetButtonClicked([this] {
    if (npcStoreConfig && onItemSelectAction) onItemSelectAction(*npcStoreConfig);
  });
}

std::uint32_t NpcStoreItemWidget::ItemValue(eCurrencyType _currency, std::uint32_t _rank, std::uint32_t _itemId) {
  const auto currency = static_cast<std::uint32_t>(_currency);
  // Currency and rank count down from 10 so that a higher value gives a smaller key. The order
  // holds for ranks 1 to 10 and item ids below 10000000; a larger id would spill into the rank
  // digit.
  return 1000000000u + (10u - currency) * 100000000u + (10u - _rank) * 10000000u + _itemId;
}

void NpcStoreItemWidget::Refresh(std::shared_ptr<const NpcStoreConfig> _row) {
  npcStoreConfig = std::move(_row);
  if (!npcStoreConfig) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(npcStoreConfig->ItemId);
  if (item == nullptr) return;
  refresh(item, npcStoreConfig->Price);
  CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), npcStoreConfig->CurrencyType);
  // The grid sorts its cells by name as text, which matches number order because these keys have
  // ten digits each.
  setItemValue(ItemValue(npcStoreConfig->CurrencyType, static_cast<std::uint32_t>(item->Rank), item->ID));
}

// The item is looked up from the member copy, so npcStoreCfg has to stay declared before itemCfg.
// An unknown item leaves itemCfg null, and the getters that use it then return empty text or no
// reward.
NpcBuyItemModule::NpcBuyItemModule(NpcStoreConfig _npcStoreCfg)
    : npcStoreCfg(std::move(_npcStoreCfg)), itemCfg(ItemConfigMgr::Instance().GetConfig(npcStoreCfg.ItemId)) {}

std::string NpcBuyItemModule::GetItemDesc() { return itemCfg != nullptr ? itemCfg->Description.value_or("") : std::string(); }

std::string NpcBuyItemModule::GetItemName() { return itemCfg != nullptr ? itemCfg->Name.value_or("") : std::string(); }

std::optional<RewardItem> NpcBuyItemModule::GetRewardItem() {
  if (itemCfg == nullptr) return std::nullopt;
  return RewardItem(eRewardItemType::eRTT_Item, itemCfg->ID, 1u, 0u);
}

void NpcBuyItemModule::SetCurrencySprite(engine::UISprite* _sprite) {
  if (npcStoreCfg.CurrencyType == eCurrencyType::eCT_Diamond || npcStoreCfg.CurrencyType == eCurrencyType::eCT_Gold) {
    CommonUITool::SetCurrencyType(_sprite, npcStoreCfg.CurrencyType);
  }
}

std::uint32_t NpcBuyItemModule::GetPrice() { return npcStoreCfg.Price; }

std::string NpcBuyItemModule::GetItemOwnNumber() { return std::to_string(ItemMgr::Instance().GetItemNumber(npcStoreCfg.ItemId)); }

void NpcBuyItemModule::OnBuyButtonClicked(std::uint32_t _buyCnt) {
  // A count of 0 costs 0 and would pass the money check below.
  if (_buyCnt == 0) return;
  // In 32 bits a large count times the price wraps and would pass the check.
  const std::uint64_t cost = static_cast<std::uint64_t>(_buyCnt) * npcStoreCfg.Price;
  if (CurrencyMgr::Instance().GetCurrencyNumber(npcStoreCfg.CurrencyType) >= cost) {
    NpcStoreUI* store = NpcStoreUI::Instance();
    pb::MsgNpcStoreBuyReq req;
    req.set_npcid(store != nullptr ? store->GetNpcCfgId() : 0u);
    req.set_id(npcStoreCfg.ID);
    req.set_buycnt(_buyCnt);
    NetMgr::Instance().SendMsg(MSG_NPC_STORE_BUY_REQ, req);
    return;
  }
  if (npcStoreCfg.CurrencyType == eCurrencyType::eCT_Gold) ItemUseShow::Hint("LackGold");
  if (npcStoreCfg.CurrencyType == eCurrencyType::eCT_Diamond) ItemUseShow::Hint("LackDiamond");
}

// Defined here, where MainUIBackWidget is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
NpcStoreUI::NpcStoreUI() = default;
NpcStoreUI::~NpcStoreUI() = default;

void NpcStoreUI::ShowUI(std::uint32_t _npcCfgId) {
  CheckLoadResource();
  npcCfgId = _npcCfgId;
  // The id must be set before this, since opening runs refresh, which looks up the rows by it.
  SetVisible(true, false);
}

void NpcStoreUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  storeWidgetDict = std::make_unique<StoreGrid>(EngineExtends::GetChildControl<engine::UIGrid>(root, "MallContainer/ItemContainer/ScrollView/Grid"),
                                                EngineExtends::FindChildWithPath(root, "MallContainer/ItemContainer/ScrollView/ItemButton"),
                                                engine::UISorting::Alphabetic);
}

void NpcStoreUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  NpcMgr::Instance().OnNpcStoreBuyResAction.Add(this, &NpcStoreUI::onNpcStoreBuyRes);
  refresh(true);
}

void NpcStoreUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void NpcStoreUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (NpcMgr::HasInstance()) NpcMgr::Instance().OnNpcStoreBuyResAction.Remove(this, &NpcStoreUI::onNpcStoreBuyRes);
  npcCfgId = 0;
  npcStoreCfg.reset();
}

void NpcStoreUI::refresh(bool _isReposition) {
  const auto* rows = NpcStoreConfigMgr::Instance().GetStoreConfigList(npcCfgId);
  if (rows == nullptr || !storeWidgetDict) return;
  std::vector<std::shared_ptr<const NpcStoreConfig>> shown;
  for (const auto& row : *rows) {
    if (StoreTool::IsStoreUnlock(row->UnlockType, row->Param1)) shown.push_back(row);
  }
  std::vector<std::uint32_t> ids;
  for (const auto& row : shown) ids.push_back(row->ID);
  // Cells are matched by row id. With cells 1, 2 and 3 present and rows 2 and 4 unlocked, cells 1
  // and 3 go here, then cell 2 is refreshed in place and cell 4 is added.
  storeWidgetDict->DeleteNoInList(ids);
  for (const auto& row : shown) {
    NpcStoreItemWidget* cell = storeWidgetDict->GetValue(row->ID);
    if (cell == nullptr) {
      cell = storeWidgetDict->Add(row->ID, std::make_unique<NpcStoreItemWidget>([this](const NpcStoreConfig& r) { onItemSelect(r); }));
    }
    if (cell != nullptr) cell->Refresh(row);
  }
  if (_isReposition) {
    storeWidgetDict->SpringBegin(engine::Vector3(0.0f, 35.0f, 0.0f), 50.0f);
    // Laid out last, because the sort reads the names that Refresh has just set.
    if (engine::UIGrid* grid = storeWidgetDict->GetUIGrid()) grid->Reposition();
  }
}

void NpcStoreUI::onItemSelect(const NpcStoreConfig& _row) {
  // The screen and the module each hold their own copy, so clearing the selection on close leaves
  // the module's row intact.
  npcStoreCfg = _row;
  if (const auto& show = CommonStoreHosts::Instance().showBuyItemModule) show(std::make_shared<NpcBuyItemModule>(_row));
}

void NpcStoreUI::onNpcStoreBuyRes(const pb::MsgNpcStoreBuyRes& _res) {
  // A refused purchase names row 0 with nothing bought.
  if (_res.id() == 0 || _res.buycnt() == 0) return;
  ItemUseShow::Hint("StoreUI_BuySuccess");
}
