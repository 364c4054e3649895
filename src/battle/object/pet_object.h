#pragma once
// A battle pet standing in the scene: its model with colour and twinkle components, its animator
// and actor, its status modules, its current attribute types and whether the server skips its
// command choice this round. Made hidden by the object room module, which calls Init at once and
// owns it; the data lives in the pet's PetInfo, owned by the room. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/object/i_fight_object.h"
#include "battle/object/pet_actor.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object_modules.h"
#include "engine/render/animator.h"
#include "pet/i_pet_fight_status_source.h"
#include "pet/tools/pet_tool.h"

class PetObject : public IFightObject, public IPetFightStatusSource {
 public:
  PetObject(FightRoom* _fightRoom, PetInfo* _petInfo);
  ~PetObject() override;

  void Init() override;
  void Run() override;
  void Release() override;
  void SetVisible(bool _visible) override;

  // Replaces the model (the earlier one is destroyed) and makes a new actor for it.
  void SetPetObject(engine::GameObject* _model);
  // Renderers on or off, inactive children included; the model stays active.
  void SetRenderVisible(bool _visible);
  void SetColor(const engine::Color& _color);
  void SetColorCO(const engine::Color& _from, const engine::Color& _to, float _seconds);
  engine::GameObject* GetEffectPosGO(eSkillEffectPos _pos) const;

  std::uint64_t GetID() const { return petInfo->GetPetID(); }
  PetInfo* GetPetInfo() const { return petInfo; }
  const PetConfig* GetPetCfg() const { return petInfo->GetPetCfg(); }
  std::uint32_t GetHp() const { return petInfo->GetHP(); }
  std::uint32_t GetMaxHp() const { return petInfo->GetMaxHp(); }
  bool IsDeath() const { return petInfo->IsDeath(); }
  bool IsShiny() const { return petInfo->IsShiny(); }
  pb::FightPetSkill* GetPetSkill(std::uint32_t _slot) const { return petInfo->GetSkill(_slot); }
  bool IsHaveSkillCanUse() const;
  std::uint32_t GetAbilityType() const;
  const std::vector<ePetAttributeType>& GetPetAttrTypeList() const { return petAttrType; }
  engine::Animator* GetBodyAnimator() const { return bodyAnimator.Get(); }
  PetActor* GetPetActor() const { return petActor.get(); }
  bool IsPassSelectCommand() const { return isPassSelectCommand; }
  eFightCampType GetCampType() const;
  bool IsPlayerCampPet() const;

  template <class T>
  T* GetObjectModule() const {
    for (const auto& m : objectMdlDict) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  // Capped at the maximum; nothing for 0.
  void AddHp(std::uint32_t _amount);
  // Down to 0; nothing for 0 or a fainted pet.
  void SubHp(std::uint32_t _amount);
  void RoundInfoUpdate(const pb::FightRoundPetInfo& _round);
  // With the title, an enemy's name carries the label of the battle kind.
  std::string GetName(bool _withTitle) const;

  // IPetFightStatusSource, for the attribute panels.
  std::uint64_t GetPetObjId() const override { return GetID(); }
  std::vector<PetFightStatusValue> GetFightStatuses() const override;

 private:
  PetInfo* petInfo;
  engine::ObjectRef<engine::Animator> bodyAnimator;
  std::unique_ptr<PetActor> petActor;
  std::vector<std::unique_ptr<IPetObjectModule>> objectMdlDict;
  // The two modules of objectMdlDict, for the round update.
  PetStatusObjectModule* statusModule = nullptr;
  PetFightStatusObjectModule* fightStatusModule = nullptr;
  std::vector<ePetAttributeType> petAttrType;
  bool isPassSelectCommand = false;
};
