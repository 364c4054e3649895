#pragma once
// The handlers of the items that act on a pet: each checks before a use whether the item may be
// used on a pet (showing its own refusal) and tells the player what a successful use did,
// starting the new-skill flow where a pet learnt skills. They change no pet data: the pet store
// applies the server's pet pushes. Main thread only.
#include "item/use/i_item.h"

class AddPetExpItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  eItemType GetItemType() override { return eItemType::eIT_Exp; }
};

class AddPetLvItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_AddPetLv; }
};

class AddEffortValueItem final : public IItem {
 public:
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_AddEffortValue; }
};

class TMItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_TM; }
};

class GoldCapItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_GoldCap; }
};

class ConvertPetItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ConvertPet; }
};

class ChangeNatureItem final : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangeNature; }
};

// Friendship tops out at 255; the server applies the item, so the check only spares a request.
class FriendshipItem final : public IItem {
 public:
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override;
  bool CheckCanUsePetItem(const PetInfo& _petInfo) override;
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangeFriendship; }
};

// The three ability items tell the same tip after a use.
class PetAbilityItemBase : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
};

class ChangePetAbilityItem final : public PetAbilityItemBase {
 public:
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangePetAbility; }
};

class ChangeSpecficPetAbilityItem : public PetAbilityItemBase {
 public:
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangeSpecficPetAbility; }

 protected:
  // Between the ability's row and the duplicate test; the hidden-ability item narrows it.
  virtual bool CheckAbility(const PetConfig& _petCfg, std::int32_t _ability, const std::string& _abilityName) {
    (void)_petCfg, (void)_ability, (void)_abilityName;
    return true;
  }
};

class ChangeSpecficPetDreamAbilityItem final : public ChangeSpecficPetAbilityItem {
 public:
  eItemType GetItemType() override { return eItemType::eIT_ChangeSpecficPetDreamAbility; }

 protected:
  bool CheckAbility(const PetConfig& _petCfg, std::int32_t _ability, const std::string& _abilityName) override;
};

// The two shiny items tell the same hint after a use.
class ShinyItemBase : public IItem {
 public:
  void OnUseItemReturnHandle(const pb::MsgUseItemRes& _res) override;
};

class ChangeShinyItem final : public ShinyItemBase {
 public:
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangeShiny; }
};

class ChangeShinyTrainTankItem final : public ShinyItemBase {
 public:
  bool CheckCanUsePetItem(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo) override;
  eItemType GetItemType() override { return eItemType::eIT_ChangeShinyTrainTank; }
};
