/*
 * Runs guide rows that wait for a situation in the game. Until a state has started, Run polls
 * CheckCondition and starts it only while the manager reports no guide running; after that it
 * polls CheckFinish and tears down through Finish. Quest and round events only set flags that a
 * later poll or routine step reads. Showing a row goes from the start routine through the wait for
 * its screen to ShowRow, whose callback sets isFinish for the next poll. The factory picks the
 * state from the row's trigger type.
 */
#include "quest/guide/guide_states.h"

#include <utility>

#include "battle/manager/fight_mgr.h"
#include "core/services/co_delegator.h"
#include "quest/guide/guide_mgr.h"
#include "quest/manager/quest_mgr.h"

namespace {
constexpr const char* kStateWaitsForNoUI = "-1";
}  // namespace

BaseGuideState::~BaseGuideState() {
  // Not Release(): a subclass's override is gone by now.
  engine::StopRoutine(startGuideCoroutine);
  engine::StopRoutine(waitUICoroutine);
}

IGuideWorld& BaseGuideState::World() { return GuideMgr::Instance().World(); }

void BaseGuideState::Run() {
  if (isGuiding) {
    if (CheckFinish()) Finish();
    return;
  }
  // Finished before it started: its owner drops it unshown.
  if (isFinish) return;
  if (CheckCondition() && !GuideMgr::Instance().IsGuiding()) StartGuide();
}

void BaseGuideState::StartGuide() {
  // Set before the routine is created, so the next poll checks for the finish instead of starting
  // a second time.
  isGuiding = true;
  OnStartGuideSync();
  startGuideCoroutine = CoDelegator::Coroutine(OnStartGuide());
}

// Release is virtual and comes last, so a subclass's override also runs on a normal finish, after
// OnFinish and after the screen is hidden.
void BaseGuideState::Finish() {
  OnFinish();
  GuideMgr::Instance().Screen().SetAllActive(false);
  Release();
}

void BaseGuideState::Release() {
  engine::StopRoutine(startGuideCoroutine);
  engine::StopRoutine(waitUICoroutine);
  // Cleared so that a second Release, or the destructor after it, does not stop the old routines
  // again.
  startGuideCoroutine = {};
  waitUICoroutine = {};
}

engine::Routine BaseGuideState::OnStartGuide() { co_await engine::NextFrame(); }

engine::Routine BaseGuideState::WaitForUI(std::function<void()> _action) {
  // A row without a waiting screen is treated like "-1".
  const std::string name = guideConfig.WaitingUIName.value_or(kStateWaitsForNoUI);
  if (name == kStateWaitsForNoUI) {
    if (_action) _action();
    co_return;
  }
  if (!World().HasUI(name)) co_return;
  while (!World().IsUIVisible(name)) co_await engine::NextFrame();
  if (_action) _action();
}

engine::RoutineHandle BaseGuideState::StartWaitForUI(std::function<void()> _action) {
  waitUICoroutine = CoDelegator::Coroutine(WaitForUI(std::move(_action)));
  return waitUICoroutine;
}

void BaseGuideState::ShowRow() {
  // The screen may keep this callback longer than the state lives, so the weak pointer is checked
  // before this is touched. The callback only sets the flag; hiding the screen is left to Finish.
  GuideMgr::Instance().Screen().ShowGuideConfig(guideConfig, [life = std::weak_ptr<bool>(alive), this] {
    if (!life.expired()) isFinish = true;
  });
}

// ---- trigger types 7 and 11

QuestWaitBattleState::QuestWaitBattleState(const GuideConfig& _config, bool _finishedQuest)
    : BaseGuideState(_config), finishedQuest(_finishedQuest) {
  QuestMgr& quests = QuestMgr::Instance();
  if (finishedQuest) {
    quests.OnQuestFinishedAction.Add(this, &QuestWaitBattleState::onQuestEvent);
  } else {
    quests.OnQuestAcceptAction.Add(this, &QuestWaitBattleState::onQuestEvent);
  }
  questSubscribed = true;
}

QuestWaitBattleState::~QuestWaitBattleState() { unsubscribe(); }

void QuestWaitBattleState::onQuestEvent(QuestInfoPtr _quest) {
  if (_quest == nullptr || isQuestAccepted || _quest->questId != guideConfig.TriggerParam1) return;
  const eQuestStatus wanted = finishedQuest ? eQuestStatus::eQS_Over : eQuestStatus::eQS_InComplete;
  if (_quest->questStatus != wanted) return;
  // Stays set from here on, so later events of the same quest are ignored.
  isQuestAccepted = true;
  listenRounds();
}

// Runs only after the quest milestone; until the first round event after it, currentRound stays 0.
void QuestWaitBattleState::onBigRoundTurned(std::uint32_t _round) { currentRound = _round; }

void QuestWaitBattleState::listenRounds() {
  // Both the quest event and the poll in CheckCondition lead here; the flag keeps it to one
  // subscription.
  if (roundSubscribed) return;
  FightMgr::Instance().OnBigRoundTurned.Add(this, &QuestWaitBattleState::onBigRoundTurned);
  roundSubscribed = true;
}

