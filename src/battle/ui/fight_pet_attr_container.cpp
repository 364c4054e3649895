/*
 * Fills the attribute sheet of one pet from its fight record. The constructor finds the controls
 * by their paths, and Refresh then writes the species name, level, HP, attribute badges, six stats
 * and four skill rows. Stats are not read from the record but computed by StatValue from the
 * values in it. Each skill row asks the fight manager for the enemy targeted at that moment, so
 * the effectiveness shown dates from the last Refresh, and a change of target needs another one.
 */
#include "battle/ui/fight_pet_attr_container.h"

#include <string>

#include <fmt/format.h>

#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/math/pet_math.h"
#include "pet/ui/attr/pet_attr_ui.h"
#include "proto/fight.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

// Entry k - 1 of a per-stat list, or none when the list is short.
const std::uint32_t* Entry(const google::protobuf::RepeatedField<std::uint32_t>& list, int k) {
  // Stats count from 1 and list entries from 0: stat 6 needs entry 5, so a list of five gives
  // null. k must be at least 1, because 0 would pass the test with index -1.
  return k - 1 < list.size() ? &list.Get(k - 1) : nullptr;
}

// Computes one stat from the record. Missing intimacy counts as 0 and missing training is passed
// as null, while the individual and effort values are both required.
std::uint32_t StatValue(ePetValueType type, const pb::FightPet& pet) {
  const int k = static_cast<int>(type);
  const std::uint32_t* individual = Entry(pet.individualvalue(), k);
  const std::uint32_t* effort = Entry(pet.effortvalue(), k);
  // Like the record form: without its own individual and effort values a stat cannot be computed.
  if (individual == nullptr || effort == nullptr) return 0;
  const std::uint32_t* intimacy = Entry(pet.intimacyattrvalue(), k);
  // Training entries are messages, not numbers, so Entry cannot read them; the same k - 1 bound is
  // applied here by hand.
  const pb::MsgPetTrainInfo* train = k - 1 < pet.pettraininfo_size() ? &pet.pettraininfo(k - 1) : nullptr;
  return PetMath::GetAttrValue(type, PetTool::GetPetTypeByFightPetInfo(&pet), pet.petcfgid(), pet.level(), pet.degree(),
                               pet.star(), pet.substar(), *individual, *effort, pet.characterstictype(), pet.runedata(),
                               pet.degreeitemid(), train, pet.intimacylv(), intimacy != nullptr ? *intimacy : 0u,
                               pet.petextraval(), &pet.petextraattrsystem());
}

}  // namespace

FightPetAttrContainer::FightPetPressSkillInfoUI::FightPetPressSkillInfoUI(engine::GameObject* _go)
    : skillInfoUIParentGO(_go) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "NameLabel");
  attrSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "AttrSprite");
  attrLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "AttrSprite/AttrLabel");
  effectGO = EngineExtends::FindChildWithPath(_go, "EffectSprite");
  greateEffectLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "EffectSprite/GreateEffectLabel");
  noGoodEffectLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "EffectSprite/NoGoodEffectLabel");
  noEffectLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "EffectSprite/NoEffectLabel");
  normalEffectLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "EffectSprite/NormalEffectLabel");
}

// Returns the row to its empty, hidden state. The badge sprite keeps its last picture, which does
// not show while the row is hidden.
void FightPetAttrContainer::FightPetPressSkillInfoUI::Clear() {
  SetText(nameLabel.Get(), "");
  SetText(attrLabel.Get(), "");
  SetActive(effectGO.Get(), false);
  for (engine::UILabel* l : {greateEffectLabel.Get(), noGoodEffectLabel.Get(), noEffectLabel.Get(), normalEffectLabel.Get()}) {
    SetActive(l, false);
  }
  SetActive(skillInfoUIParentGO.Get(), false);
}

// Clear hides the row and only the last line shows it again, so each early return leaves it
// hidden: no skill, no table row, or no target to compare with.
void FightPetAttrContainer::FightPetPressSkillInfoUI::SetPetInfo(const pb::FightPetSkill* _skill) {
  Clear();
  if (_skill == nullptr) return;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill->skillid()));
  if (row == nullptr) return;
  SetText(nameLabel.Get(), row->Name.value_or(""));
  SetText(attrLabel.Get(), MsgCfgTool::GetAttributeTypeName(row->Type));
  if (attrSprite) {
    // The picture is named after the attribute's number, so type 5 uses "PetAttr5".
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(attrSprite.Get(), "FightAttrAtlas",
                                                      fmt::format("PetAttr{}", static_cast<std::int32_t>(row->Type)));
  }
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  // The selected index refers to a position in the opposite camp. Without a running room there is
  // no target.
  const PetObject* target =
      room != nullptr ? room->GetOppositeCampPetObject(FightMgr::Instance().GetSelectTargetFightIndex()) : nullptr;
  if (target == nullptr) return;
  // Status skills show no effectiveness; for the others it is looked up from the skill and the
  // target's species.
  if (row->DamageClass == eSkillDamageClass::eSDC_Status) {
    SetActive(effectGO.Get(), false);
  } else {
    SetActive(effectGO.Get(), true);
    const PetConfig* species = target->GetPetCfg();
    // A target without a species row is looked up with species id 0.
    SetSkillEffect(PetTool::GetPetSkillEffect(row->ID, species != nullptr ? species->ID : 0));
  }
  SetActive(skillInfoUIParentGO.Get(), true);
}

