/*
 * Turns the four degree replies from the network into events. Init registers one handler per
 * message type; each handler parses its bytes and, if that succeeds, invokes the matching event.
 * Release takes the same handlers off again.
 */
#include "pet/growth/degree/pet_degree_mgr.h"

#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void PetDegreeMgr::Init() {
  HOTFIX_VOID(PetDegreeMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PET_DEGREE_WEAR_ITEM_RES, this, &PetDegreeMgr::OnWearItemRes);
  net.RegMsgAction(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, this, &PetDegreeMgr::OnQuickWearItemRes);
  net.RegMsgAction(MSG_PET_DEGREE_UP_RES, this, &PetDegreeMgr::OnDegreeUpRes);
  net.RegMsgAction(MSG_PET_DEGREE_COMPOSITE_RES, this, &PetDegreeMgr::OnCompositeRes);
}

void PetDegreeMgr::Release() {
  HOTFIX_VOID(PetDegreeMgr, Release);
  // With the network manager already gone there is nothing to unregister from.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  // These pairs must mirror Init; a handler added there needs its line here too.
  net.UnRegMsgAction(MSG_PET_DEGREE_WEAR_ITEM_RES, this, &PetDegreeMgr::OnWearItemRes);
  net.UnRegMsgAction(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, this, &PetDegreeMgr::OnQuickWearItemRes);
  net.UnRegMsgAction(MSG_PET_DEGREE_UP_RES, this, &PetDegreeMgr::OnDegreeUpRes);
  net.UnRegMsgAction(MSG_PET_DEGREE_COMPOSITE_RES, this, &PetDegreeMgr::OnCompositeRes);
}

void PetDegreeMgr::OnWearItemRes(NetMsgData data) {
  // Subscribers get a reference to this local message, so they must copy what they keep after the
  // call. A reply that fails to parse raises no event.
  if (const auto msg = ParseOrLog<pb::MsgPetDegreeWearItemRes>(data, "degree", "wear reply")) OnWearItemAction.Invoke(*msg);
}

void PetDegreeMgr::OnQuickWearItemRes(NetMsgData data) {
  if (const auto msg = ParseOrLog<pb::MsgPetDegreeQuickWearItemRes>(data, "degree", "wear-all reply")) {
    OnQuickWearItemAction.Invoke(*msg);
  }
}

void PetDegreeMgr::OnDegreeUpRes(NetMsgData data) {
  if (const auto msg = ParseOrLog<pb::MsgPetDegreeUpRes>(data, "degree", "raise reply")) OnDegreeUpAction.Invoke(*msg);
}

void PetDegreeMgr::OnCompositeRes(NetMsgData data) {
  if (const auto msg = ParseOrLog<pb::MsgPetDegreeCompositeRes>(data, "degree", "compose reply")) {
    OnCompositeItemAciton.Invoke(msg->cfgid());
  }
}
