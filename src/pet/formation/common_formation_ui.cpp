/*
 * Holds the current description and gives both halves a getter for it, so replacing the pointer
 * redirects them without rebuilding anything. On the left, Refresh turns the fetched pets into a
 * filtered, sorted and numbered list, and the recycled cells ask wrapInitFunc for the pet at their
 * index. A tap is only handed to the description; the redraw comes from the team event. Opening
 * registers the description's focus hook and the team listener, and closing undoes both. Changing
 * mode on an open screen exchanges the focus hooks alone.
 */
#include "pet/formation/common_formation_ui.h"

#include <algorithm>
#include <numeric>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "pet/formation/common_formation_hosts.h"
#include "pet/manager/pet_mgr.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

constexpr float kSpringStrength = 50.0f;
const engine::Vector3 kGridPanelPosition(-682.0f, -79.0f, 0.0f);
const engine::Vector2 kGridPanelClipOffset(0.0f, -5.0f);

}  // namespace

// ---- left half ----

CommonAllPetContainer::CommonAllPetContainer(engine::GameObject* _parentGO, FormationInfoGetter _info)
    : parentGO(_parentGO), info(std::move(_info)) {
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  // Without a registered maker there is simply no sort container. The result is kept as
  // shared_ptr<void>, which still destroys it properly although its type is unknown here.
  if (const auto& make = CommonFormationHosts::Instance().makeSortContainer) {
    if (engine::GameObject* pop = EngineExtends::FindChildWithPath(_parentGO, "SortTitleLabel/Container")) {
      sortContainer = make(pop, [this] { onPetSort(); });
    }
  }
  cellTemplate = EngineExtends::FindChildWithPath(_parentGO, "PetScrollView/PetButton");
  if (engine::GameObject* cell = cellTemplate.Get()) cell->SetActive(false);
  itemGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "PetScrollView/Grid");
  auto* wrap = EngineExtends::GetChildControl<MultiRowWrapContent>(_parentGO, "PetScrollView/WrapContent");
  // Both the wrap and the template are needed. Without them petWrapContent stays null, and Refresh
  // still builds petDict but draws no cells.
  if (wrap != nullptr && cellTemplate.Get() != nullptr) {
    petWrapContent = std::make_unique<PetWrap>(wrap, cellTemplate.Get(),
                                               [this](engine::GameObject* go, std::int32_t wrapIndex, std::int32_t real) {
                                                 wrapInitFunc(go, wrapIndex, real);
                                               });
    // The pool is fixed at keys 0 to 29 and reused for any number of pets. Each cell is cleared on
    // entry so that it starts without one.
    for (std::uint32_t k = 0; k < kCells; ++k) {
      auto cell = std::make_unique<PetIconWidgetMultiRowWrapWidget>(false, [this](PetInfoPtr pet) { onPetButtonClick(std::move(pet)); });
      if (PetIconWidgetMultiRowWrapWidget* added = petWrapContent->Add(k, std::move(cell))) added->Clear();
    }
  } else {
    ELOG_WARN("CommonAllPetContainer: no PetScrollView/WrapContent or cell template");
  }
  // The first callback redraws the pets already fetched; the second fetches again and moves to the
  // start. Both hold this pointer, as do the cells' callbacks, so a copied container would leave
  // them bound to the first one.
  petFilterWidget = std::make_unique<PetFilterWidget>(_parentGO, [this] { Refresh(false); }, [this] { Refresh(true); });
  petFilterWidget->SetUIGridSortor(itemGrid.Get(), true);
  if (engine::GameObject* cell = cellTemplate.Get()) UILogicToolMgr::Instance().SetButtonEvent(cell, "", [] {});
}

// CommonFormationUI calls this ahead of its opening Refresh, so the first list drawn already uses
// the reset filter.
void CommonAllPetContainer::OnPreOpen() {
  if (petFilterWidget) petFilterWidget->Reset();
}

