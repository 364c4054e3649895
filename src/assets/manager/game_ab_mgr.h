#pragma once
// The main edition's bundle set: at the bundle check of start-up it measures the pending update,
// asks the player when it is large, runs the update, opens the bundles the client expects open and
// hands over to the game's process. Afterwards it installs and opens bundles on demand for the load
// policy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/manager/ab_cache_mgr.h"
#include "assets/manager/ab_set_host.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"

class GameABMgr : public Singleton<GameABMgr>, public IABSetHost {
 public:
  // Above this many bytes the player is asked before the download.
  static constexpr int64_t kAskDownloadSize = 1048576;

  ~GameABMgr() override;

  // Loads the load-policy table once and becomes the running bundle set.
  void Init();
  void Run();
  // Begins the bundle check.
  void Start();
  ABCacheMgr& GetABCacheMgr() override;
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name);
  bool IsHaveAB(const std::string& name) override;
  void LoadABList(const std::vector<std::string>& names, std::function<void()> completion, bool blocking) override;
  // The end of the bundle check.
  void OnAssetBundleDownloaded();

  // True for the names left closed at the end of the bundle check (opened later on demand).
  static bool IsOpenedOnDemand(const std::string& name);

  Event<> OnNewABUpdateAction;

 private:
  void RunUpdate();
  engine::Routine OpenLoadableCO();

  ABCacheMgr abCacheMgr;
  bool isInited = false;
  // A bundle that failed its check was fetched again in this run.
  bool refetchedBroken_ = false;
  engine::RoutineHandle openRoutine_;
};
