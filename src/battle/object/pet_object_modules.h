#pragma once
// The two modules of a battle pet object: its lasting status (kept in the pet's data) and its
// battle statuses, at most one record per status type, in the order they were added.
#include <cstdint>

#include "battle/define/fight_define.h"
#include "engine/core/slot_dictionary.h"
#include "pet/pet_define.h"
#include "proto/fight.pb.h"

class PetObject;

class IPetObjectModule {
 public:
  explicit IPetObjectModule(PetObject* _petObject) : petObject(_petObject) {}
  virtual ~IPetObjectModule() = default;

 protected:
  PetObject* petObject;
};

class PetStatusObjectModule : public IPetObjectModule {
 public:
  using IPetObjectModule::IPetObjectModule;
  ePetStatus GetPetStatus() const;
  void SetPetStatus(ePetStatus _status);
};

class PetFightStatusObjectModule : public IPetObjectModule {
 public:
  using Dict = engine::SlotDictionary<ePetFightStatusType, pb::FightPetFightStatusInfo>;
  using IPetObjectModule::IPetObjectModule;

  // A type already held keeps its earlier record.
  void AddPetFightStatus(const pb::FightPetFightStatusInfo& _info);
  bool IsConatain(ePetFightStatusType _type) const { return fightStatusDict.ContainsKey(_type); }
  void Clear() { fightStatusDict.Clear(); }
  const Dict& GetAllFightStatusInfo() const { return fightStatusDict; }
  const pb::FightPetFightStatusInfo* GetPetFightStatusInfo(ePetFightStatusType _type) const {
    return fightStatusDict.Find(_type);
  }

 private:
  Dict fightStatusDict;
};
