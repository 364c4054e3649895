#pragma once
// The cross-server league's handlers of the shared match and waiting screens: the match handler
// edits the cross manager's team of the shown page and starts the search after its checks; the
// waiting handler gives up a search and hands every start and cancel reply on to the script
// object "Hot.CrossPvpLeagueMgr", which decides what the player sees. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/script/script_domain.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_match_handler.h"
#include "hotfix/adaptor/feature_interfaces/i_pvp_league_waiting_handler.h"

class CrossPvpLeagueMatchHandler : public IPvpLeagueMatchHandler {
 public:
  using IPvpLeagueMatchHandler::IPvpLeagueMatchHandler;

  void OnAddPet(const pb::MsgPetInfo& _pet) override;
  std::optional<std::vector<pb::MsgPetInfo>> GetTeamPetList(std::int32_t _index) override;
  void Refresh() override;
  void OnRemovePet(const pb::MsgPetInfo& _pet) override;
  void OnStartMatchButtonClicked() override;

  // The first pet of the team holding a skill its species cannot learn: true with the hint shown
  // (names from the tables, or the ids where a row is missing); false when every skill is valid.
  static bool RefuseInvalidSkill(const std::vector<pb::MsgPetInfo>& _pets);
};

class CrossPvpLeagueWaitingHandler : public IPvpLeagueWaitingHandler {
 public:
  static constexpr const char* kScriptObject = "CrossPvpLeagueMgr";

  CrossPvpLeagueWaitingHandler();

  bool IsGiveUpButtonVisible() override { return true; }
  void Init() override;
  void Release() override;
  void GiveUpBtnClicked() override;

  void OnSearchResAction(std::uint32_t _fightType, std::uint32_t _errorCode);
  void OnCancelResAction(std::uint32_t _fightType, std::uint32_t _errorCode);
  const std::vector<engine::script::Value>& GetArgs() const { return args2; }

 private:
  void Forward(const char* _method, std::uint32_t _fightType, std::uint32_t _errorCode);

  std::vector<engine::script::Value> args2;
  bool initialised = false;
};
