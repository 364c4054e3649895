/*
 * Registers with the network, login, pet and stage managers and keeps a map from mode number to id
 * list. A push creates or replaces lists, the three answers edit a list that exists, and one event
 * tells listeners which mode was touched. Requests and queries read the same map; an absent entry
 * means the mode was not pushed, so lookups use find and create nothing. A delete check remembers
 * the refusing mode for the reason asked afterwards.
 */
#include "pet/formation/common_pet_team_mgr.h"

#include <algorithm>

#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

namespace {

bool Contains(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void CommonPetTeamMgr::Init() {
  HOTFIX_VOID(CommonPetTeamMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_COMMONPETTEAM_INFO_SYNC, this, &CommonPetTeamMgr::onPetTeamSync);
  net.RegMsgAction(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, this, &CommonPetTeamMgr::onAddPetRes);
  net.RegMsgAction(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, this, &CommonPetTeamMgr::onRemovePetRes);
  net.RegMsgAction(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, this, &CommonPetTeamMgr::onSwitchPetRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &CommonPetTeamMgr::OnDisConnecAction);
  PetMgr::Instance().RegCheckPetCanDelete(this);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &CommonPetTeamMgr::OnStartSwitchGameStage);
}

// Mirrors Init entry by entry with the same handlers, so a registration added there needs its
// counterpart here. The lists themselves are left as they are.
void CommonPetTeamMgr::Release() {
  HOTFIX_VOID(CommonPetTeamMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_COMMONPETTEAM_INFO_SYNC, this, &CommonPetTeamMgr::onPetTeamSync);
  net.UnRegMsgAction(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES, this, &CommonPetTeamMgr::onAddPetRes);
  net.UnRegMsgAction(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES, this, &CommonPetTeamMgr::onRemovePetRes);
  net.UnRegMsgAction(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES, this, &CommonPetTeamMgr::onSwitchPetRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &CommonPetTeamMgr::OnDisConnecAction);
  PetMgr::Instance().UnRegCheckPetCanDelete(this);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &CommonPetTeamMgr::OnStartSwitchGameStage);
}

// The pointer leads into the map itself: later answers show through it, pushes for other modes
// leave it valid, and the clearing at login ends it.
const CommonPetTeamMgr::PetIdList* CommonPetTeamMgr::GetPetIdList(eCommonPetTeamType _petTeamType) const {
  const auto it = petListDict.find(static_cast<std::int32_t>(_petTeamType));
  return it == petListDict.end() ? nullptr : &it->second;
}

std::vector<CommonPetTeamMgr::PetInfoPtr> CommonPetTeamMgr::GetPetList(eCommonPetTeamType _petTeamType) const {
  HOTFIX_RET(CommonPetTeamMgr, GetPetList, _petTeamType);
  std::vector<PetInfoPtr> pets;
  const PetIdList* ids = GetPetIdList(_petTeamType);
  if (ids == nullptr) return pets;
  for (std::uint64_t id : *ids) {
    // With 7, 0, 9 only 7 is looked up. The raw list still holds 9, so IsContainPetId answers true
    // for a pet that is not returned here.
    if (id == 0) break;
    if (PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(id)) pets.push_back(std::move(pet));
  }
  return pets;
}

bool CommonPetTeamMgr::IsContainPetId(eCommonPetTeamType _petTeamType, std::uint64_t _petId) const {
  const PetIdList* ids = GetPetIdList(_petTeamType);
  return ids != nullptr && Contains(*ids, _petId);
}

// The comparison is signed and bounds only the top: a mode of -1 passes it and is turned away
// because it has no list.
bool CommonPetTeamMgr::Sendable(eCommonPetTeamType _petTeamType) const {
  return static_cast<std::int32_t>(_petTeamType) <= static_cast<std::int32_t>(pb::eCPTC_ConsortiaPvp) &&
         GetPetIdList(_petTeamType) != nullptr;
}

void CommonPetTeamMgr::AddPetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId) {
  HOTFIX_VOID(CommonPetTeamMgr, AddPetReq, _petTeamType, _petId);
  // The list changes only with the answer, so a second call made before it arrives passes the same
  // test and is sent too.
  if (!Sendable(_petTeamType) || IsContainPetId(_petTeamType, _petId)) return;
  pb::MsgCommonPetTeamAddpetToTeamReq req;
  req.set_petteamtype(static_cast<std::uint32_t>(_petTeamType));
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, req);
}

void CommonPetTeamMgr::RemovePetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId) {
  HOTFIX_VOID(CommonPetTeamMgr, RemovePetReq, _petTeamType, _petId);
  if (!Sendable(_petTeamType) || !IsContainPetId(_petTeamType, _petId)) return;
  pb::MsgCommonPetTeamRemovePetFromTeamReq req;
  req.set_petteamtype(static_cast<std::uint32_t>(_petTeamType));
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ, req);
}

void CommonPetTeamMgr::SwitchPetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId1, std::uint64_t _petId2) {
  HOTFIX_VOID(CommonPetTeamMgr, SwitchPetReq, _petTeamType, _petId1, _petId2);
  if (!Sendable(_petTeamType) || !IsContainPetId(_petTeamType, _petId1) || !IsContainPetId(_petTeamType, _petId2)) return;
  pb::MsgCommonPetTeamSwitchPetTeamPetReq req;
  req.set_petteamtype(static_cast<std::uint32_t>(_petTeamType));
  req.set_petid1(_petId1);
  req.set_petid2(_petId2);
  NetMgr::Instance().SendMsg(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, req);
}

