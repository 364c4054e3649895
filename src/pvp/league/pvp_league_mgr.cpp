/*
 * Holds the league state the server pushes (season, points, tickets, record and three teams of pet
 * ids) and tells listeners through events when it changes. Requests never touch that state: a team
 * changes when its push or reply arrives. Messages are parsed first, and one that fails to parse
 * is dropped with the state unchanged. Init must run before messages can arrive, and Release
 * undoes its registrations. A disconnect or a change of season empties the state. The search
 * checks and the formation screen read the same state.
 */
#include "pvp/league/pvp_league_mgr.h"

#include <algorithm>
#include <utility>

#include "config/tables/item_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/services/login_events.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "pet/formation/common_formation_info.h"
#include "pet/formation/common_formation_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pvp/league/league_formation.h"
#include "proto/msg_types.h"
#include "world/player/pvp_league_tool.h"

namespace {

void Hint(const std::string& _key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key)); }

template <class... Args>
void HintFormat(const std::string& _key, Args&&... args) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key, std::forward<Args>(args)...));
}

// GetTeamPetIds returns a reference, so an unknown team needs an empty list that outlives the
// call.
const std::vector<std::uint64_t> kNoTeam;

}  // namespace

PvpLeagueMgr::PvpLeagueMgr() = default;

// Each message registered here needs its matching line in Release, with the same handler.
void PvpLeagueMgr::Init() {
  if (initialised) return;
  initialised = true;
  // Indexing creates the entry, so the teams 0 to kTeamCount - 1 exist, empty, before the first
  // push.
  for (std::int32_t i = 0; i < kTeamCount; ++i) petTeamListDict[i];
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PvpLeagueMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PVPLEAGUE_BASEINFO_SYNC, this, &PvpLeagueMgr::OnBaseInfoSync);
  net.RegMsgAction(MSG_PVPLEAGUE_SEASONINFO_SYNC, this, &PvpLeagueMgr::OnSeasonInfoSync);
  net.RegMsgAction(MSG_PVPLEAGUE_RANKLIST_RES, this, &PvpLeagueMgr::OnRankListRes);
  net.RegMsgAction(MSG_PVPLEAGUE_BUY_ENTER_TICKET_RES, this, &PvpLeagueMgr::OnBuyEnterTicketRes);
  net.RegMsgAction(MSG_PVPLEAGUE_PET_TEAM_SYNC, this, &PvpLeagueMgr::OnPetTeamSync);
  net.RegMsgAction(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, this, &PvpLeagueMgr::OnAddPetToTeamRes);
  net.RegMsgAction(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, this, &PvpLeagueMgr::OnRemovePetFromTeamRes);
  net.RegMsgAction(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, this, &PvpLeagueMgr::OnSwitchPetTeamRes);
  net.RegMsgAction(MSG_PVPLEAGUE_START_SEARCH_RES, this, &PvpLeagueMgr::OnStartSearchRes);
  net.RegMsgAction(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, this, &PvpLeagueMgr::OnCancelSearchRes);
  net.RegMsgAction(MSG_PVPLEAGUE_RULEDESC_RES, this, &PvpLeagueMgr::OnRuleRescRes);
}

void PvpLeagueMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PvpLeagueMgr::OnDisConnecAction);
  // The login event is removed before this check, so it is unhooked even when the net manager is
  // already gone.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PVPLEAGUE_BASEINFO_SYNC, this, &PvpLeagueMgr::OnBaseInfoSync);
  net.UnRegMsgAction(MSG_PVPLEAGUE_SEASONINFO_SYNC, this, &PvpLeagueMgr::OnSeasonInfoSync);
  net.UnRegMsgAction(MSG_PVPLEAGUE_RANKLIST_RES, this, &PvpLeagueMgr::OnRankListRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_BUY_ENTER_TICKET_RES, this, &PvpLeagueMgr::OnBuyEnterTicketRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_PET_TEAM_SYNC, this, &PvpLeagueMgr::OnPetTeamSync);
  net.UnRegMsgAction(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, this, &PvpLeagueMgr::OnAddPetToTeamRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, this, &PvpLeagueMgr::OnRemovePetFromTeamRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, this, &PvpLeagueMgr::OnSwitchPetTeamRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_START_SEARCH_RES, this, &PvpLeagueMgr::OnStartSearchRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, this, &PvpLeagueMgr::OnCancelSearchRes);
  net.UnRegMsgAction(MSG_PVPLEAGUE_RULEDESC_RES, this, &PvpLeagueMgr::OnRuleRescRes);
}

