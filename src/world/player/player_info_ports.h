#pragma once
// What the player screens read from subsystems built above the world (the pet team, the pet dex,
// arena, league, VIP, guild). Each answer defaults to an empty account's (no pets, arena and league
// closed, VIP 0, no guild); the assembled client installs the real ones. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
}

// One pet icon on a slot object of a screen's layout.
class IPlayerPetIcon {
 public:
  virtual ~IPlayerPetIcon() = default;
  virtual void Refresh(const pb::MsgPetInfo& _pet) = 0;
  virtual void Clear() = 0;
};

// Empty slots answer as an empty account would.
struct PlayerInfoPorts : Singleton<PlayerInfoPorts> {
  // The team's pets in the team's order.
  std::function<std::vector<pb::MsgPetInfo>()> getTeamPets;
  std::function<std::uint32_t()> getFightPower;
  std::function<std::uint32_t(const pb::MsgPetInfo&)> getPetFightPower;
  std::function<std::uint32_t()> getCatchedPetDexCnt;
  std::function<bool(std::uint32_t)> isOpenSysFunc;
  std::function<std::string()> getConsortiaName;
  // None leaves the slot's icon undrawn.
  std::function<std::unique_ptr<IPlayerPetIcon>(engine::GameObject*)> makePetIcon;

  std::vector<pb::MsgPetInfo> TeamPets() const { return getTeamPets ? getTeamPets() : std::vector<pb::MsgPetInfo>(); }
  std::uint32_t FightPower() const { return getFightPower ? getFightPower() : 0u; }
  std::uint32_t PetFightPower(const pb::MsgPetInfo& _pet) const { return getPetFightPower ? getPetFightPower(_pet) : 0u; }
  std::uint32_t CatchedPetDexCnt() const { return getCatchedPetDexCnt ? getCatchedPetDexCnt() : 0u; }
  bool IsOpenSysFunc(std::uint32_t _function) const { return isOpenSysFunc && isOpenSysFunc(_function); }
  std::string ConsortiaName() const { return getConsortiaName ? getConsortiaName() : std::string(); }
  std::unique_ptr<IPlayerPetIcon> MakePetIcon(engine::GameObject* _slot) const {
    return makePetIcon ? makePetIcon(_slot) : nullptr;
  }
};
