#pragma once
// The room module that owns every object standing in the battle scene: the pet objects of both
// camps and, in hunting battles, the trainer. Objects are kept by kind (pets first) and, within a
// kind, in creation order; every walk follows that order. Owned by the room. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/object/i_fight_object.h"
#include "battle/object/pet_object.h"
#include "battle/room/i_fight_room_module.h"
#include "engine/core/slot_dictionary.h"

class FightObjectRoomModule : public IFightRoomModule {
 public:
  using PetDict = engine::SlotDictionary<std::uint64_t, std::unique_ptr<PetObject>>;
  using TrainerDict = engine::SlotDictionary<std::uint64_t, std::unique_ptr<TrainerObject>>;

  using IFightRoomModule::IFightRoomModule;
  ~FightObjectRoomModule() override;

  void Run() override;
  void Release() override;

  // A second object for an id already present replaces nothing: the earlier one is returned.
  PetObject* CreatePetObject(PetInfo* _petInfo);
  TrainerObject* CreateTrainerObject(std::uint64_t _objectId);
  PetObject* GetPetObject(std::uint64_t _objectId) const;
  TrainerObject* GetTrainerObject(std::uint64_t _objectId) const;
  // The first-made pet object of that camp whose pet stands at that bag position.
  PetObject* GetPetObject(eFightCampType _campType, std::uint32_t _bagPos) const;
  bool IsContainPetObject(std::uint64_t _objectId) const { return pets.ContainsKey(_objectId); }
  const PetDict& GetAllPetObject() const { return pets; }
  void RemovePetObject(std::uint64_t _objectId);
  // 1 on the first call, then 2, 3, ...
  std::uint64_t GetObjectIdIndex() { return ++objectIdIndex; }

 private:
  PetDict pets;
  TrainerDict trainers;
  std::uint64_t objectIdIndex = 0;
};
