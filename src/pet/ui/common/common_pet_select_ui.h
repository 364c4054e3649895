#pragma once
// The shared pet picker: a grid of the player's pets (eggs left out) under the filter and sort
// bar, and a right-hand panel that belongs to the opener's selector. The selector decides which
// pets are listed and forbidden, what a tap does to the selection, and what its panel shows; the
// screen keeps the selection (pet instance ids) and hands it over after every redraw. The
// selector is not owned and stays set until the next Show. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_common_pet_selector.h"
#include "pet/ui/common/common_pet_select_grid_item.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

#include "pet/ui/widgets/pet_filter_widget.h"

class CommonPetSelectUI : public TBaseUI<CommonPetSelectUI> {
 public:
  using PetInfoPtr = CommonPetSelectGridItem::PetInfoPtr;
  using Grid = UIGridTemplate<std::uint32_t, CommonPetSelectGridItem>;

  void Show(ICommonPetSelector* _petSelector);
  const std::vector<std::uint64_t>& SelectedPetObjIds() const { return selectedPetObjIds; }
  // Every listed pet whose last refresh was not forbidden; the selector is not asked.
  void SelectAll();
  void Refresh(bool _reposition);
  void Clear();
  void onSelectAction(const PetInfoPtr& _petInfo);
  void onSortAction(eCommonPetSelectSortType _sortType);

  // The type name, prefixed with "Vask" in the re-skinned edition.
  std::string ResourceName() const override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  Grid* GetGrid() const { return petGrid.get(); }
  PetFilterWidget* GetFilterWidget() const { return petFilterWidget.get(); }
  const std::vector<PetInfoPtr>& GetAllPetInfos() const { return allPetInfos; }
  ICommonPetSelector* GetPetSelector() const { return petSelector; }

 private:
  // What a cell was last drawn from, and what the grid's order read of it. A redraw that would
  // hand a cell the same leaves it, and a layout over the same keys leaves every cell in place.
  struct ShownCell {
    const pb::MsgPetInfo* record = nullptr;
    const CommonPetSelectGridItem* item = nullptr;  // null: never kept
    const engine::Transform* cell = nullptr;
    std::int64_t sortValue = 0;
    std::uint64_t id = 0;
    std::int32_t key = 0;
    bool hasRow = false;
    bool selected = false;
    bool forbid = false;
    bool placed = false;  // an active child of the grid
  };
  // The stamps of what the cells and the layout came from, read at the end of the last redraw.
  struct ShownStamps {
    bool valid = false;
    std::uint64_t mapChanges = 0;
    std::uint64_t cellChanges = 0;
    std::uint32_t layouts = 0;
    std::size_t placed = 0;
    std::int32_t sortType = 0;
    ePetFilterWidgetSortOrder sortOrder = ePetFilterWidgetSortOrder::ePFWSO_None;
  };
  void ForgetShown();

  std::vector<ShownCell> shownCells;
  ShownStamps shownStamps;
  std::vector<std::uint64_t> sortedSelection;
  engine::ObjectRef<engine::GameObject> rightContainer;
  std::unique_ptr<Grid> petGrid;
  engine::ObjectRef<engine::UILabel> emptyTipLabel;
  std::vector<PetInfoPtr> allPetInfos;
  std::vector<std::uint64_t> selectedPetObjIds;
  ICommonPetSelector* petSelector = nullptr;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
};
