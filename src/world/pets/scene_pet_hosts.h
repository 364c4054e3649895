#pragma once
// What the scene pet fights need of subsystems that are not part of the build yet: how often the
// player has finished a gym (the challenge modes' gym manager). Until it is filled, no gym counts
// as finished, so a pet behind a gym limit never fights.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"

class ScenePetHosts : public Singleton<ScenePetHosts> {
 public:
  // GymMgr.GetGymFinishedCnt.
  std::function<std::uint32_t(std::uint32_t)> getGymFinishedCnt;

  std::uint32_t GetGymFinishedCnt(std::uint32_t _gymId) const { return getGymFinishedCnt ? getGymFinishedCnt(_gymId) : 0u; }
};
