#pragma once
// The store window: seven category tabs (the store's own goods, five point stores sharing one
// panel and the diamond gift bags), each gated by its function token (and the guild tab by guild membership), except under
// the second edition's launcher; the success hint of a store purchase; and a place in the screen
// context list that reopens the category shown. Other screens open it on a category or on a tab
// of the goods category; the main icon bar opens it by name through ShowUIByTabType. Main thread
// only.
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "mainui/hud/main_icon_types.h"
#include "proto/store.pb.h"
#include "store/ui/mall/store_ui_category_module.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_store_info_ui_module.h"

class MainUIBackWidget;
class StoreUISecretCategoryModule;
class StoreUICommonCategorySharedStorePanel;

class StoreUI : public TBaseUI<StoreUI>, public IShowByTabUI {
 public:
  static constexpr std::int32_t kTabCount = 7;
  // Tab n shows category n, except the last, which shows the gift bags.
  static eStoreCategoryType TabCategory(std::int32_t _tab) {
    return _tab == kTabCount ? eStoreCategoryType::eSCT_GiftBag : static_cast<eStoreCategoryType>(_tab);
  }

  StoreUI();
  ~StoreUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void ShowUIByCategoryType(eStoreCategoryType _categoryType);
  void ShowUIBySecretCategoryTab(std::uint32_t _tabIndex);
  // The gift bags, on the split tab of that bag with its cell marked; false (and nothing opened)
  // for a bag the store does not sell.
  bool ShowUIByGiftBag(std::uint32_t _giftBagId);
  // An eStoreCategoryType number.
  void ShowUIByTabType(std::int32_t _tab) override { ShowUIByCategoryType(static_cast<eStoreCategoryType>(_tab)); }
  // The category is not used: the goods category opens.
  template <class T>
  void ShowUIInfoModule() {
    ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
  }
  // Null when nothing registered a module of that type.
  template <class T>
  T* GetUIInfoModule() const {
    const auto it = mallInfoUIModuleDict.find(std::type_index(typeid(T)));
    return it == mallInfoUIModuleDict.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

  // The tab buttons' click: the gates, then the tab and its module.
  void OnTabClicked(eStoreCategoryType _categoryType);
  void OnStoreBuyItemResAction(const pb::MsgStoreBuyItemRes& _res);

  eStoreCategoryType GetCategoryType() const { return categoryType; }
  StoreUICategoryModule* GetCurrentModule() const { return currentModule; }
  StoreUICategoryModule* GetCategoryModule(eStoreCategoryType _categoryType) const;
  StoreUISecretCategoryModule* GetSecretModule() const;
  StoreUICommonCategorySharedStorePanel* GetSharedStorePanel() const { return sharedStorePanel.get(); }
  const std::vector<std::unique_ptr<StoreUITabButton>>& GetTabButtons() const { return tabButtons; }

 private:
  std::unique_ptr<MainUIBackWidget> backWidget;
  std::map<std::type_index, std::unique_ptr<IStoreInfoUIModule>> mallInfoUIModuleDict;
  eStoreCategoryType categoryType = eStoreCategoryType::eSCT_Secret;
  // Before the modules, which point at it.
  std::unique_ptr<StoreUICommonCategorySharedStorePanel> sharedStorePanel;
  std::map<eStoreCategoryType, std::unique_ptr<StoreUICategoryModule>> categoryModuleDict;
  StoreUICategoryModule* currentModule = nullptr;
  std::vector<std::unique_ptr<StoreUITabButton>> tabButtons;
  bool subscribed = false;
};