// Works in three stages: pick and sort the pets, renumber petDict, redraw the cells. With false it
// reuses the last fetched pets, so a pet gained while the screen is open appears only after a
// refresh with true.
void CommonAllPetContainer::Refresh(bool _reposition) {
  HOTFIX_VOID(CommonAllPetContainer, Refresh, _reposition);
  if (_reposition) allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
  CommonFormationInfo* current = info ? info() : nullptr;
  // The list points into allPetInfos and the places keep a pet that stays where it was: a redraw
  // with nothing moved copies no record.
  std::vector<const PetInfoPtr*> listed;
  // These pointers stay valid only while allPetInfos is unchanged, which must hold until petDict
  // is filled below.
  listed.reserve(allPetInfos.size());
  for (const PetInfoPtr& pet : allPetInfos) {
    if (pet == nullptr || pet->isegg()) continue;
    // A description that adds by itself says which pets it takes.
    if (current != nullptr && current->onAdd && current->customAddLimit && !current->customAddLimit(pet)) continue;
    const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
    if (petFilterWidget && !petFilterWidget->Filter(species)) continue;
    listed.push_back(&pet);
  }
  if (petFilterWidget) petFilterWidget->SortPets(listed);
  // The keys are the places 0..n-1: reuse the held entries instead of rebuilding the whole map.
  const auto count = static_cast<std::uint32_t>(listed.size());
  // Drops the places past the new end: with five held and three listed, keys 3 and 4 go. With
  // nothing listed the map is emptied.
  petDict.erase(petDict.lower_bound(count), petDict.end());
  std::uint32_t place = 0;
  // After the erase the keys left are 0..m-1 with m no larger than count, so place runs in step
  // with the key and never passes the end of listed.
  for (auto& [key, pet] : petDict) {
    const PetInfoPtr& next = *listed[place++];
    if (pet != next) pet = next;
  }
  // Each new key is larger than all those held, so hinting at the end saves the search.
  for (; place < count; ++place) petDict.emplace_hint(petDict.end(), place, *listed[place]);
  if (petWrapContent) {
    std::vector<std::uint32_t> shown(count);
    std::iota(shown.begin(), shown.end(), 0u);
    petWrapContent->DeleteNoInList(shown);
    petWrapContent->SetRowRange(static_cast<std::int32_t>(count));
    if (_reposition) {
      petWrapContent->SpringBeginDefault(kSpringStrength);
      petWrapContent->RePositionAndRefresh(firstTime);
    } else {
      petWrapContent->RefreshItems(firstTime);
    }
  }
  engine::UIGrid* grid = itemGrid.Get();
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    // The panel is looked for on the grid's parent; without a grid, a parent or a panel this step
    // is skipped.
    engine::GameObject* holder = grid != nullptr ? grid->gameObject()->parent() : nullptr;
    if (auto* panel = holder != nullptr ? holder->GetComponent<engine::UIPanel>() : nullptr) {
      // Position and clip offset are reset as a pair, since restoring only one would leave the
      // clipped window shifted against the content.
      panel->transform()->SetLocalPosition(kGridPanelPosition);
      panel->clipOffset = kGridPanelClipOffset;
    }
  }
  if (grid != nullptr) grid->Reposition();
}

// _wrapIndex is the key of the cell in the pool and _realIndex the place in petDict that it should
// show now.
void CommonAllPetContainer::wrapInitFunc(engine::GameObject* _go, std::int32_t _wrapIndex, std::int32_t _realIndex) {
  PetIconWidgetMultiRowWrapWidget* cell =
      petWrapContent ? petWrapContent->GetValue(static_cast<std::uint32_t>(_wrapIndex)) : nullptr;
  // Falls back to finding the cell by its object when the index matches no key.
  if (cell == nullptr && petWrapContent) cell = petWrapContent->GetValueByGameObject(_go);
  if (cell == nullptr) return;
  // A negative index is caught before the cast, which would turn -1 into 4294967295.
  const auto it = _realIndex >= 0 ? petDict.find(static_cast<std::uint32_t>(_realIndex)) : petDict.end();
  if (it == petDict.end()) {
    // A place past the end gets a cleared, hidden cell: with four pets, index 4 and above show
    // nothing.
    cell->Clear();
    cell->SetVisible(false);
    return;
  }
  const PetInfoPtr& pet = it->second;
  // A cell hidden for an empty place shows again once it holds a pet; RefreshCustom below draws
  // the whole icon, so it is drawn once.
  cell->SetVisible(true);
  bool chosen = false;
  if (CommonFormationInfo* current = info ? info() : nullptr) {
    const auto team = current->GetPetList();
    // Matched with IsSamePet rather than by pointer, so the mark doesn't require the team and the
    // list to share one record.
    chosen = std::any_of(team.begin(), team.end(), [&](const PetInfoPtr& p) { return CommonFormationInfo::IsSamePet(p, pet); });
  }
  cell->RefreshCustom(pet, chosen, false);
}

