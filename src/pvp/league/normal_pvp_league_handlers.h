#pragma once
// The same-server league's handlers of the shared match and waiting screens: the match handler
// edits the league manager's team of the shown page and starts the search after the checks; the
// waiting handler follows the manager's start and cancel replies (a started search opens the
// waiting screen and sets the one-shot return action, a refusal shows the hint of its code).
// Main thread only.
#include <cstdint>

#include "hotfix/adaptor/feature_interfaces/i_pvp_league_match_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_waiting_handler.h"

class NormalPvpLeagueMatchHandler : public IPvpLeagueMatchHandler {
 public:
  using IPvpLeagueMatchHandler::IPvpLeagueMatchHandler;

  void OnAddPet(const pb::MsgPetInfo& _pet) override;
  std::optional<std::vector<pb::MsgPetInfo>> GetTeamPetList(std::int32_t _index) override;
  std::vector<std::uint64_t> GetTeamPetIds(std::int32_t _index) override;
  void Refresh() override;
  void OnRemovePet(const pb::MsgPetInfo& _pet) override;
  void OnStartMatchButtonClicked() override;
};

class NormalPvpLeagueWaitingHandler : public IPvpLeagueWaitingHandler {
 public:
  bool IsGiveUpButtonVisible() override { return true; }
  void Init() override;
  void Release() override;
  void GiveUpBtnClicked() override;

  void OnStartSearchAction(std::uint32_t _errorCode);
  void OnCancelSearchAction(std::uint32_t _errorCode);

 private:
  bool initialised = false;
};
