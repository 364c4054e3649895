#pragma once
#include "config/tables/player_title_type.h"
// Ladders of the competitive modes and the guild's technology: grades of the arena, the PvP league
// and the cross-server PvP with their rewards, the league's grades and sub-grades with stars, the
// league's rank and grade rewards, the arena's weekly rewards, and technology levels per pet
// attribute type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_config_mgr.h"
#include "config/tables/own_config_mgr.h"
#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"

enum class eGradeLeagueType : int32_t {
  eGLT_None = 0,
  eGLT_Arena = 1,
  eGLT_PvpLeague = 2,
  eGLT_CrossPvp = 3,
};

template <>
struct EnumNames<eGradeLeagueType> {
  using E = eGradeLeagueType;
  static constexpr EnumEntry<E> entries[] = {
      {"eGLT_None", E::eGLT_None},
      {"eGLT_Arena", E::eGLT_Arena},
      {"eGLT_PvpLeague", E::eGLT_PvpLeague},
      {"eGLT_CrossPvp", E::eGLT_CrossPvp},
  };
};

enum class eGradeRwdType : int32_t {
  eGRT_Box = 1,
  eGRT_Day = 2,
  eGRT_Month = 3,
};

template <>
struct EnumNames<eGradeRwdType> {
  using E = eGradeRwdType;
  static constexpr EnumEntry<E> entries[] = {
      {"eGRT_Box", E::eGRT_Box},
      {"eGRT_Day", E::eGRT_Day},
      {"eGRT_Month", E::eGRT_Month},
  };
};


class PvpGradeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eGradeLeagueType LeagueType = eGradeLeagueType::eGLT_None;
  // Grades of a mode rise with the number.
  uint32_t Grade = 0;
  std::optional<std::string> GradeName;
  // Points at which the grade is reached.
  uint32_t GradePoint = 0;
  uint32_t LeagueRank = 0;
  std::optional<std::string> AtlasName;
  std::optional<std::string> SpriteName;
};

class PvpGradeRwdConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eGradeLeagueType LeagueType = eGradeLeagueType::eGLT_None;
  eGradeRwdType RwdType = eGradeRwdType::eGRT_Box;
  uint32_t Grade = 0;
  RewardConfigMgr rewardConfigMgr;
};

class PvpLeagueGradeConfig : public ConfigBase {
 public:
  // The highest grade of the rows loaded so far; the top grade shows no star count.
  static inline uint32_t MAX_GRADE = 0;

  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  std::optional<std::string> GradeName;
  uint32_t Grade = 0;
  std::optional<std::string> SubGradeName;
  uint32_t SubGrade = 0;
  // Stars needed to rise out of the sub-grade, and the total at which it is reached.
  uint32_t UpStar = 0;
  uint32_t TotalStar = 0;
};

class PvpLeagueRankRewardConfig : public ConfigBase {
 public:
  // The last rank of the last two-value rank range loaded: ranks up to it are rewarded by rank
  // rows, the others by grade rows.
  static inline uint32_t MAX_RANK_REWARD = 0;

  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // First and last rank of a rank row, both included.
  std::vector<uint32_t> RankRange;
  // The grade of a grade row; 0 marks a rank row.
  uint32_t Grade = 0;
  uint32_t Diamond = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  // An ePlayerTitleType number.
  uint32_t TitleType = 0;
  uint32_t StoreCredit = 0;
};

class ArenaGradeConfig : public ConfigBase {
 public:
  // The ID of the last row loaded; the arena's grade for a rank beyond every condition.
  static inline uint32_t MaxID = 0;

  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Grade = 0;
  // An ePlayerTitleType number.
  uint32_t TitleType = 0;
  uint32_t Pet = 0;
  uint32_t Diamond = 0;
  uint32_t Gold = 0;
  uint32_t StoreCredit = 0;
  uint32_t ArenaPoints = 0;
  // 0 shows no condition.
  uint32_t RankCondition = 0;
  uint32_t GloryPoints = 0;
  uint32_t RuneNumber = 0;
  std::optional<std::string> RuneGiftBagIcon;
  std::optional<std::string> RuneGiftBagDesc;
};

class ConsortiaSciTechConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // An ePetAttributeType number.
  int32_t AttrType = 0;
  uint32_t SciTechLv = 0;
  float AddPercent = 0.0f;
  uint32_t NeedConsortiaLv = 0;
  uint32_t CostGold = 0;
  uint32_t CostSciTechPoint = 0;
  uint32_t CostItem = 0;
  uint32_t CostItemNumber = 0;
};

