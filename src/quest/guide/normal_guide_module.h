#pragma once
// The table-driven tutorial: picks a guide process when one of its trigger events fires, then runs
// it step by step once the game is where the first step can be shown. One process runs at a time;
// processes triggered meanwhile wait in a queue. Every process carries a token: a start or step
// routine, a screen callback or a talk completion of a process that has ended does nothing.
// Owned by GuideMgr; main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/tables/guide_config.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_guide_module.h"
#include "quest/guide/guide_config_handle.h"

class IGuideState;
class QuestInfo;
namespace pb {
class MsgSetRoleNameRes;
class MsgPlayerChangeLvSync;
}  // namespace pb
enum class eFunctionTokenType : std::int32_t;

class NormalGuideModule : public IGuideModule {
 public:
  static constexpr std::uint32_t kNoGuideType = 0xFFFFFFFFu;

  NormalGuideModule();
  ~NormalGuideModule() override;

  void Init() override;
  void Run() override {}
  void Release() override;
  bool IsGuiding() override;
  bool IsGuiding(std::uint32_t _guideType);
  bool IsPreGuiding() const { return isPreGuide; }
  bool ContainsFightGuide() const;
  std::string GetCurWaitingUIName() const;

  void CheckGuideTriggerEvent(eGuideTriggerType _triggerType, std::uint32_t _param);
  void CheckUIGuideTriggerEvent(const std::string& _uiName);
  void GuideHandle(const GuideProcessConfig* _process);
  void GuideHandle(std::uint32_t _guideType);
  void ForceGuideFinish();

  // For the play driver's report.
  const GuideStepList& GetGuideConfigList() const { return guideConfigList; }
  int GetCurProcess() const { return curProcess; }
  bool IsStarted() const { return isStarted; }
  std::uint32_t GetLastGuideType() const { return lastGuideType; }
  const std::deque<GuideProcessConfig>& GetWaitingList() const { return waitingGuideProcessCfgList; }
  std::optional<std::uint32_t> GetRunningGuideType() const;
  // The row of the step being waited for or shown; 0 when none runs.
  std::uint32_t GetCurRowId() const;

 private:
  void clear();
  void next();
  void advance();
  void endProcess();
  void startProcess(const GuideProcessConfig* _process);
  engine::Routine startGuideCO(GuideProcessConfig _process);
  engine::Routine stepCO();
  bool isCurrent(std::uint64_t _token) const { return _token == token; }
  // Wraps work handed to others (a delayed action, a talk's end, the screen's finish): it runs only
  // while this module lives and the process that handed it over is still the current one.
  std::function<void()> whileCurrent(std::function<void()> _fn);
  void stopRoutines();

  void onSetRoleName(const pb::MsgSetRoleNameRes& _response);
  void onPlayerChangeLv(const pb::MsgPlayerChangeLvSync& _sync);
  void onSystemFuncOpen(eFunctionTokenType _type);
  void onQuestAccept(std::shared_ptr<QuestInfo> _quest);
  void onQuestFinished(std::shared_ptr<QuestInfo> _quest);
  void onQuestComplete(std::shared_ptr<QuestInfo> _quest);
  void onReachPosition(std::shared_ptr<QuestInfo> _quest);
  void onDisconnect();

  GuideStepList guideConfigList;
  int curProcess = 0;
  // The step the latest step routine took (curProcess moves past it once it is handed over).
  int stepAt = 0;
  bool isStarted = false;
  bool isPreGuide = false;
  std::int32_t playMovieId = -1;
  std::int32_t singleMovieId = -1;
  GuideConfigHandle guideCfgHandle;
  std::deque<GuideProcessConfig> waitingGuideProcessCfgList;
  // The process whose steps guideConfigList holds (a copy: a table reload leaves it whole).
  std::optional<GuideProcessConfig> runningProcess;
  std::unique_ptr<IGuideState> SpecialGuideState;
  std::uint32_t lastGuideType = kNoGuideType;
  // Moves on whenever the running process ends or a new one starts.
  std::uint64_t token = 0;
  // Expires when the module is released: work others hold checks it before touching the module.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  engine::RoutineHandle startRoutine;
  engine::RoutineHandle stepRoutine;
  bool subscribed = false;
};
