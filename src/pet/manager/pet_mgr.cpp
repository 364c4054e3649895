/*
 * Keeps the player's pets in two dictionaries keyed by position, one for the team and one for the
 * bag, and exchanges messages about them with the server. The handlers registered in Init parse
 * what arrives, change the dictionaries or a record in them, and then raise events; the queries
 * read the same dictionaries. Requests only send: the stored records stay as they are until a
 * later message changes them. Records are handed out as shared pointers to the store's own
 * objects, so a refresh or an edit in place is seen by whoever holds one. After such an edit
 * heldFightPowers must be told, since the dictionary itself is not changed by it.
 */
#include "pet/manager/pet_mgr.h"

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/protocol_tools.h"
#include "net/values/value_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "proto/msg_types.h"
#include "proto/value.pb.h"
#include "ui/dialog/redpoint_mgr.h"

namespace {

// Takes the container as a plain number so that it can go straight into the message; the enum
// converts on the way in. No check is made that the position holds a pet, which is left to the
// callers.
pb::MsgPetPosInfo PosInfo(std::uint32_t container, std::uint32_t index) {
  pb::MsgPetPosInfo pos;
  pos.set_container(container);
  pos.set_posindex(index);
  return pos;
}

}  // namespace

// Every registration here has its twin in Release with the same message id and method, so a
// handler added to one must be added to the other.
void PetMgr::Init() {
  HOTFIX_VOID(PetMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PET_TEAM_DEATH_REVIVE_ALL_PET, this, &PetMgr::OnTeamPetDeathReviveAllPet);
  net.RegMsgAction(MSG_PET_TEAM_INFO_SYNC, this, &PetMgr::OnTeamPetInfoSync);
  net.RegMsgAction(MSG_PET_BAG_INFO_SYNC, this, &PetMgr::OnBagPetInfoSync);
  net.RegMsgAction(MSG_PET_RELEASE_RES, this, &PetMgr::OnPetReleaseRes);
  net.RegMsgAction(MSG_PET_BATCHRELEASE_RES, this, &PetMgr::OnPetBatchReleaseRes);
  net.RegMsgAction(MSG_PET_LOCK_RES, this, &PetMgr::OnPetLockRes);
  net.RegMsgAction(MSG_PET_DELETE_SYNC, this, &PetMgr::OnPetDeleteSync);
  net.RegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, &PetMgr::OnPetUpgrateStarRes);
  net.RegMsgAction(MSG_PET_RUNE_SYNC, this, &PetMgr::OnPetRuneSync);
  net.RegMsgAction(MSG_PET_TAKEOFF_ITEM_RES, this, &PetMgr::OnPetTakeOffItemRes);
  net.RegMsgAction(MSG_PET_SKILL_RECALL_RES, this, &PetMgr::OnPetSkillRecallRes);
  net.RegMsgAction(MSG_PET_SWITCHSKILLPOS_RES, this, &PetMgr::OnPetSwitchSkillPosRes);
  net.RegMsgAction(MSG_PET_GETNEWPET_SYNC, this, &PetMgr::OnGetNewPetSync);
  net.RegMsgAction(MSG_FOLLOWPET_INFO_SYNC, this, &PetMgr::OnFollowPetInfoSync);
  net.RegMsgAction(MSG_FOLLOWPET_CHANGEPET_RES, this, &PetMgr::OnFollowPetChangePetRes);
  net.RegMsgAction(MSG_PET_RESETINFO_RES, this, &PetMgr::OnPetResetInfoRes);
  net.RegMsgAction(MSG_PET_RESET_RES, this, &PetMgr::OnPetResetRes);
  // The disconnect listener is what empties the store; Release removes the handlers but leaves the
  // records in place.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PetMgr::OnDisConnec);
}

