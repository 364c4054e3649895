/*
 * Takes each pushed dex sync into a table keyed by species id and keeps the caught and shiny
 * counts beside it. OnPetDexSync parses the message, hands its records to Store in order and
 * raises the update event once after the last, so listeners see the finished sync. Store and Clear
 * are the only writers and change counts and table together. Init connects three handlers, and
 * Release must take off the same three.
 */
#include "pet/dex/pet_dex_mgr.h"

#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void PetDexMgr::Init() {
  HOTFIX_VOID(PetDexMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_PETDEX_SYNC, this, &PetDexMgr::OnPetDexSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PetDexMgr::OnDisConnec);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &PetDexMgr::OnStartSwitchGameStage);
}

void PetDexMgr::Release() {
  HOTFIX_VOID(PetDexMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_PETDEX_SYNC, this, &PetDexMgr::OnPetDexSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PetDexMgr::OnDisConnec);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &PetDexMgr::OnStartSwitchGameStage);
}

const pb::MsgPetDexInfo* PetDexMgr::GetPetDexInfo(std::uint32_t _petId) const {
  HOTFIX_RET(PetDexMgr, GetPetDexInfo, _petId);
  const auto it = petDexDict.find(_petId);
  return it == petDexDict.end() ? nullptr : &it->second;
}

bool PetDexMgr::IsHave(std::uint32_t _petId) const {
  HOTFIX_RET(PetDexMgr, IsHave, _petId);
  const auto it = petDexDict.find(_petId);
  return it != petDexDict.end() && it->second.iscatched();
}

void PetDexMgr::OnPetDexSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgPetDexSync>(data, "pet dex", "dex sync");
  // A message that does not parse changes no record and raises no event.
  if (!msg) return;
  for (const pb::MsgPetDexInfo& info : msg->petdex()) Store(info);
  ELOG_INFO("pet dex: sync of {} species; {} met, {} caught", msg->petdex_size(), GetPetDexCnt(), catchedCnt);
  OnPetDexUpdateAction.Invoke();
}

void PetDexMgr::Store(const pb::MsgPetDexInfo& _info) {
  auto [it, added] = petDexDict.try_emplace(_info.petid(), _info);
  // try_emplace leaves an existing record alone, so its old flags can be taken off the counts
  // before it is overwritten. A caught species sent again as uncaught gives -1 here and +0 below.
  if (!added) {
    catchedCnt -= it->second.iscatched() ? 1 : 0;
    shinyCnt -= it->second.isshiny() ? 1 : 0;
    it->second = _info;
  }
  catchedCnt += _info.iscatched() ? 1 : 0;
  shinyCnt += _info.isshiny() ? 1 : 0;
}

// A dropped connection is taken up again by the quiet reconnection, which sends no new dex: the
// records stay.
void PetDexMgr::OnDisConnec() {}

// Before a new login's first sync, so that another account never sees this one's dex.
void PetDexMgr::OnStartSwitchGameStage(eGameStage _target, eGameStage) {
  if (_target == eGS_Login) Clear();
}

void PetDexMgr::Clear() {
  petDexDict.clear();
  catchedCnt = 0;
  shinyCnt = 0;
}
