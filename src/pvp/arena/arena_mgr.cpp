/*
 * Keeps the client's copy of the arena state: the player's own state, ranking, rivals, defeats,
 * reports, the two pet teams and the attributes allowed per weekday. Requests only send; the
 * stored data changes when the matching reply or push reaches its handler, which then raises an
 * event for the screens. A handler whose message does not parse returns early and leaves the old
 * state in place. Init connects the handlers, Release disconnects them, and a disconnect clears
 * most of the data but not the teams.
 */
#include "pvp/arena/arena_mgr.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_process_mgr.h"
#include "core/services/login_events.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "pet/formation/common_formation_info.h"
#include "pet/formation/common_formation_ui.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "world/player/player_mgr.h"

namespace {

// GetPetIds returns a reference, so a team that is not found needs an empty list that outlives the
// call.
const std::vector<std::uint64_t> kNoArenaTeam;

std::uint32_t ArenaNow() { return ServerTimeMgr::Instance().GetServerTimestamp(); }

}  // namespace

void ArenaMgr::Init() {
  // A second call does nothing, so no handler is registered twice; after Release, Init may run
  // again.
  if (initialised) return;
  initialised = true;
  // Creates both teams as empty lists. Team only finds existing entries, so without this an add
  // reply arriving before the first team push would be dropped.
  petListDict[pb::ePAPTT_Attack];
  petListDict[pb::ePAPTT_Defend];
  PetCanDeleteChecks::Instance().RegCheckPetCanDelete(this);
  GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &ArenaMgr::OnEnterMainGameAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ARENA_INFO_SYNC, this, &ArenaMgr::onInfoSync);
  net.RegMsgAction(MSG_ARENA_RANK_LIST_RES, this, &ArenaMgr::onArenaRankRes);
  net.RegMsgAction(MSG_ARENA_REFRESH_PLAYER_LIST_RES, this, &ArenaMgr::onArenaPlayerListRes);
  net.RegMsgAction(MSG_ARENA_PETTEAM_SYNC, this, &ArenaMgr::onPetTeamSync);
  net.RegMsgAction(MSG_ARENA_ADDPET_TO_TEAM_RES, this, &ArenaMgr::onAddPetRes);
  net.RegMsgAction(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, this, &ArenaMgr::onRemovePetRes);
  net.RegMsgAction(MSG_ARENA_SWITCHPET_TEAMPET_RES, this, &ArenaMgr::onSwitchPetRes);
  net.RegMsgAction(MSG_ARENA_BUY_ARENAINVITE_RES, this, &ArenaMgr::onBuyArenaInviteRes);
  net.RegMsgAction(MSG_ARENA_FIGHT_RES, this, &ArenaMgr::onArenaFightRes);
  net.RegMsgAction(MSG_ARENA_DEFEATED_INFO_SYNC, this, &ArenaMgr::onArenaDefeatedInfoSync);
  net.RegMsgAction(MSG_ARENA_DEFEATED_DELETE_SYNC, this, &ArenaMgr::onArenaDefeatedDeleteSync);
  net.RegMsgAction(MSG_ARENA_FIGHT_DEFEATED_USER_RES, this, &ArenaMgr::onArenaFightDefeatedRes);
  net.RegMsgAction(MSG_ARENA_REPORT_SYNC, this, &ArenaMgr::onArenaReportSync);
  net.RegMsgAction(MSG_ARENA_PETATTR_RES, this, &ArenaMgr::onArenaPetAttrRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ArenaMgr::OnDisConnecAction);
}