void PetMgr::Release() {
  HOTFIX_VOID(PetMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PET_TEAM_DEATH_REVIVE_ALL_PET, this, &PetMgr::OnTeamPetDeathReviveAllPet);
  net.UnRegMsgAction(MSG_PET_TEAM_INFO_SYNC, this, &PetMgr::OnTeamPetInfoSync);
  net.UnRegMsgAction(MSG_PET_BAG_INFO_SYNC, this, &PetMgr::OnBagPetInfoSync);
  net.UnRegMsgAction(MSG_PET_RELEASE_RES, this, &PetMgr::OnPetReleaseRes);
  net.UnRegMsgAction(MSG_PET_BATCHRELEASE_RES, this, &PetMgr::OnPetBatchReleaseRes);
  net.UnRegMsgAction(MSG_PET_LOCK_RES, this, &PetMgr::OnPetLockRes);
  net.UnRegMsgAction(MSG_PET_DELETE_SYNC, this, &PetMgr::OnPetDeleteSync);
  net.UnRegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, &PetMgr::OnPetUpgrateStarRes);
  net.UnRegMsgAction(MSG_PET_RUNE_SYNC, this, &PetMgr::OnPetRuneSync);
  net.UnRegMsgAction(MSG_PET_TAKEOFF_ITEM_RES, this, &PetMgr::OnPetTakeOffItemRes);
  net.UnRegMsgAction(MSG_PET_SKILL_RECALL_RES, this, &PetMgr::OnPetSkillRecallRes);
  net.UnRegMsgAction(MSG_PET_SWITCHSKILLPOS_RES, this, &PetMgr::OnPetSwitchSkillPosRes);
  net.UnRegMsgAction(MSG_PET_GETNEWPET_SYNC, this, &PetMgr::OnGetNewPetSync);
  net.UnRegMsgAction(MSG_FOLLOWPET_INFO_SYNC, this, &PetMgr::OnFollowPetInfoSync);
  net.UnRegMsgAction(MSG_FOLLOWPET_CHANGEPET_RES, this, &PetMgr::OnFollowPetChangePetRes);
  net.UnRegMsgAction(MSG_PET_RESETINFO_RES, this, &PetMgr::OnPetResetInfoRes);
  net.UnRegMsgAction(MSG_PET_RESET_RES, this, &PetMgr::OnPetResetRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PetMgr::OnDisConnec);
}

// ---- queries ----

PetInfoPtr PetMgr::FindById(const PetInfoDict& dict, IdIndex& index, std::uint64_t petId) {
  // The id index is built lazily: it is trusted only while the dictionary's change counter equals
  // the one noted at the last build, so many lookups between two changes cost a single pass.
  if (!index.built || index.stamp != dict.Changes()) {
    index.positions.clear();
    for (const auto& [pos, pet] : dict) {
      // try_emplace keeps the first position when several records share an id. Empty bag records
      // all have id 0, so if positions 3 and 7 are both empty and 3 is visited first, id 0 maps to
      // 3.
      if (pet) index.positions.try_emplace(pet->petobjid(), pos);
    }
    index.built = true;
    // Noted after the pass, so that the next call skips the rebuild unless the dictionary has
    // changed again.
    index.stamp = dict.Changes();
  }
  // A hit is checked against the record's present id, because writing through a record's pointer
  // does not touch the dictionary and leaves the index looking current.
  if (const auto it = index.positions.find(petId); it != index.positions.end()) {
    const PetInfoPtr* pet = dict.Find(it->second);
    if (pet != nullptr && *pet && (*pet)->petobjid() == petId) return *pet;
  }
  // Not indexed, or the record's id changed in place since: the scan has the last word.
  for (const auto& [pos, pet] : dict) {
    if (pet->petobjid() == petId) return pet;
  }
  // Reaching this point means the whole dictionary was scanned, so asking for an id that is not
  // held costs a full pass each time.
  return nullptr;
}

// Fills the extra values into the held record itself and returns the same pointer, not a copy.
// Null passes through, so the getters can wrap a failed lookup without testing it.
PetInfoPtr PetMgr::Refreshed(PetInfoPtr petInfo) {
  if (petInfo) RefreshHeld(*petInfo);
  return petInfo;
}

// The fill comes before the drop, so that the next fight power is worked out from the new extra
// values. Without the port nothing is written and the kept value stays. Each refreshing getter
// ends up here and so discards the kept power of the pet it returns; loops that need no extra
// values can use GetPetInfo or GetAllPetInfo, which leave it alone.
void PetMgr::RefreshHeld(pb::MsgPetInfo& _held) {
  if (const auto& port = PetPorts::Instance().extraValue) {
    port->FillPetExtraVal(_held);
    // The extra values are among what the fight power reads.
    heldFightPowers.Drop(&_held);
  }
}

// Bag pets come first, then the team's if asked for. The result shares the stored records without
// refreshing them, and includes the bag's empty records, whose id is 0.
std::vector<PetInfoPtr> PetMgr::GetAllPetInfo(bool _isIncludeTeam) const {
  HOTFIX_RET(PetMgr, GetAllPetInfo, _isIncludeTeam);
  std::vector<PetInfoPtr> all;
  all.reserve(bagPetDict.Count() + teamPetDict.Count());
  for (const auto& [pos, pet] : bagPetDict) all.push_back(pet);
  if (_isIncludeTeam) {
    for (const auto& [pos, pet] : teamPetDict) all.push_back(pet);
  }
  return all;
}

