#pragma once
// Pet species and forms, the dex order built from them, model-preview placement and the myth set.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

enum class ePetRank : int32_t {
  ePR_White = 1,
  ePR_Green = 2,
  ePR_Blue = 3,
  ePR_Purple = 4,
  ePR_Orange = 5,
};

template <>
struct EnumNames<ePetRank> {
  using E = ePetRank;
  static constexpr EnumEntry<E> entries[] = {
      {"ePR_White", E::ePR_White}, {"ePR_Green", E::ePR_Green},   {"ePR_Blue", E::ePR_Blue},
      {"ePR_Purple", E::ePR_Purple}, {"ePR_Orange", E::ePR_Orange},
  };
};

enum class ePetAttributeType : int32_t {
  ePAT_Normal = 1,
  ePAT_Fighting = 2,
  ePAT_Flying = 3,
  ePAT_Poison = 4,
  ePAT_Ground = 5,
  ePAT_Rock = 6,
  ePAT_Bug = 7,
  ePAT_Ghost = 8,
  ePAT_Steel = 9,
  ePAT_Fire = 10,
  ePAT_Water = 11,
  ePAT_Grass = 12,
  ePAT_Electric = 13,
  ePAT_Psychic = 14,
  ePAT_Ice = 15,
  ePAT_Dragon = 16,
  ePAT_Dark = 17,
  ePAT_Fairy = 18,
  ePAT_Cnt = 18,
};

template <>
struct EnumNames<ePetAttributeType> {
  using E = ePetAttributeType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePAT_Normal", E::ePAT_Normal},     {"ePAT_Fighting", E::ePAT_Fighting}, {"ePAT_Flying", E::ePAT_Flying},
      {"ePAT_Poison", E::ePAT_Poison},     {"ePAT_Ground", E::ePAT_Ground},     {"ePAT_Rock", E::ePAT_Rock},
      {"ePAT_Bug", E::ePAT_Bug},           {"ePAT_Ghost", E::ePAT_Ghost},       {"ePAT_Steel", E::ePAT_Steel},
      {"ePAT_Fire", E::ePAT_Fire},         {"ePAT_Water", E::ePAT_Water},       {"ePAT_Grass", E::ePAT_Grass},
      {"ePAT_Electric", E::ePAT_Electric}, {"ePAT_Psychic", E::ePAT_Psychic},   {"ePAT_Ice", E::ePAT_Ice},
      {"ePAT_Dragon", E::ePAT_Dragon},     {"ePAT_Dark", E::ePAT_Dark},         {"ePAT_Fairy", E::ePAT_Fairy},
      {"ePAT_Cnt", E::ePAT_Cnt},
  };
};

enum class ePetEggGroupType : int32_t {
  ePEGT_Monster = 1,
  ePEGT_Water1 = 2,
  ePEGT_Bug = 3,
  ePEGT_Flying = 4,
  ePEGT_Field = 5,
  ePEGT_Fairy = 6,
  ePEGT_Grass = 7,
  ePEGT_HumanLike = 8,
  ePEGT_Water3 = 9,
  ePEGT_Mineral = 10,
  ePEGT_Amorphous = 11,
  ePEGT_Water2 = 12,
  ePEGT_Tarsel = 13,
  ePEGT_Dragon = 14,
  ePEGT_Undiscovered = 15,
};

template <>
struct EnumNames<ePetEggGroupType> {
  using E = ePetEggGroupType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePEGT_Monster", E::ePEGT_Monster},     {"ePEGT_Water1", E::ePEGT_Water1},
      {"ePEGT_Bug", E::ePEGT_Bug},             {"ePEGT_Flying", E::ePEGT_Flying},
      {"ePEGT_Field", E::ePEGT_Field},         {"ePEGT_Fairy", E::ePEGT_Fairy},
      {"ePEGT_Grass", E::ePEGT_Grass},         {"ePEGT_HumanLike", E::ePEGT_HumanLike},
      {"ePEGT_Water3", E::ePEGT_Water3},       {"ePEGT_Mineral", E::ePEGT_Mineral},
      {"ePEGT_Amorphous", E::ePEGT_Amorphous}, {"ePEGT_Water2", E::ePEGT_Water2},
      {"ePEGT_Tarsel", E::ePEGT_Tarsel},       {"ePEGT_Dragon", E::ePEGT_Dragon},
      {"ePEGT_Undiscovered", E::ePEGT_Undiscovered},
  };
};

enum class ePetValueType : int32_t {
  ePVT_Hp = 1,
  ePVT_Attack = 2,
  ePVT_Defense = 3,
  ePVT_SpeficAttack = 4,
  ePVT_SpeficDefense = 5,
  ePVT_Speed = 6,
  ePVT_Cnt = 6,
};

