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
  engine::ObjectRef<engine::GameObject> rightContainer;
  std::unique_ptr<Grid> petGrid;
  engine::ObjectRef<engine::UILabel> emptyTipLabel;
  std::vector<PetInfoPtr> allPetInfos;
  std::vector<std::uint64_t> selectedPetObjIds;
  ICommonPetSelector* petSelector = nullptr;
  std::unique_ptr<PetFilterWidget> petFilterWidget;
};
