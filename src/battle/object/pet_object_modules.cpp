#include "battle/object/pet_object_modules.h"

#include "battle/object/pet_object.h"

ePetStatus PetStatusObjectModule::GetPetStatus() const { return petObject->GetPetInfo()->GetPetStatus(); }

void PetStatusObjectModule::SetPetStatus(ePetStatus _status) { petObject->GetPetInfo()->SetPetStatus(_status); }

void PetFightStatusObjectModule::AddPetFightStatus(const pb::FightPetFightStatusInfo& _info) {
  const auto type = static_cast<ePetFightStatusType>(_info.statustype());
  if (!IsConatain(type)) fightStatusDict.emplace_back(type, _info);
}

const pb::FightPetFightStatusInfo* PetFightStatusObjectModule::GetPetFightStatusInfo(ePetFightStatusType _type) const {
  for (const auto& [type, info] : fightStatusDict) {
    if (type == _type) return &info;
  }
  return nullptr;
}
