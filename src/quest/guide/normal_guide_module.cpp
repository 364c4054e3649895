/*
 * Runs guides one process at a time and queues those that arrive meanwhile. Game events become
 * trigger checks; the first matching process not yet complete is reported as complete and handed
 * to GuideHandle(), which starts or queues it. A start routine builds the step list, then next(),
 * advance() and stepCO() take turns: each step waits for its conditions, shows, and leads back to
 * next() when passed. clear() ends a run and raises token, so callbacks and routines left over
 * from it do nothing. endProcess() takes the next process from the queue a frame later.
 */
#include "quest/guide/normal_guide_module.h"

#include <utility>

#include "core/services/co_delegator.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "login/role/select_role_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "proto/player.pb.h"
#include "quest/guide/guide_mgr.h"
#include "quest/guide/guide_ports.h"
#include "quest/manager/quest_info.h"
#include "quest/manager/quest_mgr.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "world/player/player_mgr.h"

namespace {
constexpr const char* kNoWaitingUI = "-1";
constexpr const char* kFightGuideUI = "FightNewUI";

// Level triggers fire at or above the row's level, so a row for level 10 still matches a jump from
// 9 to 12. The other listed types need the exact id, and eGTT_CreateRole ignores the parameter.
// eGTT_FirstOpenUI falls to the default because CheckUIGuideTriggerEvent() matches it by screen
// name.
bool Matches(eGuideTriggerType _type, std::uint32_t _triggerParam, std::uint32_t _param) {
  using T = eGuideTriggerType;
  switch (_type) {
    case T::eGTT_CreateRole:
      return true;
    case T::eGTT_OpenFunc:
    case T::eGTT_AcceptQuest:
    case T::eGTT_FinishedQuest:
    case T::eGTT_ReachQuestTarget:
    case T::eGTT_CompleteQuest:
      return _triggerParam == _param;
    case T::eGTT_PlayerLv:
      return _triggerParam <= _param;
    default:
      return false;
  }
}
}  // namespace

NormalGuideModule::NormalGuideModule() = default;

NormalGuideModule::~NormalGuideModule() {
  if (subscribed) Release();
  stopRoutines();
}

void NormalGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  SelectRoleMgr::Instance().OnSetRoleNameAction.Add(this, &NormalGuideModule::onSetRoleName);
  PlayerMgr::Instance().OnPlayerChangeLvAction.Add(this, &NormalGuideModule::onPlayerChangeLv);
  FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &NormalGuideModule::onSystemFuncOpen);
  QuestMgr& quests = QuestMgr::Instance();
  quests.OnQuestAcceptAction.Add(this, &NormalGuideModule::onQuestAccept);
  quests.OnQuestFinishedAction.Add(this, &NormalGuideModule::onQuestFinished);
  quests.OnQuestCompleteAction.Add(this, &NormalGuideModule::onQuestComplete);
  QuestAutoWalkMgr::Instance().OnReachPosition.Add(this, &NormalGuideModule::onReachPosition);
  NetMgr::Instance().OnDisconnectAction.Add(this, &NormalGuideModule::onDisconnect);
}

void NormalGuideModule::Release() {
  stopRoutines();
  // Replacing the pointer expires the weak references held by whileCurrent() callbacks, so those
  // already handed to the screen, a movie or a delayed action do nothing afterwards.
  alive = std::make_shared<bool>(true);
  if (!subscribed) return;
  subscribed = false;
  // HasInstance() comes first so that a manager already gone at shutdown is skipped.
  if (SelectRoleMgr::HasInstance()) SelectRoleMgr::Instance().OnSetRoleNameAction.Remove(this, &NormalGuideModule::onSetRoleName);
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().OnPlayerChangeLvAction.Remove(this, &NormalGuideModule::onPlayerChangeLv);
  if (FunctionTokenMgr::HasInstance()) {
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &NormalGuideModule::onSystemFuncOpen);
  }
  if (QuestMgr::HasInstance()) {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.Remove(this, &NormalGuideModule::onQuestAccept);
    quests.OnQuestFinishedAction.Remove(this, &NormalGuideModule::onQuestFinished);
    quests.OnQuestCompleteAction.Remove(this, &NormalGuideModule::onQuestComplete);
  }
  if (QuestAutoWalkMgr::HasInstance()) QuestAutoWalkMgr::Instance().OnReachPosition.Remove(this, &NormalGuideModule::onReachPosition);
  if (NetMgr::HasInstance()) NetMgr::Instance().OnDisconnectAction.Remove(this, &NormalGuideModule::onDisconnect);
}

