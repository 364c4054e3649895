#pragma once
// Guide states: a guide row that waits for a situation in the game (a quest milestone, a given
// round of a given kind of battle) before its step shows on the guide screen. The owner (the guide
// manager for tip rows, the normal module for a step of a running process) polls Run once per
// frame and drops the state once IsFinish is true; dropping it ends its event subscriptions.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "config/tables/guide_config.h"
#include "engine/routine/routine.h"
#include "quest/guide/guide_ports.h"
#include "quest/manager/quest_info.h"

class BaseGuideState : public IGuideState {
 public:
  explicit BaseGuideState(const GuideConfig& _config) : guideConfig(_config) {}
  ~BaseGuideState() override;
  BaseGuideState(const BaseGuideState&) = delete;
  BaseGuideState& operator=(const BaseGuideState&) = delete;

  void Run() override;
  // Stops the start routine and whatever it started.
  void Release() override;
  bool IsGuiding() const override { return isGuiding; }
  bool IsFinish() const override { return isFinish; }

 protected:
  virtual void OnFinish() {}
  virtual engine::Routine OnStartGuide();
  virtual void OnStartGuideSync() {}
  virtual bool CheckCondition() { return false; }
  virtual bool CheckFinish() { return false; }

  // Waits until the row's waiting screen shows, then runs the action; a row waiting for no screen
  // ("-1") runs it at once, a screen that does not exist never runs it.
  engine::Routine WaitForUI(std::function<void()> _action);
  // Starts WaitForUI as a routine of its own, stopped with this state.
  engine::RoutineHandle StartWaitForUI(std::function<void()> _action);
  // Shows the row on the guide screen; the player's finishing it finishes the state.
  void ShowRow();
  IGuideWorld& World();

  GuideConfig guideConfig;
  engine::RoutineHandle startGuideCoroutine;
  engine::RoutineHandle waitUICoroutine;
  bool isGuiding = false;
  bool isFinish = false;

 private:
  void StartGuide();
  void Finish();
  // Expires with the state: the screen's finish action checks it.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// Rows of trigger types 7 and 11: a hint at round ExtendParam2 of a battle (ExtendParam1 1: one
// without an NPC configuration, 2: one with) fought once quest TriggerParam1 is in progress (7) or
// finished (11).
class QuestWaitBattleState : public BaseGuideState {
 public:
  ~QuestWaitBattleState() override;

 protected:
  QuestWaitBattleState(const GuideConfig& _config, bool _finishedQuest);
  bool CheckCondition() override;
  bool CheckFinish() override { return isFinish; }
  engine::Routine OnStartGuide() override;
  void OnFinish() override;

  bool isQuestAccepted = false;
  std::uint32_t currentRound = 0;

 private:
  void onQuestEvent(QuestInfoPtr _quest);
  void onBigRoundTurned(std::uint32_t _round);
  void listenRounds();
  void unsubscribe();
  bool finishedQuest;
  bool questSubscribed = false;
  bool roundSubscribed = false;
};

class AcceptQuestWaitBattleState final : public QuestWaitBattleState {
 public:
  explicit AcceptQuestWaitBattleState(const GuideConfig& _config) : QuestWaitBattleState(_config, false) {}
};

class FinishQuestWaitBattleState final : public QuestWaitBattleState {
 public:
  explicit FinishQuestWaitBattleState(const GuideConfig& _config) : QuestWaitBattleState(_config, true) {}
};

// Rows of trigger type 9. It shows nothing; started in a battle, it finishes when that battle
// ends (started outside one, at once) or when it is released with its guide, so a process with
// such a step never waits for ever.
class QuestBattleInBadStateState final : public BaseGuideState {
 public:
  using BaseGuideState::BaseGuideState;
  void Release() override;

 protected:
  bool CheckCondition() override { return true; }
  bool CheckFinish() override;
  void OnFinish() override { isFinish = true; }
};

// Rows of trigger type 13: a hint that holds between two quest milestones. ExtendParam1 1: from
// the acceptance of quest ExtendParam2 to the finishing of quest ExtendParam3; 2: from the
// finishing of ExtendParam2 to the acceptance of ExtendParam3. It shows once the main scene's
// screens are up and no other guide runs.
class KeepGuideState final : public BaseGuideState {
 public:
  explicit KeepGuideState(const GuideConfig& _config);
  ~KeepGuideState() override;

 protected:
  bool CheckCondition() override { return beginToHold; }
  bool CheckFinish() override { return isFinish; }
  engine::Routine OnStartGuide() override;
  void OnFinish() override { unsubscribe(); }

 private:
  void onQuestAccept(QuestInfoPtr _quest);
  void onQuestFinished(QuestInfoPtr _quest);
  void unsubscribe();
  bool beginToHold = false;
  bool subscribed = false;
};

class GuideStateFactory {
 public:
  // None for an absent row or one that no state runs.
  static std::unique_ptr<IGuideState> CreateGuideState(const GuideConfig* _config);
};
