#pragma once
// One quest as the server pushed it, with its ten target slots. Owned by QuestMgr's table and
// shared with the screens and tools that hold it beyond a tidy; main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/quest_config.h"
#include "proto/readers/quest_record_reader.h"

enum class eQuestStatus : std::uint32_t {
  eQS_None = 0,
  eQS_Available = 1,
  eQS_Unavailable = 2,
  eQS_Complete = 3,
  eQS_InComplete = 4,
  eQS_Failed = 5,
  eQS_Over = 6,
  eQS_Cnt = 7,
};

struct QuestTargetInfo {
  std::uint32_t questTargetId = 0;
  std::shared_ptr<const QuestTargetConfig> questTargetCfg;
  std::uint32_t currentCount = 0;
  bool isCompleted = false;

  void Clear() { *this = QuestTargetInfo(); }
};

class QuestInfo {
 public:
  std::uint32_t questId = 0;
  std::shared_ptr<const QuestConfig> questCfg;
  eQuestStatus questStatus = eQuestStatus::eQS_None;
  std::uint32_t updateTime = 0;
  std::uint32_t npcGiverId = kQuestNoResponderNpc;
  std::uint32_t npcResponserId = kQuestNoResponderNpc;
  std::array<std::optional<QuestTargetInfo>, kQuestTargetMaxCount> targetInfo;

  // None above index 9 or for an empty slot.
  const QuestTargetInfo* GetTargetInfo(std::uint32_t _index) const;
  bool IsQuestTargetFinish(std::uint32_t _questTargetId) const;
  bool IsHaveQuestTargetType(eQuestTargetType _type) const;
  bool IsHaveGivePetQuest() const;
  bool IsHaveGiveRuneQuest() const;
  // The NPC ids stay: a later sync of the same quest finds its NPCs again.
  void Clear();
};

using QuestInfoPtr = std::shared_ptr<QuestInfo>;
