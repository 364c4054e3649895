/*
 * Keeps the client's copy of the cross-server league and speaks to the server about it. Requests
 * only send a message; the stored state changes when a reply or push is parsed, and an event then
 * tells the listeners. A message that fails to parse changes nothing and raises no event.
 * Standings and rank lists are filed under fight type, then ranking, while teams are lists of pet
 * ids that are resolved to pet records at each read. Init must run before messages can arrive,
 * since it registers their handlers.
 */
#include "pvp/cross/cross_pvp_league_mgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/login_events.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "pet/formation/common_formation_info.h"
#include "pet/formation/common_formation_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pvp/league/league_formation.h"
#include "pvp/league/pvp_league_mgr.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

template <class... Args>
void CrossHint(const std::string& _key, Args&&... args) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key, std::forward<Args>(args)...));
}

// GetTeamPetIds returns a reference, so the empty answer has to be an object that outlives the
// call.
const std::vector<std::uint64_t> kNoCrossTeam;

// Looks up both levels with find, so asking for an unknown pair adds no entry, and either missing
// level gives null. The pointer leads into the map: a newer message for the same pair overwrites
// the row in place, and clear removes it.
template <class Row, class Map>
const Row* CrossFiled(const Map& _dict, std::int32_t _fightType, std::int32_t _ranking) {
  const auto outer = _dict.find(_fightType);
  if (outer == _dict.end()) return nullptr;
  const auto inner = outer->second.find(_ranking);
  return inner == outer->second.end() ? nullptr : &inner->second;
}

}  // namespace

CrossPvpLeagueMgr::CrossPvpLeagueMgr() = default;

// Can run again after a Release: the disconnect subscription is then added anew, while the message
// handlers are not registered a second time.
void CrossPvpLeagueMgr::Init() {
  if (initialised) return;
  initialised = true;
  // Indexing creates the entry, so teams 0, 1 and 2 exist as empty lists before any push.
  for (std::int32_t i = 0; i < kTeamCount; ++i) petTeamListDict[i];
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &CrossPvpLeagueMgr::OnDisConnecAction);
  // The handlers outlive a Release, so they are registered once for the manager's life.
  if (handlersRegistered) return;
  handlersRegistered = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_INFO_SYNC, this, &CrossPvpLeagueMgr::onInfoSync);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, this, &CrossPvpLeagueMgr::onPlayerRankInfoSync);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, this, &CrossPvpLeagueMgr::onSearchRes);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, this, &CrossPvpLeagueMgr::onCancelRes);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, this, &CrossPvpLeagueMgr::OnPetTeamSync);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, this, &CrossPvpLeagueMgr::OnAddPetToTeamRes);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, this, &CrossPvpLeagueMgr::OnRemovePetFromTeamRes);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_RULEDESC_RES, this, &CrossPvpLeagueMgr::OnRuleRescRes);
  net.RegMsgAction(MSG_CROSSPVPLEAGUE_RANK_RES, this, &CrossPvpLeagueMgr::OnGetRankInfoRes);
}

// Drops only the disconnect subscription. The stored data and the message handlers stay as they
// are.
void CrossPvpLeagueMgr::Release() {
  if (!initialised) return;
  initialised = false;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &CrossPvpLeagueMgr::OnDisConnecAction);
}

// Empties the team lists but keeps their three keys, and leaves lastCrossFightType alone. No event
// is raised, so listeners are not told from here that the data is gone.
void CrossPvpLeagueMgr::clear() {
  leagueInfoSync.reset();
  for (auto& [index, ids] : petTeamListDict) ids.clear();
  playerRankInfoDict.clear();
  playerRankListDict.clear();
}

void CrossPvpLeagueMgr::OnDisConnecAction() { clear(); }

// Compares while the index is still unsigned, so a huge value is refused instead of turning
// negative in the cast: 2 is accepted, 3 is logged and gives null. _what only names the message in
// the log.
std::vector<std::uint64_t>* CrossPvpLeagueMgr::Team(std::uint32_t _teamIndex, const char* _what) {
  if (_teamIndex >= static_cast<std::uint32_t>(kTeamCount)) {
    ELOG_WARN("CrossPvpLeagueMgr: {} names team {}, outside 0 to 2; ignored", _what, _teamIndex);
    return nullptr;
  }
  return &petTeamListDict[static_cast<std::int32_t>(_teamIndex)];
}