// AddPet serves both directions: for a pet already in the team it asks for removal instead.
void CommonAllPetContainer::onPetButtonClick(PetInfoPtr _petInfo) {
  if (CommonFormationInfo* current = info ? info() : nullptr) current->AddPet(_petInfo);
}

void CommonAllPetContainer::onPetSort() { Refresh(false); }

// ---- the screen ----

void CommonFormationUI::ShowUI(std::shared_ptr<CommonFormationInfo> _commonFormation) {
  HOTFIX_VOID(CommonFormationUI, ShowUI, _commonFormation);
  if (!IsVisible()) {
    // Stored before the screen is shown, because OnPreOpen draws and follows this description.
    commonFormationInfo = std::move(_commonFormation);
    SetVisible(true, false);
    return;
  }
  // Already open for another mode (a battle's return reopens the league's): the open never runs
  // again, so the old description's pushes stop here and the new one is drawn and followed.
  if (commonFormationInfo && commonFormationInfo->UnRegisterFocusAction) commonFormationInfo->UnRegisterFocusAction();
  commonFormationInfo = std::move(_commonFormation);
  // Draws before following, the same order as in OnPreOpen. The filter keeps its setting here,
  // since only OnPreOpen resets it, and the team listener stays registered.
  Refresh(true);
  if (commonFormationInfo && commonFormationInfo->RegisterFocusAction) commonFormationInfo->RegisterFocusAction();
}

void CommonFormationUI::Refresh(bool _reposition) {
  HOTFIX_VOID(CommonFormationUI, Refresh, _reposition);
  // Both halves exist only once OnInitUICtrl has run; until then a refresh does nothing.
  if (leftConainer) leftConainer->Refresh(_reposition);
  if (rightContainer) rightContainer->Refresh();
}

void CommonFormationUI::OnInitUICtrl() {
  HOTFIX_VOID(CommonFormationUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Reads the member on each call and holds no share in the description, so the halves neither
  // keep an old one alive nor go on using it.
  FormationInfoGetter getter = [this] { return GetFormationInfo(); };
  leftConainer = std::make_unique<CommonAllPetContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"), getter);
  rightContainer = std::make_unique<CommonFormationRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"), getter);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

void CommonFormationUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (leftConainer) leftConainer->OnPreOpen();
  Refresh(true);
  if (commonFormationInfo && commonFormationInfo->RegisterFocusAction) commonFormationInfo->RegisterFocusAction();
  // Paired with the Remove in OnPreClose; a closed screen must not go on redrawing for team
  // changes.
  CommonPetTeamMgr::Instance().OnPetTeamInfoAction.Add(this, &CommonFormationUI::OnPetTeamInfoAction);
}

void CommonFormationUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (leftConainer) leftConainer->OnPreClose();
  // The description is released from its pushes but not dropped, so GetFormationInfo still returns
  // it after closing.
  if (commonFormationInfo && commonFormationInfo->UnRegisterFocusAction) commonFormationInfo->UnRegisterFocusAction();
  CommonPetTeamMgr::Instance().OnPetTeamInfoAction.Remove(this, &CommonFormationUI::OnPetTeamInfoAction);
}

// Whatever the mode: the screen shows one description, but the left list marks any team change.
void CommonFormationUI::OnPetTeamInfoAction(eCommonPetTeamType) { Refresh(false); }
