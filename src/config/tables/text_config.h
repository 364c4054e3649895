/*
 * Declares the row types for texts and constants together with the managers that find them by key.
 * A row fills itself in LoadByLine, and row types keyed by a column such as "Id" or "RuleType"
 * name it in GetFirstKeyName. Most managers are ConfigMgrTemplate aliases whose code is compiled
 * once in the .cpp file; the pre-start messages use a singleton that is filled from text directly.
 * Many text fields are optional, so that a missing cell differs from an empty one.
 */
#pragma once
// Texts and constants the whole client uses: messages, pre-start messages, loading tips, named
// constants, forbidden fragments, the two halves of random role names, rule texts and icon atlases.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "core/util/hotfix_hook.h"

// A message text looked up by a string key.
class MessageConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  // Must name the same column, with the same spelling, that LoadByLine reads into Id.
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(MessageConfig, GetFirstKeyName);
    return "Id";
  }

  std::string Id;
  // Empty until loaded. After loading it can be none, so check it before use.
  std::optional<std::string> Message = std::string();
};

// Has the same columns as MessageConfig but is a type of its own, held by PreMessageConfigMgr, so
// the two sets of messages load independently.
class PreMessageConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(PreMessageConfig, GetFirstKeyName);
    return "Id";
  }

  std::string Id;
  std::optional<std::string> Message = std::string();
};

// Holds just the tip. The uint32_t key it is filed under in its manager is not copied into a
// field.
class LoadingTipsConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Starts as none, unlike the text fields of the other rows that start empty.
  std::optional<std::string> Tip;
};

// A named constant stored as text. The table does not record a type, so the caller picks the
// getter that fits the constant.
class ConstValueConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // Typed reads of Value; a value that does not read as the type gives 0.
  const std::optional<std::string>& GetStringValue() const { return Value; }
  // A missing value gives 0 as well, here and in the two getters below.
  int32_t GetIntValue() const;
  uint32_t GetUIntValue() const;
  float GetFloatValue() const;

  std::string ID;
  std::optional<std::string> Value = std::string();
};

// Its ID is not a lookup key: the manager files the row under the plain cell, while this field
// holds the text to match in the current language.
class ForbiddenTextConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The fragment in the current language (the key stays the plain "ID" cell).
  std::optional<std::string> ID;
};

// One half of a random role name; the other half comes from LastNameConfig, a separate table with
// ids of its own.
class FirstNameConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  std::optional<std::string> FirstName = std::string();
};

class LastNameConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  std::optional<std::string> LastName = std::string();
};

// The rule text a screen asks for. The numbers are the keys of the rule table, matched against its
// RuleType column, so changing one detaches its row. They are not contiguous: 5 to 9 and 32 to 39
// are unused, so don't loop over the range and expect a name for each number.
enum class eRuleUIType : int32_t {
  None = 0,
  CrossServPvp = 1,
  NightPvp = 2,
  HonorPvp = 3,
  Forest = 4,
  PetRank = 10,
  PetStar = 11,
  PetTrain = 12,
  PetIntimacy = 13,
  PetReset = 14,
  AttrConquest = 15,
  RuneTower = 16,
  Expedition = 17,
  HuntZone = 18,
  GrowthFund = 19,
  PetRune = 20,
  PetIndividual = 21,
  PetEffort = 22,
  CityPatrol = 23,
  HuntingQuick = 24,
  PetRelease = 25,
  PvpLeague = 26,
  Arena = 27,
  ConsortiaTech = 28,
  ConsortiaPray = 29,
  ConsortiaGym = 30,
  ConsortiaPve = 31,
  PetHatch = 40,
  PetGainSkill = 41,
  SevenDayActivity = 42,
  WashCharacter = 43,
  Festival = 44,
  LuckyCat = 45,
  OpenRankAty = 46,
  AtyGiftBag = 47,
  PetAbilityItemRefine = 48,
  Team = 49,
  PetCarryItemForge = 50,
  LotteryEgg = 51,
  AttributeRestraint = 52,
};

