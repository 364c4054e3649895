/*
 * Lists the player's pets in a grid and lets the opener's selector judge, select and describe
 * them. Refresh(true) gathers the pets again and rebuilds the grid, while Refresh(false) redraws
 * from the list already gathered. Both pass each pet through the selector and the filter bar, draw
 * the cells, lay out the grid and then give the selection to the selector. To save work, Refresh
 * remembers what each cell was drawn from and skips cells, or the full layout, when the recorded
 * stamps still match.
 */
#include "pet/ui/common/common_pet_select_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kSpringPos(-6.0f, -126.0f, 0.0f);
constexpr float kSpringStrength = 50.0f;

}  // namespace

void CommonPetSelectUI::Show(ICommonPetSelector* _petSelector) {
  HOTFIX_VOID(CommonPetSelectUI, Show);
  // Set before the screen is shown, because OnPreOpen asks the selector for its panel.
  petSelector = _petSelector;
  CheckLoadResource();
  SetVisible(true, false);
}

std::string CommonPetSelectUI::ResourceName() const {
  HOTFIX_RET(CommonPetSelectUI, get_ResourceName);
  // The re-skinned edition ships its own template under the prefixed name.
  const std::string name = BaseUI::ResourceName();
  // For example, "CommonPetSelectUI" becomes "VaskCommonPetSelectUI".
  return LoopPorts::IsVask() ? "Vask" + name : name;
}

