/*
 * Holds the server's last zone report and sends the enter and leave requests. Both requests first
 * compare the current scene with the zone table, while the two message handlers fill and empty the
 * held row and NPC list. Reports reach the handlers between Init and Release.
 */
#include "pet/growth/zone/evolve_stone_zone_mgr.h"

#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "engine/log/log.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/zone.pb.h"
#include "world/walk/walk_mgr.h"

void EvolveStoneZoneMgr::Init() {
  // The flag keeps a repeated Init from registering both handlers twice.
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_EVOLVESTONEZONE_INFO_SYNC, this, &EvolveStoneZoneMgr::OnInfoSync);
  net.RegMsgAction(MSG_EVOLVESTONEZONE_EXIT_RES, this, &EvolveStoneZoneMgr::OnExitRes);
}

void EvolveStoneZoneMgr::Release() {
  if (!initialised) return;
  initialised = false;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_EVOLVESTONEZONE_INFO_SYNC, this, &EvolveStoneZoneMgr::OnInfoSync);
  net.UnRegMsgAction(MSG_EVOLVESTONEZONE_EXIT_RES, this, &EvolveStoneZoneMgr::OnExitRes);
}

bool EvolveStoneZoneMgr::IsInEvolveStoneZone() const {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr) return false;
  for (const auto& [id, row] : EvolveStoneZoneConfigMgr::Instance().config) {
    // Widening to 64 bits keeps a large SceneId from wrapping into a negative value that could
    // match.
    if (row != nullptr && static_cast<std::int64_t>(row->SceneId) == scene->ID) return true;
  }
  return false;
}

void EvolveStoneZoneMgr::EnterReq(std::uint32_t _id) {
  if (IsInEvolveStoneZone() || EvolveStoneZoneConfigMgr::Instance().GetConfig(_id) == nullptr) return;
  pb::MsgEvolveStoneZoneEnterReq req;
  req.set_id(_id);
  Send(MSG_EVOLVESTONEZONE_ENTER_REQ, req);
}

void EvolveStoneZoneMgr::Exit() {
  if (!IsInEvolveStoneZone()) return;
  Send(MSG_EVOLVESTONEZONE_EXIT_REQ, pb::MsgEvolveStoneZoneExitReq());
}

void EvolveStoneZoneMgr::Send(MsgTypes _type, const google::protobuf::Message& _msg) {
  SendMsgThrough(sender, _type, _msg);
}

void EvolveStoneZoneMgr::OnInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgEvolveStoneZoneInfoSync>(_data, "evolve stone zone", "state push");
  if (!msg) return;
  // A zone without a row leaves this null, yet the NPC list is still replaced. Both are set before
  // the event, so listeners read the new report.
  evolveStoneZoneCfg = EvolveStoneZoneConfigMgr::Instance().GetSharedConfig(msg->id());
  winNpcIdList.assign(msg->winnpc().begin(), msg->winnpc().end());
  OnEvolveStoneZoneInfoAction.Invoke();
}

// The answer's body isn't read, and no event tells listeners that the report was cleared.
void EvolveStoneZoneMgr::OnExitRes(NetMsgData /*_data*/) {
  evolveStoneZoneCfg.reset();
  winNpcIdList.clear();
}