// One step whose UIName contains kFightGuideUI marks the whole process, whichever step is current;
// IsGuiding() then reports false although the guide runs.
bool NormalGuideModule::ContainsFightGuide() const {
  for (const auto& step : guideConfigList) {
    if (step->UIName && step->UIName->find(kFightGuideUI) != std::string::npos) return true;
  }
  return false;
}

bool NormalGuideModule::IsGuiding() {
  if (ContainsFightGuide()) return false;
  if (SpecialGuideState != nullptr) return isStarted && SpecialGuideState->IsGuiding();
  return isStarted;
}

bool NormalGuideModule::IsGuiding(std::uint32_t _guideType) {
  // The running process, not the first step: an unfold step made in front of it has no type.
  return IsGuiding() && runningProcess && runningProcess->GuideType == _guideType;
}

// stepCO() raises curProcess before it shows a step, so this names the current step's screen while
// that step waits and the following step's once it is shown. Past the last step, or for "-1", the
// result is empty.
std::string NormalGuideModule::GetCurWaitingUIName() const {
  if (curProcess < 0 || static_cast<std::size_t>(curProcess) >= guideConfigList.size()) return std::string();
  const std::string name = guideConfigList[static_cast<std::size_t>(curProcess)]->WaitingUIName.value_or("");
  return name == kNoWaitingUI ? std::string() : name;
}

std::optional<std::uint32_t> NormalGuideModule::GetRunningGuideType() const {
  if (!isStarted || !runningProcess) return std::nullopt;
  return runningProcess->GuideType;
}

// Uses stepAt, which stays on the step last begun while curProcess moves ahead: with the first
// step on screen, stepAt is 0 and curProcess is 1. The result is 0 when there is no such row.
std::uint32_t NormalGuideModule::GetCurRowId() const {
  if (!isStarted || stepAt < 0 || static_cast<std::size_t>(stepAt) >= guideConfigList.size()) return 0;
  return guideConfigList[static_cast<std::size_t>(stepAt)]->ID;
}

void NormalGuideModule::CheckGuideTriggerEvent(eGuideTriggerType _triggerType, std::uint32_t _param) {
  GuideMgr& mgr = GuideMgr::Instance();
  if (mgr.HoldTrigger(_triggerType, _param)) return;
  for (const GuideProcessConfig* process : GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(_triggerType)) {
    if (mgr.IsGuideTypeComplete(process->GuideType)) continue;
    if (!Matches(_triggerType, process->TriggerParam1, _param)) continue;
    // The request goes out before the guide runs, so completion records that it was triggered, not
    // that its steps were passed. One event starts at most one process, as the loop ends here.
    mgr.GuideCompleteReq(process->GuideType);
    GuideHandle(process);
    return;
  }
}

void NormalGuideModule::CheckUIGuideTriggerEvent(const std::string& _uiName) {
  GuideMgr& mgr = GuideMgr::Instance();
  if (mgr.HoldTrigger(_uiName)) return;
  for (const GuideProcessConfig* process : GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(eGuideTriggerType::eGTT_FirstOpenUI)) {
    if (mgr.IsGuideTypeComplete(process->GuideType)) continue;
    if (process->guideConfigList.empty() || process->guideConfigList.front()->WaitingUIName != _uiName) continue;
    mgr.GuideCompleteReq(process->GuideType);
    GuideHandle(process);
    return;
  }
}

