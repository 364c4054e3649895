/*
 * Builds the panel's three parts from named children of one root object and passes each refresh,
 * open and close on to them. Refresh stores the address before it tests visibility, and
 * SetVisable(true) runs a refresh for the stored one. The parts exist together or not at all,
 * since the constructor makes them in one go or returns on a null root, so a check of the top part
 * covers the others.
 */
#include "pet/ui/common/common_pet_info_container.h"

#include "core/util/engine_extends.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/pet_ui_tool.h"

CommonPetInfoContainer::CommonPetInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  engine::GameObject* root = _parentGO;
  topContainer = std::make_unique<CommonPetInfoTopContainer>(EngineExtends::FindChildWithPath(root, "TopContainer"));
  middleContainer = std::make_unique<CommonPetInfoMiddleContainer>(EngineExtends::FindChildWithPath(root, "MiddleContainer"));
  downContainer = std::make_unique<CommonPetInfoDownContainer>(EngineExtends::FindChildWithPath(root, "DownContainer"));
  eggTipContainer = EngineExtends::FindChildWithPath(root, "EggTipContainer");
}

CommonPetInfoContainer::~CommonPetInfoContainer() = default;

std::unique_ptr<CommonPetInfoContainer> CommonPetInfoContainer::BuildOn(engine::GameObject* _anchor) {
  // A null anchor still gives a panel object, only one without parts, so the owner gets a non-null
  // pointer either way.
  engine::GameObject* part = _anchor != nullptr ? PetAttrPanel::InstantiatePart("CommonPetInfoContainer", _anchor) : nullptr;
  return std::make_unique<CommonPetInfoContainer>(part);
}

bool CommonPetInfoContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void CommonPetInfoContainer::Refresh(ePetContainerType _ePCT, std::uint32_t _index) {
  lastPCT = _ePCT;
  lastIndex = _index;
  if (!IsVisible() || !topContainer) return;
  const auto pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!pet) return;
  const bool egg = pet->isegg();
  topContainer->SetVisible(!egg);
  middleContainer->SetVisible(!egg);
  pet_ui::Shown(eggTipContainer, egg);
  topContainer->Refresh(_ePCT, _index);
  // Runs for an egg too, although the part is hidden, so its stored pet is the egg and its
  // breakdown button refuses to open.
  middleContainer->Refresh(_ePCT, _index);
  downContainer->Refresh(_ePCT, _index);
}

void CommonPetInfoContainer::SetVisable(bool _value) {
  engine::GameObject* root = parentGO.Get();
  if (root == nullptr) return;
  root->SetActive(_value);
  if (!topContainer) return;
  if (_value) {
    middleContainer->OnPreOpen();
    downContainer->OnPreOpen();
    topContainer->OnPreOpen();
    // The root is active by now, which this call needs to get past the IsVisible check in Refresh.
    Refresh(lastPCT, lastIndex);
  } else {
    middleContainer->OnPreClose();
    downContainer->OnPreClose();
    topContainer->OnPreClose();
  }
}

void CommonPetInfoContainer::onTeamInfoUpdate() {
  if (downContainer) downContainer->onTeamInfoUpdate();
}