// Each label is compared with the same value, so at most one is on, and showing one turns the
// other three off.
void FightPetAttrContainer::FightPetPressSkillInfoUI::SetSkillEffect(ePetSkillEffect _effect) {
  SetActive(normalEffectLabel.Get(), _effect == ePetSkillEffect::ePSE_Normal);
  SetActive(greateEffectLabel.Get(), _effect == ePetSkillEffect::ePSE_GoodEffect);
  SetActive(noGoodEffectLabel.Get(), _effect == ePetSkillEffect::ePSE_EffectNoGood);
  SetActive(noEffectLabel.Get(), _effect == ePetSkillEffect::ePSE_NoEffect);
}

bool FightPetAttrContainer::FightPetPressSkillInfoUI::IsVisible() const {
  return skillInfoUIParentGO && skillInfoUIParentGO->activeSelf();
}

engine::UILabel* FightPetAttrContainer::FightPetPressSkillInfoUI::GetShownEffectLabel() const {
  // activeSelf tells only a label's own state, not its parent's. Without this check a label still
  // switched on under a hidden badge would count as shown.
  if (!effectGO || !effectGO->activeSelf()) return nullptr;
  for (engine::UILabel* l : {greateEffectLabel.Get(), noGoodEffectLabel.Get(), noEffectLabel.Get(), normalEffectLabel.Get()}) {
    if (l != nullptr && l->gameObject()->activeSelf()) return l;
  }
  return nullptr;
}

FightPetAttrContainer::FightPetAttrContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  attrBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SkillContainer/BgSprite");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NameLabel/SexSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel/LvLabel/NumberLabel");
  hpBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "NumberTitleLabel/HpProgressBar");
  hpNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberTitleLabel/HpLabel");
  for (int i = 1; i <= 2; ++i) {
    petAttrUIList.push_back(
        std::make_unique<PetAttrUI>(EngineExtends::FindChildWithPath(_parentGO, fmt::format("AttrTitleLabel/AttrSprite{}", i))));
  }
  for (int i = 1; i <= 4; ++i) {
    skillInfoList.push_back(
        std::make_unique<FightPetPressSkillInfoUI>(EngineExtends::FindChildWithPath(_parentGO, fmt::format("SkillContainer/Skill{}", i))));
  }
  for (int k = 1; k <= 6; ++k) {
    // The key k is also the stat's place in the record's lists, which StatValue reads at k - 1. A
    // label missing from the template is still entered, as a null reference.
    attrLabelDict[static_cast<ePetValueType>(k)] =
        EngineExtends::GetChildControl<engine::UILabel>(_parentGO, fmt::format("AttrContainer/AttrLabel{}/ValueLabel", k));
  }
}

FightPetAttrContainer::~FightPetAttrContainer() = default;

engine::UILabel* FightPetAttrContainer::GetAttrLabel(ePetValueType _type) const {
  const auto it = attrLabelDict.find(_type);
  // Null means either a type outside the six or a label the template does not have.
  return it != attrLabelDict.end() ? it->second.Get() : nullptr;
}

void FightPetAttrContainer::Refresh(const PetInfo* _petInfo) {
  // A null pet leaves the sheet as it was; it is not cleared.
  if (_petInfo == nullptr) return;
  petInfo = _petInfo;
  const pb::FightPet& pet = _petInfo->GetFightPet();
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  SetText(petNameLabel.Get(), species != nullptr ? species->Name.value_or("") : std::string());
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(pet.sex()));
  SetText(lvLabel.Get(), std::to_string(pet.level()));
  // The casts keep the fraction, so 45 of 60 gives 0.75 where integer division would give 0. A
  // maximum of 0 shows an empty bar instead of dividing by zero.
  if (hpBar) hpBar->SetValue(pet.maxhp() > 0 ? static_cast<float>(pet.hp()) / static_cast<float>(pet.maxhp()) : 0.0f);
  SetText(hpNumberLabel.Get(), fmt::format("{}/{}", pet.hp(), pet.maxhp()));
  for (std::size_t i = 0; i < petAttrUIList.size(); ++i) {
    // A species with one type fills the first badge and clears the second, and without a species
    // row both are cleared.
    if (species != nullptr && i < species->Type.size()) {
      petAttrUIList[i]->SetAttrType(species->Type[i]);
    } else {
      petAttrUIList[i]->Clear();
    }
  }
  for (const auto& [type, label] : attrLabelDict) SetText(label.Get(), std::to_string(StatValue(type, pet)));
  // Counted anew on each refresh, since the total sets the background height below.
  skillCount = 0;
  for (std::uint32_t i = 1; i <= skillInfoList.size(); ++i) {
    // GetSkill is asked with slots 1 to 4 while the rows are stored from 0. An empty slot gives
    // null, which makes the row clear itself, so no skill of the previous pet remains.
    const pb::FightPetSkill* skill = _petInfo->GetSkill(i);
    skillInfoList[i - 1]->SetPetInfo(skill);
    if (skill != nullptr) ++skillCount;
  }
  // Only the height changes; the width is passed back as it is. Three skills give 3 * 75 + 185 =
  // 410, and none leaves the base of 185.
  if (attrBgSprite) attrBgSprite->SetDimensions(attrBgSprite->width(), skillCount * kSkillRowHeight + kSkillBlockBaseHeight);
}

// Only switches the object on or off; the contents stay as the last Refresh left them.
void FightPetAttrContainer::SetVisable(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}
