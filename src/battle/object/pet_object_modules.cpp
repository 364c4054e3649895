#include "battle/object/pet_object_modules.h"

#include "battle/object/pet_object.h"

ePetStatus PetStatusObjectModule::GetPetStatus() const { return petObject->GetPetInfo()->GetPetStatus(); }

void PetStatusObjectModule::SetPetStatus(ePetStatus _status) { petObject->GetPetInfo()->SetPetStatus(_status); }

void PetFightStatusObjectModule::AddPetFightStatus(const pb::FightPetFightStatusInfo& _info) {
  fightStatusDict.Add(static_cast<ePetFightStatusType>(_info.statustype()), _info);
}
