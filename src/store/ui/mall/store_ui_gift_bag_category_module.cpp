/*
 * Lists the gift bags of one split tab as grid cells and sends a purchase request when a cell is
 * clicked. A tab change, the opening of the panel and a purchase-count update lead to the same
 * refresh, which reads the config table and the synced counts again and reuses cells by bag id.
 * The module is subscribed to count updates between Open and Close. The current tab outlives a
 * Close, while the marked bag is forgotten there.
 */
#include "store/ui/mall/store_ui_gift_bag_category_module.h"

#include <algorithm>
#include <string>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "item/giftbag/gift_bag_mgr.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Runs before the first Refresh and looks up the cell's parts once. The click handler reads bagId
// when clicked, so a cell needs no new handler when its row changes; until Refresh has set an id,
// a click sends nothing.
void StoreGiftBagItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NumberContainer/ItemSprite");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberContainer/CostLabel");
  limitTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CanBuyLimitTitleLabel");
  limitLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CanBuyLimitTitleLabel/CanBuyLimitLabel");
  markGO = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite", false);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] {
    // Sent as it is: the server checks the price and the limits.
    if (bagId != 0) GiftBagMgr::Instance().DiamonBuyReq(bagId);
  });
}

void StoreGiftBagItemWidget::Refresh(const GiftBagConfig& _row) {
  bagId = _row.ID;
  if (engine::UILabel* name = nameLabel.Get()) name->SetText(_row.GiftName.value_or(""));
  if (engine::UILabel* cost = costLabel.Get()) cost->SetText(std::to_string(_row.CostDiamond));
  CommonUITool::SetCurrencyType(currencySprite.Get(), eCurrencyType::eCT_Diamond);
  // An empty result means no limit and hides the title. The number label sits under the title in
  // the hierarchy, so it needs no hiding of its own and may keep an old text.
  const std::optional<std::uint32_t> left = StoreUIGiftBagCategoryModule::LeftToBuy(_row);
  if (engine::UILabel* title = limitTitleLabel.Get()) title->gameObject()->SetActive(left.has_value());
  if (engine::UILabel* label = limitLabel.Get(); label != nullptr && left) label->SetText(std::to_string(*left));
}

void StoreGiftBagItemWidget::SetMarked(bool _marked) {
  if (engine::GameObject* mark = markGO.Get()) mark->SetActive(_marked);
}

// Reads the state from the mark object itself; a cell without one counts as unmarked.
bool StoreGiftBagItemWidget::IsMarked() const {
  const engine::GameObject* mark = markGO.Get();
  return mark != nullptr && mark->activeSelf();
}

// Without a panel the grid and tab container stay null, which the other methods check for.
StoreUIGiftBagCategoryModule::StoreUIGiftBagCategoryModule(engine::GameObject* _panelGO)
    : StoreUICategoryModule(eStoreCategoryType::eSCT_GiftBag), panelGO(_panelGO) {
  if (_panelGO == nullptr) return;
  bagGrid = std::make_unique<BagGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_panelGO, "ScrollView/ItemGrid"),
                                      EngineExtends::FindChildWithPath(_panelGO, "ScrollView/ItemButton"), engine::UISorting::Alphabetic);
  // The callback stores the chosen tab before redrawing, because refresh reads tabType.
  splitTabContainer = std::make_unique<StoreGiftBagSplitTabContainer>(EngineExtends::FindChildWithPath(_panelGO, "GiftBagSplitContainer"),
                                                                      [this](eStoreUIGiftBagTabType tab) {
                                                                        tabType = tab;
                                                                        refresh();
                                                                      });
}

// Removes the subscription, which would otherwise keep pointing at a destroyed module.
StoreUIGiftBagCategoryModule::~StoreUIGiftBagCategoryModule() { Close(); }

// May be called again while open: the flag keeps the handler from being added twice. The tab shown
// last is selected again.
void StoreUIGiftBagCategoryModule::Open() {
  if (engine::GameObject* panel = panelGO.Get()) panel->SetActive(true);
  if (!subscribed) {
    GiftBagMgr::Instance().OnInfoUpdateAction.Add(this, &StoreUIGiftBagCategoryModule::onInfoUpdate);
    subscribed = true;
  }
  ShowTab(tabType);
  if (const auto& show = MainUIBackHosts::Instance().showCurrencyByOtherUI) show(true, eCurrencyUIType::eCUIT_Normal);
}

