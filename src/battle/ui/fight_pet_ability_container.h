#pragma once
// The ability button of one side's pet: the ability's name, and a tap unfolds its details. Hidden
// for a species without abilities; showing it is the owner's call. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class PetAbilityMoreInfoContainer;
class PetObject;

class FightPetAbilityContainer {
 public:
  explicit FightPetAbilityContainer(engine::GameObject* _parentGO);
  ~FightPetAbilityContainer();

  void FillPetInfo(const PetObject* _pet);
  void Clear();
  std::uint64_t GetPetObjId() const { return petObjId; }
  void SetVisible(bool _visible);
  bool IsVisible() const;
  engine::UILabel* GetAbilityLabel() const { return petAbilityLabel.Get(); }
  PetAbilityMoreInfoContainer* GetAbilityInfoContainer() const { return abilityInfoContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::uint64_t petObjId = 0;
  engine::ObjectRef<engine::UILabel> petAbilityLabel;
  std::unique_ptr<PetAbilityMoreInfoContainer> abilityInfoContainer;
};