// Pairs each enumerator above with its spelling. A new enumerator needs an entry here too, or it
// has no name to be read by.
template <>
struct EnumNames<eRuleUIType> {
  using E = eRuleUIType;
  static constexpr EnumEntry<E> entries[] = {
      {"None", E::None}, {"CrossServPvp", E::CrossServPvp}, {"NightPvp", E::NightPvp},
      {"HonorPvp", E::HonorPvp}, {"Forest", E::Forest}, {"PetRank", E::PetRank},
      {"PetStar", E::PetStar}, {"PetTrain", E::PetTrain}, {"PetIntimacy", E::PetIntimacy},
      {"PetReset", E::PetReset}, {"AttrConquest", E::AttrConquest}, {"RuneTower", E::RuneTower},
      {"Expedition", E::Expedition}, {"HuntZone", E::HuntZone}, {"GrowthFund", E::GrowthFund},
      {"PetRune", E::PetRune}, {"PetIndividual", E::PetIndividual}, {"PetEffort", E::PetEffort},
      {"CityPatrol", E::CityPatrol}, {"HuntingQuick", E::HuntingQuick}, {"PetRelease", E::PetRelease},
      {"PvpLeague", E::PvpLeague}, {"Arena", E::Arena}, {"ConsortiaTech", E::ConsortiaTech},
      {"ConsortiaPray", E::ConsortiaPray}, {"ConsortiaGym", E::ConsortiaGym}, {"ConsortiaPve", E::ConsortiaPve},
      {"PetHatch", E::PetHatch}, {"PetGainSkill", E::PetGainSkill}, {"SevenDayActivity", E::SevenDayActivity},
      {"WashCharacter", E::WashCharacter}, {"Festival", E::Festival}, {"LuckyCat", E::LuckyCat},
      {"OpenRankAty", E::OpenRankAty}, {"AtyGiftBag", E::AtyGiftBag},
      {"PetAbilityItemRefine", E::PetAbilityItemRefine}, {"Team", E::Team},
      {"PetCarryItemForge", E::PetCarryItemForge}, {"LotteryEgg", E::LotteryEgg},
      {"AttributeRestraint", E::AttributeRestraint},
  };
};

// The title, paragraphs and optional title picture of one rule screen.
class CommonRuleConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(CommonRuleConfig, GetFirstKeyName);
    // The key column is the rule number itself, so a table can hold one row for each rule kind and
    // needs no separate id.
    return "RuleType";
  }

  // The rule screen shows no title picture when either name is "-".
  bool HasTitlePicture() const;

  // The same number as the row's key, kept as a plain integer. The row found under
  // eRuleUIType::Arena has 27 here.
  int32_t RuleType = 0;
  std::optional<std::string> RuleName = std::string();
  // The paragraphs in cell order, split at ';', so a paragraph cannot contain that character.
  std::vector<std::string> Description;
  // Ask HasTitlePicture before using this and TitleBg, since "-" is a marker and not a name.
  std::optional<std::string> TitleAtlas;
  std::optional<std::string> TitleBg;
};

// Maps a number to an icon, given as an atlas name and the sprite name inside it. The two belong
// together.
class AtlasConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(AtlasConfig, GetFirstKeyName);
    return "Id";
  }

  int32_t Id = 0;
  std::optional<std::string> AtlasName = std::string();
  std::optional<std::string> SpriteName = std::string();
};

using MessageConfigMgr = ConfigMgrTemplate<std::string, MessageConfig>;
// Leaves the manager's code to the matching instance line in text_config.cpp. A new table needs
// both lines, with the same key and row types.
CONFIG_MGR_TEMPLATE_EXTERN(std::string, MessageConfig);
using LoadingTipsConfigMgr = ConfigMgrTemplate<uint32_t, LoadingTipsConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, LoadingTipsConfig);
using ConstValueConfigMgr = ConfigMgrTemplate<std::string, ConstValueConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(std::string, ConstValueConfig);
using ForbiddenTextConfigMgr = ConfigMgrTemplate<std::string, ForbiddenTextConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(std::string, ForbiddenTextConfig);
using FirstNameConfigMgr = ConfigMgrTemplate<int32_t, FirstNameConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, FirstNameConfig);
using LastNameConfigMgr = ConfigMgrTemplate<int32_t, LastNameConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, LastNameConfig);
using CommonRuleConfigMgr = ConfigMgrTemplate<eRuleUIType, CommonRuleConfig>;
// Keyed by the enum although the row stores an int32_t, so callers look rules up by enumerator.
CONFIG_MGR_TEMPLATE_EXTERN(eRuleUIType, CommonRuleConfig);
using AtlasConfigMgr = ConfigMgrTemplate<int32_t, AtlasConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(int32_t, AtlasConfig);

// The pre-start messages, filled from a text the start-up sequence hands over before any bundle
// is ready.
class PreMessageConfigMgr : public Singleton<PreMessageConfigMgr> {
 public:
  // Clears and refills the rows from the text.
  void Load(std::string_view _txtContent);
  // Null when no message has this key. The row belongs to the table, and Load drops it.
  const PreMessageConfig* GetConfig(const std::string& key) const;

  // Empty until the first Load, so lookups made before it find nothing.
  ConfigTable<std::string, PreMessageConfig> config;
};