void NormalGuideModule::GuideHandle(const GuideProcessConfig* _process) {
  // Refuses the type last started from here, so a repeated trigger does not replay it; a
  // disconnect or the direct start of another type lifts that.
  if (_process == nullptr || _process->GuideType == lastGuideType) return;
  if (guideConfigList.empty() && !isStarted) {
    isPreGuide = true;
    lastGuideType = _process->GuideType;
    startProcess(_process);
    return;
  }
  // The queue holds one entry per type, and it stores copies, so entries do not depend on the
  // caller's pointer.
  for (const GuideProcessConfig& waiting : waitingGuideProcessCfgList) {
    if (waiting.GuideType == _process->GuideType) return;
  }
  waitingGuideProcessCfgList.push_back(*_process);
}

void NormalGuideModule::GuideHandle(std::uint32_t _guideType) { GuideHandle(GuideConfigMgr::Instance().GetGuideProcessCfg(_guideType)); }

std::function<void()> NormalGuideModule::whileCurrent(std::function<void()> _fn) {
  return [life = std::weak_ptr<bool>(alive), mine = token, this, fn = std::move(_fn)] {
    // The weak pointer is tested first, because isCurrent() belongs to the module and the module
    // may be gone. After that the token decides: a callback made at token 4 does nothing once
    // clear() has raised it to 5.
    if (life.expired() || !isCurrent(mine)) return;
    fn();
  };
}

void NormalGuideModule::stopRoutines() {
  // A routine that stops itself runs on to its next wait, so this is safe from inside one.
  engine::StopRoutine(startRoutine);
  engine::StopRoutine(stepRoutine);
  startRoutine = {};
  stepRoutine = {};
}

void NormalGuideModule::clear() {
  // Raised first, so anything set off by the stops and releases below already counts as outdated.
  // The waiting queue and lastGuideType are left alone; callers that want them gone reset them.
  ++token;
  stopRoutines();
  playMovieId = -1;
  if (SpecialGuideState != nullptr) SpecialGuideState->Release();
  SpecialGuideState.reset();
  guideConfigList.clear();
  curProcess = 0;
  stepAt = 0;
  isStarted = false;
  runningProcess.reset();
}

void NormalGuideModule::startProcess(const GuideProcessConfig* _process) {
  startRoutine = CoDelegator::Coroutine(startGuideCO(*_process));
}

// _process is taken by value because a coroutine keeps its parameters across waits, while a
// reference could dangle once the config row or queue entry is gone.
engine::Routine NormalGuideModule::startGuideCO(GuideProcessConfig _process) {
  clear();
  // Read after clear(), which changes the token; an earlier value would make the later checks
  // fail.
  const std::uint64_t mine = token;
  runningProcess = _process;
  isStarted = true;
  isPreGuide = false;
  playMovieId = _process.AfterGuideTalk;
  GuideMgr& mgr = GuideMgr::Instance();
  guideCfgHandle.HandleGuideConfig(guideConfigList, &runningProcess.value(), mgr.World());
  if (guideConfigList.empty()) {
    // Its completion went to the server before the start: nothing to show counts as done.
    ELOG_INFO("guide: type {} has no step to show", _process.GuideType);
    endProcess();
    co_return;
  }
  const std::string first = guideConfigList.front()->WaitingUIName.value_or("");
  if (first == "MainIconUI") {
    while (!(mgr.World().IsMainStage() && mgr.World().IsMainIconUIVisible())) {
      co_await engine::NextFrame();
      // The guide can be ended or replaced during the wait, so the token is checked after each
      // resume before the routine goes on.
      if (!isCurrent(mine)) co_return;
    }
  } else if (first == "FightUI") {
    while (!mgr.World().IsFightStage()) {
      co_await engine::NextFrame();
      if (!isCurrent(mine)) co_return;
    }
  }
  next();
}

