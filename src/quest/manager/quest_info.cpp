/*
 * Answers questions about one quest by scanning its target slots. Slots can be empty and a
 * target's config row can be null, so the type checks test both before reading the type.
 */
#include "quest/manager/quest_info.h"

#include "quest/talk/quest_hand_in_tools.h"

const QuestTargetInfo* QuestInfo::GetTargetInfo(std::uint32_t _index) const {
  if (_index >= targetInfo.size() || !targetInfo[_index]) return nullptr;
  return &*targetInfo[_index];
}

// False also for an id that no slot holds; with duplicates the first matching slot decides.
bool QuestInfo::IsQuestTargetFinish(std::uint32_t _questTargetId) const {
  for (const auto& slot : targetInfo) {
    if (slot && slot->questTargetId == _questTargetId) return slot->isCompleted;
  }
  return false;
}

bool QuestInfo::IsHaveQuestTargetType(eQuestTargetType _type) const {
  for (const auto& slot : targetInfo) {
    if (slot && slot->questTargetCfg != nullptr && slot->questTargetCfg->TargetType == _type) return true;
  }
  return false;
}

bool QuestInfo::IsHaveGivePetQuest() const {
  for (const auto& slot : targetInfo) {
    if (slot && slot->questTargetCfg != nullptr && QuestPetTool::IsGiveNpcPetQuestTargetType(slot->questTargetCfg->TargetType)) {
      return true;
    }
  }
  return false;
}

bool QuestInfo::IsHaveGiveRuneQuest() const {
  return IsHaveQuestTargetType(eQuestTargetType::eQTT_NpcLookRune) || IsHaveQuestTargetType(eQuestTargetType::eQTT_GiveNpcRune);
}

void QuestInfo::Clear() {
  questId = 0;
  questCfg = nullptr;
  questStatus = eQuestStatus::eQS_None;
  updateTime = 0;
  // Slots are emptied in place, so each index stays valid and GetTargetInfo then returns null.
  for (auto& slot : targetInfo) slot.reset();
}
