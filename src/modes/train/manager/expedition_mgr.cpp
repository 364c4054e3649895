/*
 * Keeps the train challenge's state from the server's messages and tells listeners about it. A
 * push handler parses its message, stores it and then raises its event, so a listener that calls a
 * getter already reads the new state; a reply handler stores nothing and just raises an event. A
 * message that fails to parse changes nothing and raises nothing. Init makes the registrations
 * that feed all this and Release takes them back. Until the matching push has come, the getters
 * answer 0, false, null or an empty list.
 */
#include "modes/train/manager/expedition_mgr.h"

#include <algorithm>

#include "config/tables/charge_config.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "store/vip/vip_mgr.h"

namespace {
constexpr const char* kFeature = "train challenge";
// Sent as gettype in the box request: 1 takes the free reward and 2 buys one, so both values are
// part of the protocol and cannot be renumbered on this side alone.
constexpr std::uint32_t kBoxFreeGet = 1;
constexpr std::uint32_t kBoxBuy = 2;
}  // namespace

// The tests expect this manager's start and continue handlers to run ahead of handlers registered
// later, so the moment Init runs relative to other managers matters. Each registration made here
// needs its counterpart in Release.
void ExpeditionMgr::Init() {
  HOTFIX_VOID(ExpeditionMgr, Init);
  PetMgr::Instance().RegCheckPetCanDelete(this);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ExpeditionMgr::onDisconnectAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_EXPEDITION_INFO_SYNC, this, &ExpeditionMgr::onExpeditionSync);
  net.RegMsgAction(MSG_EXPEDITION_PETDATA_SYNC, this, &ExpeditionMgr::onPetDataSync);
  net.RegMsgAction(MSG_EXPEDITION_BOXRWD_SYNC, this, &ExpeditionMgr::onMsgExpeditionBoxRwdInfoSync);
  net.RegMsgAction(MSG_EXPEDITION_ENTER_TEAM_RES, this, &ExpeditionMgr::onExpeditionEnterTeamRes);
  net.RegMsgAction(MSG_EXPEDITION_QUIT_TEAM_RES, this, &ExpeditionMgr::onExpeditionQuitTeamRes);
  net.RegMsgAction(MSG_EXPEDITION_RESET_RES, this, &ExpeditionMgr::onExpeditionResetRes);
  net.RegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, &ExpeditionMgr::onExpeditionBattleRes);
  net.RegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this, &ExpeditionMgr::onExpeditionContinueBattleRes);
  net.RegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &ExpeditionMgr::onSweepRes);
  net.RegMsgAction(MSG_EXPEDITION_BOXRWD_GET_RES, this, &ExpeditionMgr::onMsgExpetionBoxRwdGetRes);
  net.RegMsgAction(MSG_EXPEDITION_NPCPETINFO_RES, this, &ExpeditionMgr::onMsgExpeditionNpcPetInfoRes);
}

// The HasInstance checks cover a shutdown in which one of the other singletons is already gone.
// The NetMgr check returns from the whole method, so whatever does not need NetMgr has to be
// undone above it.
void ExpeditionMgr::Release() {
  HOTFIX_VOID(ExpeditionMgr, Release);
  if (PetMgr::HasInstance()) PetMgr::Instance().UnRegCheckPetCanDelete(this);
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ExpeditionMgr::onDisconnectAction);
  }
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_EXPEDITION_INFO_SYNC, this, &ExpeditionMgr::onExpeditionSync);
  net.UnRegMsgAction(MSG_EXPEDITION_PETDATA_SYNC, this, &ExpeditionMgr::onPetDataSync);
  net.UnRegMsgAction(MSG_EXPEDITION_BOXRWD_SYNC, this, &ExpeditionMgr::onMsgExpeditionBoxRwdInfoSync);
  net.UnRegMsgAction(MSG_EXPEDITION_ENTER_TEAM_RES, this, &ExpeditionMgr::onExpeditionEnterTeamRes);
  net.UnRegMsgAction(MSG_EXPEDITION_QUIT_TEAM_RES, this, &ExpeditionMgr::onExpeditionQuitTeamRes);
  net.UnRegMsgAction(MSG_EXPEDITION_RESET_RES, this, &ExpeditionMgr::onExpeditionResetRes);
  net.UnRegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, &ExpeditionMgr::onExpeditionBattleRes);
  net.UnRegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this, &ExpeditionMgr::onExpeditionContinueBattleRes);
  net.UnRegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &ExpeditionMgr::onSweepRes);
  net.UnRegMsgAction(MSG_EXPEDITION_BOXRWD_GET_RES, this, &ExpeditionMgr::onMsgExpetionBoxRwdGetRes);
  net.UnRegMsgAction(MSG_EXPEDITION_NPCPETINFO_RES, this, &ExpeditionMgr::onMsgExpeditionNpcPetInfoRes);
}

