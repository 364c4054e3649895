#pragma once
// The two quest actions other screens start: going to the quest's target (a screen for some
// target types, else the quest auto-walk) and fighting the quest's NPC. The NPC battle start and
// the stamina held are reached through QuestFightPorts, filled where the client is assembled.
// Stateless; main thread.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"
#include "quest/manager/quest_info.h"

class NpcObject;

// Starts an NPC battle (the NPC fight manager and facade).
class IQuestFightStarter {
 public:
  virtual ~IQuestFightStarter() = default;
  // A quest target's fight at a difficulty.
  virtual void FightWithNpc(NpcObject& _npc, std::uint32_t _difficulty, std::uint32_t _questTargetId) = 0;
  // The NPC's own fight, as its talk button starts it.
  virtual void FightNpc(NpcObject& _npc) = 0;
};

// The stamina the player holds.
class IQuestStamina {
 public:
  virtual ~IQuestStamina() = default;
  virtual bool HasEnoughPower(std::uint32_t _cost) = 0;
};

class QuestFightPorts : public Singleton<QuestFightPorts> {
 public:
  QuestFightPorts();
  // Null returns to the stand-in.
  void SetFightStarter(IQuestFightStarter* _starter) { fightStarter = _starter; }
  void SetStamina(IQuestStamina* _stamina) { stamina = _stamina; }
  IQuestFightStarter& FightStarter();
  IQuestStamina& Stamina();
  bool IsFightStarterFilled() const { return fightStarter != nullptr; }
  bool IsStaminaFilled() const { return stamina != nullptr; }

  // Starts the quest auto-walk (clear, then walk for the quest); empty, nothing walks.
  std::function<void(std::uint32_t questId)> autoWalk;

 private:
  IQuestFightStarter* fightStarter = nullptr;
  IQuestStamina* stamina = nullptr;
};

class QuestTool {
 public:
  static void GotoQuestTarget(const QuestInfoPtr& _quest);
  static void HandleFight(const QuestInfoPtr& _quest, bool _isAcceptQuest);
  // The optional fight at a target NPC: its fight lines, then its fight.
  static void NoForceFight(NpcObject& _npc);
};
