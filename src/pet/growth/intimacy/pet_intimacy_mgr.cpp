/*
 * Sends the wash, level-up and lock requests for a pet named by container and index, and turns the
 * replies into events. Init and Release tie the reply handlers to the net manager and must stay
 * paired. No pet state is kept here, so callers check costs and limits before sending.
 */
#include "pet/growth/intimacy/pet_intimacy_mgr.h"

#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

// Compares the level stored in the row, not the map key, and skips null rows.
std::uint32_t PetIntimacyConfigMgrTool::GetMaxLevel() {
  std::uint32_t top = 0;
  for (const auto& [level, row] : PetIntimacyConfigMgr::Instance().config) {
    if (row != nullptr && row->IntimacyLv > top) top = row->IntimacyLv;
  }
  return top;
}

// Scans the rows, so a gap in the levels gives null and callers must check. The row still belongs
// to the table; don't delete it or keep it across a refill.
const PetIntimacyConfig* PetIntimacyConfigMgrTool::GetByIntimacyLv(std::uint32_t _intimacyLv) {
  for (const auto& [level, row] : PetIntimacyConfigMgr::Instance().config) {
    if (row != nullptr && row->IntimacyLv == _intimacyLv) return row.get();
  }
  return nullptr;
}

void PetIntimacyMgr::Init() {
  HOTFIX_VOID(PetIntimacyMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PETINTIMACY_LOCKATTR_RES, this, &PetIntimacyMgr::OnLockAttrRes);
  net.RegMsgAction(MSG_PETINTIMACY_UPLV_RES, this, &PetIntimacyMgr::OnUpLvRes);
  net.RegMsgAction(MSG_PETINTIMACY_WASH_RES, this, &PetIntimacyMgr::OnWashRes);
}

// Mirrors Init line for line: a handler added there needs its removal here.
void PetIntimacyMgr::Release() {
  HOTFIX_VOID(PetIntimacyMgr, Release);
  // At shutdown the net manager may already be gone, and its registrations with it.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PETINTIMACY_LOCKATTR_RES, this, &PetIntimacyMgr::OnLockAttrRes);
  net.UnRegMsgAction(MSG_PETINTIMACY_UPLV_RES, this, &PetIntimacyMgr::OnUpLvRes);
  net.UnRegMsgAction(MSG_PETINTIMACY_WASH_RES, this, &PetIntimacyMgr::OnWashRes);
}

namespace {
// Shared by the three requests so that they name a pet the same way.
void Place(pb::MsgPetPosInfo& _pos, ePetContainerType _ePCT, std::uint32_t _petIndex) {
  _pos.set_container(static_cast<std::uint32_t>(_ePCT));
  _pos.set_posindex(_petIndex);
}
}  // namespace

void PetIntimacyMgr::Wash(ePetContainerType _ePCT, std::uint32_t _petIndex) {
  pb::MsgPetIntimacyWashReq req;
  Place(*req.mutable_petposinfo(), _ePCT, _petIndex);
  NetMgr::Instance().SendMsg(MSG_PETINTIMACY_WASH_REQ, req);
}

void PetIntimacyMgr::UpLv(ePetContainerType _ePCT, std::uint32_t _petIndex) {
  pb::MsgPetIntimacyUpLvReq req;
  Place(*req.mutable_petposinfo(), _ePCT, _petIndex);
  NetMgr::Instance().SendMsg(MSG_PETINTIMACY_UPLV_REQ, req);
}

void PetIntimacyMgr::LockAttr(ePetContainerType _ePCT, std::uint32_t _petIndex, ePetValueType _attrType, bool _isLock) {
  pb::MsgPetIntimacyLockAttrReq req;
  Place(*req.mutable_petposinfo(), _ePCT, _petIndex);
  // The stat travels as its enum number, which starts at 1: speed is 6.
  req.set_attrtype(static_cast<std::uint32_t>(_attrType));
  req.set_islock(_isLock);
  NetMgr::Instance().SendMsg(MSG_PETINTIMACY_LOCKATTR_REQ, req);
}

void PetIntimacyMgr::OnLockAttrRes(NetMsgData data) {
  // Unlike the other two replies, this one is passed on whatever place it names.
  if (const auto msg = ParseOrLog<pb::MsgPetIntimacyLockAttrRes>(data, "intimacy", "lock reply")) OnLockAttrAction.Invoke(*msg);
}

// Place 0 (no container) is the server's refusal: no pet changed, so no effect plays.
void PetIntimacyMgr::OnUpLvRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetIntimacyUpLvRes>(data, "intimacy", "level-up reply");
  if (msg && msg->petposinfo().container() != ePCT_NoneContainer) OnUpLvAction.Invoke(*msg);
}

void PetIntimacyMgr::OnWashRes(NetMsgData data) {
  // An unparsable reply is null here and must be tested before the place is read.
  const auto msg = ParseOrLog<pb::MsgPetIntimacyWashRes>(data, "intimacy", "wash reply");
  if (msg && msg->petposinfo().container() != ePCT_NoneContainer) OnWashAction.Invoke(*msg);
}
