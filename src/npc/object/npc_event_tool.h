#pragma once
// Whether an NPC's event trigger row is met, and whether the NPC's item gift or forced talk of a
// trigger row is done by its last status. The quest, gym and charge states come through
// NpcEventHosts; everything else from the managers that keep it. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/loop/singleton.h"

class NpcEventTriggerConfig;
class NpcSceneObject;

// What the triggers read of subsystems above the NPCs. Until filled, no quest is accepted or
// finished, no gym is won and nothing was paid.
class NpcEventHosts : public Singleton<NpcEventHosts> {
 public:
  // QuestMgr.IsQuestAcceped and QuestMgr.IsMainQuestFinished.
  std::function<bool(std::uint32_t)> isQuestAcceped;
  std::function<bool(std::uint32_t)> isMainQuestFinished;
  // GymMgr.GetGymInfo(id).finishCnt; none when the gym has no record.
  std::function<std::optional<std::uint32_t>(std::uint32_t)> getGymFinishCnt;
  // ChargeMgr.GetPayRealCurrencyNumber.
  std::function<std::uint32_t()> getPayRealCurrencyNumber;
};

class NpcEventTool {
 public:
  static bool IsNpcEventTriggered(const NpcEventTriggerConfig* _row);
  static bool IsGotNpcItem(const NpcSceneObject& _npcObject, std::uint32_t _evtCfgId);
  static bool IsForceTalked(const NpcSceneObject& _npcObject, std::uint32_t _evtCfgId);
};