bool QuestWaitBattleState::CheckCondition() {
  IGuideWorld& world = World();
  // Polling catches a quest that reached its milestone before this state subscribed. The poll that
  // finds it still returns false, so the battle is first looked at on the next Run.
  if (!isQuestAccepted) {
    if (finishedQuest) {
      isQuestAccepted = world.IsMainQuestFinished(guideConfig.TriggerParam1);
    } else if (const QuestInfoPtr quest = world.GetQuestInfo(guideConfig.TriggerParam1)) {
      isQuestAccepted = quest->questStatus == eQuestStatus::eQS_InComplete;
    }
    if (isQuestAccepted) listenRounds();
    return false;
  }
  const std::optional<bool> hasNpc = world.FightRoomHasNpcConfig();
  // Tests the optional, not the bool inside it: no value means no battle.
  if (!hasNpc) return false;
  // With ExtendParam1 2 and ExtendParam2 3, a room with an NPC configuration fits and the hint
  // starts while currentRound is 3, not at 2 or 4. An ExtendParam1 other than 1 or 2 fits no
  // battle.
  const bool fits = (guideConfig.ExtendParam1 == 1 && !*hasNpc) || (guideConfig.ExtendParam1 == 2 && *hasNpc);
  return fits && static_cast<std::int64_t>(currentRound) == guideConfig.ExtendParam2;
}

engine::Routine QuestWaitBattleState::OnStartGuide() {
  // No action is passed because the row is shown after the wait ends, which includes the early end
  // for a screen that does not exist.
  co_await StartWaitForUI(nullptr);
  ShowRow();
}

void QuestWaitBattleState::OnFinish() { unsubscribe(); }

// Called from OnFinish and again from the destructor; the flags make the second call do nothing.
// HasInstance keeps teardown from reaching for a manager that is already gone.
void QuestWaitBattleState::unsubscribe() {
  if (questSubscribed && QuestMgr::HasInstance()) {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestFinishedAction.Remove(this, &QuestWaitBattleState::onQuestEvent);
    quests.OnQuestAcceptAction.Remove(this, &QuestWaitBattleState::onQuestEvent);
  }
  questSubscribed = false;
  if (roundSubscribed && FightMgr::HasInstance()) FightMgr::Instance().OnBigRoundTurned.Remove(this, &QuestWaitBattleState::onBigRoundTurned);
  roundSubscribed = false;
}

// ---- trigger type 9

bool QuestBattleInBadStateState::CheckFinish() { return !World().GetFightRoomType().has_value(); }

void QuestBattleInBadStateState::Release() {
  BaseGuideState::Release();
  // Also reached when the owner releases the state while the battle still runs, so IsFinish turns
  // true without CheckFinish.
  isFinish = true;
}

// ---- trigger type 13

KeepGuideState::KeepGuideState(const GuideConfig& _config) : BaseGuideState(_config) {
  QuestMgr& quests = QuestMgr::Instance();
  quests.OnQuestAcceptAction.Add(this, &KeepGuideState::onQuestAccept);
  quests.OnQuestFinishedAction.Add(this, &KeepGuideState::onQuestFinished);
  subscribed = true;
}

KeepGuideState::~KeepGuideState() { unsubscribe(); }

// With ExtendParam1 1, ExtendParam2 100 and ExtendParam3 120, accepting quest 100 begins the hold
// here and finishing 120 ends it in onQuestFinished. With ExtendParam1 2 the two handlers swap
// roles.
void KeepGuideState::onQuestAccept(QuestInfoPtr _quest) {
  if (_quest == nullptr || _quest->questStatus != eQuestStatus::eQS_InComplete) return;
  const auto id = static_cast<std::int64_t>(_quest->questId);
  if (id == guideConfig.ExtendParam2) {
    if (guideConfig.ExtendParam1 == 1) beginToHold = true;
  } else if (id == guideConfig.ExtendParam3 && guideConfig.ExtendParam1 == 2) {
    isFinish = true;
  }
}

void KeepGuideState::onQuestFinished(QuestInfoPtr _quest) {
  if (_quest == nullptr || _quest->questStatus != eQuestStatus::eQS_Over) return;
  const auto id = static_cast<std::int64_t>(_quest->questId);
  if (id == guideConfig.ExtendParam2) {
    if (guideConfig.ExtendParam1 == 2) beginToHold = true;
  } else if (id == guideConfig.ExtendParam3 && guideConfig.ExtendParam1 == 1) {
    // If the hint has not started, Run now never starts it; if it has, the next poll finishes it,
    // even while its routine still waits for the main scene.
    isFinish = true;
  }
}

engine::Routine KeepGuideState::OnStartGuide() {
  // Run checked IsGuiding only at the start; the main scene may come up much later, so it is
  // checked again every frame.
  GuideMgr& mgr = GuideMgr::Instance();
  while (!(World().IsMainSceneUIReady() && !mgr.IsPreGuiding() && !mgr.IsGuiding())) co_await engine::NextFrame();
  // Not awaited: the wait runs on under its own handle, which Release and the destructor stop, so
  // the captured this stays valid.
  StartWaitForUI([this] { ShowRow(); });
}

void KeepGuideState::unsubscribe() {
  if (subscribed && QuestMgr::HasInstance()) {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.Remove(this, &KeepGuideState::onQuestAccept);
    quests.OnQuestFinishedAction.Remove(this, &KeepGuideState::onQuestFinished);
  }
  subscribed = false;
}

// ---- factory

std::unique_ptr<IGuideState> GuideStateFactory::CreateGuideState(const GuideConfig* _config) {
  if (_config == nullptr) return nullptr;
  // The state copies the row, so it does not depend on the pointer afterwards.
  switch (_config->TriggerType) {
    case eGuideTriggerType::eGTT_AcceptQuestWaitBattle:
      return std::make_unique<AcceptQuestWaitBattleState>(*_config);
    case eGuideTriggerType::eGTT_QuestBattleInBadState:
      return std::make_unique<QuestBattleInBadStateState>(*_config);
    case eGuideTriggerType::eGTT_FinishQuestWaitBattle:
      return std::make_unique<FinishQuestWaitBattleState>(*_config);
    case eGuideTriggerType::eGTT_KeepGuide:
      return std::make_unique<KeepGuideState>(*_config);
    default:
      return nullptr;
  }
}
