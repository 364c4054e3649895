/*
 * Stores the first pet and fight power from the full info push and relays fight power changes as
 * events. Init and Release must stay mirror images: two message handlers and the entry among the
 * pet deletion checks.
 */
#include "net/values/misc_mgr.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/misc.pb.h"
#include "proto/msg_types.h"

void MiscMgr::Init() {
  HOTFIX_VOID(MiscMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_MISC_INFO_SYNC, this, &MiscMgr::OnMiscInfoSync);
  NetMgr::Instance().RegMsgAction(MSG_MISC_FIGHTPOWERCHANGE_SYNC, this, &MiscMgr::OnFightPowerChangeSync);
  PetCanDeleteChecks::Instance().RegCheckPetCanDelete(this);
}

void MiscMgr::Release() {
  HOTFIX_VOID(MiscMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_MISC_INFO_SYNC, this, &MiscMgr::OnMiscInfoSync);
  NetMgr::Instance().UnRegMsgAction(MSG_MISC_FIGHTPOWERCHANGE_SYNC, this, &MiscMgr::OnFightPowerChangeSync);
  PetCanDeleteChecks::Instance().UnRegCheckPetCanDelete(this);
}

bool MiscMgr::IsMyGoSanKe(std::uint32_t _petCfgId) const {
  HOTFIX_RET(MiscMgr, IsMyGoSanKe, _petCfgId);
  // Rounding up needs a fractional division: ids 4, 5 and 6 all give 2, while 3 gives 1 and 7
  // gives 3. Integer division would put 3 and 4 together.
  const float group = std::ceil(static_cast<float>(_petCfgId) / 3.0f);
  const float firstGroup = std::ceil(static_cast<float>(firstPetCfgId) / 3.0f);
  return group == firstGroup;
}

void MiscMgr::OnMiscInfoSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgMiscInfoSync>(data, "misc values", "state push");
  if (!msg) return;
  firstPetCfgId = msg->firstpetcfgid();
  firstViipii = msg->firstviipii();
  fightPower = msg->fightpower();
  // Raised after all three fields are set, so listeners can read the new values through the
  // getters.
  OnMiscInfoUpdateAction.Invoke();
}

void MiscMgr::OnFightPowerChangeSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgMiscFightPowerChangeSync>(data, "misc values", "fight power change");
  if (!msg) return;
  OnChangeFightPowerAction.Invoke(msg->frompowervalue(), msg->topowervalue());
}