bool ExpeditionMgr::IsCanPetDelete(std::uint64_t _petId) {
  HOTFIX_RET(ExpeditionMgr, IsCanPetDelete, _petId);
  return true;
}

ePetCanDeleteType ExpeditionMgr::GetPetCanDeleteType() {
  HOTFIX_RET(ExpeditionMgr, GetPetCanDeleteType);
  return ePCDT_Expedition;
}

// The pointer leads into petDataDict, which the next pet push and a lost connection both clear, so
// it must be read at once and not kept.
const pb::MsgExpeditionPetData* ExpeditionMgr::GetPetData(std::uint64_t _petId) const {
  const auto it = petDataDict.find(_petId);
  return it == petDataDict.end() ? nullptr : &it->second;
}

std::uint32_t ExpeditionMgr::GetPassLevel() const { return expeditionInfo ? expeditionInfo->curlevel() : 0u; }

// The list begins with the first real difficulty, so the enum value less one is the index: with
// passmaxlayer {15, 7}, eEDT_Normal reads 15 and eEDT_Hell reads 7. The index is signed so that
// eEDT_None falls below 0 and is turned away; a difficulty past the end of the list also reads 0.
std::uint32_t ExpeditionMgr::GetMaxLayer(eExpeditionDiffcultyType _eEDT) const {
  const auto index = static_cast<std::int32_t>(_eEDT) - 1;
  if (!expeditionInfo || index < 0 || index >= expeditionInfo->passmaxlayer_size()) return 0;
  return expeditionInfo->passmaxlayer(index);
}

std::uint32_t ExpeditionMgr::GetExpeditionTimePeriod() const { return expeditionInfo ? expeditionInfo->timeperiod() : 0u; }

std::uint32_t ExpeditionMgr::GetBuyBoxCnt(std::uint32_t _boxCfgId) const {
  const auto it = boxInfoDict.find(_boxCfgId);
  return it == boxInfoDict.end() ? 0u : it->second.buyboxrwdcnt();
}

bool ExpeditionMgr::IsBoxFreeGet(std::uint32_t _boxCfgId) const {
  const auto it = boxInfoDict.find(_boxCfgId);
  return it != boxInfoDict.end() && it->second.isgetfreeboxrwd();
}

std::uint32_t ExpeditionMgr::GetBuyBoxMaxCnt() const {
  const VipConfig* row = VipMgr::Instance().GetCurVipCfg();
  return row == nullptr ? 0u : row->ExpeditionBuyBoxCnt;
}

// boxInfoDict has no order of its own, so the copies are sorted here. The caller gets a snapshot
// that later pushes do not change.
std::vector<pb::MsgExpetionBoxRwdInfo> ExpeditionMgr::GetBoxInfos() const {
  std::vector<pb::MsgExpetionBoxRwdInfo> boxes;
  for (const auto& [id, box] : boxInfoDict) boxes.push_back(box);
  std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.cfgid() < b.cfgid(); });
  return boxes;
}

// Nothing is marked as taken here: the box state changes only when a box push arrives.
void ExpeditionMgr::GetBoxReq(std::uint32_t _boxCfgId, bool _isFreeGet) {
  HOTFIX_VOID(ExpeditionMgr, GetBoxReq, _boxCfgId, _isFreeGet);
  pb::MsgExpetionBoxGetReq req;
  req.set_cfgid(_boxCfgId);
  req.set_gettype(_isFreeGet ? kBoxFreeGet : kBoxBuy);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_BOXRWD_GET_REQ, req);
}

void ExpeditionMgr::NpcPetInfoReq() {
  HOTFIX_VOID(ExpeditionMgr, NpcPetInfoReq);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_NPCPETINFO_REQ, pb::MsgExpeditionNpcPetInfoReq());
}

