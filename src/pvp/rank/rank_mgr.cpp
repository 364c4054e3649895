/*
 * Keeps one rank module per rank type and passes their news on to the screens. List requests go to
 * the module of the type, and NotifyRankListTaken brings the finished list back as
 * OnRankListAction. Likes bypass the modules: the manager sends the request and raises
 * OnRankLikeAction on the reply. Init and Release must pair up, as they start and stop both the
 * modules and the manager's own handlers.
 */
#include "pvp/rank/rank_mgr.h"

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/values/value_mgr.h"
#include "proto/msg_types.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_modules.h"

void NotifyRankListTaken(std::int32_t _rankType) {
  // The check keeps a late notice from creating the manager.
  if (RankMgr::HasInstance()) RankMgr::Instance().OnRankRes(_rankType);
}

void RankMgr::Init() {
  if (initialised) return;
  initialised = true;
  // The map's order is the handlers' order: fight power answers a list before pet dex.
  for (const pb::eRankType type : {pb::eRT_FightPower, pb::eRT_PetDex}) {
    // A type already present is left alone: AddModule may have supplied it before Init, or it may
    // remain from an earlier Init, since Release stops modules without removing them.
    if (!rankModuleDict.contains(type)) rankModuleDict[type] = std::make_unique<NormalRankModule>(type);
  }
  if (!rankModuleDict.contains(pb::eRT_Consortia)) rankModuleDict[pb::eRT_Consortia] = std::make_unique<ConsortiaRankModule>();
  if (!rankModuleDict.contains(pb::eRT_ArenaPvp)) rankModuleDict[pb::eRT_ArenaPvp] = std::make_unique<ArenaPvpRankModule>();
  if (!rankModuleDict.contains(pb::eRT_PvpLeague)) rankModuleDict[pb::eRT_PvpLeague] = std::make_unique<PvpLeagueRankModule>();
  if (!rankModuleDict.contains(pb::eRT_CrossServPvp)) rankModuleDict[pb::eRT_CrossServPvp] = std::make_unique<CrossServPvpRankModule>();
  for (auto& [type, module] : rankModuleDict) module->Init();
  NetMgr::Instance().RegMsgAction(MSG_RANK_LIKE_RES, this, &RankMgr::OnRankLikeRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &RankMgr::OnDisConnecAction);
}

void RankMgr::Release() {
  if (!initialised) return;
  initialised = false;
  for (auto& [type, module] : rankModuleDict) module->Release();
  // The network manager may already be gone when this one is released.
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_RANK_LIKE_RES, this, &RankMgr::OnRankLikeRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &RankMgr::OnDisConnecAction);
}

void RankMgr::AddModule(std::unique_ptr<IRankModule> _module) {
  if (!_module) return;
  // The type is read before the module is moved into the slot. Replacing a module destroys the old
  // one, so pointers from GetRankModule for that type must not be kept across this call.
  std::unique_ptr<IRankModule>& slot = rankModuleDict[_module->GetRankType()];
  if (slot && initialised) slot->Release();
  slot = std::move(_module);
  // Before Init the module just waits in the map, and Init starts it with the others.
  if (initialised) slot->Init();
}

IRankModule* RankMgr::GetRankModule(std::int32_t _rankType) const {
  const auto it = rankModuleDict.find(_rankType);
  return it == rankModuleDict.end() ? nullptr : it->second.get();
}

bool RankMgr::RankMsgReq(std::int32_t _rankType) {
  IRankModule* module = GetRankModule(_rankType);
  // False for a type without a module, as well as when the module itself declines.
  return module != nullptr && module->GetRankListReq();
}

void RankMgr::OnRankRes(std::int32_t _rankType) { OnRankListAction.Invoke(_rankType); }

void RankMgr::RankLikeReq(std::uint32_t _valueType) {
  pb::MsgRankRankLikeReq req;
  req.set_rankvaluetype(_valueType);
  NetMgr::Instance().SendMsg(MSG_RANK_LIKE_REQ, req);
}

// Read from the player's values; sending a like changes nothing here by itself.
bool RankMgr::IsLiked(std::uint32_t _valueType) const { return ValueMgr::Instance().GetValueNumber(_valueType) != 0; }

void RankMgr::OnRankLikeRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgRankRankLikeRes>(_data, "ranks", "like reply");
  if (!res) return;
  OnRankLikeAction.Invoke(res->rankvaluetype());
}

void RankMgr::OnDisConnecAction() {
  // The modules stay in the map and stay initialised, so the manager needs no new Init after a
  // reconnect.
  for (auto& [type, module] : rankModuleDict) module->Clear();
}