// Undoes Init with the same pairs of message id and handler, so a handler added there needs its
// line here too. The stored arena data is not cleared.
void ArenaMgr::Release() {
  if (!initialised) return;
  initialised = false;
  PetCanDeleteChecks::Instance().UnRegCheckPetCanDelete(this);
  GameProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &ArenaMgr::OnEnterMainGameAction);
  // Skipped when the network manager has no instance, since there is then nothing to unregister
  // from.
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_ARENA_INFO_SYNC, this, &ArenaMgr::onInfoSync);
    net.UnRegMsgAction(MSG_ARENA_RANK_LIST_RES, this, &ArenaMgr::onArenaRankRes);
    net.UnRegMsgAction(MSG_ARENA_REFRESH_PLAYER_LIST_RES, this, &ArenaMgr::onArenaPlayerListRes);
    net.UnRegMsgAction(MSG_ARENA_PETTEAM_SYNC, this, &ArenaMgr::onPetTeamSync);
    net.UnRegMsgAction(MSG_ARENA_ADDPET_TO_TEAM_RES, this, &ArenaMgr::onAddPetRes);
    net.UnRegMsgAction(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, this, &ArenaMgr::onRemovePetRes);
    net.UnRegMsgAction(MSG_ARENA_SWITCHPET_TEAMPET_RES, this, &ArenaMgr::onSwitchPetRes);
    net.UnRegMsgAction(MSG_ARENA_BUY_ARENAINVITE_RES, this, &ArenaMgr::onBuyArenaInviteRes);
    net.UnRegMsgAction(MSG_ARENA_FIGHT_RES, this, &ArenaMgr::onArenaFightRes);
    net.UnRegMsgAction(MSG_ARENA_DEFEATED_INFO_SYNC, this, &ArenaMgr::onArenaDefeatedInfoSync);
    net.UnRegMsgAction(MSG_ARENA_DEFEATED_DELETE_SYNC, this, &ArenaMgr::onArenaDefeatedDeleteSync);
    net.UnRegMsgAction(MSG_ARENA_FIGHT_DEFEATED_USER_RES, this, &ArenaMgr::onArenaFightDefeatedRes);
    net.UnRegMsgAction(MSG_ARENA_REPORT_SYNC, this, &ArenaMgr::onArenaReportSync);
    net.UnRegMsgAction(MSG_ARENA_PETATTR_RES, this, &ArenaMgr::onArenaPetAttrRes);
  }
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ArenaMgr::OnDisConnecAction);
}

// Clears what belongs to the player who was connected. It raises no event, so screens are not told
// from here.
void ArenaMgr::OnDisConnecAction() {
  msgInfo.reset();
  syncInfoTime = 0;
  rankItemList.clear();
  fightPlayerDict.Clear();
  arenaDefeatedDict.Clear();
  // The next player to log in must neither see these reports nor wait out this player's ladder
  // gate; the teams stay, the server pushes them again.
  reportInfoList.clear();
  arenaPetAttrRes.reset();
  // 0 means that no ranking request has been sent, which opens the gate in RankListReq.
  reqRankTime = 0;
}

// Counts a duration from the last state push down to the present, stopping at 0: 100 seconds
// pushed 30 seconds ago leave 70, and after 130 seconds the result is 0.
std::uint32_t ArenaMgr::LeftOf(std::uint32_t _seconds) const {
  if (!msgInfo) return 0;
  const std::uint32_t now = ArenaNow();
  // A clock behind the push counts as no time passed, not as a wrapped-around age.
  const std::uint32_t elapsed = now >= syncInfoTime ? now - syncInfoTime : 0u;
  return _seconds > elapsed ? _seconds - elapsed : 0u;
}

// Checks msgInfo here as well as in LeftOf, because the argument is read from it before LeftOf
// runs.
std::uint32_t ArenaMgr::GetAddFightCntLeftTime() const { return msgInfo ? LeftOf(msgInfo->leftaddinvitetime()) : 0u; }

std::uint32_t ArenaMgr::GetRefreshLeftTime() const { return msgInfo ? LeftOf(msgInfo->leftaddrefreshtime()) : 0u; }

// Returns null for a type without a team, so a reply with an unexpected type cannot create one.
std::vector<std::uint64_t>* ArenaMgr::Team(std::uint32_t _type) {
  const auto it = petListDict.find(static_cast<std::int32_t>(_type));
  return it == petListDict.end() ? nullptr : &it->second;
}