// Raises no event; readers see the empty state when they next ask.
void PvpLeagueMgr::clear() {
  seasonInfoSync.reset();
  point = seasonCfgId = winNumber = loseNumber = ruleTypeNumber = 0;
  ticketNumber = updateTicketTime = todayBuyTicket = rankIndex = 0;
  // Empties the lists but keeps the map entries that Init made.
  for (auto& [index, ids] : petTeamListDict) ids.clear();
}

void PvpLeagueMgr::OnDisConnecAction() { clear(); }

// Turns a team index from a message into its id list, or null with a warning if the index is out
// of range. Handlers must check the result before use.
std::vector<std::uint64_t>* PvpLeagueMgr::Team(std::uint32_t _teamIndex, const char* _what) {
  // Compared as unsigned before the cast, so 3 is refused, and so is a huge value that would turn
  // negative as a signed index.
  if (_teamIndex >= static_cast<std::uint32_t>(kTeamCount)) {
    ELOG_WARN("PvpLeagueMgr: {} names team {}, outside 0 to 2; ignored", _what, _teamIndex);
    return nullptr;
  }
  return &petTeamListDict[static_cast<std::int32_t>(_teamIndex)];
}

void PvpLeagueMgr::OnBaseInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueBaseInfoSync>(_data, "PvpLeagueMgr", "state push");
  if (!msg) return;
  // 0 means no season is stored yet, so the first push wipes nothing. Going from season 4 to 5
  // drops the old season info, rank and teams before the new values are stored.
  if (seasonCfgId != 0 && seasonCfgId != msg->seasoncfgid()) clear();
  seasonCfgId = msg->seasoncfgid();
  point = msg->point();
  ticketNumber = msg->enterticket();
  updateTicketTime = msg->tickettime();
  todayBuyTicket = msg->todaybuyticketcnt();
  winNumber = msg->winnumber();
  loseNumber = msg->losenumber();
  OnBaseInfoAction.Invoke();
}

void PvpLeagueMgr::OnSeasonInfoSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgPvpLeagueSeasonInfoSync>(_data, "PvpLeagueMgr", "season push");
  if (!msg) return;
  // Read before the move below, which leaves the message's content unspecified.
  ruleTypeNumber = msg->ruledescnumber();
  seasonInfoSync = std::move(*msg);
}

void PvpLeagueMgr::OnRankListRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueRankListRes>(_data, "PvpLeagueMgr", "ranking");
  if (!msg) return;
  // The player's own rank is stored before the event, so listeners can already read it; the rows
  // are only passed on and not kept.
  rankIndex = msg->rankindex();
  const std::vector<pb::MsgPvpLeagueRankItem> rows(msg->msgrankitems().begin(), msg->msgrankitems().end());
  OnRankListAction.Invoke(rows);
}

// The reply's content is not read; the event only says that an answer came.
void PvpLeagueMgr::OnBuyEnterTicketRes(NetMsgData /*_data*/) { OnBuyTicketAction.Invoke(); }

void PvpLeagueMgr::OnPetTeamSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeaguePetTeamSync>(_data, "PvpLeagueMgr", "team push");
  if (!msg) return;
  // Each team named in the push is replaced whole, and teams not named keep their pets. A bad
  // index skips that team alone.
  for (const pb::MsgPvpLeaguePetTeam& team : msg->petteams()) {
    std::vector<std::uint64_t>* ids = Team(team.teamindex(), "a team push");
    if (ids == nullptr) continue;
    ids->assign(team.petids().begin(), team.petids().end());
  }
  // Raised once after all teams are in place, so listeners never see a half-applied push.
  OnPetTeamInfoAction.Invoke();
}

