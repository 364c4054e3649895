/*
 * Holds guide steps and story lines as rows, with a second dictionary in each manager that groups
 * them for lookup. A GuideConfig row names its group through GuideType, a MovieTalkConfig row
 * through MovieID. Init loads the rows and ends with InitFinished, which fills the groups; code
 * that changes the rows another way has to call InitFinished itself, or the group lookups keep
 * answering from the old groups.
 */
#pragma once
// The tutorial steps, grouped into guide processes by guide type, and the lines of the scripted
// story scenes grouped by movie. Both groupings are rebuilt from the rows after every load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/enum_names.h"
#include "config/tables/own_config_mgr.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

// A value that tables give by name also needs an entry in EnumNames below, so extend both
// together.
enum class eGuideTriggerType : int32_t {
  eGTT_OpenFunc = 1,
  eGTT_PlayerLv = 2,
  eGTT_AcceptQuest = 3,
  eGTT_FinishedQuest = 4,
  eGTT_CreateRole = 5,
  eGTT_FirstOpenUI = 6,
  eGTT_AcceptQuestWaitBattle = 7,
  eGTT_MainPetLevel = 8,
  eGTT_QuestBattleInBadState = 9,
  eGTT_QuestCompleteNoSubmit = 10,
  eGTT_FinishQuestWaitBattle = 11,
  eGTT_ReachQuestTarget = 12,
  eGTT_KeepGuide = 13,
  eGTT_CompleteQuest = 14,
};

template <>
struct EnumNames<eGuideTriggerType> {
  using E = eGuideTriggerType;
  static constexpr EnumEntry<E> entries[] = {
      {"eGTT_OpenFunc", E::eGTT_OpenFunc},
      {"eGTT_PlayerLv", E::eGTT_PlayerLv},
      {"eGTT_AcceptQuest", E::eGTT_AcceptQuest},
      {"eGTT_FinishedQuest", E::eGTT_FinishedQuest},
      {"eGTT_CreateRole", E::eGTT_CreateRole},
      {"eGTT_FirstOpenUI", E::eGTT_FirstOpenUI},
      {"eGTT_AcceptQuestWaitBattle", E::eGTT_AcceptQuestWaitBattle},
      {"eGTT_MainPetLevel", E::eGTT_MainPetLevel},
      {"eGTT_QuestBattleInBadState", E::eGTT_QuestBattleInBadState},
      {"eGTT_QuestCompleteNoSubmit", E::eGTT_QuestCompleteNoSubmit},
      {"eGTT_FinishQuestWaitBattle", E::eGTT_FinishQuestWaitBattle},
      {"eGTT_ReachQuestTarget", E::eGTT_ReachQuestTarget},
      {"eGTT_KeepGuide", E::eGTT_KeepGuide},
      {"eGTT_CompleteQuest", E::eGTT_CompleteQuest},
  };
};

enum class eGuideNoticeType : int32_t {
  MainGuide = 1,
  SubGuide = 2,
};

template <>
struct EnumNames<eGuideNoticeType> {
  using E = eGuideNoticeType;
  static constexpr EnumEntry<E> entries[] = {{"MainGuide", E::MainGuide}, {"SubGuide", E::SubGuide}};
};

// One tutorial step. The initial values below hold until LoadByLine runs, which then assigns every
// field: IsBlackBg starts true but becomes false for a cell of 0.
class GuideConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // Steps with the same number form one process; their rows need not be adjacent.
  uint32_t GuideType = 0;
  eGuideTriggerType TriggerType = eGuideTriggerType::eGTT_OpenFunc;
  eGuideNoticeType NoticeType = eGuideNoticeType::MainGuide;
  uint32_t TriggerParam1 = 0;
  std::optional<std::string> WaitingUIName = std::string();
  bool IsBlackBg = true;
  engine::Vector3 TalkWidgetPosition;
  bool IsHand = false;
  std::vector<engine::Vector3> HandPosition;
  float HandRotation = 0.0f;
  std::optional<std::string> UIName = std::string();
  std::optional<std::string> UICtrlPath = std::string();
  bool IsLeft = true;
  std::optional<std::string> GuideTip = std::string();
  // Reaches the process only when above 0.
  int32_t AfterGuideTalk = -1;
  // Also 0 when the cell cannot be read; the same goes for the other ExtendParam fields and
  // EndCondition.
  int32_t ExtendParam1 = 0;
  int32_t ExtendParam2 = 0;
  int32_t ExtendParam3 = 0;
  int32_t EndCondition = 0;
  float LightRadius = 0.0f;
  bool IsClickPath = false;
  bool IsTips = false;
  int32_t SingleGuideTalk = 0;
  // Read from the JumpLocation column.
  engine::Vector3 passButtonPos;
};

// The steps of one guide type, started by the trigger of its first step.
class GuideProcessConfig {
 public:
  uint32_t GuideType = 0;
  eGuideTriggerType TriggerType = eGuideTriggerType::eGTT_OpenFunc;
  uint32_t TriggerParam1 = 0;
  // In table order. Not empty in a process built by InitFinished, since each process is created
  // for a step that is then added.
  std::vector<std::shared_ptr<const GuideConfig>> guideConfigList;
  // Stays -1 when no step has a positive value.
  int32_t AfterGuideTalk = -1;
};

CONFIG_OWN_TABLE_EXTERN(GuideConfigMgr, uint32_t, GuideConfig);
class GuideConfigMgr : public OwnConfigMgr<GuideConfigMgr, uint32_t, GuideConfig> {
 public:
  void Init(const std::string& _configPath) {
    HOTFIX_VOID(GuideConfigMgr, Init_0, _configPath);
    Init(_configPath, std::string());
  }
  void Init(const std::string& _configPath, const std::string& _assetName);
  // Rebuilds the processes from the rows.
  void InitFinished();

  // Null when no step has this type. The pointer leads into guideProcessCfgDict, so do not keep it
  // across another Init.
  const GuideProcessConfig* GetGuideProcessCfg(uint32_t _guideType) const;
  // In the order the processes were created.
  std::vector<const GuideProcessConfig*> GetGuideProcessCfgListByTriggerType(eGuideTriggerType _triggerType) const;
  // The tip steps of the table, in table order.
  static std::vector<const GuideConfig*> GetTipsConfig();

  // Derived from config: InitFinished clears and refills it, so entries written from outside are
  // lost at the next load.
  SlotDictionary<uint32_t, GuideProcessConfig> guideProcessCfgDict;
};

class MovieTalkConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  int32_t ID = 0;
  int32_t MovieID = 0;
  uint32_t NpcId = 0;
  std::optional<std::string> Content;
};

// The key is signed to match MovieTalkConfig::ID, which is read with GetInt.
CONFIG_OWN_TABLE_EXTERN(MovieTalkConfigMgr, int32_t, MovieTalkConfig);
class MovieTalkConfigMgr : public OwnConfigMgr<MovieTalkConfigMgr, int32_t, MovieTalkConfig> {
 public:
  using TalkList = std::vector<std::shared_ptr<const MovieTalkConfig>>;

  void Init(const std::string& _configPath);
  // Rebuilds the lines by movie from the rows.
  void InitFinished();
  // The movie's lines in table order, or null for a movie without lines.
  const TalkList* GetMovieTalk(int32_t _id) const {
    HOTFIX_RET(MovieTalkConfigMgr, GetMovieTalk, _id);
    return movieTalkListDict.Find(_id);
  }

  // A list is created only when a line needs it, so a list found here has at least one line.
  SlotDictionary<int32_t, TalkList> movieTalkListDict;
};