template <>
struct EnumNames<ePetValueType> {
  using E = ePetValueType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePVT_Hp", E::ePVT_Hp},
      {"ePVT_Attack", E::ePVT_Attack},
      {"ePVT_Defense", E::ePVT_Defense},
      {"ePVT_SpeficAttack", E::ePVT_SpeficAttack},
      {"ePVT_SpeficDefense", E::ePVT_SpeficDefense},
      {"ePVT_Speed", E::ePVT_Speed},
      {"ePVT_Cnt", E::ePVT_Cnt},
  };
};

enum class ePetType : int32_t {
  ePT_Normal = 0,
  ePT_Shiny = 1,
  ePT_Number = 2,
};

template <>
struct EnumNames<ePetType> {
  using E = ePetType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePT_Normal", E::ePT_Normal}, {"ePT_Shiny", E::ePT_Shiny}, {"ePT_Number", E::ePT_Number}};
};

enum class ePetSexType : int32_t {
  ePST_Male = 1,
  ePST_Female = 2,
  ePST_None = 3,
};

// Abilities. Only the members the client's code names are spelt out; every other ability of the
// design data travels as its number, which a cell may give directly.
enum class ePetAbilityType : int32_t {
  ePAT_None = 0,
  ePAT_Ember_Hide = 86,
  ePAT_Shade_Snare = 97,
  ePAT_Lava_Shell = 156,
};

template <>
struct EnumNames<ePetAbilityType> {
  using E = ePetAbilityType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePAT_None", E::ePAT_None},
      {"ePAT_Ember_Hide", E::ePAT_Ember_Hide},
      {"ePAT_Shade_Snare", E::ePAT_Shade_Snare},
      {"ePAT_Lava_Shell", E::ePAT_Lava_Shell},
  };
};

class PetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The base stat, from the shiny columns for ePT_Shiny; 0 for a value type outside 1..6.
  uint32_t GetPetValue(ePetValueType _ePVT, ePetType _ePT) const;
  uint32_t GetSumValue(ePetType _ePT) const {
    HOTFIX_RET(PetConfig, GetSumValue, _ePT);
    return _ePT == ePetType::ePT_Shiny ? SumValueShiny : SumValue;
  }
  bool IsCanFollowInGround() const {
    HOTFIX_RET(PetConfig, IsCanFollowInGround);
    return FollowType % 2 == 1;
  }
  bool IsCanFollowInSea() const {
    HOTFIX_RET(PetConfig, IsCanFollowInSea);
    return (FollowType >> 1) % 2 == 1;
  }
  bool IsCanFollowInSky() const {
    HOTFIX_RET(PetConfig, IsCanFollowInSky);
    return (FollowType >> 2) % 2 == 1;
  }
  // The level-up skills a pet of the level has reached; skills past the end of the level list count
  // as reached.
  std::vector<int32_t> GetCurCanLearnSkillIdList(int32_t _level) const;

  // The highest dex number (499 and below) of every row loaded since start.
  static inline uint32_t MaxPetDexNumber = 0;

  int32_t ID = 0;
  uint32_t PetDex = 0;
  bool IsVeyra = false;
  bool IsSurge = false;
  std::optional<std::string> Name;
  std::optional<std::string> OriginName;
  std::optional<std::string> ResourceName;
  std::optional<std::string> JLType;
  ePetRank Rank = ePetRank::ePR_White;
  uint32_t TrainRank = 0;
  std::vector<ePetAttributeType> Type;
  std::vector<ePetEggGroupType> EggGroup;
  uint32_t HatchStep = 0;
  std::vector<ePetAbilityType> Ability;
  int32_t HiddenAbility = 0;
  uint32_t HP = 0;
  uint32_t Attack = 0;
  uint32_t Defense = 0;
  uint32_t SpecialAttack = 0;
  uint32_t SpecialDefense = 0;
  uint32_t Speed = 0;
  uint32_t SumValue = 0;
  uint32_t LevelingRate = 0;
  float Height = 0.0f;
  float Weight = 0.0f;
  std::optional<std::string> PetDexIntro;
  bool IsHaveShiny = false;
  // None for a species without surge (regional) forms.
  std::optional<std::vector<uint32_t>> SurgeID;
  std::optional<std::vector<uint32_t>> VeyraID;
  uint32_t FollowNeedHappiness = 0;
  int32_t FollowType = 0;
  float FollowSpeed = 0.0f;
  engine::Vector3 FollowScale;
  float FollowOffset = 0.0f;
  bool IsWalking = false;
  float FollowIdleOffset = 0.0f;
  float FollowRunOffset = 0.0f;
  uint32_t PetStar = 0;
  std::optional<std::string> AtlasName;
  uint32_t Generation = 0;
  std::optional<std::string> PetCry;
  std::optional<std::string> PetMusic;
  uint32_t HPShiny = 0;
  uint32_t AttackShiny = 0;
  uint32_t DefenseShiny = 0;
  uint32_t SpecialAttackShiny = 0;
  uint32_t SpecialDefenseShiny = 0;
  uint32_t SpeedShiny = 0;
  uint32_t SumValueShiny = 0;
  std::vector<int32_t> InitSkill;
  std::vector<int32_t> HatchSkill;
  std::vector<int32_t> LearnSkillLv;
  std::vector<int32_t> LearnSkillId;
  std::vector<int32_t> TMSkill;
  std::vector<int32_t> TutorSkill;
  uint32_t TieId = 0;

 private:
  static void RaiseMaxPetDexNumber(uint32_t petDex);
};

