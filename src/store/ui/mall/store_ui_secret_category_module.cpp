/*
 * Shows the goods of the secret store, split over numbered tabs, and passes a clicked good to the
 * buy dialog. A tab click runs through the tab container, which updates the tab buttons and calls
 * back into the module, and the module then rebuilds the list. Store updates arriving between Open
 * and Close rebuild it too, but leave the scroll position alone. The list joins the goods drawn
 * for the day with the fixed table rows the player has unlocked.
 */
#include "store/ui/mall/store_ui_secret_category_module.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "item/stylish/stylish_ui_tool.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "store/manager/config_store_item_info.h"
#include "store/manager/daily_store_item_info.h"
#include "store/manager/store_mgr.h"
#include "store/manager/store_tool.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_buy_item_module.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
// Upper bound for the button search; the search normally ends earlier, at the first missing
// number.
constexpr std::uint32_t kMaxTabs = 99;
const engine::Vector3 kSpringStart(0.0f, -37.0f, 0.0f);
constexpr float kSpringStrength = 50.0f;

// Does nothing when the object was not found or no longer exists, so callers need no check.
void ShowSecretPart(const engine::ObjectRef<engine::GameObject>& go, bool value) {
  if (engine::GameObject* g = go.Get()) g->SetActive(value);
}
void SetSecretLabel(const engine::ObjectRef<engine::GameObject>& go, const std::string& text) {
  engine::GameObject* g = go.Get();
  if (engine::UILabel* l = g != nullptr ? g->GetComponent<engine::UILabel>() : nullptr) l->SetText(text);
}
}  // namespace

// The callback holds its own copy of the index and does not refer to this widget. Without a parent
// object the parts stay unset, and a parent without a button still shows its state but cannot be
// clicked.
StoreUISecretCategoryTabWidget::StoreUISecretCategoryTabWidget(engine::GameObject* _parentGO, std::uint32_t _tabIndex,
                                                               std::function<void(std::uint32_t)> _onClicked)
    : TabIndex(_tabIndex), parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  nameLabel = EngineExtends::FindChildWithPath(_parentGO, "NameLabel");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  nameNoSelectedLabel = EngineExtends::FindChildWithPath(_parentGO, "NameNoSelectedLabel");
  unSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "UnSelectedSprite");
  if (engine::UIButton* button = _parentGO->GetComponent<engine::UIButton>()) {
    UILogicToolMgr::Instance().SetButtonEvent(button, [index = _tabIndex, onClicked = std::move(_onClicked)] {
      if (onClicked) onClicked(index);
    });
  }
}

// Each tab has two sets of label and sprite, one for each state, and exactly one set is switched
// on. Both labels get the same text; tab 2 takes it from the message "StoreUI_Secret_Tab_2".
void StoreUISecretCategoryTabWidget::SetSelected(bool _value) {
  ShowSecretPart(nameLabel, _value);
  ShowSecretPart(selectedSprite, _value);
  ShowSecretPart(nameNoSelectedLabel, !_value);
  ShowSecretPart(unSelectedSprite, !_value);
  const std::string name = MsgCfgTool::GetMsgByMsgId("StoreUI_Secret_Tab_" + std::to_string(TabIndex));
  SetSecretLabel(nameLabel, name);
  SetSecretLabel(nameNoSelectedLabel, name);
}

// Judged by the selected sprite, so a tab lacking that sprite counts as not selected.
bool StoreUISecretCategoryTabWidget::IsSelected() const {
  const engine::GameObject* g = selectedSprite.Get();
  return g != nullptr && g->activeSelf();
}

StoreUISecretCategoryTabContainer::StoreUISecretCategoryTabContainer(engine::GameObject* _parentGO,
                                                                     std::function<void(std::uint32_t)> _onTabChange)
    : parentGO(_parentGO), onTabChange(std::move(_onTabChange)) {
  if (_parentGO == nullptr) return;
  // Buttons are numbered from 1 without gaps: with TabButton1, TabButton2 and TabButton4 present,
  // only the first two become tabs.
  for (std::uint32_t i = 1; i <= kMaxTabs; ++i) {
    engine::GameObject* tab = EngineExtends::FindChildWithPath(_parentGO, "TabButton" + std::to_string(i));
    if (tab == nullptr) break;
    tabWidgets.push_back(std::make_unique<StoreUISecretCategoryTabWidget>(tab, i, [this](std::uint32_t index) { ChangeTab(index); }));
  }
}