void CommonPetSelectUI::OnInitUICtrl() {
  HOTFIX_VOID(CommonPetSelectUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* grid = GetChildControl<engine::UIGrid>("LeftContainer/ScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "LeftContainer/ScrollView/PetButton");
  if (grid != nullptr && cell != nullptr) {
    petGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("CommonPetSelectUI: no LeftContainer/ScrollView/Grid or item template");
  }
  // The remembered cells hold raw pointers into the former grid, so they must not survive a new
  // one.
  ForgetShown();
  emptyTipLabel = GetChildControl<engine::UILabel>("LeftContainer/EmptyTipLabel");
  if (engine::UILabel* tip = emptyTipLabel.Get()) tip->SetText(MsgCfgTool::GetMsgByMsgId("PetNewConvertUI_HasNoPets"));
  // Of the two callbacks, the first redraws the gathered list in place and the second rebuilds it.
  petFilterWidget = std::make_unique<PetFilterWidget>(EngineExtends::FindChildWithPath(root, "LeftContainer"),
                                                      [this] { Refresh(false); }, [this] { Refresh(true); });
  if (grid != nullptr) petFilterWidget->SetUIGridSortor(grid, true);
  rightContainer = EngineExtends::FindChildWithPath(root, "RightContainer");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BgSprite", [this] { SetVisible(false, false); });
}

void CommonPetSelectUI::OnPreOpen() {
  HOTFIX_VOID(CommonPetSelectUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (petFilterWidget) petFilterWidget->Reset();
  // Stays null when the selector gives no name or no child matches; InitContainer is then called
  // with null.
  engine::GameObject* panel = nullptr;
  if (petSelector != nullptr) {
    const auto name = petSelector->GetParentGOName();
    if (engine::GameObject* right = rightContainer.Get(); right != nullptr && name) {
      // The last child of that name counts.
      for (engine::Transform* child : right->transform()->children()) {
        if (child->gameObject()->name() == *name) panel = child->gameObject();
      }
    }
    petSelector->InitContainer(panel);
    petSelector->OnPreOpen();
  }
  // Comes after the selector has its panel, since Refresh ends by calling RefreshContainer on it.
  Refresh(true);
}

void CommonPetSelectUI::OnPreClose() {
  HOTFIX_VOID(CommonPetSelectUI, OnPreClose);
  BaseUI::OnPreClose();
  // Empties the selection and calls the selector's Clear before its OnPreClose, so the selector
  // cannot read the chosen ids from this screen any more at that point.
  Clear();
  if (petSelector != nullptr) petSelector->OnPreClose();
}

void CommonPetSelectUI::Clear() {
  HOTFIX_VOID(CommonPetSelectUI, Clear);
  if (petGrid) petGrid->RemoveAll();
  // Goes together with RemoveAll: the remembered entries point to cells the grid has just dropped.
  ForgetShown();
  allPetInfos.clear();
  selectedPetObjIds.clear();
  if (petSelector != nullptr) petSelector->Clear();
}

void CommonPetSelectUI::ForgetShown() {
  shownCells.clear();
  shownStamps = ShownStamps{};
}

void CommonPetSelectUI::Refresh(bool _reposition) {
  HOTFIX_VOID(CommonPetSelectUI, Refresh, _reposition);
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    if (petGrid) petGrid->RemoveAll();
    ForgetShown();
    allPetInfos.clear();
    for (PetInfoPtr& pet : PetMgr::Instance().GetAllPetInfo(true)) {
      // Eggs are dropped while gathering, so neither the selector nor the filter bar is asked
      // about them.
      if (pet != nullptr && !pet->isegg()) allPetInfos.push_back(std::move(pet));
    }
  }
  engine::UIGrid* uiGrid = petGrid ? petGrid->GetUIGrid() : nullptr;
  PetFilterWidget* bar = petFilterWidget.get();
  // A cell is left as it is only while nothing it was drawn from can have moved: no script in the
  // draw or in the order's keys (read once more here), the record map untouched, no layout by
  // another hand, no cell renamed, shown, hidden, placed, added or removed since (the grid's
  // count), no mark of the cell changed (the cell's count).
  const bool keepable = uiGrid != nullptr && bar != nullptr &&
                        HOTFIX_SLOT_(ListItemValueBase, "__Hotfix_GetGameObject").target == nullptr &&
                        HOTFIX_SLOT_(IGridItemValue, "__Hotfix_SetName").target == nullptr &&
                        HOTFIX_SLOT_(PetConfigMgr, "__Hotfix_GetConfig").target == nullptr &&
                        HOTFIX_SLOT_(PetMath, "__Hotfix_GetPetFightPower").target == nullptr;
  const bool kept = keepable && shownStamps.valid && shownStamps.mapChanges == bar->TransformToPetInfoDict().Changes() &&
                    shownStamps.layouts == uiGrid->repositionCount() &&
                    uiGrid->transform()->childChanges() == uiGrid->laidOutChildChanges();
  // With the entries gone, shownBefore is 0, no cell finds a previous entry, and every listed cell
  // is drawn again.
  if (!kept) shownCells.clear();
  const std::size_t shownBefore = shownCells.size();
  // A quick test for all cells at once: no child change anywhere since the stamp. If there was
  // one, each cell's own count is compared with the stamp below.
  const bool cellsQuiet = kept && engine::Transform::LastChildChange() == shownStamps.cellChanges;
  bool orderKept = kept && shownStamps.sortType == bar->GetSortType() && shownStamps.sortOrder == bar->GetSortOrder();
  // A long selection is searched sorted; the answer is the same.
  const bool longSelection = selectedPetObjIds.size() > 16;
  // Up to 16 ids are scanned directly; from 17 on a sorted copy is searched. It is a copy so that
  // the selection keeps the order the selector gave it.
  if (longSelection) {
    sortedSelection.assign(selectedPetObjIds.begin(), selectedPetObjIds.end());
    std::sort(sortedSelection.begin(), sortedSelection.end());
  }
  std::uint32_t i = 0;
  for (const PetInfoPtr& pet : allPetInfos) {
    // Without a selector no pet is listed, so the empty tip shows.
    if (petSelector == nullptr || !petSelector->Fliter(*pet)) continue;
    if (bar != nullptr && !bar->Filter(pet.get())) continue;
    const std::uint64_t petId = pet->petobjid();
    const bool isSelected =
        longSelection ? std::binary_search(sortedSelection.begin(), sortedSelection.end(), petId)
                      : std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), petId) != selectedPetObjIds.end();
    const bool isForbid = petSelector->IsForbid(*pet);
    CommonPetSelectGridItem* item = petGrid ? petGrid->GetValue(i) : nullptr;
    if (item == nullptr && petGrid) {
      item = petGrid->Add(i, std::make_unique<CommonPetSelectGridItem>([this](const PetInfoPtr& p) { onSelectAction(p); }));
    }
    if (item != nullptr) {
      // Stays blank when cells cannot be kept; no previous entry exists then, so it is never
      // compared.
      ShownCell now;
      if (keepable) {
        const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
        // The key uses the same sort type as item->Refresh below, so the two must change together.
        // It exposes a change inside a record whose address stayed the same: going from level 30
        // to 31 lowers the key by 10000001.
        now = ShownCell{pet.get(), item, nullptr, bar->GridSortValue(*pet), petId,
                        row != nullptr ? CommonPetSelectGridItem::GetSortKey(eCommonPetSelectSortType::eCPSST_Level,
                                                                             static_cast<std::int32_t>(row->Rank), pet->star(),
                                                                             pet->level())
                                       : 0,
                        row != nullptr, isSelected, isForbid, false};
      }
      ShownCell* last = i < shownBefore ? &shownCells[i] : nullptr;
      const bool same = last != nullptr && last->item == item && last->record == now.record && last->hasRow == now.hasRow &&
                        last->key == now.key && last->selected == now.selected && last->forbid == now.forbid &&
                        (cellsQuiet || last->cell->childChanges() <= shownStamps.cellChanges);
      if (same) {
        // A cell may look the same and still belong elsewhere. A moved sort value or id keeps the
        // drawing but forces a full layout.
        orderKept = orderKept && last->placed && last->sortValue == now.sortValue && last->id == now.id;
        last->sortValue = now.sortValue;
        last->id = now.id;
      } else {
        // One redrawn cell is enough to give up the shortcut, since its name or place may have
        // changed.
        orderKept = false;
        engine::GameObject* go = nullptr;
        if (bar != nullptr) {
          go = item->GetGameObject();
          // A redraw mostly maps each icon to the record it showed: no count to touch then.
          std::shared_ptr<pb::MsgPetInfo>& shown = bar->TransformToPetInfoDict()[go->transform()];
          if (shown != pet) shown = pet;
        }
        item->Refresh(pet, isSelected, isForbid, eCommonPetSelectSortType::eCPSST_Level);
        if (keepable) {
          // go is set here, because keepable requires a filter bar and the branch above fetched
          // it.
          now.cell = go->transform();
          now.placed = go->activeSelf() && now.cell->parent() == uiGrid->transform();
          // Growing may leave blank entries for skipped positions; their null item never matches a
          // cell.
          if (i >= shownCells.size()) shownCells.resize(i + 1);
          shownCells[i] = now;
        }
      }
    } else if (i < shownCells.size()) {
      shownCells[i] = ShownCell{};
    }
    ++i;
  }
  // Entries beyond the listed pets are dropped, so a shorter list leaves no stale cells to compare
  // with next time.
  if (shownCells.size() > i) shownCells.resize(i);
  // Read before the tip and the layout run. A child change they cause then counts as newer than
  // the stamp, and the next redraw checks each cell itself.
  const std::uint64_t cellChanges = engine::Transform::LastChildChange();
  if (engine::UILabel* tip = emptyTipLabel.Get()) tip->gameObject()->SetActive(i == 0);
  if (uiGrid != nullptr) {
    // The same cells, each over the same keys, in the same sibling order as the last layout placed
    // (and no more than those): the order, and so every place, is what it was.
    if (orderKept && shownBefore == i && shownStamps.placed == i && petGrid->GetCount() == static_cast<std::int32_t>(i)) {
      uiGrid->RepositionKept();
    } else {
      uiGrid->Reposition();
    }
  }
  if (keepable) {
    // The map and layout counts are read after this redraw's own writes, which would otherwise
    // make the next redraw discard every cell.
    shownStamps = ShownStamps{true, bar->TransformToPetInfoDict().Changes(), cellChanges, uiGrid->repositionCount(),
                              uiGrid->placedCount(), bar->GetSortType(), bar->GetSortOrder()};
  } else {
    ForgetShown();
  }
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    // Only a rebuild springs the list to its set position; a redraw in place does not move it from
    // here.
    if (petGrid) petGrid->SpringBegin(kSpringPos, kSpringStrength);
  }
  if (petSelector != nullptr) petSelector->RefreshContainer(selectedPetObjIds, _reposition);
}