void CrossPvpLeagueMgr::onInfoSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgCrossPvpLeagueInfoSync>(_data, "CrossPvpLeagueMgr", "state push");
  if (!msg) return;
  leagueInfoSync = std::move(*msg);
  OnInfoUpdateAction.Invoke();
}

// Raises the same event as the state push, so a listener cannot tell from the event which of the
// two changed.
void CrossPvpLeagueMgr::onPlayerRankInfoSync(NetMsgData _data) {
  auto msg = ParseOrLog<pb::MsgCrossPvpLeaguePlayerRankInfoSync>(_data, "CrossPvpLeagueMgr", "player standing push");
  if (!msg) return;
  // Both keys are read before the move below, because a moved-from message can no longer be relied
  // on for them.
  const auto fightType = static_cast<std::int32_t>(msg->crossfighttype());
  const auto ranking = static_cast<std::int32_t>(msg->ranktype());
  playerRankInfoDict[fightType][ranking] = std::move(*msg);
  OnInfoUpdateAction.Invoke();
}

// The type is stored whatever the error code says, and before the event, so a listener that
// cancels at once already sends the new type. The code itself is passed on unjudged.
void CrossPvpLeagueMgr::onSearchRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueStartSearchRes>(_data, "CrossPvpLeagueMgr", "search reply");
  if (!msg) return;
  lastCrossFightType = msg->crossfighttype();
  OnSearchResAction.Invoke(msg->crossfighttype(), msg->errorcode());
}

// Updates the remembered type just as a search reply does, so the next cancel uses whichever of
// the two replies came last.
void CrossPvpLeagueMgr::onCancelRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueCancelSearchRes>(_data, "CrossPvpLeagueMgr", "search cancel reply");
  if (!msg) return;
  lastCrossFightType = msg->crossfighttype();
  OnCancelResAction.Invoke(msg->crossfighttype(), msg->errorcode());
}

// Replaces the list of each team named in the push; teams not named keep theirs. With a push for
// teams 0 and 5, team 0 is replaced, 5 is logged and skipped, and the event is raised once after
// the loop.
void CrossPvpLeagueMgr::OnPetTeamSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeaguePetTeamSync>(_data, "CrossPvpLeagueMgr", "team push");
  if (!msg) return;
  for (const pb::MsgCrossPvpLeaguePetTeam& team : msg->petteams()) {
    std::vector<std::uint64_t>* ids = Team(team.teamindex(), "a team push");
    if (ids != nullptr) ids->assign(team.petids().begin(), team.petids().end());
  }
  OnPetTeamInfoAction.Invoke();
}

// Appends to the team named in the reply, which need not be the page now on screen. Five ids
// become six and are announced; with six already there, or pet id 0, the reply is dropped without
// an event.
void CrossPvpLeagueMgr::OnAddPetToTeamRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueAddpetToTeamRes>(_data, "CrossPvpLeagueMgr", "team add reply");
  if (!msg) return;
  std::vector<std::uint64_t>* ids = Team(msg->teamindex(), "an add reply");
  // Below the limit every other team rule holds, so a team never reaches a seventh pet.
  if (ids == nullptr || ids->size() >= kTeamLimit || msg->petid() == 0) return;
  ids->push_back(msg->petid());
  OnPetTeamInfoAction.Invoke();
}

// Erases the first match and keeps the order of the rest. An id that is not in the list changes
// nothing but still raises the event; an empty team or id 0 returns before it.
void CrossPvpLeagueMgr::OnRemovePetFromTeamRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueRemovePetFromTeamRes>(_data, "CrossPvpLeagueMgr", "team remove reply");
  if (!msg) return;
  std::vector<std::uint64_t>* ids = Team(msg->teamindex(), "a remove reply");
  if (ids == nullptr || ids->empty() || msg->petid() == 0) return;
  if (auto it = std::find(ids->begin(), ids->end(), msg->petid()); it != ids->end()) ids->erase(it);
  OnPetTeamInfoAction.Invoke();
}