void ExpeditionMgr::onExpeditionSync(NetMsgData _data) {
  auto sync = ParseOrLog<pb::MsgExpeditionInfoSync>(_data, kFeature, "information push");
  if (!sync) return;
  expeditionInfo = std::move(*sync);
  OnExpeditionInfoSync.Invoke(*expeditionInfo);
  const auto passed = static_cast<eExpeditionDiffcultyType>(expeditionInfo->passdiffculty());
  // The information event goes out on every push, the unlock event only when the passed difficulty
  // differs from the remembered one. Going from 3 back to 0 counts as a change too.
  if (passed == passDiffcultyType) return;
  passDiffcultyType = passed;
  OnUnlockDiffcultyTypeAction.Invoke(passed);
}

void ExpeditionMgr::onPetDataSync(NetMsgData _data) {
  auto sync = ParseOrLog<pb::MsgExpeditionPetDataSync>(_data, kFeature, "pet-state push");
  if (!sync) return;
  // The list and the dictionary are filled from the message before it is moved into
  // expeditionPetData; after the move it could no longer be read. The dictionary is emptied first
  // because each push replaces the whole pet state.
  petTeamIdList.assign(sync->petteamid().begin(), sync->petteamid().end());
  petDataDict.clear();
  for (const auto& pet : sync->petdata()) petDataDict[pet.petid()] = pet;
  expeditionPetData = std::move(*sync);
  OnExpeditionPetDataSync.Invoke(*expeditionPetData);
}

void ExpeditionMgr::onMsgExpeditionBoxRwdInfoSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgExpeditionBoxRwdInfoSync>(_data, kFeature, "box push");
  if (!sync) return;
  if (boxInfoFromLastSession) {
    boxInfoDict.clear();
    boxInfoFromLastSession = false;
  }
  // Within a session a push updates only the boxes it names: after {3, 5}, a push of {5} leaves
  // box 3 as it was. Listeners get the push itself, which may therefore hold fewer boxes than the
  // table.
  for (const auto& box : sync->getboxrwdinfo()) boxInfoDict[box.cfgid()] = box;
  OnExpeditionBoxRwdInfoSync.Invoke(*sync);
}

void ExpeditionMgr::onExpeditionEnterTeamRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionEnterTeamRes>(_data, kFeature, "team entry reply")) {
    OnExpeditionEnterTeamResAction.Invoke(*res);
  }
}

void ExpeditionMgr::onExpeditionQuitTeamRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionQuitTeamRes>(_data, kFeature, "team leave reply")) {
    OnExpeditionQuitTeamResAction.Invoke(*res);
  }
}

void ExpeditionMgr::onExpeditionResetRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionResetRes>(_data, kFeature, "reset reply")) {
    OnExpeditionResetAction.Invoke(*res);
  }
}

void ExpeditionMgr::onExpeditionBattleRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionBattleRes>(_data, kFeature, "start reply")) {
    OnExpeditionBattleAction.Invoke(*res);
  }
}

void ExpeditionMgr::onExpeditionContinueBattleRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionContinueBattleRes>(_data, kFeature, "continue reply")) {
    OnExpeditionContinueBattleAction.Invoke(*res);
  }
}

void ExpeditionMgr::onSweepRes(NetMsgData _data) {
  if (ParseOrLog<pb::MsgExpeditionSweepRes>(_data, kFeature, "sweep reply")) OnSweepAction.Invoke();
}

void ExpeditionMgr::onMsgExpetionBoxRwdGetRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpetionBoxGetRes>(_data, kFeature, "box reply")) {
    OnExpeditionBoxRwdGetRes.Invoke(*res);
  }
}

void ExpeditionMgr::onMsgExpeditionNpcPetInfoRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgExpeditionNpcPetInfoRes>(_data, kFeature, "line-up reply")) {
    OnExpeditionNpcPetInfoRes.Invoke(*res);
  }
}

// Resetting the remembered difficulty makes the first information push after a new login raise the
// unlock event again. The box table is only flagged, not cleared, and no event is raised, so
// screens are not told of the loss from here.
void ExpeditionMgr::onDisconnectAction() {
  passDiffcultyType = eExpeditionDiffcultyType::eEDT_None;
  expeditionInfo.reset();
  expeditionPetData.reset();
  petTeamIdList.clear();
  petDataDict.clear();
  boxInfoFromLastSession = true;
}