bool CommonPetTeamMgr::IsCanPetDelete(std::uint64_t _petId) {
  HOTFIX_RET(CommonPetTeamMgr, IsCanPetDelete, _petId);
  // Walks the modes by number, so the enum values from forest to the third detective team must
  // stay contiguous. A pet in several of these teams is refused for the lowest mode.
  for (std::int32_t mode = pb::eCPTC_Forest; mode <= pb::eCPTC_Detective3; ++mode) {
    const auto type = static_cast<eCommonPetTeamType>(mode);
    if (IsContainPetId(type, _petId)) {
      // Kept for GetPetCanDeleteType, which therefore has to be asked right after a refusal; a
      // check that passes leaves the earlier mode in place.
      checkPetTeamType = type;
      return false;
    }
  }
  return true;
}

ePetCanDeleteType CommonPetTeamMgr::GetPetCanDeleteType() {
  HOTFIX_RET(CommonPetTeamMgr, GetPetCanDeleteType);
  // A refusal by the forest, mode 2, gives 102 on a base of 100.
  return static_cast<ePetCanDeleteType>(ePCDT_CommonPetTeamBase + static_cast<std::int32_t>(checkPetTeamType));
}

void CommonPetTeamMgr::onPetTeamSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgCommonPetTeamInfoSync>(std::move(data), "common pet team", "team push");
  if (!msg) return;
  for (const pb::MsgCommonPetTeamInfo& info : msg->petteaminfo()) {
    const auto mode = static_cast<std::int32_t>(info.petteamtype());
    // The one place where a mode gains its entry. An entry without ids leaves an empty list, which
    // still counts as pushed, and modes the message does not name keep theirs.
    PetIdList& ids = petListDict[mode];
    ids.assign(info.petteamids().begin(), info.petteamids().end());
    // Raised inside the loop, so a listener sees this mode's new list while later entries of the
    // same message are not applied yet.
    OnPetTeamInfoAction.Invoke(static_cast<eCommonPetTeamType>(mode));
  }
}

// Does not create the list: one built from a single answer would pass for a pushed team and open
// the mode to requests.
CommonPetTeamMgr::PetIdList* CommonPetTeamMgr::AnswerList(std::uint32_t _petTeamType, const char* what) {
  const auto it = petListDict.find(static_cast<std::int32_t>(_petTeamType));
  if (it != petListDict.end()) return &it->second;
  ELOG_WARN("common pet team: {} for mode {}, which has no list, ignored", what, _petTeamType);
  return nullptr;
}

// A pet the list holds already stays there once: the team never shows one pet twice.
void CommonPetTeamMgr::onAddPetRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgCommonPetTeamAddpetToTeamRes>(std::move(data), "common pet team", "add answer");
  // An id 0 must not be appended, as GetPetList stops there and would hide the pets added after
  // it.
  if (!res || res->petid() == 0) return;
  PetIdList* ids = AnswerList(res->petteamtype(), "add answer");
  if (ids == nullptr) return;
  if (!Contains(*ids, res->petid())) ids->push_back(res->petid());
  OnPetTeamInfoAction.Invoke(static_cast<eCommonPetTeamType>(res->petteamtype()));
}

void CommonPetTeamMgr::onRemovePetRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgCommonPetTeamRemovePetFromTeamRes>(std::move(data), "common pet team", "remove answer");
  if (!res || res->petid() == 0) return;
  PetIdList* ids = AnswerList(res->petteamtype(), "remove answer");
  if (ids == nullptr) return;
  // Takes out the first occurrence only, and later ids move up one place: removing 1 from 1, 2, 3,
  // 1 leaves 2, 3, 1. The event follows even when nothing was found.
  if (const auto it = std::find(ids->begin(), ids->end(), res->petid()); it != ids->end()) ids->erase(it);
  OnPetTeamInfoAction.Invoke(static_cast<eCommonPetTeamType>(res->petteamtype()));
}

void CommonPetTeamMgr::onSwitchPetRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgCommonPetTeamSwitchPetTeamPetRes>(std::move(data), "common pet team", "swap answer");
  if (!res) return;
  PetIdList* ids = AnswerList(res->petteamtype(), "swap answer");
  if (ids == nullptr) return;
  // The last occurrence of each id.
  std::size_t at1 = ids->size();
  // The list's size stands for not found, since no index can reach it. For 5, 6, 5, 7 and a swap
  // of 5 with 7, the places are 2 and 3 and the result is 5, 6, 7, 5.
  std::size_t at2 = ids->size();
  for (std::size_t i = 0; i < ids->size(); ++i) {
    if ((*ids)[i] == res->petid1()) at1 = i;
    if ((*ids)[i] == res->petid2()) at2 = i;
  }
  // Unlike a removal that finds nothing, a swap with a missing pet or with one pet named twice
  // ends without an event.
  if (at1 == ids->size() || at2 == ids->size() || at1 == at2) return;
  (*ids)[at1] = res->petid2();
  (*ids)[at2] = res->petid1();
  OnPetTeamInfoAction.Invoke(static_cast<eCommonPetTeamType>(res->petteamtype()));
}

// The quiet reconnection sends the lists again on entering the world; until then they stay.
void CommonPetTeamMgr::OnDisConnecAction() {}

// Before a new login's push, so that another account never sees or is refused by these teams.
void CommonPetTeamMgr::OnStartSwitchGameStage(eGameStage _target, eGameStage) {
  // Looks at the stage being entered, not the one left. The lists go without an event, so
  // listeners are not told.
  if (_target == eGS_Login) petListDict.clear();
}
