/*
 * Owns the battle's pets and trainers in two dictionaries keyed by object id. Creation and removal
 * go through those keys, and the pointers handed out are borrowed: they end with RemovePetObject
 * or Release.
 */
#include "battle/object/fight_object_room_module.h"

#include "engine/log/log.h"

FightObjectRoomModule::~FightObjectRoomModule() = default;

void FightObjectRoomModule::Run() {
  for (auto& [id, pet] : pets) pet->Run();
  for (auto& [id, trainer] : trainers) trainer->Run();
}

void FightObjectRoomModule::Release() {
  for (auto& [id, pet] : pets) pet->Release();
  for (auto& [id, trainer] : trainers) trainer->Release();
  // Cleared only after every object has been released, so a Release that looks up another object
  // still finds it; clearing destroys them.
  pets.Clear();
  trainers.Clear();
}

PetObject* FightObjectRoomModule::CreatePetObject(PetInfo* _petInfo) {
  if (_petInfo == nullptr) return nullptr;
  // The held object is returned as it stands; the info passed in is not applied to it.
  if (PetObject* held = GetPetObject(_petInfo->GetPetID())) {
    ELOG_WARN("battle: pet object {} exists already; the new one is not made", _petInfo->GetPetID());
    return held;
  }
  auto object = std::make_unique<PetObject>(fightRoom, _petInfo);
  PetObject* raw = object.get();
  // Stored before Init, so the object can already be found by its id while it initialises; raw is
  // needed because the move empties object.
  pets.Add(raw->GetId(), std::move(object));
  raw->Init();
  return raw;
}

TrainerObject* FightObjectRoomModule::CreateTrainerObject(std::uint64_t _objectId) {
  if (TrainerObject* held = GetTrainerObject(_objectId)) {
    ELOG_WARN("battle: trainer object {} exists already; the new one is not made", _objectId);
    return held;
  }
  auto object = std::make_unique<TrainerObject>(fightRoom, _objectId);
  TrainerObject* raw = object.get();
  trainers.Add(_objectId, std::move(object));
  raw->Init();
  return raw;
}

PetObject* FightObjectRoomModule::GetPetObject(std::uint64_t _objectId) const {
  const auto* held = pets.Find(_objectId);
  return held != nullptr ? held->get() : nullptr;
}

TrainerObject* FightObjectRoomModule::GetTrainerObject(std::uint64_t _objectId) const {
  const auto* held = trainers.Find(_objectId);
  return held != nullptr ? held->get() : nullptr;
}

PetObject* FightObjectRoomModule::GetPetObject(eFightCampType _campType, std::uint32_t _bagPos) const {
  for (const auto& [id, pet] : pets) {
    if (pet->GetCampType() == _campType && pet->GetPetInfo()->GetBagIndex() == _bagPos) return pet.get();
  }
  return nullptr;
}

void FightObjectRoomModule::RemovePetObject(std::uint64_t _objectId) {
  auto* held = pets.Find(_objectId);
  if (held == nullptr) return;
  (*held)->Release();
  // Removing destroys the object, so its Release has to come first.
  pets.Remove(_objectId);
}