void CommonPetSelectUI::onSelectAction(const PetInfoPtr& _petInfo) {
  HOTFIX_VOID(CommonPetSelectUI, onSelectAction);
  if (_petInfo == nullptr || petSelector == nullptr) return;
  const bool selected =
      std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), _petInfo->petobjid()) != selectedPetObjIds.end();
  // The selector edits the selection; the screen only redraws when asked to.
  const bool redraw = selected ? petSelector->OnRemove(selectedPetObjIds, *_petInfo)
                               : petSelector->OnAdd(selectedPetObjIds, *_petInfo);
  // When the selector returns false, marks and panel are not updated from here, even if it edited
  // the selection.
  if (redraw) Refresh(false);
}

// The passed type is not used; the whole list is simply rebuilt.
void CommonPetSelectUI::onSortAction(eCommonPetSelectSortType) { Refresh(true); }

void CommonPetSelectUI::SelectAll() {
  HOTFIX_VOID(CommonPetSelectUI, SelectAll);
  selectedPetObjIds.clear();
  if (petGrid) {
    // Walks the grid's cells rather than allPetInfos, so pets that were filtered out before
    // getting a cell are not picked up.
    for (const auto& [key, item] : petGrid->GetAllGridItem()) {
      if (!item->IsForbid() && item->GetPetInfo() != nullptr) selectedPetObjIds.push_back(item->GetPetInfo()->petobjid());
    }
  }
  // Draws the new marks and hands the full selection to the selector, whose OnAdd is not called
  // for these pets.
  Refresh(false);
}
