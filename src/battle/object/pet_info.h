#pragma once
// A battle pet's data: the begin message's pet record (owned by the room, changed here in place),
// the species row, the camp it was filed under and its lasting status. The room makes one per
// record and keeps it for the whole battle. Main thread only.
#include <cstdint>
#include <memory>

#include "pet/pet_define.h"
#include "proto/fight.pb.h"

class FightCamp;
class PetConfig;

class PetInfo {
 public:
  // _camp may be null for a pet whose owner stands in neither camp.
  PetInfo(pb::FightPet* _fightPet, FightCamp* _camp);

  std::uint64_t GetPetID() const { return fightPet->petobjid(); }
  std::uint64_t GetOwnPlayerId() const { return fightPet->ownplayerid(); }
  std::uint32_t GetBagIndex() const { return fightPet->bagpetindex(); }
  std::uint32_t GetHP() const { return fightPet->hp(); }
  std::uint32_t GetMaxHp() const { return fightPet->maxhp(); }
  std::uint32_t GetLevel() const { return fightPet->level(); }
  std::uint32_t GetSex() const { return fightPet->sex(); }
  std::uint32_t GetStar() const { return fightPet->star(); }
  std::uint32_t GetItemId() const { return fightPet->itemid(); }
  bool IsShiny() const { return fightPet->isshiny(); }
  bool IsDeath() const { return fightPet->hp() == 0; }

  pb::FightPet& GetFightPet() const { return *fightPet; }
  FightCamp* GetCamp() const { return fightCamp; }
  const PetConfig* GetPetCfg() const { return petCfg.get(); }
  void SetPetCfg(std::shared_ptr<const PetConfig> _petCfg) { petCfg = std::move(_petCfg); }
  ePetStatus GetPetStatus() const { return petStatus; }
  void SetPetStatus(ePetStatus _status) { petStatus = _status; }

  // The first skill record of that slot, or none.
  pb::FightPetSkill* GetSkill(std::uint32_t _slot) const;
  bool IsHaveSkillId(std::uint32_t _skillId) const;
  // Kept between 0 and the maximum.
  void AddHp(std::int32_t _change);
  // No upper cap: an item may lift a skill's points above its maximum.
  void AddPP(std::uint32_t _slot, std::uint32_t _amount);
  std::uint32_t GetDegreeQuaility() const;

 private:
  FightCamp* fightCamp;
  std::shared_ptr<const PetConfig> petCfg;
  pb::FightPet* fightPet;
  ePetStatus petStatus = ePS_Normal;
};
