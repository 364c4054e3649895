#pragma once
// The cross-server league as the client sees it: the record the server pushes (kept whole), the
// player's places and the fetched rank lists filed by fight type and ranking as received, the
// three saved teams (indices 0 to 2) and the fight type of the last search reply. Every reply is
// applied as it comes and announced; nothing is decided or retried here. A game module on the
// main thread; a lost connection forgets everything but the last fight type.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/pet.pb.h"

class CommonFormationInfo;

class CrossPvpLeagueMgr : public Singleton<CrossPvpLeagueMgr>, public IGameModule {
 public:
  static constexpr std::int32_t kTeamCount = 3;
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::uint32_t kNormalPvp = 1;

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t, std::uint32_t> OnSearchResAction;
  Event<std::uint32_t, std::uint32_t> OnCancelResAction;
  Event<> OnPetTeamInfoAction;
  Event<const pb::MsgCrossPvpLeagueRuleDescRes&> OnRuleDescAction;
  Event<std::int32_t, std::int32_t> OnRankInfoUpdate;

  CrossPvpLeagueMgr();
  void Init() override;
  void Release() override;
  void Run() override {}

  const pb::MsgCrossPvpLeagueInfoSync* GetLeagueInfoSync() const { return leagueInfoSync ? &*leagueInfoSync : nullptr; }
  const pb::MsgCrossPvpLeaguePlayerRankInfoSync* GetPlayerRankInfo(std::int32_t _fightType, std::int32_t _ranking) const;
  std::uint32_t GetLeaguePoint(std::int32_t _fightType, std::int32_t _ranking) const;
  std::uint32_t GetRankIndex(std::int32_t _fightType, std::int32_t _ranking) const;
  std::uint32_t GetServerRankIndex(std::int32_t _fightType, std::int32_t _ranking) const;
  const std::vector<pb::MsgCrossServerRankPlayerInfo>* GetAllRankList(std::int32_t _fightType, std::int32_t _ranking) const;
  std::uint32_t GetLastCrossFightType() const { return lastCrossFightType; }
  // The raw ids of a team; empty outside 0 to 2.
  const std::vector<std::uint64_t>& GetTeamPetIds(std::int32_t _teamIndex) const;
  // The records of the team's pets up to the first id 0; ids without a record are skipped.
  std::vector<pb::MsgPetInfo> GetTeamPetList(std::int32_t _teamIndex) const;
  // Whether the server's time of day lies in one of the record's daily windows, ends included.
  bool IsInSeasonTime() const;
  // The whole percent of wins; 0 without fights.
  static std::uint32_t WinRate(std::uint32_t _wins, std::uint32_t _losses);

  void StartSearchReq(std::uint32_t _teamIndex);
  void CancelSearchReq();
  void AddPetToTeamReq(std::uint32_t _teamIndex, std::uint64_t _petId);
  void RemovePetFromTeamReq(std::uint32_t _teamIndex, std::uint64_t _petId);
  void RuleDescReq();
  void GetRankInfoReq(std::int32_t _fightType, std::int32_t _ranking);

  // The main screen's start: the team checks, then the request or the first refusal's hint.
  void StartToMatch(std::int32_t _teamIndex);
  // The shared formation screen on team 0 with the cross league's add, remove and side panel.
  std::shared_ptr<CommonFormationInfo> ShowFormation();

  // Handlers (public for the tests that feed them).
  void onInfoSync(NetMsgData _data);
  void onPlayerRankInfoSync(NetMsgData _data);
  void onSearchRes(NetMsgData _data);
  void onCancelRes(NetMsgData _data);
  void OnPetTeamSync(NetMsgData _data);
  void OnAddPetToTeamRes(NetMsgData _data);
  void OnRemovePetFromTeamRes(NetMsgData _data);
  void OnRuleRescRes(NetMsgData _data);
  void OnGetRankInfoRes(NetMsgData _data);

 private:
  void clear();
  void OnDisConnecAction();
  // The team list of a message's index, or null (logged) outside 0 to 2.
  std::vector<std::uint64_t>* Team(std::uint32_t _teamIndex, const char* _what);

  std::optional<pb::MsgCrossPvpLeagueInfoSync> leagueInfoSync;
  std::map<std::int32_t, std::map<std::int32_t, pb::MsgCrossPvpLeaguePlayerRankInfoSync>> playerRankInfoDict;
  std::map<std::int32_t, std::map<std::int32_t, std::vector<pb::MsgCrossServerRankPlayerInfo>>> playerRankListDict;
  std::uint32_t lastCrossFightType = 0;
  std::map<std::int32_t, std::vector<std::uint64_t>> petTeamListDict;
  bool initialised = false;
  bool handlersRegistered = false;
};