// The text is not stored. The message lives only until this handler returns, so a listener must
// copy what it wants to keep.
void CrossPvpLeagueMgr::OnRuleRescRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueRuleDescRes>(_data, "CrossPvpLeagueMgr", "rule text");
  if (msg) OnRuleDescAction.Invoke(*msg);
}

// The new rows replace the old list for that pair instead of being added to it. The event carries
// the two keys, so a listener can fetch just that list through GetAllRankList.
void CrossPvpLeagueMgr::OnGetRankInfoRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgCrossPvpLeagueRankRes>(_data, "CrossPvpLeagueMgr", "ranking");
  if (!msg) return;
  const auto fightType = static_cast<std::int32_t>(msg->crossfighttype());
  const auto ranking = static_cast<std::int32_t>(msg->type());
  playerRankListDict[fightType][ranking].assign(msg->rankplayerinfo().begin(), msg->rankplayerinfo().end());
  OnRankInfoUpdate.Invoke(fightType, ranking);
}

// Null until a standing for the pair has arrived, and again after a lost connection.
const pb::MsgCrossPvpLeaguePlayerRankInfoSync* CrossPvpLeagueMgr::GetPlayerRankInfo(std::int32_t _fightType,
                                                                                    std::int32_t _ranking) const {
  return CrossFiled<pb::MsgCrossPvpLeaguePlayerRankInfoSync>(playerRankInfoDict, _fightType, _ranking);
}

// 0 stands both for no standing and for a standing with zero points; use GetPlayerRankInfo where
// the difference matters.
std::uint32_t CrossPvpLeagueMgr::GetLeaguePoint(std::int32_t _fightType, std::int32_t _ranking) const {
  const auto* row = GetPlayerRankInfo(_fightType, _ranking);
  return row != nullptr ? row->leaguepoint() : 0;
}

// 0 also covers a missing standing, which ShowFormation shows as a text instead of a number.
std::uint32_t CrossPvpLeagueMgr::GetRankIndex(std::int32_t _fightType, std::int32_t _ranking) const {
  const auto* row = GetPlayerRankInfo(_fightType, _ranking);
  return row != nullptr ? row->crossrankindex() : 0;
}

std::uint32_t CrossPvpLeagueMgr::GetServerRankIndex(std::int32_t _fightType, std::int32_t _ranking) const {
  const auto* row = GetPlayerRankInfo(_fightType, _ranking);
  return row != nullptr ? row->serverrankindex() : 0;
}

// Null means that no list for the pair is held; an empty vector means that a reply came without
// rows.
const std::vector<pb::MsgCrossServerRankPlayerInfo>* CrossPvpLeagueMgr::GetAllRankList(std::int32_t _fightType,
                                                                                        std::int32_t _ranking) const {
  return CrossFiled<std::vector<pb::MsgCrossServerRankPlayerInfo>>(playerRankListDict, _fightType, _ranking);
}

// The reference is to the live list, so later replies show through it. Any index without an entry,
// such as -1, gives the shared empty list.
const std::vector<std::uint64_t>& CrossPvpLeagueMgr::GetTeamPetIds(std::int32_t _teamIndex) const {
  const auto it = petTeamListDict.find(_teamIndex);
  return it == petTeamListDict.end() ? kNoCrossTeam : it->second;
}

// Returns copies, which later pet updates do not touch, and may be shorter than the id list. Ids
// 11, 0, 12 give at most pet 11, since reading stops at the 0; if 12 has no record, ids 11, 12, 13
// give at most pets 11 and 13.
std::vector<pb::MsgPetInfo> CrossPvpLeagueMgr::GetTeamPetList(std::int32_t _teamIndex) const {
  std::vector<pb::MsgPetInfo> pets;
  for (const std::uint64_t id : GetTeamPetIds(_teamIndex)) {
    if (id == 0) break;
    if (const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id)) pets.push_back(*pet);
  }
  return pets;
}