void NormalGuideModule::next() {
  GuideMgr& mgr = GuideMgr::Instance();
  const std::size_t count = guideConfigList.size();
  // curProcess counts the steps begun, so the one just passed is at curProcess - 1. With three
  // steps the first call has 0 and reports nothing; the last has 3, equal to count, and reports
  // index 2.
  if (curProcess > 0 && static_cast<std::size_t>(curProcess) <= count) {
    // A listener may end the guide; the step it reports is a copy's row, kept alive here.
    const std::shared_ptr<const GuideConfig> passed = guideConfigList[static_cast<std::size_t>(curProcess - 1)];
    const std::uint64_t mine = token;
    mgr.PassGuideConfigHandle(*passed);
    if (!isCurrent(mine)) return;
  }
  advance();
}

// Kept apart from next() so that stepCO() can move on from a skipped step without reporting it as
// passed.
void NormalGuideModule::advance() {
  GuideMgr& mgr = GuideMgr::Instance();
  if (static_cast<std::size_t>(curProcess) < guideConfigList.size()) {
    if (SpecialGuideState == nullptr) {
      SpecialGuideState = mgr.CreateGuideState(*guideConfigList[static_cast<std::size_t>(curProcess)]);
      if (SpecialGuideState != nullptr) mgr.Screen().SetAllActive(false);
    }
    stepRoutine = CoDelegator::Coroutine(stepCO());
    return;
  }
  mgr.Screen().SetAllActive(false);
  if (playMovieId < 1) {
    endProcess();
    return;
  }
  // isStarted stays true during the closing movie, so guides triggered meanwhile are queued.
  mgr.World().PlayMovie(playMovieId, whileCurrent([this] { endProcess(); }));
}

void NormalGuideModule::endProcess() {
  // Clearing comes before whileCurrent() below, so the delayed callback carries the new token;
  // made earlier, it would be outdated at once.
  clear();
  if (waitingGuideProcessCfgList.empty()) return;
  // A guide started or ended meanwhile keeps the queue for its own end.
  CoDelegator::DelayFrameAction(whileCurrent([this] {
    if (waitingGuideProcessCfgList.empty()) return;
    GuideProcessConfig queued = std::move(waitingGuideProcessCfgList.front());
    waitingGuideProcessCfgList.pop_front();
    startRoutine = CoDelegator::Coroutine(startGuideCO(std::move(queued)));
  }));
}

engine::Routine NormalGuideModule::stepCO() {
  const std::uint64_t mine = token;
  GuideMgr& mgr = GuideMgr::Instance();
  IGuideWorld& world = mgr.World();
  stepAt = curProcess;
  // Holds the row itself, since clear() may empty the list while this routine waits.
  const std::shared_ptr<const GuideConfig> step = guideConfigList[static_cast<std::size_t>(curProcess)];
  while (world.IsInSwitchStage()) {
    co_await engine::NextFrame();
    if (!isCurrent(mine)) co_return;
  }
  if (world.IsMainStage()) {
    while (!world.IsCanWalk()) {
      co_await engine::NextFrame();
      if (!isCurrent(mine)) co_return;
    }
  }
  if (SpecialGuideState != nullptr) {
    // Counted up front, so next() finds this row at curProcess - 1 when the state finishes.
    ++curProcess;
    for (;;) {
      if (SpecialGuideState == nullptr || SpecialGuideState->IsFinish()) {
        if (SpecialGuideState != nullptr) SpecialGuideState->Release();
        // The state must be gone before next(), because advance() creates one only when none
        // exists.
        SpecialGuideState.reset();
        if (step->SingleGuideTalk < 1) {
          next();
        } else {
          mgr.Screen().SetAllActive(false);
          world.PlayMovie(step->SingleGuideTalk, whileCurrent([this] { next(); }));
        }
        co_return;
      }
      SpecialGuideState->Run();
      co_await engine::NextFrame();
      if (!isCurrent(mine)) co_return;
    }
  }
  const std::string waiting = step->WaitingUIName.value_or("");
  if (waiting != kNoWaitingUI) {
    if (!world.HasUI(waiting)) {
      // Holding here would hold every pop-up and the return to the main scene with it.
      ELOG_WARN("guide: type {} row {} waits for screen \"{}\", which does not exist; the step is skipped", step->GuideType, step->ID,
                waiting);
      ++curProcess;
      advance();
      co_return;
    }
    while (!world.IsUIReady(waiting)) {
      co_await engine::NextFrame();
      if (!isCurrent(mine)) co_return;
    }
  }
  std::function<void()> finish;
  if (step->SingleGuideTalk < 1) {
    finish = whileCurrent([this] { next(); });
  } else {
    singleMovieId = step->SingleGuideTalk;
    // The inner whileCurrent() is made when the step is passed and guards the movie's end
    // separately, so a guide ended during the movie does not move on.
    finish = whileCurrent([this] {
      GuideMgr::Instance().Screen().SetAllActive(false);
      GuideMgr::Instance().World().PlayMovie(singleMovieId, whileCurrent([this] { next(); }));
    });
  }
  // Counted before the screen is asked, so a screen that calls back at once finds the next step.
  ++curProcess;
  mgr.Screen().ShowGuideConfig(*step, std::move(finish));
}