using PetConfigList = std::vector<std::shared_ptr<const PetConfig>>;

class PetConfigMgr : public Singleton<PetConfigMgr> {
 public:
  // Loads "pet" and rebuilds the tie index. A missing text keeps the rows and the index.
  void Init();

  const PetConfig* GetConfig(int32_t key, bool isLog = false) const;
  std::shared_ptr<const PetConfig> GetSharedConfig(int32_t key) const;
  // The index's own list of the tie id (shared by every caller), or an empty list.
  const PetConfigList& GetPetCfgByTieId(uint32_t _tieId) const;
  PetConfigList GetPetCfgByPetDex(uint32_t _petDex) const;
  // The last row whose model is the name.
  const PetConfig* GetConfigByModelName(std::string_view _modelName) const;

  // Changes with every load and with every row added, replaced or removed; the dex index and
  // other caches built on the rows compare it.
  uint32_t GetLoadVersion() const {
    HOTFIX_RET(PetConfigMgr, GetLoadVersion);
    return static_cast<uint32_t>(std::max(loadVersion_, config.Changes()));
  }

  ConfigTable<int32_t, PetConfig> config;
  std::unordered_map<uint32_t, PetConfigList> tieIdPetconfigDict;

 private:
  void BuildTieIndex();
  std::uint64_t loadVersion_ = 0;  // the change stamp of the last load or clear
};

// Every species row in dex order (dex number, then id), and the groups of rows sharing a dex number.
// Built from the species table and rebuilt whenever that table has been loaded again.
class PetDexConfigMgr : public Singleton<PetDexConfigMgr> {
 public:
  void Init();

  const PetConfigList& PetDexOrderList() const { return Index().order; }
  const std::unordered_map<uint32_t, std::shared_ptr<const PetConfigList>>& sameDexPetListDict() const {
    return Index().sameDex;
  }

  int32_t GetPetDexCount() const {
    HOTFIX_RET(PetDexConfigMgr, GetPetDexCount);
    return static_cast<int32_t>(PetDexOrderList().size());
  }
  // Position of the first row of the dex number, or -1.
  int32_t GetIndexByPetDex(uint32_t _petDex) const;
  const PetConfig* GetFirstPetConfigByPetDex(uint32_t _petDex) const;
  // First row in dex order with exactly that name; none for an empty name.
  const PetConfig* GetPetCfgByPetName(std::string_view _petName) const;
  // Rows in dex order whose name contains the text; none for an empty text.
  std::optional<PetConfigList> GetPetCfgsByContainName(std::string_view _name) const;
  // The species whose surge or regional list names the form; the species itself when it is neither.
  const PetConfig* GetBasePetCfgBySuperPetId(int32_t _petId) const;
  std::optional<PetConfigList> GetMagePetCfgByPetId(int32_t _petId) const;
  std::optional<PetConfigList> GetVeyraPetCfgByPetId(int32_t _petId) const;
  // The list shared by every row of the species' dex number, or null when it is alone on it.
  const PetConfigList* GetSameDexPetListByPetCfgId(uint32_t _petCfgId) const;
  // Drops the index; the next question builds it again (for measuring the build).
  void Invalidate() { index_.Reset(); }

 private:
  struct DexIndex {
    PetConfigList order;
    std::unordered_map<uint32_t, std::shared_ptr<const PetConfigList>> sameDex;
  };
  static DexIndex Build();
  const DexIndex& Index() const;

  mutable ConfigDerived<DexIndex> index_;
};

class PetPreviewConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  engine::Vector3 Position;
  engine::Vector3 Euler;
  float Scale = 0.0f;
  engine::Vector3 PlayerPosition;
  engine::Vector3 PlayerEuler;
  float PlayerScale = 0.0f;
  engine::Vector3 PositionInPlayerAndPet;
  engine::Vector3 EulerInPlayerAndPet;
  float ScaleInPlayerAndPet = 0.0f;
};

using PetPreviewConfigMgr = ConfigMgrTemplate<uint32_t, PetPreviewConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetPreviewConfig);

class PetPreviewConfigTool {
 public:
  // The placement of a species without a preview row.
  static const PetPreviewConfig& defaultCfg();
  static float GetScale(uint32_t _petCfgId);
  static const PetPreviewConfig& SafeGet(uint32_t _petCfgId);
};

class PetMythConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
};

using PetMythConfigMgr = ConfigMgrTemplate<uint32_t, PetMythConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PetMythConfig);
