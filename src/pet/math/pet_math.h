#pragma once
// A pet's six attributes and its fight power, computed on the client from the record and the
// tables so that every screen shows and compares the same numbers. Stateless apart from the
// fight-power ratios, read from the constant table at their first use (see FightMathValue).
//
// Single precision throughout, evaluated left to right; this library builds with floating-point
// contraction off so that no fused multiply-add changes a result. Every float-to-unsigned step goes
// through Trunc.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include "config/tables/pet_config.h"

class NpcPetAddValueConfig;
namespace pb {
class MsgPetInfo;
class MsgPetTrainInfo;
class MsgPetExtraValInfo;
class MsgPetExtraAttrSystem;
class MsgRuneDataInfo;
}  // namespace pb

class PetMath {
 public:
  // Truncation toward zero into 32 bits: negative, not-a-number and infinite values give 0 (a zero
  // weight in the constants divides by zero), values past the range give the largest number.
  static std::uint32_t Trunc(float _value) {
    if (!(_value >= 0.0f) || std::isinf(_value)) return 0;
    if (_value >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(_value);
  }

  // The level part of an attribute.
  static std::uint32_t getFightValueFuncValue(ePetValueType _ePVT, std::uint32_t _baseValue, std::uint32_t _level,
                                              std::uint32_t _individualValue, std::uint32_t _effortValue);

  // The attribute without runes; 0 without the species row, or, for every value type but hit
  // points, without the nature row. No training record: no training bonus.
  static std::uint32_t GetPetAttrValueNoRuneAdd(
      ePetValueType _ePVT, ePetType _ePT, std::uint32_t _petCfgId, std::uint32_t _level, std::uint32_t _degree,
      std::uint32_t _star, std::uint32_t _subStar, std::uint32_t _individualValue, std::uint32_t _effortValue,
      std::uint32_t _characteristicsType, const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems,
      const pb::MsgPetTrainInfo* _trainInfo, std::uint32_t _intimacyLv, std::uint32_t _intimacyValue,
      const google::protobuf::RepeatedPtrField<pb::MsgPetExtraValInfo>& _extraVals,
      const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _extraSystems);

  // The attribute with runes; the rune bonus takes the normal form's base value.
  static std::uint32_t GetAttrValue(
      ePetValueType _ePVT, ePetType _ePT, std::uint32_t _petCfgId, std::uint32_t _level, std::uint32_t _degree,
      std::uint32_t _star, std::uint32_t _subStar, std::uint32_t _individualValue, std::uint32_t _effortValue,
      std::uint32_t _characteristicsType, const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
      const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems, const pb::MsgPetTrainInfo* _trainInfo,
      std::uint32_t _intimacyLv, std::uint32_t _intimacyValue,
      const google::protobuf::RepeatedPtrField<pb::MsgPetExtraValInfo>& _extraVals,
      const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _extraSystems);

  // From a record. A record whose per-value-type lists (individual, effort, training, intimacy)
  // lack the entry of the value type cannot be computed and gives 0.
  static std::uint32_t GetPetAttrValueNoRuneAdd(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo);
  static std::uint32_t GetPetAttrRuneAddValue(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo);
  static std::uint32_t GetAttrValue(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo);

  // 0 for no record; an NPC bonus row adds its column before the ratio applies.
  static std::uint32_t GetPetFightPower(const pb::MsgPetInfo* _petInfo, const NpcPetAddValueConfig* _npcAddValue = nullptr);
  static std::uint32_t GetFightPowerPyPetList(const std::vector<const pb::MsgPetInfo*>* _petInfos);
  // Each record's fight power as GetPetFightPower gives it (0 for a null one), into `_out` of the
  // same length: the checks that do not depend on the record run once for the whole list.
  static void GetPetFightPowers(std::span<const pb::MsgPetInfo* const> _petInfos, std::span<std::uint32_t> _out);
  // A number that moves whenever anything a record's fight power reads besides the record changed
  // (a table, the set in scope, what worn runes add through); none while fight powers must be
  // worked out on every call (a script replaces a step, a rune port gives no stamp). Holders of
  // kept fight powers drop them when it moves. This thread's tables.
  static std::optional<std::uint64_t> FightPowerTablesVersion();

  // Levels a copy by the experience, up to the level the player's level allows. The copy is
  // returned unchanged when the player-level or levelling row is missing.
  static pb::MsgPetInfo& AddExp(pb::MsgPetInfo& _petInfo, std::int32_t _exp);
  // The same for a player of the given level (the server, which has no player port).
  static pb::MsgPetInfo& AddExp(pb::MsgPetInfo& _petInfo, std::int32_t _exp, std::uint32_t _playerLevel);

  // The ratio of a value type in the fight power (loaded at first use).
  static float GetFightRatio(ePetValueType _ePVT);
 private:
  // The fight power worked out from the record, without the cache.
  static std::uint32_t ComputeFightPower(const pb::MsgPetInfo& _pet, const NpcPetAddValueConfig* _npcAddValue);
};
