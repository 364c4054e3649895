#pragma once
// The handlers of the healing items: hit-point potions (by value or percent, with or without a
// status cure), the revive potion, the status cure, and the power-point items for one skill or all
// of them. Each check says whether the item may be used on a pet or one of its skills, outside
// battle or in battle, showing the hint that explains a refusal (none when a row is missing); each
// return tells the player what the use did. The server applies every effect. Stateless; main
// thread only.
#include "item/use/i_item.h"

class HpValueItem : public IItem {
 public:
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_HpValue; }
};

class HpPercentItem final : public HpValueItem {
 public:
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_HpPercent; }
};

class DyingHpPercentItem final : public IItem {
 public:
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_DyingHpPercent; }
};

class HpValueHealItem : public IItem {
 public:
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_HpValueHeal; }
};

class HpPercentHealItem final : public HpValueHealItem {
 public:
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_HpPercentHeal; }
};

class PPValueItem : public IItem {
 public:
  bool CheckCanUseSkillItem(const pb::MsgPetSkillInfo& _skill) override;
  bool CheckCanUseSkillItem(const pb::FightPetSkill& _skill) override;
  void onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo& _skill,
                                  const SkillConfig* _skillCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_PPValue; }

 protected:
  // Whether the skill's points may rise (with the hint when they may not).
  virtual bool isCanUsePPItem(const SkillConfig& _skillCfg, std::uint32_t _curentPP, std::uint32_t _maxPP);
};

class PPPercentItem final : public PPValueItem {
 public:
  void onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo& _skill,
                                  const SkillConfig* _skillCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_PPPercent; }
};

class PPAddSkillMaxItem final : public IItem {
 public:
  // The highest maximum a skill's points may be raised to: 1.6 × the skill row's points.
  static std::uint32_t GetSkillMaxPPTop(const SkillConfig& _skillCfg);

  bool CheckCanUseSkillItem(const pb::MsgPetSkillInfo& _skill) override;
  bool CheckCanUseSkillItem(const pb::FightPetSkill& _skill) override;
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  void onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo& _skill,
                                  const SkillConfig* _skillCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_PPAddSkillMax; }
};

class HealItem final : public IItem {
 public:
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  eItemType GetItemType() override { return eItemType::eIT_Heal; }
};