const std::vector<std::uint64_t>& ArenaMgr::GetPetIds(pb::ePlayerArenaPetTeamType _type) const {
  const auto it = petListDict.find(static_cast<std::int32_t>(_type));
  return it == petListDict.end() ? kNoArenaTeam : it->second;
}

// Resolves the ids to copies of the pet records. An id unknown to PetMgr is skipped, so the result
// can be shorter than the id list.
std::vector<pb::MsgPetInfo> ArenaMgr::GetPetList(pb::ePlayerArenaPetTeamType _type) const {
  std::vector<pb::MsgPetInfo> pets;
  for (const std::uint64_t id : GetPetIds(_type)) {
    // An id of 0 ends the team; anything after it is ignored.
    if (id == 0) break;
    if (const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id)) pets.push_back(*pet);
  }
  return pets;
}

std::vector<ePetAttributeType> ArenaMgr::GetAllowPetAttrListWeekDay(std::int32_t _weekDay) const {
  std::vector<ePetAttributeType> attrs;
  // Until the server's answer arrives no attribute is allowed, so CheckAddPet refuses every pet
  // for the attack team.
  if (!arenaPetAttrRes) return attrs;
  for (const pb::MsgArenaWeekDayPetAttr& day : arenaPetAttrRes->daypetattr()) {
    // Compared in 64 bits, so that a negative _weekDay cannot match a large unsigned day.
    if (static_cast<std::int64_t>(day.weekday()) != _weekDay) continue;
    for (const std::uint32_t a : day.petattr()) attrs.push_back(static_cast<ePetAttributeType>(a));
  }
  return attrs;
}

// One matching type is enough: a pet with two types is allowed when the day lists either. A pet
// without a config row is refused.
bool ArenaMgr::IsPetAllowedOnDay(const pb::MsgPetInfo& _pet, std::int32_t _weekDay) const {
  const PetConfig* cfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_pet.petcfgid()));
  if (cfg == nullptr) return false;
  const std::vector<ePetAttributeType> allowed = GetAllowPetAttrListWeekDay(_weekDay);
  return std::any_of(cfg->Type.begin(), cfg->Type.end(), [&allowed](ePetAttributeType t) {
    return std::find(allowed.begin(), allowed.end(), t) != allowed.end();
  });
}

// Only the defend team protects a pet from deletion; membership in the attack team is not looked
// at.
bool ArenaMgr::IsCanPetDelete(std::uint64_t _petId) {
  const std::vector<std::uint64_t>& defend = GetPetIds(pb::ePAPTT_Defend);
  return std::find(defend.begin(), defend.end(), _petId) == defend.end();
}

// Sends at most one ranking request per kRankReqInterval, and none while the arena function is
// locked.
void ArenaMgr::RankListReq() {
  if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_ArenaLeague)) return;
  const std::uint32_t now = ArenaNow();
  // The difference is unsigned, so a clock that stepped back from 100 to 90 gives 4294967286 and
  // the request goes out instead of waiting for the clock to catch up.
  if (reqRankTime != 0 && static_cast<std::uint32_t>(now - reqRankTime) < kRankReqInterval) return;
  pb::MsgArenaRankListReq req;
  req.set_pageindex(1);
  NetMgr::Instance().SendMsg(MSG_ARENA_RANK_LIST_REQ, req);
  // Set only after sending, so a call turned away above does not prolong the wait.
  reqRankTime = now;
}

void ArenaMgr::RefreshPlayerListReq(bool _costDiamond) {
  pb::MsgArenaRefreshPlayerListReq req;
  req.set_costdiamond(_costDiamond);
  NetMgr::Instance().SendMsg(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, req);
}

// Does not touch the local team; the pet appears once onAddPetRes handles the reply.
void ArenaMgr::AddPetReq(pb::ePlayerArenaPetTeamType _type, std::uint64_t _petId) {
  pb::MsgArenaAddpetToTeamReq req;
  req.set_petteamtype(static_cast<std::uint32_t>(_type));
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_ARENA_ADDPET_TO_TEAM_REQ, req);
}

