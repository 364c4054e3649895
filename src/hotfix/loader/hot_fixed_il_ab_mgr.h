#pragma once
// Chooses, fetches and loads the script assembly of the run, creates the one application domain,
// and raises OnILHotfixedFinishedAction when the script application is ready.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"
#include "engine/script/script_domain.h"
#include "hotfix/config/il_hotfixed_config.h"
#include "hotfix/loader/il_res_load.h"

class LoadILHotFixedVersion;

// The client-version verdicts the version check gives.
enum class LoginVersionError : int32_t { None = 0, Big = 1, Small = 2, Bug = 3, OtherError = 4, Unknown = 5 };

struct ClientVersionNumbers {
  uint32_t big = 0;
  uint32_t small = 0;
  uint32_t bug = 0;
  bool operator==(const ClientVersionNumbers&) const = default;
  // "big.small.bug"; none for any other text.
  static std::optional<ClientVersionNumbers> Parse(std::string_view text);
  // How far the own version is behind the newest: parts compared from the left, stopping at the
  // first difference; a text that is not three numbers reads as 0.0.0.
  static LoginVersionError Compare(std::string_view newest, std::string_view own);
};

class HotFixedILABMgr : public Singleton<HotFixedILABMgr> {
 public:
  // The installed client's version and the newest one the backend announces.
  struct VersionInfo {
    std::string clientVersion = "1.0.0";
    std::string newClientVersion = "1.0.0";
  };

  HotFixedILABMgr();
  ~HotFixedILABMgr() override;

  Event<std::string> onLoadILHotFixedProgressAction;
  Event<> OnILHotfixedFinishedAction;
  std::vector<std::shared_ptr<ILHotfixedConfig>> hotFixedList;
  std::string localSaveHotFixedILPath;
  uint32_t lastBugVersion = 0;

  // Subscribes to the version check's verdict event (any Event<LoginVersionError, std::string>).
  // Also installs the cross-binding adaptors, so every domain made from here on has them.
  template <class VerdictEvent>
  void Init(VerdictEvent& verdictEvent) {
    InstallAdaptors();
    verdictEvent.Add(this, &HotFixedILABMgr::OnCheckLoginVersionAction);
  }
  void OnCheckLoginVersionAction(LoginVersionError verdict, std::string downloadUrl);
  static void InstallAdaptors();
  void NextLuaHotFixedVersion();
  void InitILHotMgr(const std::string& file);
  void InitDefaultILHotMgr();

  // The domain, or null before the first load.
  engine::script::ScriptDomain* AppDomain() const { return appDomain.get(); }

  void SetVersionSource(std::function<VersionInfo()> source) { versionSource = std::move(source); }
  // Set when the re-skinned edition's launcher runs: only the built-in assembly is loaded then.
  void SetReskinLaunchPresent(bool present) { reskinLaunchPresent = present; }
  // The runtime platform replacement marks are checked against.
  void SetPlatform(std::string name) { platform = std::move(name); }
  // Called with each new domain after the client's own registrations (tools, tests).
  Event<engine::script::ScriptDomain&> onAppDomainCreateAction;

 private:
  friend class LoadILHotFixedVersion;
  void FinishAtOnce();
  void StartLoad(std::unique_ptr<IILResLoad> loader, std::optional<std::string> fetchedFile);
  void onAppDomainCreate();
  void onHotfixedVersionHandleFinished(const std::shared_ptr<ILHotfixedConfig>& row);
  void onLoadLuaHotFixedProgress(const std::string& name);
  engine::Routine ConfigRoutine();

  std::unique_ptr<engine::script::ScriptDomain> appDomain;
  std::function<VersionInfo()> versionSource = [] { return VersionInfo{}; };
  bool reskinLaunchPresent = false;
  std::string platform = "Android";
  engine::RoutineHandle configRoutine;
  std::vector<std::unique_ptr<LoadILHotFixedVersion>> versionLoads;
};

// Fetches the assembly of one configuration row (unless stored already) and hands it to the load.
class LoadILHotFixedVersion {
 public:
  LoadILHotFixedVersion(std::shared_ptr<ILHotfixedConfig> row, std::string localFolder,
                        std::function<void(const std::shared_ptr<ILHotfixedConfig>&)> finished,
                        std::function<void(const std::string&)> progress);
  ~LoadILHotFixedVersion();
  void Start();
  bool IsRunning() const { return routine.IsRunning(); }

  std::function<void(const std::string&)> onLoadILHotFixedProgress;
  std::function<void(const std::shared_ptr<ILHotfixedConfig>&)> onHandleFinishedAction;
  std::shared_ptr<ILHotfixedConfig> hotFixedCfg;
  std::string localSaveHotFixedILPath;

 private:
  engine::Routine Fetch();
  void Report(std::optional<std::string> file);
  engine::RoutineHandle routine;
};

// A script file name from the downloaded table: plain relative segments only.
bool IsSafeScriptPath(std::string_view name);
