/*
 * Turns quest, battle and scene events into tutorial actions. Each module adds its handlers in
 * Init and takes them off in Release, and its destructor calls Release so that no event list is
 * left holding a pointer to a dead module. The first-pet walk runs as a routine that waits for a
 * settled main stage before it acts. The catching lesson shows nothing itself: it passes guide
 * types to the NormalGuideModule it fetches from GuideMgr on each event. Both decide from what
 * GuideMgr's World() reports at that moment and keep no quest or battle state of their own.
 */
#include "quest/guide/special_guide_modules.h"

#include <algorithm>

#include "battle/manager/fight_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/messenger.h"
#include "quest/guide/guide_mgr.h"
#include "quest/manager/quest_mgr.h"
#include "world/objects/scene_object_mgr.h"

// ---- the first-pet walk

AutoSelectPetGuideModule::~AutoSelectPetGuideModule() { Release(); }

void AutoSelectPetGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  QuestMgr& quests = QuestMgr::Instance();
  quests.OnQuestSynchronizationDoneAction.Add(this, &AutoSelectPetGuideModule::onQuestSynchronizationDone);
  quests.OnQuestChangeAction.Add(this, &AutoSelectPetGuideModule::onQuestChange);
}

void AutoSelectPetGuideModule::Release() {
  // Waiting walks are stopped before the subscription check, so even a module that is no longer
  // subscribed leaves none behind to act after release.
  for (const engine::RoutineHandle& routine : routines) engine::StopRoutine(routine);
  routines.clear();
  if (!subscribed) return;
  subscribed = false;
  // Release also runs from the destructor, when the manager may already be gone; then there is no
  // list left to leave.
  if (QuestMgr::HasInstance()) {
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestSynchronizationDoneAction.Remove(this, &AutoSelectPetGuideModule::onQuestSynchronizationDone);
    quests.OnQuestChangeAction.Remove(this, &AutoSelectPetGuideModule::onQuestChange);
  }
}

std::size_t AutoSelectPetGuideModule::GetWaitingCount() const {
  // Finished routines stay in the vector until the next event prunes them, so its size would count
  // too many.
  return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [](const engine::RoutineHandle& r) { return r.IsRunning(); }));
}

void AutoSelectPetGuideModule::onQuestSynchronizationDone() { startWalkCheck(); }
void AutoSelectPetGuideModule::onQuestChange(QuestInfoPtr) { startWalkCheck(); }

void AutoSelectPetGuideModule::startWalkCheck() {
  // Pruning here keeps the vector from growing with every quest change. Walks still waiting are
  // kept, not replaced, so two events during one stage switch lead to two AutoWalk calls.
  std::erase_if(routines, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
  routines.push_back(CoDelegator::Coroutine(walkCO()));
}

// The conditions are read after the wait, so the walk depends on the pets and quest of the moment
// the stage is ready, not of the moment the event fired.
engine::Routine AutoSelectPetGuideModule::walkCO() {
  IGuideWorld& world = GuideMgr::Instance().World();
  while (!(world.IsMainStage() && !world.IsInSwitchStage())) co_await engine::NextFrame();
  if (world.HasTeamPet() || !world.HasPlayerObject()) co_return;
  const QuestInfoPtr main = world.GetMainQuestInfo();
  // Only the first target of the main quest counts. Without a main quest the target stays null and
  // the routine ends on the next line.
  const QuestTargetInfo* target = main != nullptr ? main->GetTargetInfo(0) : nullptr;
  if (target == nullptr || target->questTargetCfg == nullptr || target->isCompleted) co_return;
  if (target->questTargetCfg->TargetType == eQuestTargetType::eQTT_SelectInitPet) world.AutoWalk(main->questId);
}

// ---- the catching lesson

CatchPetGuideModule::~CatchPetGuideModule() { Release(); }

void CatchPetGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnPreStartFightAction.Add(this, &CatchPetGuideModule::onPreStartFight);
  fights.OnSwitchRoomStateAction.Add(this, &CatchPetGuideModule::onSwitchRoomState);
  Messenger::AddListener(MsgEventType::THROW_BALL_HIT_TYPE, Callback<std::uint32_t>(this, &CatchPetGuideModule::onBallHitType));
}