// Without a record, or with one that has no windows, the answer is false, so no search starts
// before the first state push.
bool CrossPvpLeagueMgr::IsInSeasonTime() const {
  if (!leagueInfoSync) return false;
  const std::uint32_t now = ServerTimeMgr::Instance().GetDateTimeValue();
  return std::any_of(leagueInfoSync->leaguetimeinterval().begin(), leagueInfoSync->leaguetimeinterval().end(),
                     [now](const pb::MsgCrossServerLeagueTimeInterval& w) {
                       // For a window from 100 to 200, the values 100 and 200 are inside and 201
                       // is outside.
                       return w.starttimestamp() <= now && now <= w.endtimestamp();
                     });
}

// Both leagues show their rate alike.
std::uint32_t CrossPvpLeagueMgr::WinRate(std::uint32_t _wins, std::uint32_t _losses) { return PvpLeagueMgr::WinRate(_wins, _losses); }

// Checks nothing itself. StartToMatch and the match screen's handler test the team and the season
// first, so a new caller has to do the same. The fight type is fixed to kNormalPvp.
void CrossPvpLeagueMgr::StartSearchReq(std::uint32_t _teamIndex) {
  pb::MsgCrossPvpLeagueStartSearchReq req;
  req.set_teamindex(_teamIndex);
  req.set_crossfighttype(kNormalPvp);
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, req);
}

// Names the type from the last search or cancel reply, not the one last asked for. That value
// outlives a disconnect.
void CrossPvpLeagueMgr::CancelSearchReq() {
  pb::MsgCrossPvpLeagueCancelSearchReq req;
  // A type of 0 stays unwritten, so a cancel before any reply goes out with an empty body.
  if (lastCrossFightType != 0) req.set_crossfighttype(lastCrossFightType);
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, req);
}

// The local list stays as it is until OnAddPetToTeamRes handles the reply, so reading the team
// straight after this call still gives the old one.
void CrossPvpLeagueMgr::AddPetToTeamReq(std::uint32_t _teamIndex, std::uint64_t _petId) {
  pb::MsgCrossPvpLeagueAddpetToTeamReq req;
  req.set_teamindex(_teamIndex);
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, req);
}

// As with adding, the id stays in the local list until the reply arrives.
void CrossPvpLeagueMgr::RemovePetFromTeamReq(std::uint32_t _teamIndex, std::uint64_t _petId) {
  pb::MsgCrossPvpLeagueRemovePetFromTeamReq req;
  req.set_teamindex(_teamIndex);
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, req);
}

void CrossPvpLeagueMgr::RuleDescReq() {
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_RULEDESC_REQ, pb::MsgCrossPvpLeagueRuleDescReq());
}

// The reply is filed under the type and ranking it carries itself, so nothing has to be remembered
// here about the request.
void CrossPvpLeagueMgr::GetRankInfoReq(std::int32_t _fightType, std::int32_t _ranking) {
  pb::MsgCrossPvpLeagueRankReq req;
  req.set_crossfighttype(static_cast<std::uint32_t>(_fightType));
  req.set_type(static_cast<std::uint32_t>(_ranking));
  NetMgr::Instance().SendMsg(MSG_CROSSPVPLEAGUE_RANK_REQ, req);
}

// Counts the pets that have records, not the raw ids, so a team whose ids all lack records is
// refused as empty. The first failed check shows its hint and ends the call; the request goes out
// only after the last one.
void CrossPvpLeagueMgr::StartToMatch(std::int32_t _teamIndex) {
  const std::vector<pb::MsgPetInfo> pets = GetTeamPetList(_teamIndex);
  if (pets.empty()) {
    CrossHint("PvpLeagueMatchUI_PetMinNumber", 1u);
    return;
  }
  // A team grown past six by the server's replies is never sent into a search.
  if (pets.size() > kTeamLimit) {
    CrossHint("PvpLeagueMatchUI_PetMaxNumber", static_cast<std::uint32_t>(kTeamLimit));
    return;
  }
  // These point into pets, which must not change while the two duplicate checks use them.
  std::vector<const pb::MsgPetInfo*> pointers;
  for (const pb::MsgPetInfo& pet : pets) pointers.push_back(&pet);
  if (PetTool::IsHaveDuplicatePet(&pointers)) {
    CrossHint("CrossPvpLeague_TeamDuplicatePet");
    return;
  }
  if (PetTool::IsHaveDuplicateItem(&pointers)) {
    CrossHint("PvpLeagueMatchUI_RepeatedItem");
    return;
  }
  if (!IsInSeasonTime()) {
    CrossHint("CrossPvpLeague_NoInFightTime");
    return;
  }
  StartSearchReq(static_cast<std::uint32_t>(_teamIndex));
}