// Reports the index even if it is already current, which lets Open use it to redraw tab 1. An
// index without a button deselects every tab and is still passed on.
void StoreUISecretCategoryTabContainer::ChangeTab(std::uint32_t _index) {
  tabIndex = _index;
  for (const auto& widget : tabWidgets) widget->SetSelected(widget->TabIndex == tabIndex);
  if (onTabChange) onTabChange(tabIndex);
}

StoreUISecretCategoryModule::StoreUISecretCategoryModule(engine::GameObject* _storePanelGO)
    : StoreUICategoryModule(eStoreCategoryType::eSCT_Secret), storePanelGO(_storePanelGO) {
  if (_storePanelGO == nullptr) return;
  engine::GameObject* prefab = EngineExtends::FindChildWithPath(_storePanelGO, "ScrollView/ItemButton");
  // Created before the tab container, whose callback ends in a refresh that needs this grid.
  mallWidgetDict = std::make_unique<MallGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_storePanelGO, "ScrollView/ItemGrid"), prefab,
                                              engine::UISorting::Alphabetic);
  tabContainer = std::make_unique<StoreUISecretCategoryTabContainer>(EngineExtends::FindChildWithPath(_storePanelGO, "ItemSplitContainer"),
                                                                     [this](std::uint32_t index) { onTabChanged(index); });
}

StoreUISecretCategoryModule::~StoreUISecretCategoryModule() { Close(); }

// Starts at tab 1 on every opening, and this selection also fills the list through the callback.
// The flag keeps a repeated Open from adding the handlers twice.
void StoreUISecretCategoryModule::Open() {
  if (tabContainer) tabContainer->ChangeTab(1);
  ShowSecretPart(storePanelGO, true);
  if (!subscribed) {
    StoreMgr& mgr = StoreMgr::Instance();
    mgr.OnStoreItemUpdateAction.Add(this, &StoreUISecretCategoryModule::OnStoreUpdate);
    mgr.OnStoreBuyItemUpdateAction.Add(this, &StoreUISecretCategoryModule::OnStoreUpdate);
    subscribed = true;
  }
  if (const auto& show = MainUIBackHosts::Instance().showCurrencyByOtherUI) show(true, eCurrencyUIType::eCUIT_Normal);
}

// Can run more than once, as the destructor calls it too: the panel is hidden each time, but the
// handlers are removed only if they were added. The manager may already be gone by then.
void StoreUISecretCategoryModule::Close() {
  ShowSecretPart(storePanelGO, false);
  if (!subscribed) return;
  subscribed = false;
  if (!StoreMgr::HasInstance()) return;
  StoreMgr& mgr = StoreMgr::Instance();
  mgr.OnStoreItemUpdateAction.Remove(this, &StoreUISecretCategoryModule::OnStoreUpdate);
  mgr.OnStoreBuyItemUpdateAction.Remove(this, &StoreUISecretCategoryModule::OnStoreUpdate);
}

// Hides the panel but keeps the subscriptions, so store updates still refresh the hidden list
// until Close.
void StoreUISecretCategoryModule::Clear() { ShowSecretPart(storePanelGO, false); }

void StoreUISecretCategoryModule::ChangeTab(std::uint32_t _index) {
  if (tabContainer) tabContainer->ChangeTab(_index);
}

void StoreUISecretCategoryModule::onTabChanged(std::uint32_t _index) {
  // The old index is kept for comparison, so clicking tab 2 while it is open redraws the goods
  // without moving the scroll view back to its start.
  const std::uint32_t last = tabIndex;
  tabIndex = _index;
  refresh(tabIndex != last);
}

