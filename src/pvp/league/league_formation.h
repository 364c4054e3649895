#pragma once
// The team formation both leagues show: their team 0 on the shared formation screen, redrawn on
// each team push, one pet per species, additions and removals going to the league's server.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "proto/pet.pb.h"

class CommonFormationInfo;

struct LeagueFormationSource {
  std::function<std::vector<pb::MsgPetInfo>()> teamPets;
  // Found again on each use: the league manager may be made anew between sessions.
  std::function<engine::Event<>&()> teamChanged;
  std::function<void(std::uint64_t)> add;
  std::function<void(std::uint64_t)> remove;
};

std::shared_ptr<CommonFormationInfo> MakeLeagueFormation(std::size_t _limit, LeagueFormationSource _source);
