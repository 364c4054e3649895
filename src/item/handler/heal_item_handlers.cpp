/*
 * Decides whether a healing or power-point item may be used and words the result for the player.
 * For hit-point and status items, field pets and battle pets are first reduced to one PetState, so
 * both overloads of a check apply the same rule and show the same hints. The pet checks that look
 * at the item take it from ItemUseMgr, so it must be set there before they run. The success texts
 * do not consult ItemUseMgr; where they depend on the item, they use the row passed in. Skill
 * checks need only the skill and its config row.
 */
#include "item/handler/heal_item_handlers.h"

#include <cmath>
#include <limits>
#include <string>

#include "battle/object/pet_info.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_show.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"

namespace {

// What the pet checks read of a pet, outside battle or in it.
struct PetState {
  // Null means the species row is missing. The checks test this first and refuse without a hint,
  // so the other fields then do not matter.
  const PetConfig* species = nullptr;
  // Can be true together with fainted: a battle pet with 0 of 0 hit points is both, and the order
  // of the tests in a check then picks the hint.
  bool full = false;
  bool fainted = false;
  std::uint32_t status = ePS_Normal;
};

PetState FieldState(const pb::MsgPetInfo& pet) {
  PetState s;
  s.species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  // Leaves the defaults in place and skips the hit-point maths for a pet of unknown species.
  if (s.species == nullptr) return s;
  // The field side computes the maximum from the pet's stats, whereas the battle wrapper supplies
  // its own.
  s.full = pet.hp() == PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  s.fainted = pet.hp() == 0;
  s.status = pet.status();
  return s;
}

PetState FightState(const PetInfo& pet) {
  PetState s;
  s.species = pet.GetPetCfg();
  s.full = pet.GetHP() == pet.GetMaxHp();
  s.fainted = pet.GetHP() == 0;
  s.status = static_cast<std::uint32_t>(pet.GetPetStatus());
  return s;
}

std::string Name(const std::optional<std::string>& name) { return name.value_or(""); }

// Truncation toward zero keeping the sign; out-of-range and not-a-number values give 0.
std::int32_t SignedTrunc(float v) {
  // Converting a float that does not fit the integer type is undefined in C++, so the range is
  // tested first. 2147483648 is the first value too large, while -2147483648 still fits, hence the
  // different comparisons. 5.9 gives 5 and -1.5 gives -1.
  if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return 0;
  return static_cast<std::int32_t>(v);
}

const SkillConfig* Skill(std::uint32_t id) { return SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id)); }

// Param2 is a float, so zero is matched with a tolerance: 0.005 still means one skill, while 0.01,
// 1 and -1 mean all skills.
bool IsOneSkill(const ItemConfig& item) { return std::fabs(item.Param2) < 0.01f; }

std::string StatusName(std::int32_t status) { return MsgCfgTool::GetPetStatusName(static_cast<ePetStatus>(status)); }

// The hit-point potions: not at full, then not fainted.
bool CheckHpPotion(const PetState& pet) {
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  if (item == nullptr || pet.species == nullptr) return false;
  // Tested before fainted, so a battle pet with 0 of 0 hit points gets the full hint.
  if (pet.full) {
    ItemUseShow::Hint("ItemUseFailed_HpFull", Name(pet.species->Name));
    return false;
  }
  if (pet.fainted) {
    ItemUseShow::Hint("ItemUseFailed_DeathCantUseHpPotion", Name(pet.species->Name), Name(item->Name));
    return false;
  }
  return true;
}

// The potions that also cure the status of their Param2: not fainted, then not at full unless
// the status is curable.
bool CheckHpHealPotion(const PetState& pet) {
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  if (item == nullptr || pet.species == nullptr) return false;
  // The reverse order of CheckHpPotion: a pet that is both fainted and full is told it has
  // fainted.
  if (pet.fainted) {
    ItemUseShow::Hint("ItemUseFailed_DeathCantUseHpPotion", Name(pet.species->Name), Name(item->Name));
    return false;
  }
  // Below full the potion has hit points to restore, so the status need not match.
  if (!pet.full) return true;
  const std::int32_t cures = SignedTrunc(item->Param2);
  // The cures >= 1 test keeps a Param2 of 0 from matching a normal pet, whose status is also 0.
  // Param2 3 passes a pet with status 3. The second half lets a potion naming ePS_Toxic pass a
  // poisoned pet; a potion naming ePS_Poison does not pass a toxic one.
  const bool curable = (cures >= 1 && pet.status == static_cast<std::uint32_t>(cures)) ||
                       (pet.status == ePS_Poison && cures == static_cast<std::int32_t>(ePS_Toxic));
  if (curable) return true;
  ItemUseShow::Hint("ItemUseFailed_HpFullAndStatusNormal", Name(pet.species->Name), Name(item->Name));
  return false;
}

