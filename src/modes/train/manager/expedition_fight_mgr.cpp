/*
 * Keeps the state of the current train challenge fight and turns server messages into events for
 * the run flow. The fight-scene push fills the period's config and the ladder of NPC rows, and the
 * quit reply or a disconnect empties them. Lookups combine that ladder with the pass level held by
 * ExpeditionMgr, so their answers change when either one does. Init and Release must list the same
 * messages, or a handler stays registered after release.
 */
#include "modes/train/manager/expedition_fight_mgr.h"

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "modes/train/manager/expedition_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

namespace {
// Names the feature in the parse helper's log entries, shared by all handlers here.
constexpr const char* kFightFeature = "train challenge fight";
}  // namespace

void ExpeditionFightMgr::Init() {
  HOTFIX_VOID(ExpeditionFightMgr, Init);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ExpeditionFightMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionBattleRes);
  net.RegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionContinueBattleRes);
  net.RegMsgAction(MSG_EXPEDITION_QUIT_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionQuitBattleRes);
  net.RegMsgAction(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, this, &ExpeditionFightMgr::onEnterFightSceneSync);
  net.RegMsgAction(MSG_EXPEDITION_FIGHTRESULT_SYNC, this, &ExpeditionFightMgr::onFightResultSync);
  net.RegMsgAction(MSG_EXPEDITION_FIGHTNPC_RES, this, &ExpeditionFightMgr::onFightNpcRes);
}

void ExpeditionFightMgr::Release() {
  HOTFIX_VOID(ExpeditionFightMgr, Release);
  // Both singletons are checked separately, since at shutdown one may be gone while the other
  // still holds this object's callbacks.
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ExpeditionFightMgr::OnDisConnecAction);
  }
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_EXPEDITION_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionBattleRes);
  net.UnRegMsgAction(MSG_EXPEDITION_CONTINUE_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionContinueBattleRes);
  net.UnRegMsgAction(MSG_EXPEDITION_QUIT_BATTLE_RES, this, &ExpeditionFightMgr::onExpeditionQuitBattleRes);
  net.UnRegMsgAction(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, this, &ExpeditionFightMgr::onEnterFightSceneSync);
  net.UnRegMsgAction(MSG_EXPEDITION_FIGHTRESULT_SYNC, this, &ExpeditionFightMgr::onFightResultSync);
  net.UnRegMsgAction(MSG_EXPEDITION_FIGHTNPC_RES, this, &ExpeditionFightMgr::onFightNpcRes);
}

bool ExpeditionFightMgr::IsAutoFight() const {
  HOTFIX_RET(ExpeditionFightMgr, IsAutoFight);
  return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false);
}

// With a pass level of 1 this returns the row of index 2. Null means the ladder has no such row,
// which covers both a finished ladder and one emptied by clear, so callers must check.
const ExpeditionNpcConfig* ExpeditionFightMgr::GetNextNpcCfg() const {
  HOTFIX_RET(ExpeditionFightMgr, GetNextNpcCfg);
  const std::uint32_t next = ExpeditionMgr::Instance().GetPassLevel() + 1;
  for (const ExpeditionNpcConfig* row : *expeditionNpcCfgList) {
    if (row->NpcIndex == next) return row;
  }
  return nullptr;
}

bool ExpeditionFightMgr::IsWinNpc(std::uint32_t _npcCfgId) const {
  HOTFIX_RET(ExpeditionFightMgr, IsWinNpc, _npcCfgId);
  const std::uint32_t pass = ExpeditionMgr::Instance().GetPassLevel();
  // Nothing is beaten at level 0, so even an NPC off the ladder gives false here.
  if (pass == 0) return false;
  for (const ExpeditionNpcConfig* row : *expeditionNpcCfgList) {
    // The pass level itself counts as beaten: at level 2, index 2 gives true and index 3 false.
    if (row->ID == _npcCfgId) return row->NpcIndex <= pass;
  }
  // Off the ladder: its index counts as -1, below every pass level.
  return true;
}

void ExpeditionFightMgr::clear() {
  HOTFIX_VOID(ExpeditionFightMgr, clear);
  expeditionCfg = nullptr;
  // Emptied in place, so the pointer stays valid for the lookups above, and a listener that kept
  // this same list sees it become empty.
  expeditionNpcCfgList->clear();
  isFinished = false;
}

// Parsed only so that a malformed reply is logged; the fight state starts with the separate
// fight-scene push.
void ExpeditionFightMgr::onExpeditionBattleRes(NetMsgData _data) {
  ParseOrLog<pb::MsgExpeditionBattleRes>(_data, kFightFeature, "start reply");
}

void ExpeditionFightMgr::onExpeditionContinueBattleRes(NetMsgData _data) {
  ParseOrLog<pb::MsgExpeditionContinueBattleRes>(_data, kFightFeature, "continue reply");
}

void ExpeditionFightMgr::onExpeditionQuitBattleRes(NetMsgData _data) {
  // An unreadable reply leaves the fight state as it is and raises no event.
  if (!ParseOrLog<pb::MsgExpeditionQuitBattleRes>(_data, kFightFeature, "quit reply")) return;
  // Cleared before the event, so listeners already find the ladder empty.
  clear();
  OnQuitFightAction.Invoke();
}

void ExpeditionFightMgr::onEnterFightSceneSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgExpeditionEnterFightSceneSync>(_data, kFightFeature, "fight-scene push");
  if (!sync) return;
  expeditionCfg = ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(sync->timeperiod());
  // A new list is made for each push, so one handed out for an earlier fight is not refilled under
  // its holder. It must be stored before the event, because the run flow asks for the next NPC
  // inside its handler.
  expeditionNpcCfgList = std::make_shared<NpcCfgList>(ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(
      sync->timeperiod(), static_cast<eExpeditionDiffcultyType>(sync->diffculty())));
  OnExpeditionFightStartAction.Invoke(expeditionNpcCfgList);
}

void ExpeditionFightMgr::onFightResultSync(NetMsgData _data) {
  if (const auto sync = ParseOrLog<pb::MsgExpeditionFightResultSync>(_data, kFightFeature, "fight result")) {
    // Passed on without checking which NPC was asked for; the run flow does that comparison. The
    // pass level is not touched here either.
    OnFightResultAction.Invoke(*sync);
  }
}

// Accepting the request changes no state, since the outcome arrives later as a fight result
// message.
void ExpeditionFightMgr::onFightNpcRes(NetMsgData _data) {
  ParseOrLog<pb::MsgExpeditionFightNpcRes>(_data, kFightFeature, "NPC fight reply");
}

// No quit reply is awaited on a lost connection; the state is dropped directly and
// OnQuitFightAction is not raised.
void ExpeditionFightMgr::OnDisConnecAction() { clear(); }
