/*
 * Loads the guide steps and the movie lines, then regroups each table into a dictionary keyed by
 * guide type or movie. In both managers Init runs LoadTable, and a local guard calls InitFinished
 * on the way out, so rows and groups change together. The process lookups read the groups, while
 * GetTipsConfig scans the rows. Groups share ownership of the rows, but a pointer to a group is
 * good only until the next rebuild.
 */
#include "config/tables/guide_config.h"
#include "core/util/hotfix_hook.h"

namespace {

// An optional number: any failure of the read leaves the field at 0.
int32_t LenientInt(const ConfigBase& row, std::string_view key) {
  try {
    return row.GetInt(key);
  } catch (const ConfigError&) {
    return 0;
  }
}

}  // namespace

void GuideConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(GuideConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  GuideType = GetUInt("GuideType");
  TriggerType = GetRequiredValue<eGuideTriggerType>("TriggerType");
  NoticeType = GetRequiredValue<eGuideNoticeType>("NoticeType");
  TriggerParam1 = GetUInt("TriggerParam1");
  WaitingUIName = GetString("WaitingUIName");
  // Any non-zero number counts as true here, whereas IsClickPath and IsTips below need exactly 1:
  // a 2 is true for this flag and false for those.
  IsBlackBg = GetUInt("IsBlackBg") != 0;
  TalkWidgetPosition = GetVector3("TalkWidgetPosition");
  IsHand = GetUInt("IsHand") != 0;
  HandPosition = GetVector3List("HandPosition");
  HandRotation = GetRequiredValue<float>("HandRotation");
  UIName = GetString("UIName");
  UICtrlPath = GetString("UICtrlPath");
  IsLeft = GetUInt("IsLeft") != 0;
  GuideTip = GetLangString("GuideTip");
  AfterGuideTalk = GetInt("AfterGuideTalk");
  // Read failures are swallowed for these four fields, so a 0 may mean a cell of 0 or one that
  // could not be read.
  ExtendParam1 = LenientInt(*this, "ExtendParam1");
  ExtendParam2 = LenientInt(*this, "ExtendParam2");
  ExtendParam3 = LenientInt(*this, "ExtendParam3");
  EndCondition = LenientInt(*this, "EndCondition");
  LightRadius = GetRequiredValue<float>("LightRadius");
  IsClickPath = GetInt("IsClickPath") == 1;
  IsTips = GetInt("IsTips") == 1;
  SingleGuideTalk = GetInt("SingleGuideTalk");
  passButtonPos = GetVector3("JumpLocation");
}

void GuideConfigMgr::Init(const std::string& _configPath, const std::string& _assetName) {
  HOTFIX_VOID(GuideConfigMgr, Init_1, _configPath, _assetName);
  // The processes follow the rows even when a row fails the load.
  struct Rebuild {
    GuideConfigMgr& mgr;
    ~Rebuild() { mgr.InitFinished(); }
  } rebuild{*this};
  // The guard is destroyed after this call, whether it returns or throws, so InitFinished sees
  // config as the load left it.
  LoadTable(_configPath, _assetName);
}

void GuideConfigMgr::InitFinished() {
  HOTFIX_VOID(GuideConfigMgr, InitFinished);
  // Without this a reload would append the new steps behind the old ones.
  guideProcessCfgDict.Clear();
  for (const auto& [id, step] : config) {
    GuideProcessConfig* process = guideProcessCfgDict.Find(step->GuideType);
    if (process == nullptr) {
      GuideProcessConfig created;
      created.GuideType = step->GuideType;
      // Taken from the first step in table order; a different trigger on a later step of the same
      // type is ignored.
      created.TriggerType = step->TriggerType;
      created.TriggerParam1 = step->TriggerParam1;
      process = &guideProcessCfgDict.Set(step->GuideType, std::move(created));
    }
    // The last positive value wins: steps with 5, 0 and 8 leave 8, and with none above 0 the
    // default -1 stays.
    if (step->AfterGuideTalk > 0) process->AfterGuideTalk = step->AfterGuideTalk;
    process->guideConfigList.push_back(step);
  }
}

const GuideProcessConfig* GuideConfigMgr::GetGuideProcessCfg(uint32_t _guideType) const {
  HOTFIX_RET(GuideConfigMgr, GetGuideProcessCfg, _guideType);
  return guideProcessCfgDict.Find(_guideType);
}

std::vector<const GuideProcessConfig*> GuideConfigMgr::GetGuideProcessCfgListByTriggerType(
    eGuideTriggerType _triggerType) const {
  HOTFIX_RET(GuideConfigMgr, GetGuideProcessCfgListByTriggerType, _triggerType);
  std::vector<const GuideProcessConfig*> list;
  for (const auto& [type, process] : guideProcessCfgDict) {
    if (process.TriggerType == _triggerType) list.push_back(&process);
  }
  return list;
}

std::vector<const GuideConfig*> GuideConfigMgr::GetTipsConfig() {
  HOTFIX_STATIC_RET(GuideConfigMgr, GetTipsConfig);
  std::vector<const GuideConfig*> list;
  for (const auto& [id, step] : Instance().config) {
    if (step->IsTips) list.push_back(step.get());
  }
  return list;
}

void MovieTalkConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(MovieTalkConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  MovieID = GetInt("MovieID");
  NpcId = GetUInt("NpcId");
  Content = GetLangString("Content");
}

void MovieTalkConfigMgr::Init(const std::string& _configPath) {
  HOTFIX_VOID(MovieTalkConfigMgr, Init, _configPath);
  // The same guard as in GuideConfigMgr::Init: the lines are regrouped even when LoadTable throws.
  struct Rebuild {
    MovieTalkConfigMgr& mgr;
    ~Rebuild() { mgr.InitFinished(); }
  } rebuild{*this};
  LoadTable(_configPath, std::string());
}

void MovieTalkConfigMgr::InitFinished() {
  HOTFIX_VOID(MovieTalkConfigMgr, InitFinished);
  movieTalkListDict.Clear();
  for (const auto& [id, line] : config) {
    TalkList* list = movieTalkListDict.Find(line->MovieID);
    // The first line of a movie creates its list; later lines with the same MovieID are appended,
    // which keeps table order.
    if (list == nullptr) list = &movieTalkListDict.Set(line->MovieID, TalkList());
    list->push_back(line);
  }
}

// The loaders of this file's tables, compiled here once.
CONFIG_OWN_TABLE_INSTANCE(GuideConfigMgr, uint32_t, GuideConfig);
CONFIG_OWN_TABLE_INSTANCE(MovieTalkConfigMgr, int32_t, MovieTalkConfig);