void NormalGuideModule::ForceGuideFinish() {
  clear();
  waitingGuideProcessCfgList.clear();
  // clear() has already run, so this callback carries the new token; if another guide starts
  // within the frame, its screen is not hidden.
  CoDelegator::DelayFrameAction(whileCurrent([] { GuideMgr::Instance().Screen().SetAllActive(false); }));
}

void NormalGuideModule::onDisconnect() {
  GuideMgr::Instance().Screen().SetAllActive(false);
  clear();
  // Lets the same type start again after a reconnect, which GuideHandle() would otherwise refuse.
  lastGuideType = kNoGuideType;
  isPreGuide = false;
  waitingGuideProcessCfgList.clear();
}

void NormalGuideModule::onSetRoleName(const pb::MsgSetRoleNameRes& _response) {
  if (_response.errorcode() == 0) CheckGuideTriggerEvent(eGuideTriggerType::eGTT_CreateRole, 0);
}

void NormalGuideModule::onPlayerChangeLv(const pb::MsgPlayerChangeLvSync& _sync) {
  CheckGuideTriggerEvent(eGuideTriggerType::eGTT_PlayerLv, _sync.tolv());
}

void NormalGuideModule::onSystemFuncOpen(eFunctionTokenType _type) {
  CheckGuideTriggerEvent(eGuideTriggerType::eGTT_OpenFunc, static_cast<std::uint32_t>(_type));
}

void NormalGuideModule::onQuestAccept(QuestInfoPtr _quest) {
  if (_quest != nullptr && _quest->questStatus == eQuestStatus::eQS_InComplete) {
    CheckGuideTriggerEvent(eGuideTriggerType::eGTT_AcceptQuest, _quest->questId);
  }
}

void NormalGuideModule::onQuestFinished(QuestInfoPtr _quest) {
  if (_quest != nullptr && _quest->questStatus == eQuestStatus::eQS_Over) {
    CheckGuideTriggerEvent(eGuideTriggerType::eGTT_FinishedQuest, _quest->questId);
  }
}

void NormalGuideModule::onQuestComplete(QuestInfoPtr _quest) {
  if (_quest != nullptr && _quest->questStatus == eQuestStatus::eQS_Complete) {
    CheckGuideTriggerEvent(eGuideTriggerType::eGTT_CompleteQuest, _quest->questId);
  }
}

void NormalGuideModule::onReachPosition(QuestInfoPtr _quest) {
  if (_quest == nullptr || !_quest->targetInfo[0]) return;
  // The parameter is the id of the first target, not the quest id that the other quest triggers
  // pass.
  CheckGuideTriggerEvent(eGuideTriggerType::eGTT_ReachQuestTarget, _quest->targetInfo[0]->questTargetId);
}