// The plain read by position: it refreshes nothing, and gives null both for an empty position and
// for a container that is neither team nor bag.
PetInfoPtr PetMgr::GetPetInfo(ePetContainerType _ePCT, std::uint32_t _index) const {
  HOTFIX_RET(PetMgr, GetPetInfo, static_cast<std::uint32_t>(_ePCT), _index);
  const PetInfoDict* dict = _ePCT == ePCT_TeamContainer ? &teamPetDict : _ePCT == ePCT_BagContainer ? &bagPetDict : nullptr;
  if (dict == nullptr) return nullptr;
  const PetInfoPtr* pet = dict->Find(_index);
  return pet == nullptr ? nullptr : *pet;
}

// Const although FindById may rebuild the id index on the way: the index is only a cache over the
// dictionary. The record is returned without a refresh.
PetInfoPtr PetMgr::GetPetInfoInContainerById(ePetContainerType _ePCT, std::uint64_t _petId) const {
  HOTFIX_RET(PetMgr, GetPetInfoInContainerById, static_cast<std::uint32_t>(_ePCT), _petId);
  if (_ePCT == ePCT_TeamContainer) return FindById(teamPetDict, teamIds, _petId);
  if (_ePCT == ePCT_BagContainer) return FindById(bagPetDict, bagIds, _petId);
  return nullptr;
}

// Unlike GetPetInfo, this goes through the refreshing getters, so it is not const and writes extra
// values into the record it returns.
PetInfoPtr PetMgr::GetPetPosInfo(ePetContainerType _ePCT, std::uint32_t _index) {
  HOTFIX_RET(PetMgr, GetPetPosInfo_0, static_cast<std::uint32_t>(_ePCT), _index);
  if (_ePCT == ePCT_TeamContainer) return GetTeamPetInfo(_index);
  if (_ePCT == ePCT_BagContainer) return GetBagPetInfo(_index);
  return nullptr;
}

// Forwards to the overload above and so shares its hook instead of having one of its own.
PetInfoPtr PetMgr::GetPetPosInfo(const PetContainerPos& _pos) { return GetPetPosInfo(_pos.ePCT, _pos.index); }

PetInfoPtr PetMgr::GetTeamPetInfo(std::uint32_t _index) {
  HOTFIX_RET(PetMgr, GetTeamPetInfo, _index);
  return Refreshed(GetPetInfo(ePCT_TeamContainer, _index));
}

PetInfoPtr PetMgr::GetBagPetInfo(std::uint32_t _index) {
  HOTFIX_RET(PetMgr, GetBagPetInfo, _index);
  return Refreshed(GetPetInfo(ePCT_BagContainer, _index));
}

PetInfoPtr PetMgr::GetTeamPetInfoByPetId(std::uint64_t _petId) {
  HOTFIX_RET(PetMgr, GetTeamPetInfoByPetId, _petId);
  return Refreshed(FindById(teamPetDict, teamIds, _petId));
}

PetInfoPtr PetMgr::GetBagPetInfoByPetId(std::uint64_t _petId) {
  HOTFIX_RET(PetMgr, GetBagPetInfoByPetId, _petId);
  return Refreshed(FindById(bagPetDict, bagIds, _petId));
}

// The team is searched first, so a team record wins if the id is in both containers. The refresh
// waits until the search is over and touches only the pet found.
PetInfoPtr PetMgr::GetPetInfoByPetId(std::uint64_t _petId) {
  HOTFIX_RET(PetMgr, GetPetInfoByPetId, _petId);
  PetInfoPtr pet = FindById(teamPetDict, teamIds, _petId);
  if (!pet) pet = FindById(bagPetDict, bagIds, _petId);
  return Refreshed(pet);
}

// Several team pets may share a config id; the first one in the dictionary's order is returned,
// and only that one is refreshed.
PetInfoPtr PetMgr::GetTeamPetByPetCfgId(std::uint32_t _petCfgId) {
  HOTFIX_RET(PetMgr, GetTeamPetByPetCfgId, _petCfgId);
  for (const auto& [pos, pet] : teamPetDict) {
    if (pet->petcfgid() == _petCfgId) return Refreshed(pet);
  }
  return nullptr;
}

// Walks the dictionaries directly, because the answer is the position and FindById gives back only
// the record. Callers should pass a real id: 0 would match an empty bag record.
std::optional<PetContainerPos> PetMgr::GetPetContainerPosByPetId(std::uint64_t _petId) const {
  for (const auto& [pos, pet] : teamPetDict) {
    if (pet->petobjid() == _petId) return PetContainerPos(ePCT_TeamContainer, pos);
  }
  for (const auto& [pos, pet] : bagPetDict) {
    if (pet->petobjid() == _petId) return PetContainerPos(ePCT_BagContainer, pos);
  }
  return std::nullopt;
}

