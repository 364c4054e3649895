/*
 * Queues the egg hatch pushes from the network and plays them one at a time. CheckHandle starts
 * the show for the head, and the show's finish callback removes that head and clears isHandling,
 * so the next CheckHandle can take the following one.
 */
#include "pet/growth/hatch/pet_egg_hatch_show_module.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void PetEggHatchShowModule::Init() {
  HOTFIX_VOID(PetEggHatchShowModule, Init);
  if (!petEggHatchAction) petEggHatchAction = std::make_unique<PetEggHatchShowAction>();
  NetMgr::Instance().RegMsgAction(MSG_PET_EGG_HATCH_SYNC, this, &PetEggHatchShowModule::onPetHatchEggSync);
}

void PetEggHatchShowModule::Release() {
  HOTFIX_VOID(PetEggHatchShowModule, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_PET_EGG_HATCH_SYNC, this, &PetEggHatchShowModule::onPetHatchEggSync);
}

void PetEggHatchShowModule::onPetHatchEggSync(NetMsgData _data) {
  auto sync = ParseOrLog<pb::MsgPetEggHatchSync>(_data, "egg hatch show", "hatch push");
  if (!sync) return;
  msgEggHatchList.push_back(std::move(*sync));
}

bool PetEggHatchShowModule::CheckHandle() {
  HOTFIX_RET(PetEggHatchShowModule, CheckHandle);
  if (msgEggHatchList.empty() || !petEggHatchAction) return false;
  isHandling = true;
  if (!petEggHatchAction->Begin(&msgEggHatchList.front(), [this] { onEvolutionHandleFinish(); })) {
    // A show that cannot begin must not hold the queue.
    ELOG_WARN("egg hatch show: pet {} of species {} cannot be shown; dropped", msgEggHatchList.front().petinfo().petobjid(),
              msgEggHatchList.front().petinfo().petcfgid());
    msgEggHatchList.pop_front();
    isHandling = false;
  }
  // True is returned for a dropped head as well; isHandling tells whether a show is really
  // running.
  return true;
}

void PetEggHatchShowModule::onEvolutionHandleFinish() {
  if (msgEggHatchList.empty()) return;
  // The head stays queued while its show runs; pushes arriving meanwhile go to the back, so this
  // removes the shown one.
  msgEggHatchList.pop_front();
  isHandling = false;
}
