/*
 * Follows the server through a gym run: the requests change no state here, and it is the replies
 * and pushes that move it and raise the events. A handler typically parses its message, updates
 * the shared run state and then invokes its event, while the finish announces first and clears
 * afterwards. The pointer gymCfg doubles as the inside flag, so setting or resetting it enters or
 * leaves a gym. Finish counts live apart in gymInfoDict, where the pass checks read them. Init has
 * to run before messages can reach the handlers, and Release undoes it.
 */
#include "modes/gym/gym_mgr.h"

#include <algorithm>

#include "config/tables/gym_config.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"

void GymMgr::Init() {
  HOTFIX_VOID(GymMgr, Init);
  // A second Init would otherwise register every handler again.
  if (initialised) return;
  initialised = true;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_GYM_ENTER_RES, this, &GymMgr::onEnterGymRes);
  net.RegMsgAction(MSG_GYM_QUIT_RES, this, &GymMgr::onQuitGymRes);
  net.RegMsgAction(MSG_GYM_PROCRESS_SYNC, this, &GymMgr::onProcressSync);
  net.RegMsgAction(MSG_GYM_FINISHED_SYNC, this, &GymMgr::onFinishedSync);
  net.RegMsgAction(MSG_GYM_INFO_SYNC, this, &GymMgr::onGymInfoSync);
  net.RegMsgAction(MSG_GYM_IN_GYM_BATTLE_SYNC, this, &GymMgr::onGymBattleSync);
  net.RegMsgAction(MSG_GYM_AUTOFIGHT_RES, this, &GymMgr::onAutoFightRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &GymMgr::OnDisConnecAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &GymMgr::OnStartSwitchGameStage);
}

void GymMgr::Release() {
  HOTFIX_VOID(GymMgr, Release);
  if (!initialised) return;
  initialised = false;
  // The singletons may already be gone at shutdown, so each is asked for only while it exists. The
  // network part comes last because its check returns from the method.
  if (StageMgr::HasInstance()) StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &GymMgr::OnStartSwitchGameStage);
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &GymMgr::OnDisConnecAction);
  }
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_GYM_ENTER_RES, this, &GymMgr::onEnterGymRes);
  net.UnRegMsgAction(MSG_GYM_QUIT_RES, this, &GymMgr::onQuitGymRes);
  net.UnRegMsgAction(MSG_GYM_PROCRESS_SYNC, this, &GymMgr::onProcressSync);
  net.UnRegMsgAction(MSG_GYM_FINISHED_SYNC, this, &GymMgr::onFinishedSync);
  net.UnRegMsgAction(MSG_GYM_INFO_SYNC, this, &GymMgr::onGymInfoSync);
  net.UnRegMsgAction(MSG_GYM_IN_GYM_BATTLE_SYNC, this, &GymMgr::onGymBattleSync);
  net.UnRegMsgAction(MSG_GYM_AUTOFIGHT_RES, this, &GymMgr::onAutoFightRes);
}

void GymMgr::EnterReq(std::uint32_t gymId) {
  HOTFIX_VOID(GymMgr, EnterReq, gymId);
  // An id without a config row sends nothing, and the caller gets no sign of it.
  if (GymConfigMgr::Instance().GetConfig(gymId) == nullptr) return;
  pb::MsgGymEnterReq req;
  req.set_gymid(gymId);
  SendMsgThrough(sender, MSG_GYM_ENTER_REQ, req);
}

void GymMgr::QuitReq() {
  HOTFIX_VOID(GymMgr, QuitReq);
  SendMsgThrough(sender, MSG_GYM_QUIT_REQ, pb::MsgGymQuitReq());
}

// Quit, finish and disconnect leave enterTime as it was, so the result describes a run only while
// IsInGym() holds.
std::uint32_t GymMgr::GetPassedTime() const {
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // A start ahead of the clock (the clock was set back) is no run time, not a wrapped one.
  return now < enterTime ? 0u : now - enterTime;
}

// The pointer leads into gymInfoDict: a later push for the same gym overwrites the record in
// place, and the return to login destroys it, so callers should not keep it.
const pb::MsgGymInfo* GymMgr::GetGymInfo(std::uint32_t gymId) const {
  const auto it = gymInfoDict.find(gymId);
  return it == gymInfoDict.end() ? nullptr : &it->second;
}