void PvpLeagueMgr::OnAddPetToTeamRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueAddpetToTeamRes>(_data, "PvpLeagueMgr", "team add reply");
  if (!msg) return;
  std::vector<std::uint64_t>* ids = Team(msg->teamindex(), "an add reply");
  // Below the limit every other team rule uses, so a team never holds a seventh pet.
  if (ids == nullptr || ids->size() >= kTeamLimit || msg->petid() == 0) return;
  // A new pet goes to the end, so the order of the list is the order of joining until a swap. Id 0
  // is refused above because readers take it as the end of the team.
  ids->push_back(msg->petid());
  OnPetTeamInfoAction.Invoke();
}

void PvpLeagueMgr::OnRemovePetFromTeamRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueRemovePetFromTeamRes>(_data, "PvpLeagueMgr", "team remove reply");
  if (!msg) return;
  std::vector<std::uint64_t>* ids = Team(msg->teamindex(), "a remove reply");
  if (ids == nullptr || ids->empty() || msg->petid() == 0) return;
  // Later pets move up one place, which leaves no gap in the list.
  if (auto it = std::find(ids->begin(), ids->end(), msg->petid()); it != ids->end()) ids->erase(it);
  OnPetTeamInfoAction.Invoke();
}

void PvpLeagueMgr::OnSwitchPetTeamRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueSwitchPetTeamPetRes>(_data, "PvpLeagueMgr", "team swap reply");
  if (!msg) return;
  std::vector<std::uint64_t>* ids = Team(msg->teamindex(), "a switch reply");
  if (ids == nullptr) return;
  // Empty means not found, which a plain index could not tell from position 0.
  std::optional<std::size_t> first;
  std::optional<std::size_t> second;
  for (std::size_t i = 0; i < ids->size(); ++i) {
    if ((*ids)[i] == msg->petid1()) first = i;
    if ((*ids)[i] == msg->petid2()) second = i;
  }
  // The first position is a position like any other.
  if (!first || !second || *first == *second) return;
  // With the team 7, 8, 9 and a swap of 7 and 9, the positions are 0 and 2 and the team becomes 9,
  // 8, 7. If either pet is absent, or both ids are the same, the order stays and no event is
  // raised.
  std::swap((*ids)[*first], (*ids)[*second]);
  OnPetTeamInfoAction.Invoke();
}

void PvpLeagueMgr::OnStartSearchRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueStartSearchRes>(_data, "PvpLeagueMgr", "search reply");
  // Error codes are passed on as they are, 0 included; the listener decides what they mean for its
  // screen.
  if (msg) OnStartSearchAction.Invoke(msg->errorcode());
}

void PvpLeagueMgr::OnCancelSearchRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueCancelSearchRes>(_data, "PvpLeagueMgr", "search cancel reply");
  if (msg) OnCancelSearchAction.Invoke(msg->errorcode());
}

void PvpLeagueMgr::OnRuleRescRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgPvpLeagueRuleDescRes>(_data, "PvpLeagueMgr", "rule text");
  if (msg) OnRuleDescAction.Invoke(*msg);
}

// The reference points into the manager's own list, so a later push or clear changes what the
// caller sees. Copy it to keep it.
const std::vector<std::uint64_t>& PvpLeagueMgr::GetTeamPetIds(std::int32_t _teamIndex) const {
  const auto it = petTeamListDict.find(_teamIndex);
  return it == petTeamListDict.end() ? kNoTeam : it->second;
}

// Returns copies of the pets in team order. The result can be shorter than the id list, since ids
// the pet manager does not know are skipped.
std::vector<pb::MsgPetInfo> PvpLeagueMgr::GetTeamPetList(std::int32_t _teamIndex) const {
  std::vector<pb::MsgPetInfo> pets;
  for (const std::uint64_t id : GetTeamPetIds(_teamIndex)) {
    // A zero id ends the team: 5, 0, 8 yields pet 5 alone.
    if (id == 0) break;
    if (const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id)) pets.push_back(*pet);
  }
  return pets;
}

