#pragma once
// The store window's one panel for its five point stores: it asks for the shown store's goods
// (210000) and lists the answer, shows the next automatic refresh, and offers a refresh for
// diamonds while today's refreshes (value counter StoreType + 10) are below the VIP row's
// FreeRefreshStore, else the VIP offer or the used-up hint. A purchase answer shows what was
// bought on the reward screen. Its four subscriptions live from Show to Clear. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/store_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "proto/common_store.pb.h"
#include "store/ui/mall/store_ui_common_category_shared_store_item_widget.h"
#include "ui/widgets/ui_grid_template.h"

class CommonStoreConfig;
namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class StoreUICommonCategorySharedStorePanel {
 public:
  using ItemGrid = UIGridTemplate<std::int32_t, StoreUICommonCategorySharedStoreItemWidget>;
  // A refresh counter is value number StoreType + this.
  static constexpr std::uint32_t kRefreshValueBase = 10;

  explicit StoreUICommonCategorySharedStorePanel(engine::GameObject* _parentGO);
  ~StoreUICommonCategorySharedStorePanel();
  StoreUICommonCategorySharedStorePanel(const StoreUICommonCategorySharedStorePanel&) = delete;
  StoreUICommonCategorySharedStorePanel& operator=(const StoreUICommonCategorySharedStorePanel&) = delete;

  void Show(eCommonStoreDef _storeUIType);
  void Clear();

  void OnStoreItemResAction(const pb::MsgCommonStoreStoreItemRes& _res);
  void OnBuyItemResAction(const pb::MsgCommonStoreBuyStoreItemRes& _res);
  void OnValueChangeAction() {}
  void OnCurrencyChangeAction(eCurrencyType) {}
  void OnRefreshClicked();

  static eCurrencyUIType GetCurrencyUIType(eCommonStoreDef _storeUIType);
  // Today's refreshes of the store and the current VIP row's allowance.
  static std::uint32_t GetUsedRefresh(std::uint32_t _storeType);
  static std::uint32_t GetAllowedRefresh();
  // 0 once the allowance is used up (never a wrapped difference).
  static std::uint32_t RefreshLeft(std::uint32_t _used, std::uint32_t _allowed) { return _used >= _allowed ? 0u : _allowed - _used; }

  eCommonStoreDef GetStoreUIType() const { return storeUIType; }
  const CommonStoreConfig* GetCommonStoreCfg() const { return commonStoreCfg; }
  const std::optional<pb::MsgCommonStoreStoreItemRes>& GetMsgStoreItemRes() const { return msgStoreItemRes; }
  ItemGrid* GetItemGrid() const { return itemGrid.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetRefreshTimeLabel() const { return refreshTimeLabel.Get(); }
  engine::UIButton* GetRefreshButton() const { return refreshButton.Get(); }
  engine::UILabel* GetCurrencyValueLabel() const { return currencyValueLabel.Get(); }
  engine::UILabel* GetRefreshNumberLabel() const { return refreshNumberLabel.Get(); }
  bool IsSubscribed() const { return subscribed; }

 private:
  void PaidRefresh();
  void Subscribe(bool _on);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> refreshTimeLabel;
  engine::ObjectRef<engine::UIButton> refreshButton;
  engine::ObjectRef<engine::UISprite> currencyTypeSprite;
  engine::ObjectRef<engine::UILabel> currencyValueLabel;
  engine::ObjectRef<engine::UILabel> refreshNumberLabel;
  eCommonStoreDef storeUIType = eCommonStoreDef::eCSD_Arena;
  const CommonStoreConfig* commonStoreCfg = nullptr;
  std::optional<pb::MsgCommonStoreStoreItemRes> msgStoreItemRes;
  std::unique_ptr<ItemGrid> itemGrid;
  engine::Vector3 itemGridSpringBegin;
  bool subscribed = false;
};