std::uint32_t GymMgr::GetGymFinishedCnt(std::uint32_t gymCfgId) const {
  const pb::MsgGymInfo* info = GetGymInfo(gymCfgId);
  return info == nullptr ? 0u : info->finishcnt();
}

bool GymMgr::IsPassedGymBySceneId(std::uint32_t sceneCfgId) const {
  const auto rows = GymConfigMgr::Instance().GetGymConfigListBySceneId(sceneCfgId);
  // One finished row is enough, so any difficulty of the scene counts. A scene without rows gives
  // false.
  return std::any_of(rows.begin(), rows.end(), [this](const GymConfig* r) { return GetGymFinishedCnt(r->ID) > 0; });
}

bool GymMgr::IsPassedGymByGymIndex(std::uint32_t gymIndex) const {
  const auto rows = GymConfigMgr::Instance().GetGymConfigListByGymIndex(gymIndex);
  return std::any_of(rows.begin(), rows.end(), [this](const GymConfig* r) { return GetGymFinishedCnt(r->ID) > 0; });
}

// Asks by scene, not by the current row: a finish on another difficulty of the same scene also
// gives true.
bool GymMgr::IsPassedThisGym() const { return gymCfg != nullptr && IsPassedGymBySceneId(gymCfg->SceneId); }

void GymMgr::onEnterGymRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymEnterRes>(_data, "gym", "enter reply");
  if (!msg) return;
  // The last run is cleared before the lookup, so an entry into an unknown gym also wipes it.
  progress = 0;
  defeatedNpcList.clear();
  gymCfg = GymConfigMgr::Instance().GetSharedConfig(msg->gymid());
  if (gymCfg == nullptr) return;
  enterTime = ServerTimeMgr::Instance().GetServerTimestamp();
  OnGymStartAction.Invoke();
}

void GymMgr::onGymBattleSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymInGymBattleSync>(_data, "gym", "battle push");
  if (!msg) return;
  gymCfg = GymConfigMgr::Instance().GetSharedConfig(msg->gymcfgid());
  if (gymCfg == nullptr) return;
  // The push carries the run's real start, unlike the enter reply, whose run starts at the clock's
  // reading on arrival. Progress and beaten NPCs are left as they are.
  enterTime = msg->starttime();
  OnGymStartAction.Invoke();
}

void GymMgr::onProcressSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymProcressSync>(_data, "gym", "progress push");
  if (!msg) return;
  gymCfg = GymConfigMgr::Instance().GetSharedConfig(msg->gymcfgid());
  progress = msg->progress();
  // The progress value is replaced but the NPCs are merged in first-seen order: 11, 12 followed by
  // 12, 13 gives 11, 12, 13.
  for (const std::uint32_t npc : msg->defeatednpc()) {
    if (std::find(defeatedNpcList.begin(), defeatedNpcList.end(), npc) == defeatedNpcList.end()) defeatedNpcList.push_back(npc);
  }
}

void GymMgr::onQuitGymRes(NetMsgData /*_data*/) {
  // Reset before the event, so listeners already see the player outside. It is raised even if no
  // gym was active.
  gymCfg.reset();
  OnGymQuitAction.Invoke();
}

void GymMgr::onFinishedSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymFinishedSync>(_data, "gym", "finish push");
  if (!msg) return;
  // The reset has to follow, since listeners may still read GetGymConfig() here.
  OnGymFinishedAction.Invoke(*msg);
  gymCfg.reset();
}

void GymMgr::onGymInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymInfoSync>(_data, "gym", "gym info push");
  if (!msg) return;
  // Merges by gym id: records the push does not name stay. An empty push still raises the event
  // below.
  for (const pb::MsgGymInfo& info : msg->gyminfo()) gymInfoDict[info.gymid()] = info;
  OnGymInfoUpdateAction.Invoke();
}

void GymMgr::onAutoFightRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgGymAutoFightRes>(_data, "gym", "auto fight reply");
  if (!msg) return;
  OnAutoFightResAction.Invoke(*msg);
}

// Also the first half of the return to login. It raises no event and keeps gymInfoDict.
void GymMgr::OnDisConnecAction() {
  progress = 0;
  defeatedNpcList.clear();
  gymCfg.reset();
}

void GymMgr::OnStartSwitchGameStage(eGameStage _target, eGameStage /*_current*/) {
  // The records belong to the account: another one may log in next.
  if (_target == eGS_Login) {
    OnDisConnecAction();
    gymInfoDict.clear();
  }
}
