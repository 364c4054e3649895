/*
 * Fills three interchangeable team layouts with icons and labels, and lets the normal one swap two
 * pets by dragging. The outer container hides all three, then refreshes the one that matches the
 * description's style; that layout shows itself again at the end of its own Refresh. No class here
 * keeps the description: each use calls the getter and gives up when it yields null, so the
 * description can be replaced between calls. Scene objects are looked up once, in the
 * constructors, and checked again when used.
 */
#include "pet/formation/common_formation_right_container.h"

#include <string>
#include <utility>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "pet/formation/common_pet_drag_drop_item.h"
#include "pet/math/pet_math.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// The template sits inside the grid itself, so it is switched off here to keep it from showing as
// one more icon. A path that isn't found gives null, which the callers store as it is.
engine::GameObject* HiddenPrefab(engine::GameObject* root, std::string_view path) {
  engine::GameObject* prefab = Child(root, path);
  if (prefab != nullptr) prefab->SetActive(false);
  return prefab;
}
// The handler captures the getter, not a description: a tap removes the pet from whatever
// description is current at that moment, and does nothing when there is none.
std::function<void(CommonFormationInfo::PetInfoPtr)> Remover(const FormationInfoGetter& info) {
  return [info](CommonFormationInfo::PetInfoPtr pet) {
    if (CommonFormationInfo* current = info ? info() : nullptr) current->RemovePet(pet);
  };
}

}  // namespace

// The count is passed apart from the team because the reserve tab counts one list and rates
// another. Two shown with a limit of 6 gives "2/6". A missing label is skipped.
void ShowTeamLabels(engine::UILabel* _petLimit, engine::UILabel* _fightPower, const CommonFormationInfo::PetList& _team,
                    std::size_t _shown, std::int32_t _limit) {
  if (_petLimit != nullptr) _petLimit->SetText(std::to_string(_shown) + "/" + std::to_string(_limit));
  if (_fightPower != nullptr) {
    std::vector<const pb::MsgPetInfo*> pets;
    for (const auto& p : _team) {
      // Empty entries are left out of the power sum, though a caller passing team.size() still
      // counts them. The raw pointers borrow from _team, which outlives this call.
      if (p != nullptr) pets.push_back(p.get());
    }
    _fightPower->SetText(std::to_string(PetMath::GetFightPowerPyPetList(&pets)));
  }
}

// ---- normal ----

CommonFormationNormalContainer::CommonFormationNormalContainer(engine::GameObject* _parentGO, FormationInfoGetter _info)
    : parentGO(_parentGO), info(std::move(_info)) {
  itemGrid = Control<engine::UIGrid>(_parentGO, "Grid");
  prefabGO = HiddenPrefab(_parentGO, "Grid/PetButton");
  petLimit = Control<engine::UILabel>(_parentGO, "PetNumLabel");
  fightPower = Control<engine::UILabel>(_parentGO, "CombatPowerSprite/NewLabel");
  notice = Child(_parentGO, "ExplainLabel");
  warnLabel = Child(_parentGO, "WarnLabel");
}

void CommonFormationNormalContainer::SetVisible(bool _active) { SetActive(parentGO.Get(), _active); }

void CommonFormationNormalContainer::Refresh() {
  // Both notes go off before current->Refresh below receives the layout's root; hiding them
  // afterwards would undo anything it had switched on.
  SetActive(notice.Get(), false);
  SetActive(warnLabel.Get(), false);
  CommonFormationInfo* current = info ? info() : nullptr;
  if (current == nullptr) return;
  // One local list feeds both the label and the icons, so the two can't disagree within a refresh.
  const CommonFormationInfo::PetList team = current->GetPetList();
  ShowTeamLabels(petLimit.Get(), fightPower.Get(), team, team.size(), current->limitCount);
  // The limit is also the number of slots: two pets under a limit of 3 give two filled icons and
  // an empty one.
  PetTool::CreatePetIconWidgets(prefabGO.Get(), itemGrid.Get(), itemList, team, Remover(info), current->limitCount, true);
  // Dragging depends on teamType, while OnDragEnd reports a swap by funcTokenType. A description
  // that wants both has to set both.
  const bool forest = current->teamType == pb::eCPTC_Forest;
  for (const auto& icon : itemList) {
    engine::GameObject* go = icon->GetGameObject();
    if (go == nullptr) continue;
    auto* drag = go->GetComponent<CommonPetDragDropItem>();
    // An icon kept from an earlier refresh already carries the component; adding without looking
    // would stack a second one on it.
    if (drag == nullptr) drag = go->AddComponent<CommonPetDragDropItem>();
    // Set on every refresh, because the same layout serves several modes and an icon could
    // otherwise stay draggable after the forest.
    drag->interactable = forest;
    // The callback holds this layout by raw pointer, so the layout must outlive any drag of its
    // icons.
    drag->OnDragEndAction = [this](engine::GameObject* hovered, engine::GameObject* self) { OnDragEnd(hovered, self); };
  }
  // Runs after the labels and icons are filled, so the description has the last word on this
  // layout.
  current->Refresh(parentGO.Get());
  SetVisible(true);
}