bool CheckRevive(const PetState& pet) {
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  if (item == nullptr || pet.species == nullptr) return false;
  if (pet.fainted) return true;
  ItemUseShow::Hint("ItemUseFailed_NODeathCantRevive", Name(pet.species->Name), Name(item->Name));
  return false;
}

// The status cure: Param1 below 1 cures every status, else the one it names (a toxic pet also by
// the poison cure).
bool CheckCure(const PetState& pet) {
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  if (item == nullptr || pet.species == nullptr) return false;
  // Comes before Param1 is read, so a healthy pet is refused even by an item that cures
  // everything.
  if (pet.status == ePS_Normal) {
    ItemUseShow::Hint("ItemUseFailed_StatusNoramlCantHeal", Name(pet.species->Name), Name(item->Name));
    return false;
  }
  const std::int32_t cures = SignedTrunc(item->Param1);
  // Param1 of -1 or 0.9 truncates below 1 and passes any ailing pet; 3 passes only status 3.
  if (cures < 1 || static_cast<std::uint32_t>(cures) == pet.status ||
      (cures == static_cast<std::int32_t>(ePS_Poison) && pet.status == ePS_Toxic)) {
    return true;
  }
  // The item's name goes first here and the pet's second, the other way round from the hints
  // above. The message text fills its slots by position, so the order matters.
  ItemUseShow::Hint("ItemUseFailed_StatusCantHeal", Name(item->Name), Name(pet.species->Name),
                    StatusName(static_cast<std::int32_t>(pet.status)));
  return false;
}

}  // namespace

// ---- hit points ----

bool HpValueItem::CheckCanUsePetItem(const PetInfo& _petInfo) { return CheckHpPotion(FightState(_petInfo)); }

// The row passed in is not read: CheckHpPotion looks at the item in use. HpPercentItem inherits
// both checks and replaces only the success text.
bool HpValueItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  return CheckHpPotion(FieldState(_petInfo));
}

void HpValueItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_Potion_Value", Name(_petCfg.Name), _itemCfg.Param1);
}

// Param1 is passed on as a float, so a fraction such as 12.5 can appear in the text.
void HpPercentItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_Potion_Percent", Name(_petCfg.Name), _itemCfg.Param1);
}

bool DyingHpPercentItem::CheckCanUsePetItem(const PetInfo& _petInfo) { return CheckRevive(FightState(_petInfo)); }

bool DyingHpPercentItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  return CheckRevive(FieldState(_petInfo));
}

void DyingHpPercentItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_Potion_DyingPercent", Name(_petCfg.Name), _itemCfg.Param1);
}

bool HpValueHealItem::CheckCanUsePetItem(const PetInfo& _petInfo) { return CheckHpHealPotion(FightState(_petInfo)); }

bool HpValueHealItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  return CheckHpHealPotion(FieldState(_petInfo));
}

void HpValueHealItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_Potion_Value", Name(_petCfg.Name), _itemCfg.Param1);
}

// Only the wording differs from HpValueHealItem, whose checks are inherited.
void HpPercentHealItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_Potion_Percent", Name(_petCfg.Name), _itemCfg.Param1);
}

// ---- status cure ----

bool HealItem::CheckCanUsePetItem(const PetInfo& _petInfo) { return CheckCure(FightState(_petInfo)); }

bool HealItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) { return CheckCure(FieldState(_petInfo)); }

void HealItem::onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  const std::int32_t cures = SignedTrunc(_itemCfg.Param1);
  // -1 selects the text that names no status. A value such as 3 goes on to the text that names
  // status 3.
  if (cures == -1) {
    ItemUseShow::Tip("ItemUseSccess_Cure_HP_And_PetStatus", Name(_petCfg.Name));
    return;
  }
  ItemUseShow::Tip("ItemUseSccess_Cure_PetStatus", Name(_petCfg.Name), StatusName(cures));
}

// ---- power points ----

bool PPValueItem::isCanUsePPItem(const SkillConfig& _skillCfg, std::uint32_t _curentPP, std::uint32_t _maxPP) {
  // Strictly below: 9 of 10 passes, 10 of 10 is refused with the hint. Both skill overloads end
  // here, for the field and for battle.
  if (_curentPP < _maxPP) return true;
  ItemUseShow::Hint("ItemUseFailed_PPFullCantAdd", Name(_skillCfg.Name));
  return false;
}

bool PPValueItem::CheckCanUseSkillItem(const pb::MsgPetSkillInfo& _skill) {
  const SkillConfig* row = Skill(_skill.skillid());
  // A missing skill row stops the expression before it is dereferenced and refuses without a hint.
  return row != nullptr && isCanUsePPItem(*row, _skill.curentpp(), _skill.maxpp());
}

