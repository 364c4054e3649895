/*
 * Turns the server's four bike messages into the held state and into events, and sends the ride
 * and sale requests. The sync message alone writes the ridden id and the owned list; the buy, ride
 * and sale replies just go through to their listeners. Init has to run before a message can
 * arrive, and Release takes off the same handlers.
 */
#include "world/actor/bike_mgr.h"

#include <algorithm>

#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/bike.pb.h"
#include "world/objects/scene_object.h"
#include "world/player/player_mgr.h"

namespace {
constexpr const char* kFeature = "bike";
}  // namespace

void BikeMgr::Init() {
  LoginMgr::Instance().OnDisConnecAction.Add(this, &BikeMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_BIKE_INFO_SYNC, this, &BikeMgr::OnBikeInfoSync);
  net.RegMsgAction(MSG_BUY_BIKE_RES, this, &BikeMgr::OnBuyBikeRes);
  net.RegMsgAction(MSG_RIDE_BIKE_RES, this, &BikeMgr::OnRideBikeRes);
  net.RegMsgAction(MSG_SALE_BIKE_RES, this, &BikeMgr::OnSaleBikeRes);
}

// Checks each manager separately, since either may be gone by the time this runs. The held rides
// are not cleared here.
void BikeMgr::Release() {
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &BikeMgr::OnDisConnecAction);
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_BIKE_INFO_SYNC, this, &BikeMgr::OnBikeInfoSync);
  net.UnRegMsgAction(MSG_BUY_BIKE_RES, this, &BikeMgr::OnBuyBikeRes);
  net.UnRegMsgAction(MSG_RIDE_BIKE_RES, this, &BikeMgr::OnRideBikeRes);
  net.UnRegMsgAction(MSG_SALE_BIKE_RES, this, &BikeMgr::OnSaleBikeRes);
}

// Compares with the last synced id, not the last request: with 5 ridden, two calls for 3 before
// the next sync send two requests.
void BikeMgr::RideBike(std::uint32_t _bikeId) {
  if (_bikeId == rideBikeId) return;
  pb::MsgRideBikeReq req;
  req.set_ridebikeid(_bikeId);
  NetMgr::Instance().SendMsg(MSG_RIDE_BIKE_REQ, req);
}

void BikeMgr::SaleBike(std::uint32_t _bikeId) {
  if (_bikeId == 0) return;
  pb::MsgSaleBikeReq req;
  req.set_bikecfgid(_bikeId);
  NetMgr::Instance().SendMsg(MSG_SALE_BIKE_REQ, req);
}

bool BikeMgr::IsHaveBike(std::uint32_t _bikeId) const {
  return std::find(haveBikeIdList.begin(), haveBikeIdList.end(), _bikeId) != haveBikeIdList.end();
}

void BikeMgr::OnBikeInfoSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgBikeInfoSync>(_data, kFeature, "bike info");
  if (!sync) return;
  // Both values are replaced before the mount and the event, so listeners read the new state; a
  // message that fails to parse has left the old one whole.
  rideBikeId = sync->ridebikeid();
  haveBikeIdList.assign(sync->havebikeid().begin(), sync->havebikeid().end());
  if (SceneObject* player = PlayerMgr::Instance().GetPlayerObject()) player->RideBike(rideBikeId);
  OnInfoUpdateAction.Invoke();
}

void BikeMgr::OnBuyBikeRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgBuyBikeRes>(_data, kFeature, "buy result");
  // Bike 0 is the server's refusal: nothing was bought (the shop's button let go on the reply).
  if (!res || res->buycfgid() == 0) return;
  OnBuyBikeAction.Invoke(res->buycfgid());
}

void BikeMgr::OnRideBikeRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgRideBikeRes>(_data, kFeature, "ride result")) OnRideBikeAction.Invoke(res->ridebikeid());
}

void BikeMgr::OnSaleBikeRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgSaleBikeRes>(_data, kFeature, "sale result")) OnSaleBikeAction.Invoke(res->bikecfgid());
}

// Sends no update event and does not dismount the player's object.
void BikeMgr::OnDisConnecAction() {
  rideBikeId = 0;
  haveBikeIdList.clear();
}
