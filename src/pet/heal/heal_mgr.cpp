/*
 * Sends heal requests and handles the server's three heal messages. The info push stores the next
 * free time, which GetLeftSeconds compares with the server clock and HealReq uses to hold back
 * paid requests. The heal answer starts the success show, and the heal-centre answer starts an
 * automatic walk once its scene is known.
 */
#include "pet/heal/heal_mgr.h"

#include "config/tables/scene_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "proto/heal.pb.h"
#include "proto/msg_types.h"
#include "world/walk/auto_walk_mgr.h"

void HealMgr::Init() {
  HOTFIX_VOID(HealMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_HEAL_INFO_SYNC, this, &HealMgr::OnHealInfoSync);
  net.RegMsgAction(MSG_HEAL_HEAL_RES, this, &HealMgr::OnHealRes);
  net.RegMsgAction(MSG_HEAL_FLY_JLCENTER_RES, this, &HealMgr::OnFlyCenterRes);
}

void HealMgr::Release() {
  HOTFIX_VOID(HealMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_HEAL_INFO_SYNC, this, &HealMgr::OnHealInfoSync);
  net.UnRegMsgAction(MSG_HEAL_HEAL_RES, this, &HealMgr::OnHealRes);
  net.UnRegMsgAction(MSG_HEAL_FLY_JLCENTER_RES, this, &HealMgr::OnFlyCenterRes);
}

void HealMgr::HealReq(bool _isCostDiamond) {
  HOTFIX_VOID(HealMgr, HealReq, _isCostDiamond);
  // No diamonds are spent while the free heal is due.
  if (_isCostDiamond && GetLeftSeconds() == 0) return;
  pb::MsgHealHealReq req;
  req.set_iscostdiamond(_isCostDiamond);
  NetMgr::Instance().SendMsg(MSG_HEAL_HEAL_REQ, req);
}

std::uint32_t HealMgr::GetLeftSeconds() const {
  HOTFIX_RET(HealMgr, GetLeftSeconds);
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // Comparing first keeps the unsigned subtraction from wrapping: a free time 90 seconds ahead
  // gives 90, but one 5 seconds past would give 4294967291 instead of 0.
  return nextFreeTimeStamp > now ? nextFreeTimeStamp - now : 0u;
}

void HealMgr::OnHealInfoSync(NetMsgData _data) {
  auto sync = ParseOrLog<pb::MsgHealInfoSync>(_data, "heal", "heal info");
  if (!sync) return;
  nextFreeTimeStamp = sync->nextfreetimetamp();
}

void HealMgr::OnHealRes(NetMsgData _data) {
  // The answer is parsed just to reject a malformed message; none of its fields are used.
  if (!ParseOrLog<pb::MsgHealHealRes>(_data, "heal", "heal answer")) return;
  healShowAction.Show();
}

void HealMgr::OnFlyCenterRes(NetMsgData _data) {
  auto res = ParseOrLog<pb::MsgHealFlyJLCenterRes>(_data, "heal", "heal-centre answer");
  if (!res) return;
  const std::uint32_t scene = res->sceneid();
  // The range test comes before the cast: an id above 2147483647 doesn't fit the signed key of the
  // scene table.
  if (scene > static_cast<std::uint32_t>(INT32_MAX) ||
      SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(scene)) == nullptr) {
    ELOG_WARN("heal: heal centre in unknown scene {} not walked to", scene);
    return;
  }
  const engine::Vector3 pos(static_cast<float>(res->sceneposx()), static_cast<float>(res->sceneposy()),
                            static_cast<float>(res->sceneposz()));
  AutoWalkMgr::Instance().WalkToScenePos(static_cast<std::int32_t>(scene), pos, nullptr);
}
