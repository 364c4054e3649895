#pragma once
// The guide modules registered after the table-driven one. Each listens to a few game events
// from Init to Release; none keeps a guide of its own (Run does nothing, IsGuiding is false).
// AutoSelectPetGuideModule walks a new player without pets to where the first pet is chosen;
// CatchPetGuideModule runs the catching lesson's battle guides while quest 9 is in progress and
// ends the running guide on a missed ball. The other three only hold their events. Owned by
// GuideMgr; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/define/fight_define.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_guide_module.h"
#include "quest/manager/quest_info.h"

class SceneObject;

class QuietGuideModule : public IGuideModule {
 public:
  void Init() override {}
  void Run() override {}
  void Release() override {}
  bool IsGuiding() override { return false; }
};

class AutoSelectPetGuideModule final : public QuietGuideModule {
 public:
  ~AutoSelectPetGuideModule() override;
  void Init() override;
  void Release() override;
  std::size_t GetWaitingCount() const;

 private:
  void onQuestSynchronizationDone();
  void onQuestChange(QuestInfoPtr _quest);
  void startWalkCheck();
  engine::Routine walkCO();
  std::vector<engine::RoutineHandle> routines;
  bool subscribed = false;
};

class CatchPetGuideModule final : public QuietGuideModule {
 public:
  static constexpr std::uint32_t kLessonQuest = 9;
  static constexpr std::uint32_t kStartGuideType = 6;
  static constexpr std::uint32_t kHealthyGuideType = 7;
  static constexpr std::uint32_t kWeakGuideType = 8;

  ~CatchPetGuideModule() override;
  void Init() override;
  void Release() override;

 private:
  bool isLessonOn() const;
  bool isWildBattle() const;
  void onPreStartFight();
  void onSwitchRoomState(eFightRoomState _state);
  void onBallHitType(std::uint32_t _hitType);
  bool subscribed = false;
};

class FirstEnterGameGuideModule final : public QuietGuideModule {
 public:
  ~FirstEnterGameGuideModule() override;
  void Init() override;
  void Release() override;

 private:
  void onCreateObject(SceneObject*) {}
  bool subscribed = false;
};

class ErrorStateRelieveGuideModule final : public QuietGuideModule {
 public:
  ~ErrorStateRelieveGuideModule() override;
  void Init() override;
  void Release() override;

 private:
  void onSwitchRoomState(eFightRoomState) {}
  bool subscribed = false;
};

class BlackCrowGuideModule final : public QuietGuideModule {
 public:
  ~BlackCrowGuideModule() override;
  void Init() override;
  void Release() override;

 private:
  void onQuestFinished(QuestInfoPtr) {}
  bool subscribed = false;
};
