#pragma once
// The quest records' reading rules in one place for the quest manager: the targets a quest keeps
// (positions 0 to 9), which target-progress update applies, and what the responder ids mean.
// Pure functions on the main thread's records; nothing is kept.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace pb {
class MsgQuestInfo;
class MsgQuestAcceptQuestRes;
class MsgQuestStateSync;
class MsgQuestTargetStateSync;
}  // namespace pb

// A responder id with every bit set: the quest has no NPC to hand it in at.
inline constexpr uint32_t kQuestNoResponderNpc = 0xFFFFFFFFu;
inline constexpr std::size_t kQuestTargetMaxCount = 10;

struct QuestTargetState {
  uint32_t questTargetId = 0;
  uint32_t currentCount = 0;
  bool isCompleted = false;
  bool operator==(const QuestTargetState&) const = default;
};

// Position i holds the list's element i; a position stays empty when its target row is missing.
using QuestTargets = std::array<std::optional<QuestTargetState>, kQuestTargetMaxCount>;
// Whether the quest target table has a row of this id.
using QuestTargetRowExists = std::function<bool(uint32_t questTargetId)>;

// The targets of an accepted quest; elements past the tenth are dropped with one log line.
QuestTargets ReadQuestTargets(const pb::MsgQuestInfo& _info, const QuestTargetRowExists& _hasRow);
// The targets of an accept answer: its target ids, each at count 0 and not completed.
QuestTargets ReadAcceptedQuestTargets(const pb::MsgQuestAcceptQuestRes& _res, const QuestTargetRowExists& _hasRow);
// Applies one target's progress when its index is 0 to 9 and the target held there has the same
// id; tells whether it applied.
bool ApplyQuestTargetProgress(QuestTargets& _targets, const pb::MsgQuestTargetStateSync& _sync);

bool QuestHasResponder(uint32_t _npcResponserId);

struct QuestStateNpcs {
  uint32_t npcGiverId = 0;
  uint32_t npcResponserId = 0;
  bool operator==(const QuestStateNpcs&) const = default;
};
// Giver and responder of a state sync come from its own fields 2 and 3 (0 when left out), never
// from the embedded base info.
QuestStateNpcs ReadQuestStateNpcs(const pb::MsgQuestStateSync& _sync);