// Follows the same rules as GetTeamPetList but returns only ids, without copying whole pets.
std::vector<std::uint64_t> PvpLeagueMgr::GetTeamHeldPetIds(std::int32_t _teamIndex) const {
  std::vector<std::uint64_t> ids;
  for (const std::uint64_t id : GetTeamPetIds(_teamIndex)) {
    if (id == 0) break;
    if (const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id)) ids.push_back(pet->petobjid());
  }
  return ids;
}

bool PvpLeagueMgr::IsInSeasonTime() const {
  if (!seasonInfoSync) return false;
  const std::uint32_t now = ServerTimeMgr::Instance().GetDateTimeValue();
  for (const pb::MsgPvpDayOpenTimeInterval& w : seasonInfoSync->daydayopentime()) {
    // Both ends count as open: a window from 100 to 200 includes 100 and 200 but not 201. With no
    // windows in the push the league is closed.
    if (w.starttime() <= now && now <= w.endtime()) return true;
  }
  return false;
}

std::string PvpLeagueMgr::GetDateString() const {
  if (!seasonInfoSync) return {};
  return StringFormat("{0} - {1}", TimeTool::SecondsToTimeMMdd(seasonInfoSync->seasonbegintime()),
                      TimeTool::SecondsToTimeMMdd(seasonInfoSync->seasonendtime()));
}

const PvpGradeConfig* PvpLeagueMgr::GetCurPvpLeagueGradeConfig() const {
  // Whole-number division drops the points left over towards the next star. The stars select a
  // league grade, and its Grade then selects the row of the shared grade table; null means that no
  // league grade fits the stars.
  const PvpLeagueGradeConfig* grade = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(point / PvpLeagueTool::kPointsPerStar);
  if (grade == nullptr) return nullptr;
  return PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_PvpLeague, grade->Grade);
}

std::uint32_t PvpLeagueMgr::WinRate(std::uint32_t _wins, std::uint32_t _losses) {
  const std::uint32_t fights = _wins + _losses;
  // Without this, 0 / 0 would give NaN, and converting that to an integer is undefined.
  if (fights == 0) return 0;
  const float rate = static_cast<float>(_wins) / static_cast<float>(fights);
  // The cast cuts the fraction off: 2 wins and 1 loss give 66, not 67.
  return static_cast<std::uint32_t>(rate * 100.0f);
}

// Opens the formation screen on team 0, the team that StartSearchPvpLeagueMatch searches with. The
// callbacks capture nothing and ask for the manager on each use, so they hold no pointer to an old
// one.
std::shared_ptr<CommonFormationInfo> PvpLeagueMgr::ShowFormation() {
  LeagueFormationSource source;
  source.teamPets = [] { return PvpLeagueMgr::Instance().GetTeamPetList(0); };
  source.teamChanged = []() -> engine::Event<>& { return PvpLeagueMgr::Instance().OnPetTeamInfoAction; };
  source.add = [](std::uint64_t _petId) {
    // Adding needs the season info, as starting a search does.
    if (PvpLeagueMgr::Instance().GetSeasonInfoSync() == nullptr) return;
    pb::MsgPvpLeagueAddpetToTeamReq req;
    req.set_teamindex(0);
    req.set_petid(_petId);
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, req);
  };
  source.remove = [](std::uint64_t _petId) {
    pb::MsgPvpLeagueRemovePetFromTeamReq req;
    req.set_teamindex(0);
    req.set_petid(_petId);
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, req);
  };
  std::shared_ptr<CommonFormationInfo> info = MakeLeagueFormation(kTeamLimit, std::move(source));
  info->customRefresh = [](engine::GameObject* _right) {
    if (_right == nullptr) return;
    for (const char* name : {"RankingContainer", "MedalContainer", "PvpLeagueGradeContainer"}) {
      if (engine::GameObject* child = EngineExtends::FindChildWithPath(_right, name)) child->SetActive(false);
    }
    engine::GameObject* medal = EngineExtends::FindChildWithPath(_right, "MedalContainer");
    if (medal == nullptr) return;
    const PvpLeagueMgr& mgr = PvpLeagueMgr::Instance();
    if (auto* rate = EngineExtends::GetChildControl<engine::UILabel>(medal, "TitleSprite3/NumLabel")) {
      rate->SetText(StringFormat("{0}%", WinRate(mgr.GetWinNumber(), mgr.GetLoseNumber())));
    }
    if (auto* fights = EngineExtends::GetChildControl<engine::UILabel>(medal, "TitleSprite4/NumLabel")) {
      fights->SetText(std::to_string(mgr.GetWinNumber() + mgr.GetLoseNumber()));
    }
  };
  info->buttonText = MsgCfgTool::GetMsgByMsgId("TirqSDKGameOrderIdMgr_5");
  // Confirming only closes the screen: adds and removes were sent as they were made, so nothing is
  // left to save.
  info->onConfirmClickAction = [] {
    if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->SetVisible(false, false);
  };
  // The info is returned even when there is no screen to show it.
  if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->ShowUI(info);
  return info;
}