// Works on team 0 throughout. The callbacks capture nothing and fetch the manager when called, so
// they hold no pointer that could go stale.
std::shared_ptr<CommonFormationInfo> CrossPvpLeagueMgr::ShowFormation() {
  LeagueFormationSource source;
  source.teamPets = [] { return CrossPvpLeagueMgr::Instance().GetTeamPetList(0); };
  source.teamChanged = []() -> engine::Event<>& { return CrossPvpLeagueMgr::Instance().OnPetTeamInfoAction; };
  source.add = [](std::uint64_t _petId) { CrossPvpLeagueMgr::Instance().AddPetToTeamReq(0, _petId); };
  source.remove = [](std::uint64_t _petId) { CrossPvpLeagueMgr::Instance().RemovePetFromTeamReq(0, _petId); };
  std::shared_ptr<CommonFormationInfo> info = MakeLeagueFormation(kTeamLimit, std::move(source));
  // Reads the manager each time it runs, so the figures are those of that moment. Without a
  // right-hand panel it does nothing.
  info->customRefresh = [](engine::GameObject* _right) {
    if (_right == nullptr) return;
    for (const char* name : {"MedalContainer", "PvpLeagueGradeContainer", "RankingContainer"}) {
      if (engine::GameObject* child = EngineExtends::FindChildWithPath(_right, name)) child->SetActive(false);
    }
    engine::GameObject* ranking = EngineExtends::FindChildWithPath(_right, "RankingContainer");
    if (ranking == nullptr) return;
    const CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
    const pb::MsgCrossPvpLeagueInfoSync* record = mgr.GetLeagueInfoSync();
    // Without a record, wins and losses count as 0, which gives a rate of 0%. Three wins and one
    // loss give 75%.
    const std::uint32_t wins = record != nullptr ? record->winnumber() : 0;
    const std::uint32_t losses = record != nullptr ? record->losenumber() : 0;
    // A label missing from the layout is skipped, and the others are still filled.
    const auto set = [ranking](const char* path, const std::string& text) {
      if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(ranking, path)) label->SetText(text);
    };
    set("TitleSprite3/NumLabel", std::to_string(mgr.GetLeaguePoint(kNormalPvp, 0)));
    // A rank of 0 selects the text CrossPvpLeagueMgr_1; any other rank is shown between two
    // message texts.
    const std::uint32_t rank = mgr.GetRankIndex(kNormalPvp, 0);
    set("TitleSprite4/NumLabel", rank != 0 ? MsgCfgTool::GetMsgByMsgId("PHPChannelDownloadUrl_0") + std::to_string(rank) +
                                                 MsgCfgTool::GetMsgByMsgId("CrossPvpLeagueMgr_3")
                                           : MsgCfgTool::GetMsgByMsgId("CrossPvpLeagueMgr_1"));
    set("TitleSprite1/NumLabel", StringFormat("{0}%", WinRate(wins, losses)));
    set("TitleSprite2/NumLabel", std::to_string(wins));
  };
  info->buttonText = MsgCfgTool::GetMsgByMsgId("TirqSDKGameOrderIdMgr_5");
  // Confirming only hides the screen. The add and remove callbacks have already sent each change
  // as its own request, so nothing is left to save.
  info->onConfirmClickAction = [] {
    if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->SetVisible(false, false);
  };
  // The caller receives the info even when there is no formation screen to show it on.
  if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->ShowUI(info);
  return info;
}