void StoreUISecretCategoryModule::OnStoreUpdate() { refresh(false); }

// Gathers drawn goods first, then fixed rows. Drawn goods are filtered by tab alone, while the
// fixed ones must also pass the unlock checks.
std::vector<std::shared_ptr<const IStoreItemInfo>> StoreUISecretCategoryModule::ListGoods(std::uint32_t _tabIndex) {
  std::vector<std::shared_ptr<const IStoreItemInfo>> goods;
  const StoreConfigMgr& table = StoreConfigMgr::Instance();
  for (const pb::MsgStoreDailyItemInfo& drawn : StoreMgr::Instance().GetDailyItemInfoList()) {
    const StoreConfig* row = table.GetConfig(drawn.id());
    if (row == nullptr) {
      ELOG_WARN("store: drawn good {} has no store row; not listed", drawn.id());
      continue;
    }
    if (row->TabIndex == _tabIndex) goods.push_back(std::make_shared<DailyStoreItemInfo>(drawn));
  }
  const StylishUnlockPorts& talks = StylishUnlockPorts::Instance();
  for (const auto& [id, row] : table.config) {
    // Rows marked for the daily draw are skipped here, so they appear only when the first loop
    // finds them among today's draws.
    if (row->DailyRandom != 0 || row->TabIndex != _tabIndex) continue;
    if (!StoreTool::IsStoreUnlock(row->UnlockType, row->Param1)) continue;
    // An id of 0 means that no conversation is required.
    if (row->IsUnlockTalkNpcId != 0 && !talks.IsNpcTalked(row->IsUnlockTalkNpcId)) continue;
    goods.push_back(std::make_shared<ConfigStoreItemInfo>(id));
  }
  return goods;
}

void StoreUISecretCategoryModule::refresh(bool _isTabChange) {
  // Any refresh closes an open buy dialog, including one caused by a store update after a
  // purchase.
  if (BuyItemUI* dialog = BuyItemUI::Instance(); dialog != nullptr && dialog->IsVisible()) dialog->SetVisible(false, false);
  if (!mallWidgetDict) return;
  const std::vector<std::shared_ptr<const IStoreItemInfo>> goods = ListGoods(tabIndex);
  std::vector<std::uint32_t> ids;
  ids.reserve(goods.size());
  for (const auto& good : goods) ids.push_back(good->GetStoreId());
  // Cells are keyed by store id, so those still listed survive and are refreshed below. Two goods
  // with the same id would share one cell, and the later one would fill it.
  mallWidgetDict->DeleteNoInList(ids);
  for (const auto& good : goods) {
    StoreItemWidget* widget = mallWidgetDict->GetValue(good->GetStoreId());
    if (widget == nullptr) {
      widget = mallWidgetDict->Add(good->GetStoreId(), std::make_unique<StoreItemWidget>([this](std::shared_ptr<const IStoreItemInfo> info) {
                                     onItemSelected(std::move(info));
                                   }));
    }
    // A cell that reports it cannot show its good is taken out again, so no half-filled cell
    // remains in the grid.
    if (widget != nullptr && !widget->Refresh(good)) mallWidgetDict->Remove(good->GetStoreId(), false);
  }
  mallWidgetDict->RePositionNow();
  // Only a new tab moves the view back to the start; an update on the same tab keeps the player's
  // place.
  if (_isTabChange) {
    mallWidgetDict->SpringBegin(kSpringStart, kSpringStrength);
    if (engine::UIGrid* grid = mallWidgetDict->GetUIGrid()) grid->Reposition();
  }
}

void StoreUISecretCategoryModule::onItemSelected(std::shared_ptr<const IStoreItemInfo> _storeItemInfo) {
  // Stored before the next line moves the parameter away; without a dialog the selection is still
  // remembered.
  storeItemInfo = _storeItemInfo;
  if (BuyItemUI* dialog = BuyItemUI::Instance()) dialog->ShowBuyItemModule(std::make_shared<StoreBuyItemModule>(std::move(_storeItemInfo)));
}
