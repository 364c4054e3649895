#pragma once
// The handler of one kind of item: the pet and skill checks the pickers run before a use (outside
// battle, and in battle for the battle's bag), and what a successful use reply tells the player.
// The base dispatch hands a pet item's reply to onUseItemReturnForPet and a skill item's to
// onUseItemReturnForPetSkill (with no skill row when the skill has none). Handlers hold no state.
// Main thread only.
#include <cstdint>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "item/use/item_use_show.h"
#include "proto/item.pb.h"
#include "proto/pet.pb.h"

class PetInfo;
class SkillConfig;
namespace pb {
class FightPetSkill;
}

class IItem {
 public:
  virtual ~IItem() = default;
  virtual void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res);
  virtual void onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg,
                                          const pb::MsgPetSkillInfo& _skill, const SkillConfig* _skillCfg) {
    (void)_itemCfg, (void)_petCfg, (void)_skill, (void)_skillCfg;
  }
  virtual bool CheckCanUseSkillItem(const pb::MsgPetSkillInfo& _skill) {
    (void)_skill;
    return true;
  }
  virtual void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) {
    (void)_itemCfg, (void)_petInfo, (void)_petCfg;
  }
  // The battle forms: a pet in battle (its battle wrapper) and one of its skills.
  virtual bool CheckCanUsePetItem(const PetInfo& _petInfo) {
    (void)_petInfo;
    return true;
  }
  virtual bool CheckCanUseSkillItem(const pb::FightPetSkill& _skill) {
    (void)_skill;
    return true;
  }
  virtual bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) {
    (void)_itemCfg, (void)_petInfo;
    return true;
  }
  virtual eItemType GetItemType() { return eItemType::eIT_Unknow; }
};