// Compares by object identity. The result is borrowed from itemList, and null also covers a drag
// that ended over nothing or over something that is not an icon of this layout.
PetIconWidget* CommonFormationNormalContainer::GetIconWidget(engine::GameObject* _obj) const {
  if (_obj == nullptr) return nullptr;
  for (const auto& icon : itemList) {
    if (icon->GetGameObject() == _obj) return icon.get();
  }
  return nullptr;
}

// The tap handler captures the pet the icon shows now. An icon given another pet must be bound
// again, or its tap would still ask to remove the former one.
void CommonFormationNormalContainer::BindRemove(PetIconWidget& _icon) {
  if (engine::GameObject* go = _icon.GetGameObject()) {
    UILogicToolMgr::Instance().SetButtonEvent(go, "", [remove = Remover(info), pet = _icon.GetPetInfo()] { remove(pet); });
  }
}

void CommonFormationNormalContainer::OnDragEnd(engine::GameObject* hovered, engine::GameObject* self) {
  PetIconWidget* target = GetIconWidget(hovered);
  PetIconWidget* dragged = GetIconWidget(self);
  // Back into its slot whatever the drop.
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
  // Leaves the pets alone when the drop hit no icon of this layout, or the dragged icon itself.
  if (target == nullptr || dragged == nullptr || target == dragged) return;
  // Both pets are copied out before either icon is redrawn. Read later, the target would get its
  // own pet back: with 1 dragged onto 2, both icons would end up showing 2.
  const CommonFormationInfo::PetInfoPtr draggedPet = dragged->GetPetInfo();
  const CommonFormationInfo::PetInfoPtr targetPet = target->GetPetInfo();
  // An empty slot has no pet, so a drop on it is not a move.
  if (draggedPet == nullptr || targetPet == nullptr) return;
  CommonFormationInfo* current = info ? info() : nullptr;
  // The dragged pet is passed first, the target's second. Only this report is conditional; the
  // swap on screen below happens either way.
  if (current != nullptr && current->funcTokenType == eFunctionTokenType::eFTT_Forest && current->OnExchangePetInfo) {
    current->OnExchangePetInfo(draggedPet, targetPet);
  }
  dragged->Refresh(targetPet);
  target->Refresh(draggedPet);
  BindRemove(*dragged);
  BindRemove(*target);
}

// ---- normal PvP ----

CommonFormationNormalPvpContainer::CommonFormationNormalPvpContainer(engine::GameObject* _parentGO,
                                                                     FormationInfoGetter _info)
    : parentGO(_parentGO), info(std::move(_info)) {
  itemGrid = Control<engine::UIGrid>(_parentGO, "Grid");
  prefabGO = HiddenPrefab(_parentGO, "Grid/PetButton");
  petLimit = Control<engine::UILabel>(_parentGO, "PetNumLabel");
  fightPower = Control<engine::UILabel>(_parentGO, "CombatPowerSprite/NewLabel");
  modalContainer = Child(_parentGO, "MedalContainer");
  rankingContainer = Child(_parentGO, "RankingContainer");
}

void CommonFormationNormalPvpContainer::SetVisible(bool _active) { SetActive(parentGO.Get(), _active); }

void CommonFormationNormalPvpContainer::Refresh() {
  SetActive(modalContainer.Get(), false);
  SetActive(rankingContainer.Get(), false);
  CommonFormationInfo* current = info ? info() : nullptr;
  if (current == nullptr) return;
  const CommonFormationInfo::PetList team = current->GetPetList();
  ShowTeamLabels(petLimit.Get(), fightPower.Get(), team, team.size(), current->limitCount);
  PetTool::CreatePetIconWidgets(prefabGO.Get(), itemGrid.Get(), itemList, team, Remover(info), current->limitCount, true);
  current->Refresh(parentGO.Get());
  SetVisible(true);
}

// ---- line-up with reserve ----

CommonFormationBattlePrepareContainer::CommonFormationBattlePrepareContainer(engine::GameObject* _parentGO,
                                                                             FormationInfoGetter _info)
    : parentGO(_parentGO), info(std::move(_info)) {
  // Without this object tabContainer stays null, and Refresh calls OnSelectTab itself.
  if (engine::GameObject* tabs = Child(_parentGO, "TabContainer")) {
    tabContainer = std::make_unique<CommonTabContainer>(tabs, [this](std::int32_t i) { OnSelectTab(i); });
  }
  embattleGrid = Control<engine::UIGrid>(_parentGO, "GridOne");
  embattlePrefab = HiddenPrefab(_parentGO, "GridOne/PetButton");
  prepareGrid = Control<engine::UIGrid>(_parentGO, "GridTwo");
  pareparePrefab = HiddenPrefab(_parentGO, "GridTwo/PetButton");
  fightPower = Control<engine::UILabel>(_parentGO, "CombatPowerSprite/NewLabel");
  petLimit = Control<engine::UILabel>(_parentGO, "PetNumLabel");
}