// Returns the first team pet that has the skill, not a skill id, and does not refresh it. Bag pets
// are not looked at.
PetInfoPtr PetMgr::GetHaveSkillId(std::uint32_t _skillId) const {
  HOTFIX_RET(PetMgr, GetHaveSkillId, _skillId);
  for (const auto& [pos, pet] : teamPetDict) {
    for (const auto& skill : pet->skillinfo()) {
      if (skill.skillid() == _skillId) return pet;
    }
  }
  return nullptr;
}

bool PetMgr::IsHavePetTeamPetCfgId(std::uint32_t _petCfgId) const {
  HOTFIX_RET(PetMgr, IsHavePetTeamPetCfgId, _petCfgId);
  for (const auto& [pos, pet] : teamPetDict) {
    if (pet->petcfgid() == _petCfgId) return true;
  }
  return false;
}

bool PetMgr::IsHavePetBagPetCfgId(std::uint32_t _petCfgId) const {
  HOTFIX_RET(PetMgr, IsHavePetBagPetCfgId, _petCfgId);
  for (const auto& [pos, pet] : bagPetDict) {
    if (pet->petcfgid() == _petCfgId) return true;
  }
  return false;
}

bool PetMgr::IsHavePetCfgId(std::uint32_t _petCfgId) const {
  HOTFIX_RET(PetMgr, IsHavePetCfgId, _petCfgId);
  return IsHavePetTeamPetCfgId(_petCfgId) || IsHavePetBagPetCfgId(_petCfgId);
}

// Counts across both containers: two matching pets in the team and three in the bag give 5.
std::uint32_t PetMgr::GetPetNumber(std::uint32_t _petCfgId) const {
  HOTFIX_RET(PetMgr, GetPetNumber, _petCfgId);
  std::uint32_t n = 0;
  for (const auto& [pos, pet] : teamPetDict) n += pet->petcfgid() == _petCfgId ? 1u : 0u;
  for (const auto& [pos, pet] : bagPetDict) n += pet->petcfgid() == _petCfgId ? 1u : 0u;
  return n;
}

// Covers the team only; an empty team gives 0. The sum is kept in 32 unsigned bits and would wrap
// beyond them.
std::uint32_t PetMgr::GetFightPower() const {
  HOTFIX_RET(PetMgr, GetFightPower);
  std::uint32_t sum = 0;
  for (const auto& [pos, pet] : teamPetDict) sum += PetMath::GetPetFightPower(pet.get());
  return sum;
}

// Gives 0 while there is no ValueMgr instance, so callers must be ready for a capacity of 0.
std::uint32_t PetMgr::GetBagCapacity() const {
  HOTFIX_RET(PetMgr, GetBagCapacity);
  return ValueMgr::HasInstance() ? ValueMgr::Instance().GetValueNumber(pb::eVT_PetBagCapacity) : 0u;
}

bool PetMgr::IsPetFull() const {
  HOTFIX_RET(PetMgr, IsPetFull);
  // Both containers must be full. While the capacity reads 0 the bag's half of the test holds for
  // any count, and the answer then depends on the team alone.
  return teamPetDict.Count() >= ePetConstDef::ePCD_PetTeamMaxNumbers && bagPetDict.Count() >= GetBagCapacity();
}

// A team pet may go only if another one that can fight stays behind: not an egg, with a real id
// and hp above 0. With A at 50 hp, B an egg and C at 0 hp, B and C may be deleted because A
// remains, but A may not. A pet outside the team gives false.
bool PetMgr::IsCanDeleteTeamPet(std::uint64_t _petId) const {
  HOTFIX_RET(PetMgr, IsCanDeleteTeamPet, _petId);
  if (!FindById(teamPetDict, teamIds, _petId)) return false;
  for (const auto& [pos, pet] : teamPetDict) {
    if (pet->petobjid() != _petId && !pet->isegg() && pet->petobjid() != 0 && pet->hp() > 0) return true;
  }
  return false;
}