// Names the template table; its lookups work on the template's own instance.
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PvpGradeConfig);
class PvpGradeConfigMgr : public ConfigMgrTemplate<uint32_t, PvpGradeConfig> {
 public:
  // The first row in table order of that mode and grade, or null.
  static const PvpGradeConfig* GetGradeConfig(eGradeLeagueType _leagueType, uint32_t _grade);
  // The rows of a mode by ascending grade (ties in table order).
  static std::vector<const PvpGradeConfig*> GetGradeConfigList(eGradeLeagueType _leagueType);
  // The first grade, in ascending order, whose points lie above the given ones, or null.
  static const PvpGradeConfig* GetNextGradeConfig(eGradeLeagueType _leagueType, uint32_t _point);
  // The lowest grade with the greatest points, or null when no grade has points.
  static const PvpGradeConfig* GetMaxGradeConfig(eGradeLeagueType _leagueType);
};

CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PvpGradeRwdConfig);
class PvpGradeRwdConfigMgr : public ConfigMgrTemplate<uint32_t, PvpGradeRwdConfig> {
 public:
  // The first row in table order of that mode, kind and grade, or null.
  static const PvpGradeRwdConfig* GetGradeRwdConfig(eGradeLeagueType leagueType, eGradeRwdType _rwdType,
                                                    uint32_t _grade);
  // The rows of that mode and kind by ascending grade (ties in table order).
  static std::vector<const PvpGradeRwdConfig*> GetGradeRwdConfig(eGradeLeagueType leagueType,
                                                                 eGradeRwdType _rwdType);
};

using PvpLeagueRankRewardConfigMgr = ConfigMgrTemplate<uint32_t, PvpLeagueRankRewardConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, PvpLeagueRankRewardConfig);
using ArenaGradeConfigMgr = ConfigMgrTemplate<uint32_t, ArenaGradeConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ArenaGradeConfig);
// The arena grade row of a ladder place: the row with the smallest rank condition that still holds
// the place (a row without a condition holds none), whatever order the rows were loaded in; past
// every condition, _fallbackId. Client and local server share it.
inline uint32_t ArenaGradeIdOfPlace(const ConfigTable<uint32_t, ArenaGradeConfig>& _rows, uint32_t _place, uint32_t _fallbackId) {
  const ArenaGradeConfig* best = nullptr;
  for (const auto& [id, row] : _rows) {
    if (row->RankCondition == 0 || row->RankCondition < _place) continue;
    if (best == nullptr || row->RankCondition < best->RankCondition) best = row.get();
  }
  return best != nullptr ? best->ID : _fallbackId;
}
// The same, past every condition the row loaded last.
inline uint32_t ArenaGradeIdOfPlace(const ConfigTable<uint32_t, ArenaGradeConfig>& _rows, uint32_t _place) {
  uint32_t last = 0;
  for (const auto& [id, row] : _rows) last = id;
  return ArenaGradeIdOfPlace(_rows, _place, last);
}
// Not in the start-up list: the technology levels are found once something has loaded the file.
using ConsortiaSciTechConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaSciTechConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaSciTechConfig);

CONFIG_OWN_TABLE_EXTERN(PvpLeagueGradeConfigMgr, uint32_t, PvpLeagueGradeConfig);
class PvpLeagueGradeConfigMgr : public OwnConfigMgr<PvpLeagueGradeConfigMgr, uint32_t, PvpLeagueGradeConfig> {
 public:
  // League points are read as stars at this rate.
  static constexpr uint32_t kPointsPerStar = 10;
  void Init() {
    HOTFIX_VOID(PvpLeagueGradeConfigMgr, Init);
    LoadTable("pvpleaguegrade", "pvpleaguegrade");
  }
  // The first row in table order of that grade and sub-grade, or null.
  const PvpLeagueGradeConfig* GetConfigByGrade(uint32_t _grade, uint32_t _subGrade) const;
  // The last row in key order whose total stars the stars reach; null when none does or a key has
  // no row. The client and the local server read the league grade of the stars through it.
  static const PvpLeagueGradeConfig* ReachedByStars(const ConfigTable<uint32_t, PvpLeagueGradeConfig>& _table,
                                                    uint32_t _totalStar);
};

class ConsortiaSciTechConfigTool {
 public:
  // The technology table's file.
  static constexpr const char* FILE_NAME = "ConsortiaSciTech";

  // The first row in table order of that attribute type and level, or null.
  static const ConsortiaSciTechConfig* Get(ePetAttributeType _attrType, uint32_t _techLv);
  // The next level's row, or the level's own at the top.
  static const ConsortiaSciTechConfig* GetNext(ePetAttributeType _attrType, uint32_t _techLv);
};