void CatchPetGuideModule::Release() {
  if (!subscribed) return;
  subscribed = false;
  if (FightMgr::HasInstance()) {
    FightMgr& fights = FightMgr::Instance();
    fights.OnPreStartFightAction.Remove(this, &CatchPetGuideModule::onPreStartFight);
    fights.OnSwitchRoomStateAction.Remove(this, &CatchPetGuideModule::onSwitchRoomState);
  }
  // The callback is built anew, so it must name the same object and method as the one added in
  // Init.
  Messenger::RemoveListener(MsgEventType::THROW_BALL_HIT_TYPE, Callback<std::uint32_t>(this, &CatchPetGuideModule::onBallHitType));
}

// A quest the world does not know counts as no lesson, and so does one that is only offered or
// already over.
bool CatchPetGuideModule::isLessonOn() const {
  const QuestInfoPtr quest = GuideMgr::Instance().World().GetQuestInfo(kLessonQuest);
  return quest != nullptr && quest->questStatus == eQuestStatus::eQS_InComplete;
}

bool CatchPetGuideModule::isWildBattle() const {
  return GuideMgr::Instance().World().GetFightRoomType() == eFightRoomType::eFRT_FieldPet;
}

void CatchPetGuideModule::onPreStartFight() {
  NormalGuideModule* normal = GuideMgr::Instance().GetNormalGuideModule();
  if (normal != nullptr && isLessonOn() && isWildBattle()) normal->GuideHandle(kStartGuideType);
}

void CatchPetGuideModule::onSwitchRoomState(eFightRoomState _state) {
  if (_state != eFightRoomState::eFRS_SelectCommand || !isLessonOn() || !isWildBattle()) return;
  GuideMgr& mgr = GuideMgr::Instance();
  const std::optional<float> ratio = mgr.World().GetOppositePetHpRatio(1);
  NormalGuideModule* normal = mgr.GetNormalGuideModule();
  if (!ratio || normal == nullptr) return;
  // The comparison is strict: 50 of 100 HP gives 0.5 and picks the weak guide, 51 of 100 picks the
  // healthy one. With no ratio to read, no guide is started.
  normal->GuideHandle(*ratio > 0.5f ? kHealthyGuideType : kWeakGuideType);
}

void CatchPetGuideModule::onBallHitType(std::uint32_t _hitType) {
  if (_hitType != static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Missed) || !isLessonOn()) return;
  // This ends whatever guide is running, not just the lesson's own types, and the kind of battle
  // is not checked.
  if (NormalGuideModule* normal = GuideMgr::Instance().GetNormalGuideModule()) normal->ForceGuideFinish();
}

// ---- the listening modules

FirstEnterGameGuideModule::~FirstEnterGameGuideModule() { Release(); }

void FirstEnterGameGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  SceneObjectMgr::Instance().OnCreateObjectAction.Add(this, &FirstEnterGameGuideModule::onCreateObject);
}

void FirstEnterGameGuideModule::Release() {
  if (!subscribed) return;
  subscribed = false;
  if (SceneObjectMgr::HasInstance()) SceneObjectMgr::Instance().OnCreateObjectAction.Remove(this, &FirstEnterGameGuideModule::onCreateObject);
}

ErrorStateRelieveGuideModule::~ErrorStateRelieveGuideModule() { Release(); }

void ErrorStateRelieveGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  FightMgr::Instance().OnSwitchRoomStateAction.Add(this, &ErrorStateRelieveGuideModule::onSwitchRoomState);
}

void ErrorStateRelieveGuideModule::Release() {
  if (!subscribed) return;
  subscribed = false;
  if (FightMgr::HasInstance()) FightMgr::Instance().OnSwitchRoomStateAction.Remove(this, &ErrorStateRelieveGuideModule::onSwitchRoomState);
}

BlackCrowGuideModule::~BlackCrowGuideModule() { Release(); }

void BlackCrowGuideModule::Init() {
  if (subscribed) return;
  subscribed = true;
  QuestMgr::Instance().OnQuestFinishedAction.Add(this, &BlackCrowGuideModule::onQuestFinished);
}

void BlackCrowGuideModule::Release() {
  if (!subscribed) return;
  subscribed = false;
  if (QuestMgr::HasInstance()) QuestMgr::Instance().OnQuestFinishedAction.Remove(this, &BlackCrowGuideModule::onQuestFinished);
}