// Gives the first reason that applies, in a fixed order: the team rule, the registered checks,
// then the follow pet. ePCDT_None means that nothing here refuses.
ePetCanDeleteType PetMgr::IsCanDeletePet(std::uint64_t _petId) const {
  HOTFIX_RET(PetMgr, IsCanDeletePet, _petId);
  // The membership test is needed because IsCanDeleteTeamPet also answers false for a pet outside
  // the team; without it every bag pet would be refused as a team pet.
  if (FindById(teamPetDict, teamIds, _petId) && !IsCanDeleteTeamPet(_petId)) return ePCDT_TeamPet;
  if (const ePetCanDeleteType refusal = PetCanDeleteChecks::Instance().FirstRefusal(_petId); refusal != ePCDT_None) {
    return refusal;
  }
  if (_petId == followPetInstId) return ePCDT_FollowPet;
  return ePCDT_None;
}

// ---- requests ----

void PetMgr::LockPet(ePetContainerType _ePCT, std::uint32_t _index) {
  HOTFIX_VOID(PetMgr, LockPet, static_cast<std::uint32_t>(_ePCT), _index);
  // A position with no record sends nothing. The held record is not altered here, so the lock
  // shows only once the server's messages arrive.
  if (!GetPetInfo(_ePCT, _index)) return;
  pb::MsgPetLockReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _index);
  NetMgr::Instance().SendMsg(MSG_PET_LOCK_REQ, req);
}

void PetMgr::ReleasePet(ePetContainerType _ePCT, std::uint32_t _index) {
  HOTFIX_VOID(PetMgr, ReleasePet, static_cast<std::uint32_t>(_ePCT), _index);
  if (!GetPetInfo(_ePCT, _index)) return;
  pb::MsgPetReleaseReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _index);
  NetMgr::Instance().SendMsg(MSG_PET_RELEASE_REQ, req);
}

// Unlike ReleasePet, this does not check that each position still holds a pet; only an empty list
// is stopped.
void PetMgr::BatchReleasePet(const std::vector<PetContainerPos>& _positions) {
  HOTFIX_VOID(PetMgr, BatchReleasePet, &_positions);
  if (_positions.empty()) return;
  pb::MsgPetBatchReleaseReq req;
  for (const PetContainerPos& pos : _positions) *req.add_petposinfo() = PosInfo(pos.ePCT, pos.index);
  NetMgr::Instance().SendMsg(MSG_PET_BATCHRELEASE_REQ, req);
}

void PetMgr::SwitchPet(ePetContainerType _ePCT1, std::uint32_t _pos1, ePetContainerType _ePCT2, std::uint32_t _pos2) {
  HOTFIX_VOID(PetMgr, SwitchPet, static_cast<std::uint32_t>(_ePCT1), _pos1, static_cast<std::uint32_t>(_ePCT2), _pos2);
  // Both ends must hold a record, so this swaps two pets and cannot move one to a vacant position;
  // MovePetToBag and MovePetToTeam exist for that.
  if (!GetPetInfo(_ePCT1, _pos1) || !GetPetInfo(_ePCT2, _pos2)) return;
  pb::MsgPetSwitchReq req;
  *req.mutable_srcpetposinfo() = PosInfo(_ePCT1, _pos1);
  *req.mutable_targetpetposinfo() = PosInfo(_ePCT2, _pos2);
  NetMgr::Instance().SendMsg(MSG_PET_SWITCH_REQ, req);
}

// The request names only the team position, with no destination in the bag, and the position is
// sent unchecked. MovePetToTeam mirrors it.
void PetMgr::MovePetToBag(std::uint32_t _teamPos) {
  HOTFIX_VOID(PetMgr, MovePetToBag, _teamPos);
  pb::MsgPetMoveBagReq req;
  req.set_teampetposindex(_teamPos);
  NetMgr::Instance().SendMsg(MSG_PET_MOVE_BAG_REQ, req);
}

void PetMgr::MovePetToTeam(std::uint32_t _bagPos) {
  HOTFIX_VOID(PetMgr, MovePetToTeam, _bagPos);
  pb::MsgPetMoveTeamReq req;
  req.set_bagpetposindex(_bagPos);
  NetMgr::Instance().SendMsg(MSG_PET_MOVE_TEAM_REQ, req);
}

// The name goes out as given and the held record keeps its old one until a sync replaces it.
void PetMgr::Rename(ePetContainerType _ePCT, std::uint32_t _index, const std::string& _newName) {
  HOTFIX_VOID(PetMgr, Rename, static_cast<std::uint32_t>(_ePCT), _index, _newName);
  pb::MsgPetChangeNameReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _index);
  req.set_changename(_newName);
  NetMgr::Instance().SendMsg(MSG_PET_CHANGENAME_REQ, req);
}

