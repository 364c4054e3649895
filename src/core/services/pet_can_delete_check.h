#pragma once
// Checks asked before a pet may be released or deleted. Features below the pet subsystem register
// here; the pet manager asks the registered checks in order.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

enum ePetCanDeleteType : std::int32_t {
  ePCDT_None = 0,
  ePCDT_TeamPet = 1,
  ePCDT_Vipii = 2,
  ePCDT_Arena = 3,
  ePCDT_Pvp = 4,
  ePCDT_FollowPet = 5,
  ePCDT_CrossPvp = 6,
  ePCDT_Expedition = 7,
  ePCDT_TownPatrol = 8,
  ePCDT_CultivateShare_Team = 9,
  ePCDT_CultivateShare_Target = 10,
  ePCDT_CommonPetTeamBase = 100,
};

class ICheckPetCanDelete {
 public:
  virtual ~ICheckPetCanDelete() = default;
  virtual bool IsCanPetDelete(std::uint64_t _petId) = 0;
  virtual ePetCanDeleteType GetPetCanDeleteType() = 0;
};

class PetCanDeleteChecks : public Singleton<PetCanDeleteChecks> {
 public:
  void RegCheckPetCanDelete(ICheckPetCanDelete* check) {
    HOTFIX_VOID(PetCanDeleteChecks, RegCheckPetCanDelete, check);
    if (check != nullptr && std::find(checks_.begin(), checks_.end(), check) == checks_.end()) checks_.push_back(check);
  }
  void UnRegCheckPetCanDelete(ICheckPetCanDelete* check) {
    HOTFIX_VOID(PetCanDeleteChecks, UnRegCheckPetCanDelete, check);
    std::erase(checks_, check);
  }
  // The reason of the first check that refuses, or ePCDT_None.
  ePetCanDeleteType FirstRefusal(std::uint64_t _petId) const {
    HOTFIX_RET(PetCanDeleteChecks, FirstRefusal, _petId);
    for (ICheckPetCanDelete* c : checks_) {
      if (!c->IsCanPetDelete(_petId)) return c->GetPetCanDeleteType();
    }
    return ePCDT_None;
  }
  const std::vector<ICheckPetCanDelete*>& Checks() const { return checks_; }

 private:
  std::vector<ICheckPetCanDelete*> checks_;
};
