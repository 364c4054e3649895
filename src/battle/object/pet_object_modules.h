#pragma once
// The two modules of a battle pet object: its lasting status (kept in the pet's data) and its
// battle statuses, at most one record per status type, in the order they were added.
#include <cstdint>

#include "battle/define/fight_define.h"
#include <utility>
#include <vector>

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

// A pet holds a handful of battle statuses, replaced every round: a flat list in adding order
// keeps the round update free of allocations.
class PetFightStatusObjectModule : public IPetObjectModule {
 public:
  using Dict = std::vector<std::pair<ePetFightStatusType, pb::FightPetFightStatusInfo>>;
  using IPetObjectModule::IPetObjectModule;

  // A type already held keeps its earlier record.
  void AddPetFightStatus(const pb::FightPetFightStatusInfo& _info);
  bool IsConatain(ePetFightStatusType _type) const { return GetPetFightStatusInfo(_type) != nullptr; }
  void Clear() { fightStatusDict.clear(); }
  // The same as Clear and adding each in turn, writing into the records already held.
  void ReplaceFightStatuses(const google::protobuf::RepeatedPtrField<pb::FightPetFightStatusInfo>& _infos);
  const Dict& GetAllFightStatusInfo() const { return fightStatusDict; }
  const pb::FightPetFightStatusInfo* GetPetFightStatusInfo(ePetFightStatusType _type) const;

 private:
  Dict fightStatusDict;
};
