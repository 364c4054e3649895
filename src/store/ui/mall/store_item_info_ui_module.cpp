/*
 * Fills the store grid for the chosen split tab and keeps its cells in step with the store
 * manager. Opening, a tab click and a push all end in refresh, which takes the goods from
 * ListGoods, finds or adds a cell by store id and removes a cell whose Refresh returns false. A
 * click on a cell comes back through onItemSelected, which wraps the good in a buy module for the
 * dialog. The manager's pushes are heard only between OnPreOpen and OnPreClose.
 */
#include "store/ui/mall/store_item_info_ui_module.h"

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "item/stylish/stylish_ui_tool.h"
#include "store/manager/config_store_item_info.h"
#include "store/manager/daily_store_item_info.h"
#include "store/manager/store_mgr.h"
#include "store/manager/store_tool.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_buy_item_module.h"

namespace {
const engine::Vector3 kInfoSpringStart(0.0f, -37.0f, 0.0f);
constexpr float kInfoSpringStrength = 50.0f;

// Which split tab lists a fixed good of this item type; none for the types between.
std::optional<eStoreUITabType> TabOfItemType(eItemType type) {
  // Medicines and other goods are open ranges, but a ball must match its type exactly; types 500
  // and 1050 therefore fall through to nullopt.
  const auto n = static_cast<std::int32_t>(type);
  if (n <= static_cast<std::int32_t>(eItemType::eIT_BerryAddFightStatus)) return eStoreUITabType::eSUITT_Medichine;
  if (type == eItemType::eIT_Ball) return eStoreUITabType::eSUITT_Ball;
  if (n >= static_cast<std::int32_t>(eItemType::eIT_Fossil)) return eStoreUITabType::eSUITT_Other;
  return std::nullopt;
}
}  // namespace

StoreItemInfoUIModule::StoreItemInfoUIModule(engine::GameObject* _parentGO) : IStoreInfoUIModule(_parentGO) {
  // Without a parent both members stay null; refresh then returns at once and OnPreOpen skips the
  // tabs.
  if (_parentGO == nullptr) return;
  mallWidgetDict = std::make_unique<MallGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                              EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ItemButton"), engine::UISorting::Alphabetic);
  splitTabContainer = std::make_unique<StoreItemSplitTabContainer>(EngineExtends::FindChildWithPath(_parentGO, "ItemSplitContainer"),
                                                                   [this](eStoreUITabType tab) { onTabChanged(tab); });
}

// Covers a module destroyed while still open, whose handlers would otherwise stay registered with
// the manager.
StoreItemInfoUIModule::~StoreItemInfoUIModule() { Subscribe(false); }

void StoreItemInfoUIModule::Subscribe(bool _on) {
  // Makes repeated calls harmless: opening twice adds the handlers once, and the destructor after
  // a close removes nothing.
  if (_on == subscribed) return;
  subscribed = _on;
  if (_on) {
    StoreMgr::Instance().OnStoreItemUpdateAction.Add(this, &StoreItemInfoUIModule::OnStoreUpdate);
    StoreMgr::Instance().OnStoreBuyItemUpdateAction.Add(this, &StoreItemInfoUIModule::OnStoreUpdate);
  } else if (StoreMgr::HasInstance()) {
    // Reached only while the manager exists, so a module that outlives it does not ask for an
    // instance just to unsubscribe.
    StoreMgr::Instance().OnStoreItemUpdateAction.Remove(this, &StoreItemInfoUIModule::OnStoreUpdate);
    StoreMgr::Instance().OnStoreBuyItemUpdateAction.Remove(this, &StoreItemInfoUIModule::OnStoreUpdate);
  }
}

void StoreItemInfoUIModule::OnPreOpen() {
  IStoreInfoUIModule::OnPreOpen();
  // Marks the tab and calls back into onTabChanged with the tab already set, which refreshes
  // without a tab change. The refresh(true) that follows is what clears old cells and resets the
  // scroll position.
  if (splitTabContainer) splitTabContainer->ShowTabInfo(tabType);
  refresh(true);
  Subscribe(true);
}

void StoreItemInfoUIModule::OnPreClose() {
  IStoreInfoUIModule::OnPreClose();
  // The next opening starts on the drawn goods. The cells stay in the grid until that opening
  // clears them.
  tabType = eStoreUITabType::eSUITT_DailyPurchase;
  Subscribe(false);
}

void StoreItemInfoUIModule::onTabChanged(eStoreUITabType _tabType) {
  const eStoreUITabType last = tabType;
  tabType = _tabType;
  // A click on the tab already shown updates the goods but does not spring the view back to its
  // start.
  refresh(tabType != last);
}

std::vector<std::shared_ptr<const IStoreItemInfo>> StoreItemInfoUIModule::ListGoods(eStoreUITabType _tabType) {
  std::vector<std::shared_ptr<const IStoreItemInfo>> goods;
  if (_tabType == eStoreUITabType::eSUITT_DailyPurchase) {
    for (const pb::MsgStoreDailyItemInfo& drawn : StoreMgr::Instance().GetDailyItemInfoList()) goods.push_back(std::make_shared<DailyStoreItemInfo>(drawn));
    return goods;
  }
  const StylishUnlockPorts& talks = StylishUnlockPorts::Instance();
  for (const auto& [id, row] : StoreConfigMgr::Instance().config) {
    // Rows with a nonzero DailyRandom are kept out of the fixed tabs.
    if (row->DailyRandom != 0 || !StoreTool::IsStoreUnlock(row->UnlockType, row->Param1)) continue;
    if (row->IsUnlockTalkNpcId != 0 && !talks.IsNpcTalked(row->IsUnlockTalkNpcId)) continue;
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(row->ItemId);
    if (item == nullptr) continue;
    // An empty optional equals no tab, so a good of a type between the ranges is passed over
    // whichever tab is asked for.
    if (TabOfItemType(item->ItemType) == _tabType) goods.push_back(std::make_shared<ConfigStoreItemInfo>(id));
  }
  return goods;
}

void StoreItemInfoUIModule::refresh(bool _isTabChange) {
  if (!mallWidgetDict) return;
  // The drawn goods are rebuilt on every refresh. A fixed tab keeps its cells on a push, so they
  // are updated in place and pointers to them stay valid.
  if (tabType == eStoreUITabType::eSUITT_DailyPurchase || _isTabChange) mallWidgetDict->RemoveAll();
  for (const auto& good : ListGoods(tabType)) {
    StoreItemWidget* widget = mallWidgetDict->GetValue(good->GetStoreId());
    if (widget == nullptr) {
      widget = mallWidgetDict->Add(good->GetStoreId(), std::make_unique<StoreItemWidget>([this](std::shared_ptr<const IStoreItemInfo> info) {
                                     onItemSelected(std::move(info));
                                   }));
    }
    if (widget != nullptr && !widget->Refresh(good)) mallWidgetDict->Remove(good->GetStoreId(), false);
  }
  if (_isTabChange) {
    mallWidgetDict->SpringBegin(kInfoSpringStart, kInfoSpringStrength);
    mallWidgetDict->RePositionNow();
  }
}

void StoreItemInfoUIModule::onItemSelected(std::shared_ptr<const IStoreItemInfo> _storeItemInfo) {
  // Copied here because the next line moves the parameter away. The selection is kept even if
  // there is no dialog to open.
  storeItemInfo = _storeItemInfo;
  if (BuyItemUI* dialog = BuyItemUI::Instance()) dialog->ShowBuyItemModule(std::make_shared<StoreBuyItemModule>(std::move(_storeItemInfo)));
}
