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
  virtual void Refresh() {}
  virtual void OnRemovePet(const pb::MsgPetInfo&) {}
  virtual void OnPreOpen() {}
  virtual void OnStartMatchButtonClicked() {}

  BaseUI* pvpMatchUI = nullptr;  // the league match screen
};
