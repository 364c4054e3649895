#pragma once
// The all-dex pages: the whole dex order, every form on its own icon, 45 to a page, greyed where
// the species was never met; an icon opens the dex screen on its species. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class PetAllDexGridItem : public IGridItemValue {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<const PetConfig>&)>;

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  // Names the cell with ID + 100000, which orders a page by id.
  void Refresh(std::shared_ptr<const PetConfig> _petCfg, ClickAction _onClick);
  void SetSelect(bool _select);
  void SetVisable(bool _visible) { SetVisible(_visible); }
  const std::shared_ptr<const PetConfig>& GetPetCfg() const { return petCfg; }
  bool IsSelected() const;
  bool IsGray() const { return petDexSprite && petDexSprite->isGray; }

 private:
  std::shared_ptr<const PetConfig> petCfg;
  ClickAction onClickButtonAction;
  engine::ObjectRef<engine::UISprite> petDexSprite;
  engine::ObjectRef<engine::GameObject> selectSprite;
};

class PetAllDexInfoUI : public TBaseUI<PetAllDexInfoUI> {
 public:
  static constexpr std::int32_t PAGECOUNT = 45;
  using Grid = UIGridTemplate<std::int32_t, PetAllDexGridItem>;

  PetAllDexInfoUI();
  ~PetAllDexInfoUI() override;

  // Opens on page 1 whatever page the species is on; nothing without a species.
  void ShowUI(std::shared_ptr<const PetConfig> _petCfg);
  void OnInitUICtrl() override;

  void OnClickLeft();
  void OnClickRight();
  void onClickGridItem(const std::shared_ptr<const PetConfig>& _petCfg);

  std::int32_t GetPageIndex() const { return pageIndex; }
  std::int32_t GetPageTotal() const { return pageTotal; }
  Grid* GetGrid() const { return petAllDexGrid.get(); }

 private:
  void RefreshPage();

  std::shared_ptr<const PetConfig> petCfg;
  std::int32_t pageIndex = 1;
  std::int32_t pageTotal = 1;
  std::unique_ptr<Grid> petAllDexGrid;
  engine::ObjectRef<engine::UILabel> pageLabel;
};