// Runs the checks in a fixed order and stops at the first failure, so the player gets one hint at
// a time. The order of the checks thus decides which hint appears.
bool PvpLeagueMgr::CheckStartSearch(const std::vector<pb::MsgPetInfo>& _pets, bool _mainScreenOrder) {
  const PvpLeagueMgr& mgr = Instance();
  const pb::MsgPvpLeagueSeasonInfoSync* season = mgr.GetSeasonInfoSync();
  // The only refusal without a hint: the limits and opening hours are not known yet.
  if (season == nullptr) return false;
  if (_pets.empty()) {
    HintFormat("PvpLeagueMatchUI_PetMinNumber", 1u);
    return false;
  }
  // The limit comes from the season push, not from kTeamLimit, so a season may allow fewer pets
  // than a team can hold.
  if (_pets.size() > season->maxpetnumber()) {
    HintFormat("PvpLeagueMatchUI_PetMaxNumber", season->maxpetnumber());
    return false;
  }
  // The pet tools take pointers; these point into _pets and hold only while that list is
  // unchanged.
  std::vector<const pb::MsgPetInfo*> pointers;
  for (const pb::MsgPetInfo& pet : _pets) pointers.push_back(&pet);
  if (PetTool::IsHaveDuplicatePet(&pointers)) {
    Hint("CrossPvpLeague_TeamDuplicatePet");
    return false;
  }
  // The main screen reports repeated items before the opening hours. If such a team is tried
  // outside those hours, the main screen names the items and the match screen the time.
  if (_mainScreenOrder && PetTool::IsHaveDuplicateItem(&pointers)) {
    Hint("PvpLeagueMatchUI_RepeatedItem");
    return false;
  }
  if (!mgr.IsInSeasonTime()) {
    Hint("CrossPvpLeague_NoInFightTime");
    return false;
  }
  // 0 stands for no repeated item; any other value is the id of the item found.
  if (const std::uint32_t item = PvpLeagueTool::GetPetTeamRepeatedItem(_pets); item != 0) {
    // Without an item row the hint names the item by its id, so the refusal is never silent.
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(item);
    const std::string name = row != nullptr && row->Name ? *row->Name : std::to_string(item);
    HintFormat("PvpLeagueMatchUI_RepeatedItem", name);
    return false;
  }
  return true;
}

// Searches with team 0 as the server last reported it; a change still waiting for its reply is not
// in the checked list.
void PvpLeagueMgr::StartSearchPvpLeagueMatch() {
  if (Instance().GetSeasonInfoSync() == nullptr) return;
  if (!CheckStartSearch(Instance().GetTeamPetList(0), true)) return;
  pb::MsgPvpLeagueStartSearchReq req;
  req.set_teamindex(0);
  NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_START_SEARCH_REQ, req);
}