void PetMgr::RequireResetInfo(ePetContainerType _ePCT, std::uint32_t _index) {
  HOTFIX_VOID(PetMgr, RequireResetInfo, static_cast<std::uint32_t>(_ePCT), _index);
  pb::MsgPetResetInfoReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _index);
  NetMgr::Instance().SendMsg(MSG_PET_RESETINFO_REQ, req);
}

void PetMgr::ResetPet(ePetContainerType _ePCT, std::uint32_t _index) {
  HOTFIX_VOID(PetMgr, ResetPet, static_cast<std::uint32_t>(_ePCT), _index);
  pb::MsgPetResetReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _index);
  NetMgr::Instance().SendMsg(MSG_PET_RESET_REQ, req);
}

void PetMgr::UpStarLv(std::uint64_t _petId) {
  HOTFIX_VOID(PetMgr, UpStarLv, _petId);
  pb::MsgPetTeamUpgrateStarReq req;
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_PET_TEAM_UPGRATE_STAR_REQ, req);
}

void PetMgr::NewSkillSelect(std::uint64_t _petId, std::uint32_t _index, std::uint32_t _newSkillId) {
  HOTFIX_VOID(PetMgr, NewSkillSelect, _petId, _index, _newSkillId);
  // New skills are chosen for team pets only; an id found in the bag alone sends nothing.
  if (!FindById(teamPetDict, teamIds, _petId)) return;
  pb::MsgPetTeamSelectNewSkillReq req;
  req.set_petid(_petId);
  req.set_index(_index);
  req.set_skillid(_newSkillId);
  NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, req);
}

// Both skill indexes belong to the one pet at _petIndex; they are not pet positions.
void PetMgr::SwitchPetSkillPos(ePetContainerType _ePCT, std::uint32_t _petIndex, std::uint32_t _srcIndex,
                               std::uint32_t _targetIndex) {
  HOTFIX_VOID(PetMgr, SwitchPetSkillPos, static_cast<std::uint32_t>(_ePCT), _petIndex, _srcIndex, _targetIndex);
  pb::MsgPetSwitchSkillPosReq req;
  *req.mutable_petposinfo() = PosInfo(_ePCT, _petIndex);
  req.set_srcindex(_srcIndex);
  req.set_targetindex(_targetIndex);
  NetMgr::Instance().SendMsg(MSG_PET_SWITCHSKILLPOS_REQ, req);
}

void PetMgr::IntimacyConvert(const PetContainerPos& _from, const PetContainerPos& _to) {
  HOTFIX_VOID(PetMgr, IntimacyConvert, &_from, &_to);
  pb::MsgPetIntimacyConvertReq req;
  *req.mutable_srcposinfo() = PosInfo(_from.ePCT, _from.index);
  *req.mutable_targetposinfo() = PosInfo(_to.ePCT, _to.index);
  NetMgr::Instance().SendMsg(MSG_PET_INTIMACYCONVERT_REQ, req);
}

// Sends the list even when it is empty; the overload taking ids does its own check first. The two
// have separate hook names, ending in _0 and _1.
void PetMgr::PetExchangeItem(const std::vector<PetContainerPos>& _positions) {
  HOTFIX_VOID(PetMgr, PetExchangeItem_0, &_positions);
  pb::MsgPetTrainPetExchangeItemReq req;
  for (const PetContainerPos& pos : _positions) *req.add_petposinfo() = PosInfo(pos.ePCT, pos.index);
  NetMgr::Instance().SendMsg(MSG_PETTRAIN_PETEXCHANGEITEM_REQ, req);
}

// The request carries positions, so the ids are turned into positions at the moment of sending, in
// the order given. Of three ids with one no longer held, two positions go out and the third is
// logged.
void PetMgr::PetExchangeItem(const std::vector<std::uint64_t>& _petIds) {
  HOTFIX_VOID(PetMgr, PetExchangeItem_1, &_petIds);
  std::vector<PetContainerPos> positions;
  positions.reserve(_petIds.size());
  for (const std::uint64_t id : _petIds) {
    if (auto pos = GetPetContainerPosByPetId(id)) {
      positions.push_back(*pos);
    } else {
      ELOG_WARN("pets: pet {} is no longer held; left out of the exchange", id);
    }
  }
  // An exchange of nothing would only earn an error answer.
  if (positions.empty()) return;
  PetExchangeItem(positions);
}

void PetMgr::PetBagUnlcokReq() {
  HOTFIX_VOID(PetMgr, PetBagUnlcokReq);
  NetMgr::Instance().SendMsg(MSG_PET_BAG_UNLOCK_REQ, pb::MsgPetBagUnlockReq());
}

