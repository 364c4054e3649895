#pragma once
// The arena as the client sees it: the player's arena info and its two countdowns, the two arena
// teams, the rivals drawn by the server, the ladder, the players who beat the defence team, the
// latest fight reports and the weekday rule of admitted pet attributes. Every change comes from a
// server message; the manager sends the requests, opens the team editor and announces changes.
// A game module on the main thread; also a pet-deletion check: a defence pet may not be released.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "engine/core/slot_dictionary.h"
#include "net/net_msg_action.h"
#include "proto/arena.pb.h"
#include "proto/pet.pb.h"

class CommonFormationInfo;
enum class ePetAttributeType : int32_t;

class ArenaMgr : public Singleton<ArenaMgr>, public IGameModule, public ICheckPetCanDelete {
 public:
  static constexpr std::size_t kTeamLimit = 6;
  static constexpr std::size_t kReportLimit = 20;
  static constexpr std::uint32_t kRankReqInterval = 600;

  Event<> OnArenaInfoAction;
  Event<> OnArenaRankAction;
  Event<> OnRefreshPlayerListAction;
  Event<> OnPetTeamInfoAction;
  Event<> OnBuyArenaInviteAction;
  Event<const pb::MsgArenaFightRes&> OnArenaFightResAction;
  Event<> OnArenaDefeatedInfoAction;
  // Raised after a report push, so an open record screen shows the new reports.
  Event<> OnArenaReportAction;
  Event<const pb::MsgArenaFightDeafeatedRes&> OnArenaFightDefeatedResAction;
  Event<> onArenaPetAttrResAciton;

  void Init() override;
  void Release() override;
  void Run() override {}

  const pb::MsgArenaInfoSync* GetArenaInfo() const { return msgInfo ? &*msgInfo : nullptr; }
  std::uint32_t GetArenaPoint() const { return msgInfo ? msgInfo->arenapoint() : 0u; }
  std::uint32_t GetRankIndex() const { return msgInfo ? msgInfo->rankindex() : 0u; }
  // Seconds left of the info's countdowns, counted down from the push; 0 before the first push.
  std::uint32_t GetAddFightCntLeftTime() const;
  std::uint32_t GetRefreshLeftTime() const;
  const engine::SlotDictionary<std::uint64_t, pb::MsgArenaFightPlayerItem>& GetAllFightPlayer() const { return fightPlayerDict; }
  const std::vector<pb::MsgArenaRankItem>& GetAllRankList() const { return rankItemList; }
  const engine::SlotDictionary<std::uint64_t, pb::MsgArenaDefeatedItem>& GetAllDefeatedItem() const { return arenaDefeatedDict; }
  const std::vector<pb::MsgArenaReportInfo>& GetArenaReportInfoList() const { return reportInfoList; }
  // The raw ids of a team, in team order.
  const std::vector<std::uint64_t>& GetPetIds(pb::ePlayerArenaPetTeamType _type) const;
  // The team's pet records up to the first id 0; ids the pet manager does not know are skipped.
  std::vector<pb::MsgPetInfo> GetPetList(pb::ePlayerArenaPetTeamType _type) const;
  // The attributes admitted on a weekday (0 Sunday), duplicates kept; empty without a rule.
  std::vector<ePetAttributeType> GetAllowPetAttrListWeekDay(std::int32_t _weekDay) const;
  // Whether the pet's species has an attribute admitted on that weekday.
  bool IsPetAllowedOnDay(const pb::MsgPetInfo& _pet, std::int32_t _weekDay) const;

  bool IsCanPetDelete(std::uint64_t _petId) override;
  ePetCanDeleteType GetPetCanDeleteType() override { return ePCDT_Arena; }

  void RankListReq();
  void RefreshPlayerListReq(bool _costDiamond);
  void AddPetReq(pb::ePlayerArenaPetTeamType _type, std::uint64_t _petId);
  void RemovePetReq(pb::ePlayerArenaPetTeamType _type, std::uint64_t _petId);
  void ChallengeReq(std::uint32_t _index);
  void ArenaPetAttrReq();
  // The team editor on that team; the description it opened with.
  std::shared_ptr<CommonFormationInfo> ShowFormation(pb::ePlayerArenaPetTeamType _type);
  // The editor's add check on a team: same species, the weekday rule (attack only), a full team,
  // then the request. Always false: the team changes only with the server's answer.
  bool CheckAddPet(pb::ePlayerArenaPetTeamType _type, const pb::MsgPetInfo& _pet);
  void OnEnterMainGameAction();

  // Handlers (public for the tests that feed them).
  void onInfoSync(NetMsgData _data);
  void onArenaRankRes(NetMsgData _data);
  void onArenaPlayerListRes(NetMsgData _data);
  void onPetTeamSync(NetMsgData _data);
  void onAddPetRes(NetMsgData _data);
  void onRemovePetRes(NetMsgData _data);
  void onSwitchPetRes(NetMsgData _data);
  void onBuyArenaInviteRes(NetMsgData _data);
  void onArenaFightRes(NetMsgData _data);
  void onArenaDefeatedInfoSync(NetMsgData _data);
  void onArenaDefeatedDeleteSync(NetMsgData _data);
  void onArenaFightDefeatedRes(NetMsgData _data);
  void onArenaReportSync(NetMsgData _data);
  void onArenaPetAttrRes(NetMsgData _data);

 private:
  void OnDisConnecAction();
  std::vector<std::uint64_t>* Team(std::uint32_t _type);
  std::uint32_t LeftOf(std::uint32_t _seconds) const;

  std::optional<pb::MsgArenaInfoSync> msgInfo;
  std::uint32_t syncInfoTime = 0;
  std::map<std::int32_t, std::vector<std::uint64_t>> petListDict;
  std::vector<pb::MsgArenaRankItem> rankItemList;
  engine::SlotDictionary<std::uint64_t, pb::MsgArenaFightPlayerItem> fightPlayerDict;
  engine::SlotDictionary<std::uint64_t, pb::MsgArenaDefeatedItem> arenaDefeatedDict;
  std::optional<pb::MsgArenaPetAttrRes> arenaPetAttrRes;
  std::uint32_t reqRankTime = 0;
  std::vector<pb::MsgArenaReportInfo> reportInfoList;
  bool initialised = false;
};