void StoreUIGiftBagCategoryModule::Close() {
  if (engine::GameObject* panel = panelGO.Get()) panel->SetActive(false);
  // The mark lasts for one visit, so the next Open shows the bags unmarked unless ShowBag is
  // called again.
  markedBagId = 0;
  if (!subscribed) return;
  subscribed = false;
  // The destructor also comes through here, possibly after the manager is gone, so its existence
  // is checked first.
  if (GiftBagMgr::HasInstance()) GiftBagMgr::Instance().OnInfoUpdateAction.Remove(this, &StoreUIGiftBagCategoryModule::onInfoUpdate);
}

// Only hides the panel; the subscription and the mark stay until Close.
void StoreUIGiftBagCategoryModule::Clear() {
  if (engine::GameObject* panel = panelGO.Get()) panel->SetActive(false);
}

void StoreUIGiftBagCategoryModule::ShowTab(eStoreUIGiftBagTabType _tabType) {
  if (splitTabContainer) {
    splitTabContainer->ShowTabInfo(_tabType);
  } else {
    tabType = _tabType;
    refresh();
  }
}

// The mark is set before the tab is shown, because the refresh that follows draws it.
void StoreUIGiftBagCategoryModule::ShowBag(const GiftBagConfig& _row) {
  markedBagId = _row.ID;
  ShowTab(static_cast<eStoreUIGiftBagTabType>(_row.Category));
}

// The pointers refer to rows owned by the config table and are valid only while those rows stay
// loaded.
std::vector<const GiftBagConfig*> StoreUIGiftBagCategoryModule::ListBags(eStoreUIGiftBagTabType _tabType) {
  std::vector<const GiftBagConfig*> bags;
  for (const auto& [id, row] : GiftBagConfigMgr::Instance().config) {
    if (row->IsShowStore && row->Category == static_cast<std::uint32_t>(_tabType)) bags.push_back(row.get());
  }
  return bags;
}

// Each cap of 0 is no limit, and the smallest remainder of the others wins. With a daily cap of 3
// and 1 bought, a weekly cap of 5 and 4 bought, and no lifetime cap, the remainders are 2 and 1,
// so the result is 1. A bag without synced info counts as never bought.
std::optional<std::uint32_t> StoreUIGiftBagCategoryModule::LeftToBuy(const GiftBagConfig& _row) {
  const std::optional<pb::MsgGiftBagInfo> info = GiftBagMgr::Instance().GetGiftBagInfo(_row.ID);
  std::optional<std::uint32_t> left;
  const auto limit = [&](std::uint32_t cap, std::uint32_t bought) {
    if (cap == 0) return;
    // Avoids unsigned wrap: 4 bought under a cap of 3 leaves 0.
    const std::uint32_t rest = bought < cap ? cap - bought : 0u;
    left = left ? std::min(*left, rest) : rest;
  };
  limit(_row.DayBuyCnt, info ? info->daybuycnt() : 0u);
  limit(_row.WeekBuyCnt, info ? info->weekbuycnt() : 0u);
  limit(_row.ForeverBuyCnt, info ? info->totalbuycnt() : 0u);
  return left;
}

void StoreUIGiftBagCategoryModule::refresh() {
  if (!bagGrid) return;
  const std::vector<const GiftBagConfig*> bags = ListBags(tabType);
  std::vector<std::uint32_t> ids;
  for (const GiftBagConfig* row : bags) ids.push_back(row->ID);
  // Cells of bags no longer listed go first; the remaining ones are updated in place below.
  bagGrid->DeleteNoInList(ids);
  for (const GiftBagConfig* row : bags) {
    StoreGiftBagItemWidget* cell = bagGrid->GetValue(row->ID);
    if (cell == nullptr) cell = bagGrid->Add(row->ID, std::make_unique<StoreGiftBagItemWidget>());
    if (cell == nullptr) continue;
    cell->Refresh(*row);
    cell->SetMarked(row->ID == markedBagId);
    // The grid sorts alphabetically, so the name must be set before the repositioning after the
    // loop.
    cell->SetName(std::to_string(row->ID));
  }
  bagGrid->RePositionNow();
}
