/*
 * A species is a myth pet when the myth table has a row under its id; the overloads differ in
 * where that id comes from, and null gives false.
 */
#include "pet/tools/pet_myth_tool.h"

#include "config/tables/pet_config.h"
#include "proto/pet.pb.h"

bool PetMythTool::IsMyth(std::int32_t _petCfgId) {
  // Cast to unsigned, a negative id would become a huge key.
  if (_petCfgId < 0) return false;
  return PetMythConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_petCfgId)) != nullptr;
}

bool PetMythTool::IsMyth(const PetConfig* _petCfg) { return _petCfg != nullptr && IsMyth(_petCfg->ID); }

bool PetMythTool::IsMyth(const pb::MsgPetInfo* _petInfo) {
  return _petInfo != nullptr && PetMythConfigMgr::Instance().GetConfig(_petInfo->petcfgid()) != nullptr;
}
