/*
 * Keeps a copy of the server's latest wild-pet push until it is answered, cleared or withdrawn.
 * Each new push replaces the one before, and readers get a pointer that such a change invalidates.
 */
#include "pet/manager/field_pet_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/field_pet.pb.h"
#include "proto/msg_types.h"

// Defined here, where the message type is complete, because the unique_ptr member needs that to
// delete it.
FieldPetMgr::FieldPetMgr() = default;
FieldPetMgr::~FieldPetMgr() = default;

void FieldPetMgr::Init() {
  HOTFIX_VOID(FieldPetMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_FIELDPET_INFO_SYNC, this, &FieldPetMgr::onInfoSync);
}

void FieldPetMgr::Release() {
  HOTFIX_VOID(FieldPetMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_FIELDPET_INFO_SYNC, this, &FieldPetMgr::onInfoSync);
}

void FieldPetMgr::onInfoSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgFieldPetInfoSync>(data, "field pet", "push");
  if (!sync) return;
  // Species 0 means there is no pet to continue with, whatever the other fields say.
  if (sync->petcfgid() == 0) {
    msgInfoSync.reset();
    return;
  }
  msgInfoSync = std::make_unique<pb::MsgFieldPetInfoSync>(std::move(*sync));
}

void FieldPetMgr::ContinueFight(bool _isContinueFight) {
  HOTFIX_VOID(FieldPetMgr, ContinueFight, _isContinueFight);
  pb::MsgFieldPetContinueFightReq req;
  req.set_iscontinuefight(_isContinueFight);
  // Sent even when no push is kept.
  NetMgr::Instance().SendMsg(MSG_FIELDPET_CONTINUEFIGHT_REQ, req);
  msgInfoSync.reset();
}

void FieldPetMgr::Clear() {
  HOTFIX_VOID(FieldPetMgr, Clear);
  msgInfoSync.reset();
}
