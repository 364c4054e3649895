#pragma once
// What the scene pets need of subsystems that are not part of the build yet: how often the
// player has finished a gym (the challenge modes' gym manager; until it is filled, no gym counts
// as finished, so a pet behind a gym limit never fights), and the main screen's nearby-pets panel
// the scene pet manager feeds.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/singleton.h"

// One slot of the nearby-pets panel: a species and its footprints (3 the nearest, 1 the farthest).
struct NearbyScenePet {
  std::uint32_t petId = 0;
  std::uint32_t footprints = 0;
  bool operator==(const NearbyScenePet&) const = default;
};

class ScenePetHosts : public Singleton<ScenePetHosts> {
 public:
  // Fills the nearby-pets panel, nearest first; an empty list means none is near.
  std::function<void(const std::vector<NearbyScenePet>&)> showNearbyPets;

  // GymMgr.GetGymFinishedCnt.
  std::function<std::uint32_t(std::uint32_t)> getGymFinishedCnt;

  std::uint32_t GetGymFinishedCnt(std::uint32_t _gymId) const { return getGymFinishedCnt ? getGymFinishedCnt(_gymId) : 0u; }
};
