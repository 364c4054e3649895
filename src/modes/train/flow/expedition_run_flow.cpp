/*
 * Turns fight manager events, dialog choices and stage switches into the next step of a run, and
 * sends the run's requests. Two fields carry the state between events: fightingNpcCfgId ties a
 * result to the request that caused it, and afterResult holds the step chosen from that result
 * until the main stage is active. The path loops from fight start to team dialog, NPC request,
 * result and back to the dialog, until leaveRun ends it. Install must have run for the events to
 * arrive.
 */
#include "modes/train/flow/expedition_run_flow.h"

#include <algorithm>

#include "core/loop/stage_mgr.h"
#include "engine/log/log.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_two_ui.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

namespace {

// Hands the reason back unchanged, so a caller can log and refuse in one return statement; the
// request name goes only to the log.
std::optional<std::string> Refuse(const char* request, std::string why) {
  ELOG_WARN("train challenge: {} not sent: {}", request, why);
  return why;
}

}  // namespace

void ExpeditionRunFlow::Install() {
  ExpeditionFightMgr& fight = ExpeditionFightMgr::Instance();
  // Dropping earlier subscriptions first keeps a second Install from making each handler run twice
  // per event.
  Uninstall();
  fight.OnExpeditionFightStartAction.Add(this, &ExpeditionRunFlow::onFightStart);
  fight.OnFightResultAction.Add(this, &ExpeditionRunFlow::onFightResult);
  fight.OnQuitFightAction.Add(this, &ExpeditionRunFlow::onQuitFight);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &ExpeditionRunFlow::onSwitchGameStageSuccess);
}

void ExpeditionRunFlow::Uninstall() {
  afterResult = AfterResult::None;
  // HasInstance is asked before Instance so that teardown does not reach for a manager that is
  // already gone.
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveOwner(this);
  if (!ExpeditionFightMgr::HasInstance()) return;
  ExpeditionFightMgr& fight = ExpeditionFightMgr::Instance();
  fight.OnExpeditionFightStartAction.RemoveOwner(this);
  fight.OnFightResultAction.RemoveOwner(this);
  fight.OnQuitFightAction.RemoveOwner(this);
  fightingNpcCfgId = 0;
}

std::optional<std::string> ExpeditionRunFlow::BattleReq(std::uint32_t _diffculty, const std::vector<std::uint64_t>& _petTeamId,
                                                        const std::vector<std::uint64_t>& _backupPetId) {
  if (ExpeditionMgr::Instance().GetExpeditionInfo() == nullptr) return Refuse("start", "no challenge information yet");
  if (_petTeamId.empty()) return Refuse("start", "the team is empty");
  PetMgr& pets = PetMgr::Instance();
  // Team and reserve pass the same check, and one pet that is not held refuses the whole request
  // before any message is built.
  for (const auto* list : {&_petTeamId, &_backupPetId}) {
    for (const std::uint64_t id : *list) {
      if (!pets.GetPetInfoByPetId(id)) return Refuse("start", "pet " + std::to_string(id) + " is not held");
    }
  }
  pb::MsgExpeditionBattleReq req;
  req.set_diffculty(_diffculty);
  for (const std::uint64_t id : _petTeamId) req.add_petteamid(id);
  for (const std::uint64_t id : _backupPetId) req.add_backuppetid(id);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_BATTLE_REQ, req);
  return std::nullopt;
}

std::optional<std::string> ExpeditionRunFlow::ContinueBattleReq() {
  // The pet state arrives by its own push, so having the challenge information alone is not enough
  // to continue.
  if (ExpeditionMgr::Instance().GetExpeditionPetData() == nullptr) return Refuse("continue", "no team pet state yet");
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, pb::MsgExpeditionContinueBattleReq());
  return std::nullopt;
}

std::optional<std::string> ExpeditionRunFlow::ResetReq() {
  if (ExpeditionMgr::Instance().GetExpeditionInfo() == nullptr) return Refuse("reset", "no challenge information yet");
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_RESET_REQ, pb::MsgExpeditionResetReq());
  return std::nullopt;
}

std::optional<std::string> ExpeditionRunFlow::SweepReq(std::uint32_t _diffculty) {
  if (ExpeditionMgr::Instance().GetExpeditionInfo() == nullptr) return Refuse("sweep", "no challenge information yet");
  pb::MsgExpeditionSweepReq req;
  req.set_diffculty(_diffculty);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_SWEEP_REQ, req);
  return std::nullopt;
}

std::optional<std::string> ExpeditionRunFlow::EnterTeamReq(std::uint64_t _petId) {
  // Having run data is the test here, not team membership: a reserve pet passes, while QuitTeamReq
  // looks in the team list itself.
  if (ExpeditionMgr::Instance().GetPetData(_petId) == nullptr) {
    return Refuse("team entry", "pet " + std::to_string(_petId) + " is not in the run");
  }
  pb::MsgExpeditionEnterTeamReq req;
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_ENTER_TEAM_REQ, req);
  return std::nullopt;
}

