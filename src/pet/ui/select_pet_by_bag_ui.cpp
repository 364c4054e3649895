/*
 * Lets the player pick one pet from the bag and passes it to the callback given to ShowUI when OK
 * is pressed. Opening the screen or changing the sort runs refresh, which matches the grid's cells
 * to the bag's pets and pads it with empty ones. The choice is kept as a grid key, not a cell
 * pointer, so it can be checked again after cells are deleted. Closing drops it.
 */
#include "pet/ui/select_pet_by_bag_ui.h"

#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_sort_key.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void SelectPetByBagUI::ShowUI(std::function<void(PetInfoPtr)> _onSelectPetAction) {
  HOTFIX_VOID(SelectPetByBagUI, ShowUI, _onSelectPetAction);
  CheckLoadResource();
  onSelectPetAction = std::move(_onSelectPetAction);
  SetVisible(true, false);
}

void SelectPetByBagUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectPetByBagUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  sortLabel = GetChildControl<engine::UILabel>("Container/SortTitleLabel/SortButton/SortLabel");
  sortContainer = std::make_unique<SelectPetSortContainer>(
      EngineExtends::FindChildWithPath(root, "Container/SortTitleLabel/Container"),
      [this](std::int32_t t) { onPetSort(t); });
  tools.SetButtonEvent(root, "Container/SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
  auto* grid = GetChildControl<engine::UIGrid>("Container/PetScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "Container/PetScrollView/PetButton");
  // Without the grid or its template allPetItemGrid stays null, so the methods that use it test it
  // first.
  if (grid != nullptr && cell != nullptr) {
    allPetItemGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Custom);
    grid->onCustomSort = PetSortKey::NameLess;
  } else {
    ELOG_WARN("SelectPetByBagUI: no Container/PetScrollView/Grid or cell template");
  }
  tools.SetButtonEvent(root, "Container/BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "Container/BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "Container/OKButton", [this] { OnOK(); });
}

void SelectPetByBagUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

// The check mark is removed while the key can still find its cell; resetting the key first would
// leave the cell checked.
void SelectPetByBagUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (SelectPetGridItem* chosen = GetSelectPet()) chosen->SetCheck(false);
  selectPet.reset();
}

SelectPetGridItem* SelectPetByBagUI::GetSelectPet() const {
  return selectPet && allPetItemGrid ? allPetItemGrid->GetValue(*selectPet) : nullptr;
}

void SelectPetByBagUI::refresh() {
  HOTFIX_VOID(SelectPetByBagUI, refresh);
  const std::int32_t sortType = sortContainer ? sortContainer->GetSortType() : 2;
  if (engine::UILabel* label = sortLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgByMsgId("PetUI_Computer_SortType" + std::to_string(sortType)));
  }
  if (!allPetItemGrid) return;
  const PetInfoDict& bag = PetMgr::Instance().GetBagAllPetInfo();
  std::vector<std::uint64_t> ids;
  for (const auto& [pos, pet] : bag) {
    if (pet != nullptr && !pet->isegg()) ids.push_back(pet->petobjid());
  }
  // Fillers go too, as their keys aren't pet ids, and are added again after the pets.
  allPetItemGrid->DeleteNoInList(ids);
  if (selectPet && allPetItemGrid->GetValue(*selectPet) == nullptr) selectPet.reset();
  for (const auto& [pos, pet] : bag) {
    if (pet == nullptr || pet->isegg()) continue;
    SelectPetGridItem* cell = allPetItemGrid->GetValue(pet->petobjid());
    // A pet that already has a cell keeps it.
    if (cell == nullptr) cell = allPetItemGrid->Add(pet->petobjid(), std::make_unique<SelectPetGridItem>());
    if (cell != nullptr) {
      cell->Refresh(pet, PetContainerPos(ePCT_BagContainer, pos), sortType,
                    [this](SelectPetGridItem* item) { onSelectEggAction(item); });
    }
  }
  // The key falls as the count rises: with 3 cells the next filler takes kFillerKey - 3, then
  // kFillerKey - 4. A failed Add leaves the count unchanged, so without the break the loop would
  // never end.
  while (allPetItemGrid->GetCount() < kMinCells) {
    const auto k = static_cast<std::uint64_t>(allPetItemGrid->GetCount());
    if (SelectPetGridItem* filler = allPetItemGrid->Add(kFillerKey - k, std::make_unique<SelectPetGridItem>())) {
      filler->Clear();
    } else {
      break;  // a pet holds that key
    }
  }
  allPetItemGrid->SpringBegin(engine::Vector3(0.0f, -29.0f, 0.0f), 50.0f);
  if (engine::UIGrid* grid = allPetItemGrid->GetUIGrid()) grid->Reposition();
}

// The argument isn't needed because refresh asks the sort container for its type.
void SelectPetByBagUI::onPetSort(std::int32_t /*_sortType*/) { refresh(); }

// Keeps at most one cell checked. Clicking the chosen cell again clears the choice.
void SelectPetByBagUI::onSelectEggAction(SelectPetGridItem* _item) {
  if (_item == nullptr || allPetItemGrid == nullptr) return;
  SelectPetGridItem* chosen = GetSelectPet();
  if (chosen == _item) {
    _item->SetCheck(false);
    selectPet.reset();
    return;
  }
  if (chosen != nullptr) chosen->SetCheck(false);
  _item->SetCheck(true);
  selectPet = allPetItemGrid->GetKeyByGameObject(_item->GetGameObject());
}

void SelectPetByBagUI::OnOK() {
  SelectPetGridItem* chosen = GetSelectPet();
  // The callback runs before the screen closes, since closing clears the choice. With nothing
  // chosen, OK just closes.
  if (onSelectPetAction && chosen != nullptr && chosen->GetMsgPetInfo() != nullptr) onSelectPetAction(chosen->GetMsgPetInfo());
  SetVisible(false, false);
}
