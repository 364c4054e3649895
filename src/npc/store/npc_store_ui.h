#pragma once
// The item store of an NPC: the NPC's unlocked store rows as goods cells, sorted by a key that
// puts diamond goods before gold ones, higher ranks first, then lower item ids. A tap opens the
// buy-count dialog with the row's purchase module, which checks the money held and sends the
// purchase; while open, each purchase answer shows the success hint. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "proto/npc.pb.h"
#include "ui/base_ui.h"
#include "ui/common/i_buy_item_module.h"
#include "ui/common/i_store_item_widget.h"
#include "ui/widgets/ui_grid_template.h"

class MainUIBackWidget;

class NpcStoreItemWidget : public IStoreItemWidget {
 public:
  explicit NpcStoreItemWidget(std::function<void(const NpcStoreConfig&)> _onItemSelectAction);

  void Init(engine::GameObject* _parentGO) override;
  // A row whose item is missing keeps the cell's earlier look and name.
  void Refresh(std::shared_ptr<const NpcStoreConfig> _row);
  const NpcStoreConfig* GetNpcStoreConfig() const { return npcStoreConfig.get(); }

  // 1e9 + (10 - currency) x 1e8 + (10 - rank) x 1e7 + item id, in unsigned 32-bit arithmetic.
  static std::uint32_t ItemValue(eCurrencyType _currency, std::uint32_t _rank, std::uint32_t _itemId);

 private:
  std::shared_ptr<const NpcStoreConfig> npcStoreConfig;
  std::function<void(const NpcStoreConfig&)> onItemSelectAction;
};

class NpcBuyItemModule : public IBuyItemModule {
 public:
  explicit NpcBuyItemModule(NpcStoreConfig _npcStoreCfg);

  std::string GetItemDesc() override;
  std::optional<RewardItem> GetRewardItem() override;
  void SetCurrencySprite(engine::UISprite* _sprite) override;
  std::uint32_t GetPrice() override;
  // Sends the purchase when the currency held covers count x price (in 64 bits); otherwise the
  // lack hint of gold or diamonds. A count of 0 does nothing.
  void OnBuyButtonClicked(std::uint32_t _buyCnt) override;
  std::string GetItemOwnNumber() override;
  std::string GetItemName() override;

 private:
  NpcStoreConfig npcStoreCfg;
  const ItemConfig* itemCfg = nullptr;
};

class NpcStoreUI : public TBaseUI<NpcStoreUI> {
 public:
  using StoreGrid = UIGridTemplate<std::uint32_t, NpcStoreItemWidget>;

  NpcStoreUI();
  ~NpcStoreUI() override;

  void ShowUI(std::uint32_t _npcCfgId);
  std::uint32_t GetNpcCfgId() const { return npcCfgId; }

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void OnAfterOpen() override;

  StoreGrid* GetStoreGrid() const { return storeWidgetDict.get(); }
  const std::optional<NpcStoreConfig>& GetSelectedConfig() const { return npcStoreCfg; }

 private:
  void refresh(bool _isReposition);
  void onItemSelect(const NpcStoreConfig& _row);
  void onNpcStoreBuyRes(const pb::MsgNpcStoreBuyRes& _res);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<StoreGrid> storeWidgetDict;
  std::uint32_t npcCfgId = 0;
  std::optional<NpcStoreConfig> npcStoreCfg;
};
