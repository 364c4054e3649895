#pragma once
// The base of the league match screen's handlers; each keeps the screen it serves.
#include <cstdint>
#include <optional>
#include <vector>

#include "proto/pet.pb.h"

class BaseUI;

class IPvpLeagueMatchHandler {
 public:
  explicit IPvpLeagueMatchHandler(BaseUI* _pvpMatchUI) : pvpMatchUI(_pvpMatchUI) {}
  virtual ~IPvpLeagueMatchHandler() = default;

  virtual void OnAddPet(const pb::MsgPetInfo&) {}
  virtual void OnPreClose() {}
  // The pets of a team; none in the base.
  virtual std::optional<std::vector<pb::MsgPetInfo>> GetTeamPetList(std::int32_t) { return std::nullopt; }
  // The ids of those pets, in order (for a screen that only marks them, without the copies).
  virtual std::vector<std::uint64_t> GetTeamPetIds(std::int32_t _index) {
    std::vector<std::uint64_t> ids;
    if (const auto pets = GetTeamPetList(_index)) {
      for (const pb::MsgPetInfo& pet : *pets) ids.push_back(pet.petobjid());
    }
    return ids;
  }
  virtual void Refresh() {}
  virtual void OnRemovePet(const pb::MsgPetInfo&) {}
  virtual void OnPreOpen() {}
  virtual void OnStartMatchButtonClicked() {}

  BaseUI* pvpMatchUI = nullptr;  // the league match screen
};
