/*
 * Builds the tabs and the category modules, then moves between them. The Show calls and the tab
 * buttons both end in OnTabClicked, which finds the module, applies the gates, marks the tab,
 * closes the old module and opens the new one. OnInitUICtrl has to fill categoryModuleDict first,
 * as a category without a module is ignored. currentModule is a borrowed pointer into that
 * dictionary.
 */
#include "store/ui/mall/store_ui.h"

#include <string>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "store/manager/store_mgr.h"
#include "store/ui/mall/store_ui_common_category_shared_store_panel.h"
#include "store/ui/mall/store_ui_gift_bag_category_module.h"
#include "store/ui/mall/store_ui_secret_category_module.h"
#include "ui/common/common_store_hosts.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_framework_hooks.h"

// Both are defined here, where the types the header only forward-declares are complete, since the
// unique_ptr members need that to delete them.
StoreUI::StoreUI() = default;
StoreUI::~StoreUI() = default;

void StoreUI::Init() {
  BaseUI::Init();
  // A second Init without a Release must not add the handler again, or one purchase could show its
  // hint twice.
  if (subscribed) return;
  subscribed = true;
  StoreMgr::Instance().OnStoreBuyItemResAction.Add(this, &StoreUI::OnStoreBuyItemResAction);
}

void StoreUI::Release() {
  if (subscribed && StoreMgr::HasInstance()) StoreMgr::Instance().OnStoreBuyItemResAction.Remove(this, &StoreUI::OnStoreBuyItemResAction);
  subscribed = false;
  BaseUI::Release();
}

void StoreUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  tabButtons.clear();
  for (std::int32_t i = 1; i <= kTabCount; ++i) {
    auto button = std::make_unique<StoreUITabButton>(
        EngineExtends::FindChildWithPath(root, "TabContainer/NewScrollView/Grid/TabButton" + std::to_string(i)), TabCategory(i),
        [this](eStoreCategoryType type) { OnTabClicked(type); });
    button->SetSelected(TabCategory(i) == categoryType);
    tabButtons.push_back(std::move(button));
  }
  // The old modules go before the shared panel is replaced below, because the point stores hold a
  // raw pointer to it. currentModule pointed at one of these modules and would dangle if it were
  // kept.
  categoryModuleDict.clear();
  currentModule = nullptr;
  sharedStorePanel = std::make_unique<StoreUICommonCategorySharedStorePanel>(EngineExtends::FindChildWithPath(root, "MallContainer/CrossServerContainer"));
  StoreUICommonCategorySharedStorePanel* sharedPanel = sharedStorePanel.get();
  categoryModuleDict[eStoreCategoryType::eSCT_Secret] =
      std::make_unique<StoreUISecretCategoryModule>(EngineExtends::FindChildWithPath(root, "MallContainer/ItemContainer"));
  const std::pair<eStoreCategoryType, eCommonStoreDef> pointStores[] = {
      {eStoreCategoryType::eSCT_Arena, eCommonStoreDef::eCSD_Arena},
      {eStoreCategoryType::eSCT_Master, eCommonStoreDef::eCSD_PvpLeague},
      {eStoreCategoryType::eSCT_CrossLeague, eCommonStoreDef::eCSD_CrossLeague},
      {eStoreCategoryType::eSCT_Consorita, eCommonStoreDef::eCSD_Consortia},
      {eStoreCategoryType::eSCT_LotteryStore, eCommonStoreDef::eCSD_LotteryStore},
  };
  for (const auto& [type, store] : pointStores) categoryModuleDict[type] = std::make_unique<StoreUICommonCategoryModule>(type, sharedPanel, store);
  categoryModuleDict[eStoreCategoryType::eSCT_GiftBag] =
      std::make_unique<StoreUIGiftBagCategoryModule>(EngineExtends::FindChildWithPath(root, "MallContainer/GiftBagContainer"));
  for (const auto& [type, module] : categoryModuleDict) module->Clear();
}

