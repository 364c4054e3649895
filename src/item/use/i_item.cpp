/*
 * Routes the use reply of a pet or pet-skill item to the matching hook once the item row, the pet
 * and the pet's config row are found, and drops the reply silently if one is missing.
 */
#include "item/use/i_item.h"

#include "config/tables/skill_config.h"
#include "item/use/item_pet_lookup.h"

void IItem::OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) {
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_res.itemid());
  if (item == nullptr) return;
  if (item->UseType != eItemUseType::eIUST_ForPet && item->UseType != eItemUseType::eIUST_ForPetSkill) return;
  const PetInfoPtr pet = ItemPetLookup::ByPos(_res.param1(), _res.param2());
  const PetConfig* petCfg = pet ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) : nullptr;
  if (petCfg == nullptr) return;
  if (item->UseType == eItemUseType::eIUST_ForPet) {
    onUseItemReturnForPet(*item, *pet, *petCfg);
    return;
  }
  // The skill index comes from the reply, so it is bounded before use: with 4 skills, 0 to 3 pass.
  if (_res.param3() >= static_cast<std::uint32_t>(pet->skillinfo_size())) return;
  const pb::MsgPetSkillInfo& skill = pet->skillinfo(static_cast<int>(_res.param3()));
  const SkillConfig* skillCfg = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skill.skillid()));
  onUseItemReturnForPetSkill(*item, *petCfg, skill, skillCfg);
}