// followPetInstId is not set here: it changes when the response or the push brings the id.
void PetMgr::FollowPetInfoChangePetReq(std::uint64_t _petId) {
  HOTFIX_VOID(PetMgr, FollowPetInfoChangePetReq, _petId);
  pb::MsgFollowPetInfoChangePetReq req;
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_FOLLOWPET_CHANGEPET_REQ, req);
}

// ---- feature calls ----

void PetMgr::UpdateFollowPet() {
  HOTFIX_VOID(PetMgr, UpdateFollowPet);
  // The player port may be unset; the event is raised either way, after the follow pet has been
  // made again where there is a player.
  if (const auto& player = PetPorts::Instance().player) player->CreateFollowPet();
  OnFollowPetChangeAction.Invoke();
}

void PetMgr::OnEvolutionFinish(std::uint64_t _petId) {
  HOTFIX_VOID(PetMgr, OnEvolutionFinish, _petId);
  OnEvolutionAction.Invoke(_petId);
  // An evolved follow pet is made again, but OnFollowPetChangeAction is not raised, as the
  // followed id is still the same.
  if (_petId == followPetInstId) {
    if (const auto& player = PetPorts::Instance().player) player->CreateFollowPet();
  }
}

// ---- handlers ----

void PetMgr::StoreSynced(PetInfoDict& dict, std::uint32_t posIndex, const pb::MsgPetInfo& petInfo) {
  // Puts a fresh copy in place of the old record, so a pointer handed out earlier keeps the old
  // data and must be fetched again. It has to come before UpdateFollowPet below, so that whatever
  // reads the store there finds the new record. No Drop is needed, since changing the dictionary
  // already makes the kept fight powers stale.
  dict.Set(posIndex, std::make_shared<pb::MsgPetInfo>(petInfo));
  if (const auto& rune = PetPorts::Instance().rune) {
    for (const auto& r : petInfo.runedata()) rune->AddOrRead(r.runeid());
  }
  // Id 0 names no follow pet, so an empty bag record never remakes it.
  if (followPetInstId != 0 && petInfo.petobjid() == followPetInstId) UpdateFollowPet();
}

void PetMgr::OnTeamPetInfoSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgTeamPetSync>(data, "pets", "team sync");
  if (!msg) return;
  for (const auto& entry : msg->teampetinfos()) {
    // In a team sync id 0 marks a vacated position: an entry for position 2 with id 0 removes
    // whatever was at 2. Positions the message does not mention keep their pets.
    if (entry.petinfo().petobjid() == 0) {
      teamPetDict.Remove(entry.posindex());
      continue;
    }
    StoreSynced(teamPetDict, entry.posindex(), entry.petinfo());
  }
  // Raised once after all entries are in, so listeners never see a half-applied sync.
  OnTeamPetInfoSyncAction.Invoke();
}

void PetMgr::OnBagPetInfoSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgBagPetSync>(data, "pets", "bag sync");
  if (msg) ApplyBagSync(*msg);
}

// Unlike the team sync, an entry with id 0 is stored as an empty record and not removed, so code
// walking the bag meets such records.
void PetMgr::ApplyBagSync(const pb::MsgBagPetSync& _sync) {
  for (const auto& entry : _sync.bagpetinfos()) StoreSynced(bagPetDict, entry.posindex(), entry.petinfo());
  OnBagPetInfoSyncAction.Invoke();
}

// Anything other than the team counts as the bag, matching how OnPetDeleteSync picks its
// dictionary.
void PetMgr::RaiseContainerEvent(std::uint32_t container) {
  if (container == ePCT_TeamContainer) {
    OnTeamPetInfoSyncAction.Invoke();
  } else {
    OnBagPetInfoSyncAction.Invoke();
  }
}

void PetMgr::OnTeamPetDeathReviveAllPet(NetMsgData) { OnPetDeathReviveAction.Invoke(); }

// The answer is not read and removes no pet. Since the container is therefore unknown, the screens
// of both are told.
void PetMgr::OnPetReleaseRes(NetMsgData) {
  OnBagPetInfoSyncAction.Invoke();
  OnTeamPetInfoSyncAction.Invoke();
}

void PetMgr::OnPetBatchReleaseRes(NetMsgData) {
  OnBagPetInfoSyncAction.Invoke();
  OnTeamPetInfoSyncAction.Invoke();
}

void PetMgr::OnPetLockRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetLockRes>(data, "pets", "lock response");
  if (!msg) return;
  const std::uint32_t container = msg->petposinfo().container();
  // The lock event goes first with the exact position, then the container's general event. The
  // record's own lock state is not changed here, and a container that is neither team nor bag gets
  // only the first event.
  OnPetLockStateAction.Invoke(static_cast<ePetContainerType>(container), msg->petposinfo().posindex());
  if (container == ePCT_TeamContainer) {
    OnTeamPetInfoSyncAction.Invoke();
  } else if (container == ePCT_BagContainer) {
    OnBagPetInfoSyncAction.Invoke();
  }
}

