#pragma once
// The same-server league as the client sees it: the league state and season the server pushes,
// the three saved teams (indices 0 to 2), the place in the rank list, and the start, cancel and
// rule replies passed on to listeners. The server decides everything: each reply or push is
// applied as it comes and announced; nothing is retried or changed locally. A game module on the
// main thread; every state is cleared on a lost connection and on a push of another season.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/pvp_league.pb.h"
#include "proto/pet.pb.h"

class CommonFormationInfo;
class PvpGradeConfig;

class PvpLeagueMgr : public Singleton<PvpLeagueMgr>, public IGameModule {
 public:
  static constexpr std::int32_t kTeamCount = 3;
  static constexpr std::size_t kTeamLimit = 6;

  Event<> OnBaseInfoAction;
  Event<const std::vector<pb::MsgPvpLeagueRankItem>&> OnRankListAction;
  Event<> OnGetPlayerRankAction;
  Event<> OnBuyTicketAction;
  Event<> OnPetTeamInfoAction;
  Event<std::uint32_t, std::uint32_t> OnBuyStoreItemAction;
  Event<std::uint32_t> OnStartSearchAction;
  Event<std::uint32_t> OnCancelSearchAction;
  Event<const pb::MsgPvpLeagueRuleDescRes&> OnRuleDescAction;

  PvpLeagueMgr();
  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetPoint() const { return point; }
  std::uint32_t GetLeaguePoint() const { return point; }
  std::uint32_t GetSeasonConfigId() const { return seasonCfgId; }
  std::uint32_t GetRankIndex() const { return rankIndex; }
  std::uint32_t GetTicketNumber() const { return ticketNumber; }
  std::uint32_t GetUpdateTicketTime() const { return updateTicketTime; }
  std::uint32_t GetTodayBuyTicket() const { return todayBuyTicket; }
  std::uint32_t GetWinNumber() const { return winNumber; }
  std::uint32_t GetLoseNumber() const { return loseNumber; }
  std::uint32_t GetRuleTypeNumber() const { return ruleTypeNumber; }
  const pb::MsgPvpLeagueSeasonInfoSync* GetSeasonInfoSync() const { return seasonInfoSync ? &*seasonInfoSync : nullptr; }
  // The raw ids of a team (0 to 2); empty outside.
  const std::vector<std::uint64_t>& GetTeamPetIds(std::int32_t _teamIndex) const;
  // The records of the team's pets up to the first id 0; ids without a record are skipped.
  std::vector<pb::MsgPetInfo> GetTeamPetList(std::int32_t _teamIndex) const;
  // The ids of those records, in the same order.
  std::vector<std::uint64_t> GetTeamHeldPetIds(std::int32_t _teamIndex) const;
  // Whether the server's time of day lies in one of the season's windows, both ends included.
  bool IsInSeasonTime() const;
  // "first - last" as local month and day; empty without a season.
  std::string GetDateString() const;
  // The grade row the points reach, read as stars (ten points a star), then the league's grade row
  // of that grade; none when either is missing.
  const PvpGradeConfig* GetCurPvpLeagueGradeConfig() const;
  // The whole percent of wins; 0 without fights.
  static std::uint32_t WinRate(std::uint32_t _wins, std::uint32_t _losses);
  // The shared formation screen on team 0 with the league's add and remove checks.
  std::shared_ptr<CommonFormationInfo> ShowFormation();
  // The main screen's start: the nine checks on team 0, then the request or the first refusal's hint.
  static void StartSearchPvpLeagueMatch();
  // The start checks on a team; the first refusal shows its hint and answers false. The main
  // screen's order adds the pet tool's held-item test before the open time.
  static bool CheckStartSearch(const std::vector<pb::MsgPetInfo>& _pets, bool _mainScreenOrder);

  // Handlers (public for the tests that feed them).
  void OnBaseInfoSync(NetMsgData _data);
  void OnSeasonInfoSync(NetMsgData _data);
  void OnRankListRes(NetMsgData _data);
  void OnBuyEnterTicketRes(NetMsgData _data);
  void OnPetTeamSync(NetMsgData _data);
  void OnAddPetToTeamRes(NetMsgData _data);
  void OnRemovePetFromTeamRes(NetMsgData _data);
  void OnSwitchPetTeamRes(NetMsgData _data);
  void OnStartSearchRes(NetMsgData _data);
  void OnCancelSearchRes(NetMsgData _data);
  void OnRuleRescRes(NetMsgData _data);

 private:
  void clear();
  void OnDisConnecAction();
  // The team list of a message's index, or null (logged) outside 0 to 2.
  std::vector<std::uint64_t>* Team(std::uint32_t _teamIndex, const char* _what);

  std::uint32_t point = 0;
  std::uint32_t seasonCfgId = 0;
  std::uint32_t winNumber = 0;
  std::uint32_t loseNumber = 0;
  std::uint32_t ruleTypeNumber = 0;
  std::uint32_t ticketNumber = 0;
  std::uint32_t updateTicketTime = 0;
  std::uint32_t todayBuyTicket = 0;
  std::uint32_t rankIndex = 0;
  std::optional<pb::MsgPvpLeagueSeasonInfoSync> seasonInfoSync;
  std::map<std::int32_t, std::vector<std::uint64_t>> petTeamListDict;
  bool initialised = false;
};