std::optional<std::string> ExpeditionRunFlow::QuitTeamReq(std::uint64_t _petId) {
  const auto& team = ExpeditionMgr::Instance().GetPetTeamIdList();
  if (std::find(team.begin(), team.end(), _petId) == team.end()) {
    return Refuse("team leave", "pet " + std::to_string(_petId) + " is not in the team");
  }
  pb::MsgExpeditionQuitTeamReq req;
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_QUIT_TEAM_REQ, req);
  return std::nullopt;
}

void ExpeditionRunFlow::onFightStart(const std::shared_ptr<ExpeditionFightMgr::NpcCfgList>&) {
  // The ladder argument can go unused because the fight manager stores the new ladder before it
  // raises this event, and GetNextNpcCfg reads that stored copy.
  if (ExpeditionFightMgr::Instance().GetNextNpcCfg() == nullptr) {
    // Every layer of the ladder is beaten: nothing to fight, so the fight scene is left at once.
    ELOG_INFO("train challenge: no opponent after layer {}", ExpeditionMgr::Instance().GetPassLevel());
    leaveRun();
    return;
  }
  showTeamDialog();
}

void ExpeditionRunFlow::showTeamDialog() {
  TrainChallengeTwoUI* dialog = TrainChallengeTwoUI::Instance();
  if (dialog == nullptr) {
    // A build without the dialog fights the next layer at once.
    FightNextNpc();
    return;
  }
  // The challenge callback looks up the opponent when it runs, so it uses the pass level of that
  // moment. The cancel callback drops the map's pending return step before showing the map,
  // otherwise a later return to the main scene would open the map again.
  dialog->ShowUI([this] { FightNextNpc(); }, [this] {
    if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->DropReturnToMainScene();
    leaveRun();
  });
}

std::optional<std::string> ExpeditionRunFlow::FightNextNpc() {
  const ExpeditionNpcConfig* next = ExpeditionFightMgr::Instance().GetNextNpcCfg();
  if (next == nullptr) {
    leaveRun();
    return Refuse("layer fight", "no opponent left on the ladder");
  }
  // Noted before sending, because onFightResult accepts only a result that carries this id.
  fightingNpcCfgId = next->ID;
  pb::MsgExpeditionFightNpcReq req;
  req.set_npccfgid(next->ID);
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_FIGHTNPC_REQ, req);
  return std::nullopt;
}

void ExpeditionRunFlow::onFightResult(const pb::MsgExpeditionFightResultSync& _result) {
  // Skips results for another NPC. Clearing the id on the next line also makes a repeated result
  // for the same NPC fall out here.
  if (_result.npccfgid() != fightingNpcCfgId) return;
  fightingNpcCfgId = 0;
  const ExpeditionNpcConfig* fought = ExpeditionNpcConfigMgr::Instance().GetConfig(_result.npccfgid());
  // A won layer below the last goes on from the team dialog; a lost one or the last ends the rest.
  const bool goesOn = _result.iswin() && fought != nullptr && fought->NpcIndex < kLastLayer;
  // A win over an NPC of index 2 gives TeamDialog, as 2 is below 15; a win at index 15 gives
  // Leave, and so does an NPC id without a config row.
  afterResult = goesOn ? AfterResult::TeamDialog : AfterResult::Leave;
  if (StageMgr::Instance().IsMainSceneAndNoInSwitching()) runAfterResult();
  // Otherwise the battle's result screen still shows: the step waits for the main stage. Not the
  // return-to-world step, which the screens keep for their own reopening.
}

void ExpeditionRunFlow::runAfterResult() {
  const AfterResult step = afterResult;
  // Cleared before the step runs, so a stage switch raised during the step cannot run it a second
  // time.
  afterResult = AfterResult::None;
  if (step == AfterResult::TeamDialog) showTeamDialog();
  if (step == AfterResult::Leave) leaveRun();
}

void ExpeditionRunFlow::onSwitchGameStageSuccess(eGameStage _current, eGameStage) {
  // Stage switches unrelated to a layer result arrive here too; without a waiting step they must
  // not open any screen.
  if (_current != eGS_Main || afterResult == AfterResult::None) return;
  runAfterResult();
}

void ExpeditionRunFlow::onQuitFight() {
  // Once the server confirms the quit, a late result no longer matches and a waiting step can no
  // longer reopen the dialog.
  fightingNpcCfgId = 0;
  afterResult = AfterResult::None;
}

void ExpeditionRunFlow::leaveRun() {
  // The map is shown without waiting for the server's quit reply.
  quitFightScene();
  if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->ShowUI(0);
}

void ExpeditionRunFlow::quitFightScene() {
  // Outside a fight nothing is sent. The fight manager keeps its ladder until the quit reply
  // arrives, so sending the request does not itself end the fight state.
  if (!ExpeditionFightMgr::Instance().IsInFight()) return;
  NetMgr::Instance().SendMsg(MSG_EXPEDITION_QUIT_BATTLE_REQ, pb::MsgExpeditionQuitBattleReq());
}
