#pragma once
// The hair store of an NPC: the NPC's styles for the player's sex in a grid of at least twelve
// cells (empty cells after the styles), the worn style marked and selected a frame after opening,
// the selected style previewed on the player without a hat, and a buy button (hidden for the worn
// style) that asks for confirmation, checks the price, sends the hair change and closes. Empty
// cells are keyed apart from the style ids. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "config/tables/store_config.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class MainUIBackWidget;
class ModelPreviewWidget;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class NpcHairStoreItemWidget : public IGridItemValue {
 public:
  explicit NpcHairStoreItemWidget(std::function<void(std::uint32_t)> _onClick) : onClick(std::move(_onClick)) {}

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  // A style row, or an empty cell for none.
  void Refresh(const NpcHairStoreConfig* _row);
  void SetSelected(bool _selected);
  bool IsSelected() const;
  bool IsWornShown() const;
  bool IsEmptyShown() const;
  const NpcHairStoreConfig* GetConfig() const { return stylishHairCfg; }

 private:
  const NpcHairStoreConfig* stylishHairCfg = nullptr;
  std::function<void(std::uint32_t)> onClick;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noneSprite;
  engine::ObjectRef<engine::GameObject> infoContainer;
  engine::ObjectRef<engine::UISprite> hairSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> curHairContainer;
};

class NpcHairStoreUI : public TBaseUI<NpcHairStoreUI> {
 public:
  using HairGrid = UIGridTemplate<std::uint64_t, NpcHairStoreItemWidget>;
  static constexpr std::uint32_t kMinCells = 12;
  // Empty cells take keys above every 32-bit style id.
  static constexpr std::uint64_t kEmptyKeyBase = 1ull << 32;

  NpcHairStoreUI();
  ~NpcHairStoreUI() override;

  void ShowUI(std::uint32_t _npcId);
  void Selected(std::uint32_t _hairCfgId);
  void OnBuyClick();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  std::uint32_t GetNpcId() const { return npcId; }
  std::uint32_t GetHairCfgId() const { return hairCfgId; }
  HairGrid* GetGrid() const { return storeItemGridDict.get(); }
  ModelPreviewWidget* GetPreview() const { return modelPreviewWidget.get(); }
  bool IsBuyShown() const;
  // The style row the player wears, among this NPC's; 0 when it sells no such style.
  std::uint32_t CurrentCfgId() const;

 private:
  void refresh(bool _reposition);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<HairGrid> storeItemGridDict;
  std::unique_ptr<ModelPreviewWidget> modelPreviewWidget;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::GameObject> buyButton;
  std::uint32_t npcId = 0;
  std::uint32_t hairCfgId = 0;
};
