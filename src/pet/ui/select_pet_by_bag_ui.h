#pragma once
// The pop-up in which the player picks one pet of the bag for another feature: a grid of the
// bag's pets (eggs left out, at least 20 cells), a sort choice and an OK button that hands the
// chosen pet's record to the caller. Closing any other way calls nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "pet/ui/pet_sort_popup_container.h"
#include "pet/ui/select_pet_grid_item.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class SelectPetByBagUI : public TBaseUI<SelectPetByBagUI> {
 public:
  using PetInfoPtr = SelectPetGridItem::PetInfoPtr;
  using Grid = UIGridTemplate<std::uint64_t, SelectPetGridItem>;
  static constexpr std::int32_t kMinCells = 20;
  // Filler cells are keyed downward from here, above any instance id a bag of this size reaches.
  static constexpr std::uint64_t kFillerKey = 4294967294ull;

  // The callback stays until the next ShowUI.
  void ShowUI(std::function<void(PetInfoPtr)> _onSelectPetAction);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  Grid* GetGrid() const { return allPetItemGrid.get(); }
  SelectPetSortContainer* GetSortContainer() const { return sortContainer.get(); }
  // The chosen cell, or null.
  SelectPetGridItem* GetSelectPet() const;

 private:
  void refresh();
  void onPetSort(std::int32_t _sortType);
  void onSelectEggAction(SelectPetGridItem* _item);
  void OnOK();

  std::function<void(PetInfoPtr)> onSelectPetAction;
  // By key, so a cell the grid drops is never left chosen.
  std::optional<std::uint64_t> selectPet;
  std::unique_ptr<Grid> allPetItemGrid;
  std::unique_ptr<SelectPetSortContainer> sortContainer;
  engine::ObjectRef<engine::UILabel> sortLabel;
};
