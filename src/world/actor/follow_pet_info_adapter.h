#pragma once
// What a follow pet knows of its pet: ids, shiny flag, sex and the pet table row. Built from a
// configuration id, from another player's sync, or from one of the player's own pets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "config/tables/pet_config.h"
#include "core/loop/singleton.h"
#include "proto/pet.pb.h"

enum class eFollowType : std::int32_t {
  None = 0,
  Ground = 1,
  Sea = 2,
  GroundAndSea = 3,
  Sky = 4,
  GroundAndSky = 5,
  SeaAndSky = 6,
  All = 7,
};

// Where the adapter finds the player's own pets and the one chosen to follow; the pet store fills it.
class FollowPetInfoHost : public Singleton<FollowPetInfoHost> {
 public:
  std::function<std::optional<pb::MsgPetInfo>(std::uint64_t petId)> getPetInfoByPetId;
  // PetMgr.GetFollowPetInstId: 0 when the player chose none.
  std::function<std::uint64_t()> getFollowPetInstId;

  std::optional<pb::MsgPetInfo> GetPetInfoByPetId(std::uint64_t petId) const {
    return getPetInfoByPetId ? getPetInfoByPetId(petId) : std::nullopt;
  }
  std::uint64_t GetFollowPetInstId() const { return getFollowPetInstId ? getFollowPetInstId() : 0; }
};

class FollowPetInfoAdapter {
 public:
  static constexpr std::uint64_t kPreviewPetId = 123456;

  explicit FollowPetInfoAdapter(std::uint32_t _petCfgId);
  explicit FollowPetInfoAdapter(const pb::MsgPPObjectFollowPetInfo& _info);
  // One of the player's own pets; every field stays empty when the player has no such pet.
  static FollowPetInfoAdapter FromPetId(std::uint64_t _petId);

  static std::uint32_t GetFollowPetCfgId(const pb::MsgPetInfo& _pet) { return _pet.petcfgid(); }
  // Looks the row up again for petCfgId.
  void Update();

  std::uint64_t petId = 0;
  std::uint32_t petCfgId = 0;
  bool isShiny = false;
  std::uint32_t petSex = 0;
  std::shared_ptr<const PetConfig> petConfig;

 private:
  FollowPetInfoAdapter() = default;
};
