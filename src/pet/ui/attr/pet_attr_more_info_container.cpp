/*
 * Fills six rows of three labels from a pet record or from a species row alone. Both
 * ShowPetMoreInfo overloads check their tables first and loop over the rows afterwards, so a
 * failed check leaves the old content whole instead of half replaced. Filling the rows does not
 * open the panel; visibility stays with the owner.
 */
#include "pet/ui/attr/pet_attr_more_info_container.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/tools/pet_tool.h"
#include "proto/pet.pb.h"

namespace {

// A list the server sends short leaves its missing rows at "-".
std::string ValueAt(const google::protobuf::RepeatedField<std::uint32_t>& values, int index) {
  // The index counts from 0: with four values sent, index 3 still prints and index 4 gives "-".
  return index < values.size() ? std::to_string(values.Get(index)) : "-";
}

}  // namespace

PetMoreAttrInfo::PetMoreAttrInfo(engine::GameObject* _parentGO)
    : PetAttrPanel(_parentGO),
      specialLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SpeciesValueTitleLabel/ValueLabel")),
      individualLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "IndividualValueTitleLabel/ValueLabel")),
      effortLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "EffortValueTitleLabel/ValueLabel")) {
  HOTFIX_CTOR(PetMoreAttrInfo, ctor, _parentGO);
}

void PetMoreAttrInfo::Show(std::uint32_t _special, const std::string& _individual, const std::string& _effort) {
  HOTFIX_VOID(PetMoreAttrInfo, Show, _special, _individual, _effort);
  if (engine::UILabel* l = specialLabel.Get()) l->SetText(std::to_string(_special));
  if (engine::UILabel* l = individualLabel.Get()) l->SetText(_individual);
  if (engine::UILabel* l = effortLabel.Get()) l->SetText(_effort);
}

PetAttrMoreInfoContainer::PetAttrMoreInfoContainer(engine::GameObject* _parentGO) : PetAttrPanel(_parentGO) {
  // Child names and value types count from 1 and the array from 0, hence n - 1.
  for (int n = 1; n <= 6; ++n) {
    petMoreAttrInfoList[static_cast<std::size_t>(n - 1)] = std::make_unique<PetMoreAttrInfo>(
        EngineExtends::FindChildWithPath(_parentGO, "AttrContainer/AttrContainer" + std::to_string(n)));
  }
  HideOnBlurButton();
  HOTFIX_CTOR(PetAttrMoreInfoContainer, ctor, _parentGO);
}

void PetAttrMoreInfoContainer::ShowPetMoreInfo(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_VOID(PetAttrMoreInfoContainer, ShowPetMoreInfo_0, _petInfo);
  if (_petInfo == nullptr) return;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid()));
  // The star row serves as a gate here; nothing is read from it.
  if (species == nullptr || PetStarConfigTool::GetStarByCfg(_petInfo->star(), _petInfo->substar()) == nullptr) return;
  // Species values depend on whether the pet is shiny, so the type is settled once before the
  // loop.
  const ePetType type = PetTool::GetPetTypeByMsgPetInfo(_petInfo);
  for (int n = 1; n <= 6; ++n) {
    petMoreAttrInfoList[static_cast<std::size_t>(n - 1)]->Show(species->GetPetValue(static_cast<ePetValueType>(n), type),
                                                               ValueAt(_petInfo->individualvalue(), n - 1),
                                                               ValueAt(_petInfo->effortvalue(), n - 1));
  }
}

void PetAttrMoreInfoContainer::ShowPetMoreInfo(const PetConfig* _petCfg) {
  HOTFIX_VOID(PetAttrMoreInfoContainer, ShowPetMoreInfo_1, _petCfg);
  // There is no record to take a star from, so the gate asks for star 1 with sub-star 0.
  if (_petCfg == nullptr || PetStarConfigTool::GetStarByCfg(1, 0) == nullptr) return;
  for (int n = 1; n <= 6; ++n) {
    petMoreAttrInfoList[static_cast<std::size_t>(n - 1)]->Show(
        _petCfg->GetPetValue(static_cast<ePetValueType>(n), ePetType::ePT_Normal), "-", "-");
  }
}
