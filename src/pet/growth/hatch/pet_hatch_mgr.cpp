/*
 * Keeps the client's hatching state in step with the server. Init hooks the reply handlers, the
 * disconnect event, the timer and PetMgr's team sync, and Release undoes the same set. A reply
 * that fails to parse changes nothing and raises nothing; the others either replace stored state
 * or go straight on to subscribers. The team sync derives two flags that the timer reads, so a
 * tick ends at once while the team has no egg.
 */
#include "pet/growth/hatch/pet_hatch_mgr.h"

#include "config/tables/pet_config.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

void PetHatchMgr::Init() {
  HOTFIX_VOID(PetHatchMgr, Init);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PetHatchMgr::onDisConnect);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_HATCHPET_INFO_RES, this, &PetHatchMgr::onHatchPetInfoRes);
  net.RegMsgAction(MSG_HATCHPET_PUTPET_RES, this, &PetHatchMgr::onPutPetRes);
  net.RegMsgAction(MSG_HATCHPET_GETPET_RES, this, &PetHatchMgr::onGetPetRes);
  net.RegMsgAction(MSG_HATCHPET_HATCHEGG_INFO_RES, this, &PetHatchMgr::onHatchEggInfoRes);
  net.RegMsgAction(MSG_HATCHPET_GET_HATCHEGG_RES, this, &PetHatchMgr::onGetHatchEggRes);
  TimeMgr::Instance().RegisterTimeModule(this);
  PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetHatchMgr::onTeamPetInfoSync);
}

// Each removal names the same object and method as its registration in Init, so a hook added there
// needs its counterpart here.
void PetHatchMgr::Release() {
  HOTFIX_VOID(PetHatchMgr, Release);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PetHatchMgr::onDisConnect);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_HATCHPET_INFO_RES, this, &PetHatchMgr::onHatchPetInfoRes);
  net.UnRegMsgAction(MSG_HATCHPET_PUTPET_RES, this, &PetHatchMgr::onPutPetRes);
  net.UnRegMsgAction(MSG_HATCHPET_GETPET_RES, this, &PetHatchMgr::onGetPetRes);
  net.UnRegMsgAction(MSG_HATCHPET_HATCHEGG_INFO_RES, this, &PetHatchMgr::onHatchEggInfoRes);
  net.UnRegMsgAction(MSG_HATCHPET_GET_HATCHEGG_RES, this, &PetHatchMgr::onGetHatchEggRes);
  TimeMgr::Instance().UnRegisterTimeModule(this);
  PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &PetHatchMgr::onTeamPetInfoSync);
}

void PetHatchMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(PetHatchMgr, OnTimeEvent, _eTET);
  // The flag dates from the last team sync; the team is not searched for eggs here when it is
  // false.
  if (_eTET != eTimeEventType::eTET_Second || !isTeamHavePetEgg) return;
  // One helper or several give the same step: three seconds add 3 without a helper and 6 with one
  // or more.
  const std::uint32_t step = isHaveHalfHatchAbility ? 2u : 1u;
  // Display only: the server's next record for the egg replaces the count.
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet && pet->isegg()) pet->set_hatchpeteggseconds(pet->hatchpeteggseconds() + step);
  }
}

void PetHatchMgr::onHatchPetInfoRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHatchPetInfoRes>(_data, "hatch", "hatch info reply");
  if (!res) return;
  // Both places are emptied before the fields are read, so a reply with only hatchpet2 leaves
  // place 1 empty instead of keeping its old pet. Pointers that the getters gave out earlier end
  // here.
  hatchPetInfo1.reset();
  hatchPetInfo2.reset();
  if (res->has_hatchpet1()) hatchPetInfo1 = std::make_unique<pb::MsgPetInfo>(res->hatchpet1());
  if (res->has_hatchpet2()) hatchPetInfo2 = std::make_unique<pb::MsgPetInfo>(res->hatchpet2());
  // Raised once both places are stored, so a subscriber that calls the getters sees the new pair.
  OnHatchPetInfoResAction.Invoke();
}

void PetHatchMgr::onPutPetRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHatchPetPutPetRes>(_data, "hatch", "put pet reply");
  if (res) OnPutPetAction.Invoke(*res);
}

void PetHatchMgr::onGetPetRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHatchPetGetPetRes>(_data, "hatch", "take pet reply");
  if (res) OnGetPetAction.Invoke(*res);
}

void PetHatchMgr::onHatchEggInfoRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHatchPetHatchEggInfoRes>(_data, "hatch", "egg info reply");
  if (res) isHaveEgg = res->ishaveegg();
}

void PetHatchMgr::onGetHatchEggRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHatchPetGetHatchEggRes>(_data, "hatch", "egg take reply");
  if (res) OnGetHatchEggResAction.Invoke(*res);
}

void PetHatchMgr::onTeamPetInfoSync() {
  // Both flags are rebuilt from the whole team on each sync, which is how they fall back to false
  // once the last egg or helper has left.
  isTeamHavePetEgg = false;
  isHaveHalfHatchAbility = false;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (!pet) continue;
    // The egg test comes first, so an egg that carries one of the two abilities counts as an egg
    // and not as a helper.
    if (pet->isegg()) {
      isTeamHavePetEgg = true;
    } else if (pet->abilitytype() == static_cast<std::uint32_t>(ePetAbilityType::ePAT_Ember_Hide) ||
               pet->abilitytype() == static_cast<std::uint32_t>(ePetAbilityType::ePAT_Lava_Shell)) {
      isHaveHalfHatchAbility = true;
    }
  }
}

// OnHatchPetInfoResAction is not raised here; it follows an info reply only.
void PetHatchMgr::onDisConnect() {
  // The egg flags stay until the server says otherwise.
  hatchPetInfo1.reset();
  hatchPetInfo2.reset();
}