void ArenaMgr::RemovePetReq(pb::ePlayerArenaPetTeamType _type, std::uint64_t _petId) {
  pb::MsgArenaRemovePetFromTeamReq req;
  req.set_petteamtype(static_cast<std::uint32_t>(_type));
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, req);
}

void ArenaMgr::ChallengeReq(std::uint32_t _index) {
  pb::MsgArenaFightReq req;
  req.set_index(_index);
  NetMgr::Instance().SendMsg(MSG_ARENA_FIGHT_REQ, req);
}

void ArenaMgr::ArenaPetAttrReq() {
  // Serves the stored answer at once and still asks for a new one, so listeners may be called
  // twice for one request and must cope with that.
  if (arenaPetAttrRes) onArenaPetAttrResAciton.Invoke();
  NetMgr::Instance().SendMsg(MSG_ARENA_PETATTR_REQ, pb::MsgArenaPetAttrReq());
}

// Runs on each entry to the main game. The ranking request is held back by its interval, while the
// attribute request is sent each time.
void ArenaMgr::OnEnterMainGameAction() {
  RankListReq();
  ArenaPetAttrReq();
}

// Checks a pet for a team and sends the add request when it passes. The result is false even then,
// because the team changes only with the server's reply; it does not tell a refusal from a sent
// request.
bool ArenaMgr::CheckAddPet(pb::ePlayerArenaPetTeamType _type, const pb::MsgPetInfo& _pet) {
  const std::vector<pb::MsgPetInfo> team = GetPetList(_type);
  for (const pb::MsgPetInfo& member : team) {
    // Compares config ids, not object ids, so a second pet of the same kind is refused too.
    if (member.petcfgid() == _pet.petcfgid()) {
      UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ArenaMgr_0"));
      return false;
    }
  }
  // The weekday rule covers the attack team only; a defend team may hold any attribute.
  if (_type == pb::ePAPTT_Attack && !IsPetAllowedOnDay(_pet, TimeTool::GetWeekDay())) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ArenaMgr_1"));
    return false;
  }
  // With kTeamLimit pets already present, one more would exceed the limit, hence >= and not >.
  if (team.size() >= kTeamLimit) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ArenaSelectPetUI_PetMaxNumber", kTeamLimit));
    return false;
  }
  AddPetReq(_type, _pet.petobjid());
  return false;
}

// Describes the shared formation screen for one arena team through callbacks and shows it if the
// screen exists. The callbacks capture the team type and look the manager up when they run, so
// they work on the current team and hold no pointer to this object.
std::shared_ptr<CommonFormationInfo> ArenaMgr::ShowFormation(pb::ePlayerArenaPetTeamType _type) {
  auto info = std::make_shared<CommonFormationInfo>(eFunctionTokenType::eFTT_ArenaLeague, eFormationStyle::NormalPvp);
  info->limitCount = static_cast<std::int32_t>(kTeamLimit);
  info->getPvpFormationPetList = [_type] {
    CommonFormationInfo::PetList list;
    // Each pet gets its own message copy, so the screen holds no reference into the pet manager's
    // records.
    for (const pb::MsgPetInfo& pet : ArenaMgr::Instance().GetPetList(_type)) list.push_back(std::make_shared<pb::MsgPetInfo>(pet));
    return list;
  };
  // Both focus callbacks share this one cell: registering stores the event token and unregistering
  // reads it back. It holds a single token, so each registration needs its removal before the
  // next.
  auto token = std::make_shared<engine::Event<>::Token>(0);
  info->RegisterFocusAction = [token] {
    *token = ArenaMgr::Instance().OnPetTeamInfoAction.Add([] {
      if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->Refresh(false);
    });
  };
  info->UnRegisterFocusAction = [token] {
    ArenaMgr::Instance().OnPetTeamInfoAction.Remove(*token);
    *token = 0;
  };
  info->customAddLimit = [_type](const CommonFormationInfo::PetInfoPtr& _pet) {
    return _pet ? ArenaMgr::Instance().CheckAddPet(_type, *_pet) : false;
  };
  // Sends the request and returns false, as with adding: the pet leaves the team in
  // onRemovePetRes.
  info->customRemoveLimit = [_type](const CommonFormationInfo::PetInfoPtr& _pet) {
    if (_pet) ArenaMgr::Instance().RemovePetReq(_type, _pet->petobjid());
    return false;
  };
  // Hides three parts of the right panel by name; a part that is not found is skipped.
  info->customRefresh = [](engine::GameObject* _right) {
    if (_right == nullptr) return;
    for (const char* name : {"RankingContainer", "MedalContainer", "PvpLeagueGradeContainer"}) {
      if (engine::GameObject* child = EngineExtends::FindChildWithPath(_right, name)) child->SetActive(false);
    }
  };
  info->buttonText = MsgCfgTool::GetMsgByMsgId("TirqSDKGameOrderIdMgr_5");
  info->onConfirmClickAction = [] {
    if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->SetVisible(false, false);
  };
  // The description is returned even when there is no screen to show it.
  if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->ShowUI(info);
  return info;
}

