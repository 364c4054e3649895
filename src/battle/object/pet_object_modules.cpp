/*
 * Reads and writes a pet's lasting status through its PetInfo, and keeps its battle statuses in a
 * flat list searched by type. Adding and replacing both let the first record of a type win;
 * replacing reuses the slots from the front and cuts off what is left over.
 */
#include "battle/object/pet_object_modules.h"

#include "battle/object/pet_object.h"
#include "battle/object/record_metadata.h"

ePetStatus PetStatusObjectModule::GetPetStatus() const { return petObject->GetPetInfo()->GetPetStatus(); }

void PetStatusObjectModule::SetPetStatus(ePetStatus _status) { petObject->GetPetInfo()->SetPetStatus(_status); }

void PetFightStatusObjectModule::AddPetFightStatus(const pb::FightPetFightStatusInfo& _info) {
  const auto type = static_cast<ePetFightStatusType>(_info.statustype());
  if (!IsConatain(type)) fightStatusDict.emplace_back(type, _info);
}

void PetFightStatusObjectModule::ReplaceFightStatuses(
    const google::protobuf::RepeatedPtrField<pb::FightPetFightStatusInfo>& _infos) {
  std::size_t kept = 0;
  for (const pb::FightPetFightStatusInfo& info : _infos) {
    const auto type = static_cast<ePetFightStatusType>(info.statustype());
    bool held = false;
    // Only the slots already written in this call are searched, since later ones still hold the
    // previous round's types. Held types 10, 11, 12 and incoming 11, 11, 13 leave 11, 13: the
    // second 11 is skipped and the third slot erased.
    for (std::size_t i = 0; i < kept && !held; ++i) held = fightStatusDict[i].first == type;
    if (held) continue;
    if (kept == fightStatusDict.size()) {
      fightStatusDict.emplace_back(type, info);
    } else {
      auto& [slotType, record] = fightStatusDict[kept];
      slotType = type;
      // A record with all its fields and nothing unknown on either side is its three fields.
      if (info.has_statustype() && info.has_statusvalue() && info.has_roundnumber() &&
          !BattleRecordMetadata::HasUnknownFields(info) && !BattleRecordMetadata::HasUnknownFields(record)) {
        record.set_statustype(info.statustype());
        record.set_statusvalue(info.statusvalue());
        record.set_roundnumber(info.roundnumber());
      } else {
        // The setters would mark an unset field as present, so such a record is copied whole.
        record = info;
      }
    }
    ++kept;
  }
  fightStatusDict.erase(fightStatusDict.begin() + static_cast<std::ptrdiff_t>(kept), fightStatusDict.end());
}

// The pointer leads into the list and may dangle after a later add, replace or clear.
const pb::FightPetFightStatusInfo* PetFightStatusObjectModule::GetPetFightStatusInfo(ePetFightStatusType _type) const {
  for (const auto& [type, info] : fightStatusDict) {
    if (type == _type) return &info;
  }
  return nullptr;
}