void PetMgr::OnPetDeleteSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetDeleteSync>(data, "pets", "delete push");
  if (!msg) return;
  const std::uint32_t container = msg->petposinfo().container();
  PetInfoDict& dict = container == ePCT_TeamContainer ? teamPetDict : bagPetDict;
  // A position not held changes nothing, so the container's screens have nothing to redraw.
  if (!dict.Remove(msg->petposinfo().posindex())) return;
  RaiseContainerEvent(container);
}

void PetMgr::OnPetUpgrateStarRes(NetMsgData) { OnPetUpgrateStarAction.Invoke(); }

// Applies one rune change to the held record in place. If the rune now belongs to this pet it
// replaces the one in its position, or is added when that position has none; if it belongs
// elsewhere, the rune in that position is removed.
void PetMgr::OnPetRuneSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetRuneSync>(data, "pets", "rune sync");
  if (!msg) return;
  const auto container = static_cast<ePetContainerType>(msg->petposinfo().container());
  const PetInfoPtr pet = GetPetInfo(container, msg->petposinfo().posindex());
  if (!pet) return;
  const pb::MsgRuneDataInfo& synced = msg->runedata();
  // The rune's group id is the id of the pet wearing it, so a different id means the rune has left
  // this pet.
  const bool onThisPet = synced.groupid() == pet->petobjid();
  auto* runes = pet->mutable_runedata();
  bool found = false;
  for (int i = 0; i < runes->size(); ++i) {
    // The message counts rune positions from 0 and the records from 1: a runepos of 2 refers to
    // the stored rune whose pos is 3.
    if (runes->Get(i).pos() != msg->runepos() + 1) continue;
    found = true;
    if (onThisPet) {
      *runes->Mutable(i) = synced;
    } else {
      runes->DeleteSubrange(i, 1);
    }
    // One rune per position, so the search ends here; going on after a deletion would also skip
    // the element that moved into index i.
    break;
  }
  if (!found && onThisPet) *runes->Add() = synced;
  // The runes were edited inside the record, which leaves the dictionary's change counter as it
  // was, so the kept power must be dropped by hand, and before listeners ask for it.
  heldFightPowers.Drop(pet.get());
  RaiseContainerEvent(container);
}

void PetMgr::OnPetTakeOffItemRes(NetMsgData) {}
void PetMgr::OnPetSkillRecallRes(NetMsgData) {}
void PetMgr::OnPetSwitchSkillPosRes(NetMsgData) {}

void PetMgr::OnGetNewPetSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetGetNewPetSync>(data, "pets", "new-pet push");
  if (!msg) return;
  // Only announces the pet; it is not put in the store here. The reference points into the local
  // message, so a listener that wants the data later must copy it.
  OnGetNewPetAction.Invoke(msg->petinfo());
  const auto& player = PetPorts::Instance().player;
  if (RedpointMgr::HasInstance()) {
    // Without a player port the condition is false and the red point is set to off.
    RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, player && player->IsHaveMapPetDexReward(), true);
  }
}

void PetMgr::OnFollowPetInfoSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFollowPetInfoSync>(data, "pets", "follow-pet push");
  if (!msg) return;
  // The id is set before the update, because CreateFollowPet is given no id and the event's
  // listeners may read it from here. OnFollowPetChangePetRes keeps the same order.
  followPetInstId = msg->petid();
  UpdateFollowPet();
}

void PetMgr::OnFollowPetChangePetRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFollowPetInfoChangePetRes>(data, "pets", "follow-pet response");
  if (!msg) return;
  followPetInstId = msg->petid();
  UpdateFollowPet();
}

void PetMgr::OnPetResetInfoRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetResetInfoRes>(data, "pets", "reset preview");
  // The preview goes to listeners only; no held record changes. The reset response below is passed
  // on in the same way.
  if (msg) OnResetInfoAction.Invoke(*msg);
}

void PetMgr::OnPetResetRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetResetRes>(data, "pets", "reset response");
  if (msg) OnResetResAction.Invoke(*msg);
}

// Empties both containers without raising their events. followPetInstId is kept, so a later sync
// that brings a pet with that id makes the follow pet again through StoreSynced.
void PetMgr::OnDisConnec() {
  teamPetDict.Clear();
  bagPetDict.Clear();
}