// Defined here because the header only declares CommonTabContainer, and the unique_ptr needs the
// complete type to delete it.
CommonFormationBattlePrepareContainer::~CommonFormationBattlePrepareContainer() = default;

void CommonFormationBattlePrepareContainer::SetVisible(bool _active) { SetActive(parentGO.Get(), _active); }

void CommonFormationBattlePrepareContainer::Refresh() {
  // Here the description's own refresh comes first, unlike in the other two layouts, so the tab
  // drawing below decides the final labels.
  if (CommonFormationInfo* current = info ? info() : nullptr) current->Refresh(parentGO.Get());
  if (tabContainer) {
    // Selecting the remembered index draws that tab through the callback, so a redraw keeps the
    // player's tab.
    tabContainer->Select(index, true);
  } else {
    OnSelectTab(index);
  }
  SetVisible(true);
}

// The index and the grids change even without a description. An index other than 0 or 1 hides both
// grids and leaves the labels as they were.
void CommonFormationBattlePrepareContainer::OnSelectTab(std::int32_t _index) {
  index = _index;
  if (engine::UIGrid* g = embattleGrid.Get()) g->gameObject()->SetActive(_index == 0);
  if (engine::UIGrid* g = prepareGrid.Get()) g->gameObject()->SetActive(_index == 1);
  CommonFormationInfo* current = info ? info() : nullptr;
  if (current == nullptr) return;
  // Read for both tabs, since the power label needs it on each. A hook that isn't set counts as an
  // empty list, giving "0/6".
  const CommonFormationInfo::PetList embattle =
      current->getEmbattlePetList ? current->getEmbattlePetList() : CommonFormationInfo::PetList{};
  if (_index == 0) {
    ShowTeamLabels(petLimit.Get(), fightPower.Get(), embattle, embattle.size(), kEmbattleSlots);
    PetTool::CreatePetIconWidgets(embattlePrefab.Get(), embattleGrid.Get(), embattleList, embattle, Remover(info),
                                  kEmbattleSlots, true);
  } else if (_index == 1) {
    // One reserve pet shows "1/12" and fills one of twelve icons.
    const CommonFormationInfo::PetList reserve =
        current->getPreparePetList ? current->getPreparePetList() : CommonFormationInfo::PetList{};
    // The combat power is the line-up's on both tabs.
    ShowTeamLabels(petLimit.Get(), fightPower.Get(), embattle, reserve.size(), kPrepareSlots);
    PetTool::CreatePetIconWidgets(pareparePrefab.Get(), prepareGrid.Get(), prepareList, reserve, Remover(info),
                                  kPrepareSlots, false);
  }
}

// ---- the right half ----

CommonFormationRightContainer::CommonFormationRightContainer(engine::GameObject* _parentGO, FormationInfoGetter _info)
    : parentGO(_parentGO), info(std::move(_info)) {
  // The member is passed on, not the parameter, which the initializer list has already moved from.
  // All three layouts are built even if their roots are missing, so Refresh needs no null checks
  // on them.
  normalContainer = std::make_unique<CommonFormationNormalContainer>(Child(_parentGO, "TypeOne"), info);
  normalPvpContainer = std::make_unique<CommonFormationNormalPvpContainer>(Child(_parentGO, "TypeTwo"), info);
  prepareContainer = std::make_unique<CommonFormationBattlePrepareContainer>(Child(_parentGO, "TypeThree"), info);
  confirmButton = Child(_parentGO, "AffirmButton");
  confirmLabel = Control<engine::UILabel>(_parentGO, "AffirmButton/NewLabel");
  if (_parentGO != nullptr) {
    // Looks the description up at the click, so the button follows a change of mode without being
    // bound again.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "AffirmButton", [getter = info] {
      if (CommonFormationInfo* current = getter ? getter() : nullptr) current->OnConfirmClick();
    });
  }
}

void CommonFormationRightContainer::Refresh() {
  CommonFormationInfo* current = info ? info() : nullptr;
  SetActive(confirmButton.Get(), true);
  if (engine::UILabel* label = confirmLabel.Get(); label != nullptr && current != nullptr) label->SetText(current->buttonText);
  // Hidden before the null check: without a description no layout stays on screen, only the button
  // with its last text.
  normalContainer->SetVisible(false);
  normalPvpContainer->SetVisible(false);
  prepareContainer->SetVisible(false);
  if (current == nullptr) return;
  switch (current->formationStyle) {
    case eFormationStyle::NormalPvp: normalPvpContainer->Refresh(); break;
    case eFormationStyle::Normal: normalContainer->Refresh(); break;
    // The reserve layout takes every style other than the two named above.
    default: prepareContainer->Refresh(); break;
  }
}
