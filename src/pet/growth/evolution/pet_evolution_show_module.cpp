/*
 * Collects pet evolutions from two network messages and plays them one at a time. Both handlers
 * append to msgEvolutionList; CheckHandle starts the front record, Run advances the running show,
 * and onEvolutionHandleFinish removes the record once the show ends. The front record stays in the
 * list while its show runs, because the finish callback takes the pet id from there. Init must
 * come first, since it creates the action that CheckHandle needs.
 */
#include "pet/growth/evolution/pet_evolution_show_module.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

void PetEvolutionShowModule::Init() {
  HOTFIX_VOID(PetEvolutionShowModule, Init);
  if (!evolutionShowAction) evolutionShowAction = std::make_unique<PetEvolutionShowAction>();
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PET_TEAM_EVOLUTION_RES, this, &PetEvolutionShowModule::OnEvolutionRes);
  net.RegMsgAction(MSG_PET_EVOLUTION_SYNC, this, &PetEvolutionShowModule::OnEvolutionSync);
}

// Each removal names the same id, object and handler as its registration in Init.
void PetEvolutionShowModule::Release() {
  HOTFIX_VOID(PetEvolutionShowModule, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PET_TEAM_EVOLUTION_RES, this, &PetEvolutionShowModule::OnEvolutionRes);
  net.UnRegMsgAction(MSG_PET_EVOLUTION_SYNC, this, &PetEvolutionShowModule::OnEvolutionSync);
}

void PetEvolutionShowModule::Run() {
  HOTFIX_VOID(PetEvolutionShowModule, Run);
  if (evolutionShowAction) evolutionShowAction->Run();
}

void PetEvolutionShowModule::OnEvolutionRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPetTeamEvolutionRes>(_data, "evolution show", "evolution reply");
  // Species 0 is the server's refusal: nothing evolved, nothing to show.
  if (!res || res->evolutioninfo().evolvedpetcfgid() == 0) return;
  msgEvolutionList.push_back(res->evolutioninfo());
}

void PetEvolutionShowModule::OnEvolutionSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgPetEvolutionSync>(_data, "evolution show", "evolution push");
  if (!sync) return;
  msgEvolutionList.push_back(sync->evolutioninfo());
}

bool PetEvolutionShowModule::CheckHandle() {
  HOTFIX_RET(PetEvolutionShowModule, CheckHandle);
  if (msgEvolutionList.empty() || !evolutionShowAction) return false;
  isHandling = true;
  if (!evolutionShowAction->Begin(&msgEvolutionList.front(), [this] { onEvolutionHandleFinish(); })) {
    // A show that cannot begin must not hold the queue; the pet has evolved all the same.
    const pb::MsgPetEvolutionInfo head = msgEvolutionList.front();
    ELOG_WARN("evolution show: species {} into {} of pet {} cannot be shown; dropped", head.frompetcfgid(),
              head.evolvedpetcfgid(), head.petid());
    // head is a copy because this pop destroys the front record while the pet id is still needed
    // below.
    msgEvolutionList.pop_front();
    isHandling = false;
    PetMgr::Instance().OnEvolutionFinish(head.petid());
  }
  // True says a record was taken, not that a show runs: after a drop isHandling is already false.
  return true;
}

void PetEvolutionShowModule::onEvolutionHandleFinish() {
  if (msgEvolutionList.empty()) return;
  const std::uint64_t petId = msgEvolutionList.front().petid();
  msgEvolutionList.pop_front();
  isHandling = false;
  // Comes last, so listeners already find the finished record gone and isHandling false.
  PetMgr::Instance().OnEvolutionFinish(petId);
}
