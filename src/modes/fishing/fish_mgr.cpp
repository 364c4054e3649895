/*
 * Keeps the area, rod and cast state in step with the server and hands each stage of a cast to the
 * show handler. Requests change nothing locally: FishReq and ActionReq only send, and the state
 * moves when a reply or push arrives. Steps of the player and stage switches go through one area
 * check, which also ends a cast when the water is left. A cast runs from none to start, may go on
 * to hook, and falls back to none on a result, a time-out, leaving the area or a disconnect.
 */
#include "modes/fishing/fish_mgr.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_tool.h"

void FishMgr::Init() {
  HOTFIX_VOID(FishMgr, Init);
  // Goes through setState so that listeners hear the starting state too.
  setState(eFishingState::eFS_None);
  fishShowHandler.Init();
  WalkMgr::Instance().OnWalkPostionAction.Add(this, &FishMgr::OnWalkPostionAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_SCENE_FISH_RES, this, &FishMgr::onFishRes);
  net.RegMsgAction(MSG_SCENE_FISH_HOOK_SYNC, this, &FishMgr::onHookSync);
  net.RegMsgAction(MSG_SCENE_FISH_TIMEPASSED_SYNC, this, &FishMgr::onTimePassedSync);
  net.RegMsgAction(MSG_SCENE_FISH_ACTION_RES, this, &FishMgr::onFishActionRes);
  net.RegMsgAction(MSG_FISH_INFO_SYNC, this, &FishMgr::onFishInfoSync);
  // A show running when the connection ends would keep the player from walking.
  net.OnDisconnectAction.Add(this, &FishMgr::onDisconnect);
  // A flight or a convey puts the player into another scene without a step there.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FishMgr::onStageSwitched);
}

void FishMgr::Release() {
  HOTFIX_VOID(FishMgr, Release);
  fishShowHandler.Release();
  if (WalkMgr::HasInstance()) WalkMgr::Instance().OnWalkPostionAction.Remove(this, &FishMgr::OnWalkPostionAction);
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_SCENE_FISH_RES, this, &FishMgr::onFishRes);
  net.UnRegMsgAction(MSG_SCENE_FISH_HOOK_SYNC, this, &FishMgr::onHookSync);
  net.UnRegMsgAction(MSG_SCENE_FISH_TIMEPASSED_SYNC, this, &FishMgr::onTimePassedSync);
  net.UnRegMsgAction(MSG_SCENE_FISH_ACTION_RES, this, &FishMgr::onFishActionRes);
  net.UnRegMsgAction(MSG_FISH_INFO_SYNC, this, &FishMgr::onFishInfoSync);
  net.OnDisconnectAction.Remove(this, &FishMgr::onDisconnect);
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &FishMgr::onStageSwitched);
}

void FishMgr::FishReq() {
  HOTFIX_VOID(FishMgr, FishReq);
  // A cast needs an idle state, an area underfoot and a rod; if one is missing the call sends
  // nothing and says nothing.
  if (fishingState != eFishingState::eFS_None || fishAreaCfgId == 0 || selectedRodParam == 0) return;
  pb::MsgSceneFishReq req;
  req.set_fishcfgid(fishAreaCfgId);
  NetMgr::Instance().SendMsg(MSG_SCENE_FISH_REQ, req);
}

void FishMgr::ActionReq() {
  HOTFIX_VOID(FishMgr, ActionReq);
  // Both start and hook pass, so a pull before the bite is sent as well and the server decides its
  // outcome.
  if (fishingState == eFishingState::eFS_None || fishAreaCfgId == 0) return;
  NetMgr::Instance().SendMsg(MSG_SCENE_FISH_ACTION_REQ, pb::MsgSceneFishActionReq());
}

void FishMgr::OnWalkPostionAction(engine::Vector3 /*_pos*/) {
  // The position passed in is not used: WalkTool finds the area itself, and 0 means there is none.
  const std::uint32_t found = WalkTool::GetCurFishCfgId();
  if (found != 0 && fishAreaCfgId == 0) {
    // Stored before the event, so a listener that reads GetFishAreaCfgId already gets the new
    // area.
    fishAreaCfgId = found;
    OnEnterFishAreaAction.Invoke();
  } else if (found == 0 && fishAreaCfgId != 0) {
    fishAreaCfgId = 0;
    clear();
    // A rod still out would keep the player from walking and pulling until a reply came.
    if (fishShowHandler.IsFishing()) fishShowHandler.Cancel();
    // Raised last, when the area is 0, the state is none and any show has been cancelled.
    OnExitFishAreaAction.Invoke();
  }
  // From one area straight into another: the first one holds until every area is left.
}

void FishMgr::clear() { setState(eFishingState::eFS_None); }

// Tells listeners at each call, even if the state is the same as before. Leaving an area without
// having cast, for instance, announces none once more.
void FishMgr::setState(eFishingState _state) {
  fishingState = _state;
  OnChangeFishingStateAction.Invoke(_state);
}

void FishMgr::onFishRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgSceneFishRes>(_data, "fishing", "fish reply");
  // Area 0 is the server's refusal: no cast went out, and the area stood in is kept.
  if (!res || res->fishcfgid() == 0) return;
  // The area the server names replaces the one found locally, and the show is started with it.
  fishAreaCfgId = res->fishcfgid();
  setState(eFishingState::eFS_Start);
  fishShowHandler.Fish(selectedRodParam, fishAreaCfgId);
}

void FishMgr::onHookSync(NetMsgData _data) {
  // The push is parsed only to reject a broken one; nothing in it is used.
  if (!ParseOrLog<pb::MsgSceneFishHookSync>(_data, "fishing", "hook push")) return;
  setState(eFishingState::eFS_Hook);
  fishShowHandler.Hook();
}

void FishMgr::onTimePassedSync(NetMsgData _data) {
  if (!ParseOrLog<pb::MsgSceneFishTimePassedSync>(_data, "fishing", "time-out push")) return;
  clear();
  fishShowHandler.Cancel();
}

void FishMgr::onFishActionRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgSceneFishActionRes>(_data, "fishing", "action reply");
  if (!res) return;
  // The state returns to none before the result is shown, so IsCanWalk is already true when the
  // show handler takes over.
  clear();
  fishShowHandler.Action(*res);
}

void FishMgr::onFishInfoSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgFishInfoSync>(_data, "fishing", "rod push");
  if (!sync) return;
  // Rod 0 means none is selected, and FishReq then refuses to cast.
  selectedRodParam = sync->selectrodparam();
  OnChangeFishInfoAction.Invoke();
}

// An empty position will do, because the area check ignores its argument.
void FishMgr::onStageSwitched(eGameStage, eGameStage) { OnWalkPostionAction({}); }

void FishMgr::onDisconnect() {
  if (fishShowHandler.IsFishing()) fishShowHandler.Cancel();
  // Runs whether or not a show was up, so no cast state survives the connection; the area and the
  // rod are kept.
  clear();
}
