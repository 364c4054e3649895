/*
 * Declares the row types of four tables, the enums their cells use and the manager alias of each
 * table. The EnumNames specializations let GetRequiredValue turn a cell's text into an enum value,
 * and LoadByLine then stores it in the typed field. A loaded row is reached by its id through the
 * manager's Instance().
 */
#pragma once
// Battle moves, lasting player statuses, effect assets and camera shakes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/tables/pet_config.h"
#include "config/tables/status_type.h"
#include "core/util/hotfix_hook.h"

// The values can stand in table cells as numbers as well as names, so renumbering changes the
// meaning of existing tables.
enum class eSkillDamageClass : int32_t {
  eSDC_Status = 1,
  eSDC_Physical = 2,
  eSDC_Special = 3,
};

template <>
struct EnumNames<eSkillDamageClass> {
  using E = eSkillDamageClass;
  // An enumerator added above needs its entry here too, or cells cannot give it by name.
  static constexpr EnumEntry<E> entries[] = {
      {"eSDC_Status", E::eSDC_Status}, {"eSDC_Physical", E::eSDC_Physical}, {"eSDC_Special", E::eSDC_Special}};
};

// Shares the eST_ prefix with eStatusType; both are scoped enums, so the names do not clash.
enum class eSkillTarget : int32_t {
  eST_Single = 1,
  eST_Self = 2,
  eST_SelfWait = 3,
  eST_Ally = 4,
  eST_SelfAndAllies = 5,
  eST_Opponent = 6,
  eST_RandomOpponent = 7,
  eST_AllAround = 8,
  eST_AllAlly = 9,
  eST_AllOpponent = 10,
  eST_EntireField = 11,
  eST_UsersField = 12,
  eST_OpponentsField = 13,
};

template <>
struct EnumNames<eSkillTarget> {
  using E = eSkillTarget;
  // Each entry repeats the enumerator's spelling as text, and the text is what a table cell is
  // matched against.
  static constexpr EnumEntry<E> entries[] = {
      {"eST_Single", E::eST_Single},
      {"eST_Self", E::eST_Self},
      {"eST_SelfWait", E::eST_SelfWait},
      {"eST_Ally", E::eST_Ally},
      {"eST_SelfAndAllies", E::eST_SelfAndAllies},
      {"eST_Opponent", E::eST_Opponent},
      {"eST_RandomOpponent", E::eST_RandomOpponent},
      {"eST_AllAround", E::eST_AllAround},
      {"eST_AllAlly", E::eST_AllAlly},
      {"eST_AllOpponent", E::eST_AllOpponent},
      {"eST_EntireField", E::eST_EntireField},
      {"eST_UsersField", E::eST_UsersField},
      {"eST_OpponentsField", E::eST_OpponentsField},
  };
};

// The enum itself comes from status_type.h, but its names are given here. Code that reads an
// eStatusType cell by name must include this header before that use, as a specialization has to be
// declared before it is first needed.
template <>
struct EnumNames<eStatusType> {
  using E = eStatusType;
  static constexpr EnumEntry<E> entries[] = {
      {"eST_None", E::eST_None},   {"eST_Repel", E::eST_Repel},           {"eST_Character", E::eST_Character},
      {"eST_Shiny", E::eST_Shiny}, {"eST_Individual", E::eST_Individual},
  };
};

// One item and how many of it a recall costs. Neither number is checked for being positive.
struct SkillRecallCostItem {
  int32_t itemId = 0;
  int32_t num = 0;

  // Compares both fields, which also lets whole cost lists be compared.
  bool operator==(const SkillRecallCostItem&) const = default;
};

class SkillConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(SkillConfig, GetFirstKeyName);
    // This table is keyed by "NewID" and not by "ID", so the key is found wherever that column
    // stands.
    return "NewID";
  }

  // "id,count" entries separated by ";"; pieces without exactly one "," are skipped.
  static std::vector<SkillRecallCostItem> getList(std::string_view _value);

  // Filled from the "NewID" column; its type matches the key type of SkillConfigMgr.
  int32_t ID = 0;
  std::optional<std::string> Name;
  std::optional<std::string> Resource;
  ePetAttributeType Type = ePetAttributeType::ePAT_Normal;
  eSkillDamageClass DamageClass = eSkillDamageClass::eSDC_Status;
  int32_t Power = 0;
  int32_t Accuracy = 0;
  int32_t PP = 0;
  eSkillTarget Target = eSkillTarget::eST_Single;
  int32_t Priority = 0;
  int32_t Param1 = 0;
  int32_t Param2 = 0;
  int32_t Param3 = 0;
  // The skill has a second, stored-up performance stage.
  bool Stockpile = false;
  std::optional<std::string> Describe;
  uint32_t FightPower = 0;
  // Empty when the cell holds no valid pair, for instance "0".
  std::vector<SkillRecallCostItem> RecallCostItem;
};

// Has no key name of its own and relies on the one ConfigBase gives. The loader reads the id as
// unsigned, matching the manager's key type.
class StatusConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eStatusType StatusType = eStatusType::eST_None;
  uint32_t ExpiredType = 0;
  uint32_t ExpiredParam = 0;
  uint32_t Param1 = 0;
  uint32_t Param2 = 0;
};

class EffectConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  // A row that was never loaded holds an empty string, but an empty cell loads as null, so readers
  // must handle both.
  std::optional<std::string> EffectFolder = std::string();
  std::optional<std::string> EffectName = std::string();
};

class CameraShakeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  float DistanceX = 0.0f;
  float DistanceY = 0.0f;
  float DistanceZ = 0.0f;
  float RotationX = 0.0f;
  float RotationY = 0.0f;
  float RotationZ = 0.0f;
  float RotationW = 0.0f;
  float ShakeSpeed = 0.0f;
  float DecreaseMultiplier = 0.0f;
  int32_t ShakeNumber = 0;
  int32_t LoopTimes = 0;
};

using SkillConfigMgr = ConfigMgrTemplate<int32_t, SkillConfig>;
// Pairs with the instance line in skill_config.cpp, which must name the same key and row types. A
// new table needs both lines.
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, SkillConfig);
using StatusConfigMgr = ConfigMgrTemplate<uint32_t, StatusConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, StatusConfig);
using EffectConfigMgr = ConfigMgrTemplate<int32_t, EffectConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, EffectConfig);
using CameraShakeConfigMgr = ConfigMgrTemplate<int32_t, CameraShakeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, CameraShakeConfig);
