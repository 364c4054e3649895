/*
 * Fills the stat labels and skill slots from the pet that PetMgr returns for an address, and opens
 * the detailed breakdown on request. The constructor looks up the widgets once and binds the
 * button; Refresh then stores the pet, hands it to the breakdown and rewrites the labels. The
 * button handler works on that stored pet, so it does nothing before the first successful refresh.
 */
#include "pet/ui/common/common_pet_info_middle_container.h"

#include <algorithm>
#include <string>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

CommonPetInfoMiddleContainer::CommonPetInfoMiddleContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  engine::GameObject* root = _parentGO;
  // The number serves both as the ePetValueType and as the label's suffix, so value type 3 is
  // written to AttrLabel3. The prefab names and the enum values have to stay in step.
  for (std::int32_t k = 1; k <= 6; ++k) {
    attrLabelDict.emplace_back(static_cast<ePetValueType>(k),
                               EngineExtends::GetChildControl<engine::UILabel>(
                                   root, "AttrContainer/AttrLabel" + std::to_string(k) + "/ValueLabel"));
  }
  attrInfoButton = EngineExtends::GetChildControl<engine::UIButton>(root, "AttrContainer/TitleContainer/InfoButton");
  for (std::size_t k = 0; k < kSkills; ++k) {
    // Slots count from 0 and the widget names from 1: slot 0 uses SkillNameLabel1 and the
    // AttrSprite below it.
    const std::string label = "SkillContainer/SkillNameLabel" + std::to_string(k + 1);
    skillLabels[k] = EngineExtends::GetChildControl<engine::UILabel>(root, label);
    skillSprites[k] = EngineExtends::GetChildControl<engine::UISprite>(root, label + "/AttrSprite");
  }
  petAttrMoreInfoContainer =
      std::make_unique<PetAttrMoreInfoContainer>(EngineExtends::FindChildWithPath(root, "AttrContainer/AttrMoreInfoContainer"));
  petAttrMoreInfoContainer->SetVisible(false);
  if (attrInfoButton) UILogicToolMgr::Instance().SetButtonEvent(attrInfoButton.Get(), [this] { onAttrInfoButton(); });
}

// Defined here because the header only declares PetAttrMoreInfoContainer, and the unique_ptr needs
// the full type to delete it.
CommonPetInfoMiddleContainer::~CommonPetInfoMiddleContainer() = default;

void CommonPetInfoMiddleContainer::SetVisible(bool _valid) { pet_ui::Shown(parentGO, _valid); }

void CommonPetInfoMiddleContainer::OnPreOpen() {
  // Hidden on open as well as on close, so the panel starts without a breakdown left over from an
  // earlier pet.
  if (petAttrMoreInfoContainer) petAttrMoreInfoContainer->SetVisible(false);
}

void CommonPetInfoMiddleContainer::OnPreClose() {
  if (petAttrMoreInfoContainer) petAttrMoreInfoContainer->SetVisible(false);
}

void CommonPetInfoMiddleContainer::onAttrInfoButton() {
  if (msgPetInfo && !msgPetInfo->isegg() && petAttrMoreInfoContainer) petAttrMoreInfoContainer->SetVisible(true);
}

// Returns null for a value type outside the six that the constructor entered.
engine::UILabel* CommonPetInfoMiddleContainer::GetAttrLabel(ePetValueType _type) const {
  for (const auto& [type, label] : attrLabelDict) {
    if (type == _type) return label.Get();
  }
  return nullptr;
}

void CommonPetInfoMiddleContainer::Refresh(ePetContainerType _ePCT, std::uint32_t _index) {
  if (!parentGO) return;
  auto pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!pet) return;
  msgPetInfo = pet;
  petAttrMoreInfoContainer->ShowPetMoreInfo(pet.get());
  for (const auto& [type, label] : attrLabelDict) pet_ui::Text(label, std::to_string(PetMath::GetAttrValue(type, *pet)));
  // Hides every slot first, or a pet with fewer skills would keep the previous pet's last ones.
  // The sprites lie below the labels and vanish with them.
  for (const auto& label : skillLabels) pet_ui::Shown(label, false);
  // Two skills fill slots 0 and 1; of six, only the first four are shown.
  const std::size_t n = std::min<std::size_t>(kSkills, static_cast<std::size_t>(pet->skillinfo_size()));
  for (std::size_t k = 0; k < n; ++k) RefreshSkill(&pet->skillinfo(static_cast<int>(k)), k);
}

void CommonPetInfoMiddleContainer::RefreshSkill(const pb::MsgPetSkillInfo* _skill, std::size_t _slot) {
  const auto& label = skillLabels[_slot];
  const auto& sprite = skillSprites[_slot];
  pet_ui::Shown(label, _skill != nullptr);
  pet_ui::Shown(sprite, _skill != nullptr);
  if (_skill == nullptr) return;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill->skillid()));
  if (row == nullptr) return;
  pet_ui::Text(label, row->Name.value_or(""));
  if (engine::UISprite* s = sprite.Get()) {
    s->SetAtlas(LocalAssetMgr::Instance().LoadAtlas("FightAttrAtlas"));
    // The skill type's number picks the picture, so type 3 uses "PetAttr3".
    s->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(row->Type));
  }
}