void ArenaMgr::onInfoSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaInfoSync>(_data, "arena", "state push");
  if (!msg) return;
  msgInfo = std::move(*msg);
  // The remaining times in the push count from its arrival, so this stamp must be renewed together
  // with msgInfo or LeftOf would subtract the wrong age.
  syncInfoTime = ArenaNow();
  // The title the server granted at a week's turn belongs to the player's profile.
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().SetRoleArenaTitleType(msgInfo->arenatitletype());
  // Raised after the state, time and title are stored, so listeners that read them back see the
  // new values.
  OnArenaInfoAction.Invoke();
}

void ArenaMgr::onArenaRankRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaRankListRes>(_data, "arena", "ranking");
  if (!msg) return;
  // Replaces the whole ranking; entries of an earlier page are not kept.
  rankItemList.assign(msg->msgranitems().begin(), msg->msgranitems().end());
  OnArenaRankAction.Invoke();
}

void ArenaMgr::onArenaPlayerListRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaRefreshPlayerListRes>(_data, "arena", "rival list");
  if (!msg) return;
  // A new rival list replaces the old one, so rivals no longer offered must go first.
  fightPlayerDict.Clear();
  for (const pb::MsgArenaFightPlayerItem& item : msg->fightitems()) fightPlayerDict.Set(item.userid(), item);
  OnRefreshPlayerListAction.Invoke();
}

// Overwrites both teams with the server's lists, including any change made by earlier add, remove
// or swap replies. An empty list in the push empties that team.
void ArenaMgr::onPetTeamSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaPetTeamSync>(_data, "arena", "team push");
  if (!msg) return;
  std::vector<std::uint64_t>& attack = petListDict[pb::ePAPTT_Attack];
  std::vector<std::uint64_t>& defend = petListDict[pb::ePAPTT_Defend];
  attack.assign(msg->attackpetids().begin(), msg->attackpetids().end());
  defend.assign(msg->defendpetids().begin(), msg->defendpetids().end());
  OnPetTeamInfoAction.Invoke();
}

void ArenaMgr::onAddPetRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaAddpetToTeamRes>(_data, "arena", "team add reply");
  // A reply with pet id 0 changes nothing and raises no event.
  if (!msg || msg->petid() == 0) return;
  std::vector<std::uint64_t>* team = Team(msg->petteamtype());
  if (team == nullptr) return;
  // The new pet goes to the end of the team. The limits were checked in CheckAddPet before the
  // request and are not checked again here.
  team->push_back(msg->petid());
  OnPetTeamInfoAction.Invoke();
}

