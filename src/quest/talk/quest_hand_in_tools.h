#pragma once
// Which of the player's pets, eggs and runes fit a hand-in target, and whether enough are held.
// Pure functions over the pet and rune managers' current maps; nothing is cached. A reserve list
// holds the pets earlier checks promised to other targets, so one pet is never counted twice.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/quest_config.h"
#include "proto/pet.pb.h"
#include "quest/manager/quest_info.h"

struct QuestSelectPetInfo {
  std::uint32_t container = 0;  // 1 the team, 2 the bag
  std::uint32_t posIndex = 0;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
};

class QuestPetTool {
 public:
  // Inline: the NPC talk asks it of every open slot of a quest the NPC takes back.
  static bool IsGiveNpcPetQuestTargetType(eQuestTargetType _type) {
    switch (_type) {
      case eQuestTargetType::eQTT_NpcLookPet:
      case eQuestTargetType::eQTT_GiveNpcPet:
      case eQuestTargetType::eQTT_GiveNpcPetLv:
      case eQuestTargetType::eQTT_GiveNpcPetSex:
      case eQuestTargetType::eQTT_SwitchPetWithNpc:
        return true;
      default:
        return false;
    }
  }
  static std::vector<QuestSelectPetInfo> GetAllQuestGiveNpcPet(const QuestTargetInfo& _target);
  static bool IsQuestTargetGiveNpcPetCatchAll(const QuestTargetInfo& _target, std::vector<std::uint64_t>& _reserve);
  static std::uint32_t GetFinshGiveNpcPetCatchQuestCnt(const QuestInfo& _quest);
};

class QuestEggTool {
 public:
  static bool IsGiveNpcEggQuestTargetType(eQuestTargetType _type);
  static std::vector<QuestSelectPetInfo> GetAllQuestGiveNpcEgg(const QuestTargetInfo& _target);
  static bool IsQuestTargetGiveNpcEggCatchAll(const QuestTargetInfo& _target, std::vector<std::uint64_t>& _reserve);
  static std::uint32_t GetFinshGiveNpcEggCatchQuestCnt(const QuestInfo& _quest);
};

class QuestRuneTool {
 public:
  static bool IsGiveNpcRuneQuestTargetType(eQuestTargetType _type);
  // 0 without a row.
  static std::uint32_t GetRuneNumber(const QuestTargetConfig* _targetRow);
};
