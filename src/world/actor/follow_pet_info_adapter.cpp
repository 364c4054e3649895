/*
 * Fills the pet record from one of three sources and then has Update resolve its table row, so
 * petConfig matches petCfgId once the record is built.
 */
#include "world/actor/follow_pet_info_adapter.h"

FollowPetInfoAdapter::FollowPetInfoAdapter(std::uint32_t _petCfgId)
    : petId(kPreviewPetId), petCfgId(_petCfgId), isShiny(false), petSex(1) {
  Update();
}

FollowPetInfoAdapter::FollowPetInfoAdapter(const pb::MsgPPObjectFollowPetInfo& _info)
    : petId(_info.petid()), petCfgId(_info.petcfgid()), isShiny(_info.isshiny()), petSex(_info.petsex()) {
  Update();
}

FollowPetInfoAdapter FollowPetInfoAdapter::FromPetId(std::uint64_t _petId) {
  FollowPetInfoAdapter adapter;
  const auto& lookup = FollowPetInfoHost::Instance().getPetInfoByPetId;
  const std::optional<pb::MsgPetInfo> pet = lookup ? lookup(_petId) : std::nullopt;
  // Leaving before Update keeps the ids at 0 and petConfig null.
  if (!pet) return adapter;
  adapter.petId = pet->petobjid();
  adapter.petCfgId = GetFollowPetCfgId(*pet);
  adapter.isShiny = pet->isshiny();
  adapter.petSex = pet->sex();
  adapter.Update();
  return adapter;
}

void FollowPetInfoAdapter::Update() {
  const PetConfigMgr& pets = PetConfigMgr::Instance();
  const auto key = static_cast<std::int32_t>(petCfgId);
  // An id without a row clears petConfig, which FollowPetObject::Init takes as nothing to build.
  petConfig = pets.GetConfig(key, true) != nullptr ? pets.GetSharedConfig(key) : nullptr;
}