void ArenaMgr::onRemovePetRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaRemovePetFromTeamRes>(_data, "arena", "team remove reply");
  if (!msg || msg->petid() == 0) return;
  std::vector<std::uint64_t>* team = Team(msg->petteamtype());
  if (team == nullptr) return;
  const auto it = std::find(team->begin(), team->end(), msg->petid());
  // Only the first match is removed. The event below is raised even when the pet was not in the
  // team.
  if (it != team->end()) team->erase(it);
  OnPetTeamInfoAction.Invoke();
}

void ArenaMgr::onSwitchPetRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaSwitchPetTeamPetRes>(_data, "arena", "team swap reply");
  if (!msg) return;
  std::vector<std::uint64_t>* team = Team(msg->petteamtype());
  if (team == nullptr) return;
  // Finds the last position of an id, or the team's size when it is absent. In {5, 7, 5} the
  // search for 5 stops at the first reverse step, where rend() - it is 3, which gives index 2.
  const auto last = [team](std::uint64_t id) {
    const auto it = std::find(team->rbegin(), team->rend(), id);
    return it == team->rend() ? team->size() : static_cast<std::size_t>(team->rend() - it) - 1;
  };
  const std::size_t a = last(msg->petid1());
  const std::size_t b = last(msg->petid2());
  // Both pets must be in the team at different positions; otherwise the order stays as it is and
  // no event is raised.
  if (a == team->size() || b == team->size() || a == b) return;
  std::swap((*team)[a], (*team)[b]);
  OnPetTeamInfoAction.Invoke();
}

// The payload is not read; listeners learn only that the reply came.
void ArenaMgr::onBuyArenaInviteRes(NetMsgData) { OnBuyArenaInviteAction.Invoke(); }

// Passes the reply straight to the listeners and stores nothing, so whoever needs it later must
// copy it.
void ArenaMgr::onArenaFightRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgArenaFightRes>(_data, "arena", "fight reply");
  if (!msg) return;
  OnArenaFightResAction.Invoke(*msg);
}

// Adds to the defeats already held, keyed by the winner's id, instead of replacing them. Entries
// leave through onArenaDefeatedDeleteSync or a disconnect.
void ArenaMgr::onArenaDefeatedInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgArenaDefeatedInfoSync>(_data, "arena", "defeat push");
  if (!msg) return;
  for (const pb::MsgArenaDefeatedItem& item : msg->defeateditems()) arenaDefeatedDict.Set(item.winuserid(), item);
  OnArenaDefeatedInfoAction.Invoke();
}

// Raises the same event as new defeats do, so one listener covers both directions.
void ArenaMgr::onArenaDefeatedDeleteSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgArenaDefeatedDeleteSync>(_data, "arena", "defeat removal");
  if (!msg) return;
  for (const std::uint64_t id : msg->winuserid()) arenaDefeatedDict.Remove(id);
  OnArenaDefeatedInfoAction.Invoke();
}

void ArenaMgr::onArenaFightDefeatedRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgArenaFightDeafeatedRes>(_data, "arena", "revenge reply");
  if (!msg) return;
  OnArenaFightDefeatedResAction.Invoke(*msg);
}

// Appends the reports in the order received and keeps the newest kReportLimit of them.
void ArenaMgr::onArenaReportSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgArenaReportSync>(_data, "arena", "report push");
  if (!msg) return;
  for (const pb::MsgArenaReportInfo& report : msg->arenareportinfo()) {
    reportInfoList.push_back(report);
    // Runs after each single append, so the list is never more than one over the limit and
    // dropping one entry from the front is enough.
    if (reportInfoList.size() > kReportLimit) reportInfoList.erase(reportInfoList.begin());
  }
  OnArenaReportAction.Invoke();
}

void ArenaMgr::onArenaPetAttrRes(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgArenaPetAttrRes>(_data, "arena", "pet attributes");
  if (!msg) return;
  // Stored before the event, because listeners get no argument and have to read the allowed
  // attributes from the manager.
  arenaPetAttrRes = std::move(*msg);
  onArenaPetAttrResAciton.Invoke();
}