void StoreUI::ShowUIByCategoryType(eStoreCategoryType _categoryType) {
  HOTFIX_VOID(StoreUI, ShowUIByCategoryType, _categoryType);
  // Set before loading, so that tab buttons built from here on start with this category marked and
  // an OnPreOpen that follows captures it.
  categoryType = _categoryType;
  CheckLoadResource();
  SetVisible(true, false);
  OnTabClicked(_categoryType);
}

void StoreUI::ShowUIBySecretCategoryTab(std::uint32_t _tabIndex) {
  HOTFIX_VOID(StoreUI, ShowUIBySecretCategoryTab, _tabIndex);
  ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
  if (StoreUISecretCategoryModule* secret = GetSecretModule()) secret->ChangeTab(_tabIndex);
}

bool StoreUI::ShowUIByGiftBag(std::uint32_t _giftBagId) {
  HOTFIX_RET(StoreUI, ShowUIByGiftBag, _giftBagId);
  const GiftBagConfig* row = GiftBagConfigMgr::Instance().GetConfig(_giftBagId);
  if (row == nullptr || !row->IsShowStore) return false;
  ShowUIByCategoryType(eStoreCategoryType::eSCT_GiftBag);
  // A closed gift bag function keeps the store where it was, with its hint.
  if (auto* bags = dynamic_cast<StoreUIGiftBagCategoryModule*>(currentModule)) bags->ShowBag(*row);
  // True means the store sells the bag, even when a gate refused the tab and ShowBag was not
  // reached.
  return true;
}

StoreUICategoryModule* StoreUI::GetCategoryModule(eStoreCategoryType _categoryType) const {
  const auto it = categoryModuleDict.find(_categoryType);
  return it == categoryModuleDict.end() ? nullptr : it->second.get();
}

StoreUISecretCategoryModule* StoreUI::GetSecretModule() const {
  // The cast holds because OnInitUICtrl puts only this type under eSCT_Secret; a null stays null.
  return static_cast<StoreUISecretCategoryModule*>(GetCategoryModule(eStoreCategoryType::eSCT_Secret));
}

void StoreUI::OnTabClicked(eStoreCategoryType _categoryType) {
  StoreUICategoryModule* module = GetCategoryModule(_categoryType);
  // Taken for eSCT_None, eSCT_MythicalPet or an unknown number from ShowUIByTabType; the tab and
  // module stay as they are.
  if (module == nullptr) return;
  if (!UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    const eFunctionTokenType token = module->GetFunctokenType();
    const UIDialogHooks& hooks = UIDialogHooks::Instance();
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(token)) {
      const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(token));
      hooks.ShowHint(row != nullptr ? row->UnlockReminder.value_or("") : MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
      return;
    }
    if (token == eFunctionTokenType::eFTT_Consortia && !CommonStoreHosts::Instance().IsJoinedConsortia()) {
      hooks.ShowHint(MsgCfgTool::GetMsgByMsgId("StoreUI_ConsortiaOpenTip"));
      return;
    }
  }
  // Done only past the gates, so a refused click leaves the old tab marked.
  for (const auto& button : tabButtons) button->SetSelected(button->CategoryType == _categoryType);
  // Close comes before Open because the point stores share a panel: going from arena to master,
  // the old Close hides and unsubscribes it, then the new Open shows it again. The other way
  // round, the new store would end up hidden. Clicking the tab already open runs both as well, so
  // a point store asks for its goods anew.
  if (currentModule != nullptr) currentModule->Close();
  module->Open();
  currentModule = module;
}

void StoreUI::OnStoreBuyItemResAction(const pb::MsgStoreBuyItemRes& _res) {
  if (_res.errorcode() == 0) UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("StoreUI_BuySuccess"));
}

void StoreUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // The category is copied into the callback, so a later change of categoryType does not alter
  // this entry.
  UIContextMgr::Instance().Push(this, [this, category = categoryType] { ShowUIByCategoryType(category); });
}

void StoreUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void StoreUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
}
