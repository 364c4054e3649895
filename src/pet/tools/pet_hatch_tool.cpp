/*
 * Judges a breeding pair by egg groups first and by sex last, and returns the first reason that
 * applies. GetPetHatchError only supplies the pet table as the species source; Judge holds the
 * rule.
 */
#include "pet/tools/pet_hatch_tool.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"
#include "proto/pet.pb.h"

namespace {

bool Has(const PetConfig& row, ePetEggGroupType group) {
  return std::find(row.EggGroup.begin(), row.EggGroup.end(), group) != row.EggGroup.end();
}

}  // namespace

ePetHatchError PetHatchTool::GetPetHatchError(const pb::MsgPetInfo* _pet, const pb::MsgPetInfo* _otherPet) {
  HOTFIX_STATIC_RET(PetHatchTool, GetPetHatchError, _pet, _otherPet);
  return Judge(_pet, _otherPet, [](std::uint32_t id) { return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id)); });
}

ePetHatchError PetHatchTool::Judge(const pb::MsgPetInfo* _pet, const pb::MsgPetInfo* _otherPet, const SpeciesLookup& _species) {
  // An empty std::function would throw when called, so it is turned away with the absent pets.
  if (_pet == nullptr || _otherPet == nullptr || !_species) return ePHTE_UnKnownError;
  const PetConfig* a = _species(_pet->petcfgid());
  const PetConfig* b = _species(_otherPet->petcfgid());
  if (a == nullptr || b == nullptr) return ePHTE_UnKnownError;
  // Comes before the Tarsel test, so a Tarsel partner does not rescue an undiscovered pet.
  if (Has(*a, ePetEggGroupType::ePEGT_Undiscovered) || Has(*b, ePetEggGroupType::ePEGT_Undiscovered)) {
    return ePHTE_UnDiscoveredEggGroup;
  }
  const bool tarselA = Has(*a, ePetEggGroupType::ePEGT_Tarsel);
  const bool tarselB = Has(*b, ePetEggGroupType::ePEGT_Tarsel);
  if (tarselA && tarselB) return ePHTE_TwoTarsel;
  // A pet of that group breeds with any partner.
  if (tarselA || tarselB) return ePHTE_None;
  const bool shared = std::any_of(b->EggGroup.begin(), b->EggGroup.end(), [&](ePetEggGroupType g) { return Has(*a, g); });
  if (!shared) return ePHTE_EggGroupNoSame;
  // Reached only by pairs without a Tarsel pet, so those that have one pass whatever their sexes.
  if (_pet->sex() == _otherPet->sex()) return ePHTE_SexSame;
  return ePHTE_None;
}