bool PPValueItem::CheckCanUseSkillItem(const pb::FightPetSkill& _skill) {
  const SkillConfig* row = Skill(_skill.skillid());
  return row != nullptr && isCanUsePPItem(*row, _skill.curentpp(), _skill.maxpp());
}

void PPValueItem::onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo&,
                                             const SkillConfig* _skillCfg) {
  // The one-skill text needs the skill's name, so without a row nothing is shown; the all-skill
  // text names only the pet and works without one.
  if (IsOneSkill(_itemCfg)) {
    if (_skillCfg == nullptr) return;
    ItemUseShow::Tip("ItemUseSccess_PP_Potion_Value", Name(_petCfg.Name), Name(_skillCfg->Name), _itemCfg.Param1);
  } else {
    ItemUseShow::Tip("ItemUseSccess_PP_Potion_All_Value", Name(_petCfg.Name), _itemCfg.Param1);
  }
}

void PPPercentItem::onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo&,
                                               const SkillConfig* _skillCfg) {
  if (IsOneSkill(_itemCfg)) {
    if (_skillCfg == nullptr) return;
    ItemUseShow::Tip("ItemUseSccess_PP_Potion_Percent", Name(_petCfg.Name), Name(_skillCfg->Name), _itemCfg.Param1);
  } else {
    ItemUseShow::Tip("ItemUseSccess_PP_Potion_All_Percent", Name(_petCfg.Name), _itemCfg.Param1);
  }
}

std::uint32_t PPAddSkillMaxItem::GetSkillMaxPPTop(const SkillConfig& _skillCfg) {
  // The top comes from the row's base points, not from the skill's current maximum, so repeated
  // use cannot push it higher. A row with 10 points gives 16, one with 20 gives 32.
  return PetMath::Trunc(static_cast<float>(_skillCfg.PP) * 1.6f);
}

bool PPAddSkillMaxItem::CheckCanUseSkillItem(const pb::MsgPetSkillInfo& _skill) {
  const SkillConfig* row = Skill(_skill.skillid());
  if (row == nullptr) return false;
  // With a top of 16, a maximum of 15 may still rise and 16 may not.
  if (_skill.maxpp() < GetSkillMaxPPTop(*row)) return true;
  ItemUseShow::Hint("ItemUseFailed_PPOneSkillMaxPPIsTop", Name(row->Name));
  return false;
}

// Not for battle.
bool PPAddSkillMaxItem::CheckCanUseSkillItem(const pb::FightPetSkill&) { return false; }
// Both battle overloads refuse without a hint.
bool PPAddSkillMaxItem::CheckCanUsePetItem(const PetInfo&) { return false; }

bool PPAddSkillMaxItem::CheckCanUsePetItem(const ItemConfig&, const pb::MsgPetInfo& _petInfo) {
  const ItemConfig* item = ItemUseMgr::Instance().GetItemCfg();
  if (item == nullptr) return false;
  // A one-skill item is checked on the skill.
  if (item->UseType != eItemUseType::eIUST_ForPet) return true;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo.petcfgid()));
  if (species == nullptr) return false;
  for (const pb::MsgPetSkillInfo& skill : _petInfo.skillinfo()) {
    const SkillConfig* row = Skill(skill.skillid());
    // Skills are visited in order, so a missing row refuses silently unless an earlier skill was
    // already found below its top.
    if (row == nullptr) return false;
    // One skill with room is enough: maxima of 16 of 16 and 31 of 32 pass. The hint below is
    // reached only when no skill has room.
    if (skill.maxpp() < GetSkillMaxPPTop(*row)) return true;
  }
  ItemUseShow::Hint("ItemUseFailed_PPAllSkillMaxPPIsTop", Name(species->Name));
  return false;
}

void PPAddSkillMaxItem::onUseItemReturnForPet(const ItemConfig&, const pb::MsgPetInfo&, const PetConfig& _petCfg) {
  ItemUseShow::Tip("ItemUseSccess_MAXPP_Potion_All_UpMaxPP", Name(_petCfg.Name));
}

void PPAddSkillMaxItem::onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig&, const pb::MsgPetSkillInfo&,
                                                   const SkillConfig* _skillCfg) {
  // An item for all skills shows nothing here; its text belongs to onUseItemReturnForPet.
  if (!IsOneSkill(_itemCfg) || _skillCfg == nullptr) return;
  // The threshold is applied after truncation: 59.9 becomes 59 and gets the "Little" text, 60 gets
  // the "Top" text.
  ItemUseShow::Tip(SignedTrunc(_itemCfg.Param1) < 60 ? "ItemUseSccess_MAXPP_Potion_UpMaxPP_Little" : "ItemUseSccess_MAXPP_Potion_UpMaxPP_Top",
                   Name(_skillCfg->Name));
}
