#pragma once
// Bringing bundles up to date: the start-up update of every needed bundle, and on-demand installs
// of named bundles. A run has two phases: bundles whose newest copy is in the package are installed
// from it, then the others are downloaded from the resource server and installed. A bundle whose
// fetch or install fails makes the run a failed one: the failure event reports it (the start-up
// offers a retry) and the start-up completion waits for a run that succeeds.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundle/asset_bundle_info.h"
#include "assets/update/asset_bundle_download_data.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

enum class TirqEnumAssetBundleProgressState : int32_t {
  NONE = 0,
  STATE_STREAMING_START = 1,
  STATE_STREAMING_COPY = 2,
  STATE_STREAMING_COMPRESS = 3,
  STATE_STREAMING_DONE = 4,
  STATE_REMOTE_START = 5,
  STATE_REMOTE_DOWNLOAD = 6,
  STATE_REMOTE_COMPRESS = 7,
  STATE_REMOTE_DONE = 8,
};

using ABCopyAction = std::function<void(const std::string&, const std::string&, std::function<void(bool)>)>;

// One phase: fetches and installs its entries strictly one after another.
class AssetBundleInstallPhase : public RoutineOwner {
 public:
  virtual ~AssetBundleInstallPhase() = default;
  TirqEnumAssetBundleProgressState progressState() const {
    HOTFIX_RET(AssetBundleInstallPhase, progressState);
    return _m_eProgressState;
  }
  const std::vector<AssetBundleDownloadInfo>& doneList() const { return _m_lDoneList; }
  const std::vector<AssetBundleDownloadInfo>& failList() const { return _m_lFailList; }
  const std::vector<AssetBundleDownloadInfo>& totalNeedList() const { return _m_lNeedProcessABList; }

  int32_t totalProcess = 1;

 protected:
  AssetBundleInstallPhase(int64_t timeoutMs, TirqEnumAssetBundleProgressState installing);
  void Setup(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone, TirqEnumAssetBundleProgressState start);
  // Installs every entry (inside the call when blocking), then Finished().
  void InstallAll(bool block);
  virtual void Finished() = 0;
  std::string FetchAddress(const AssetBundleDownloadInfo& info) const;

  std::function<void()> onDoneDelegate;
  std::vector<AssetBundleDownloadInfo> _m_lNeedProcessABList;
  TirqEnumAssetBundleProgressState _m_eProgressState = TirqEnumAssetBundleProgressState::NONE;
  std::vector<AssetBundleDownloadInfo> _m_lDoneList;
  std::vector<AssetBundleDownloadInfo> _m_lFailList;
  bool adaptLocalUrl_ = false;

 private:
  engine::Routine InstallCO();
  void BeginOne(const AssetBundleDownloadInfo& info);
  // True (the list from `from` on failed) once the disk is known full.
  bool StopsOnFullDisk(std::size_t from);
  void Install(const AssetBundleDownloadInfo& info, const class BundleFetch& fetch);

  int64_t timeoutMs_;
  TirqEnumAssetBundleProgressState installing_;
};

class StreamingAssetsControl : public AssetBundleInstallPhase {
 public:
  StreamingAssetsControl();
  void Init(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone, ABCopyAction copyAction);
  void Start(bool block);

 private:
  void Finished() override;
  ABCopyAction _m_dCopyAction;
};

class RemoteAssetBundleControl : public AssetBundleInstallPhase {
 public:
  static constexpr int64_t kDownloadTimeoutMs = 200'000;
  RemoteAssetBundleControl();
  void Init(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone);
  void Start(bool block);

  int64_t totalDownloadFileSize = 1;
  int64_t curDoneDownloadFileSize = 0;

 private:
  void Finished() override;
};

class AssetBundleVersionDownloadControl {
 public:
  using FailTarget = std::function<void(const AssetBundleDownloadInfo&, bool)>;

  // Package entries first, then server entries; with `block` the whole run happens inside the call.
  // A Start while a run is under way replaces that run, whose completion then never runs.
  void Start(bool block, const std::vector<AssetBundleDownloadInfo>& list, std::function<void()> onDone, FailTarget onFail,
             ABCopyAction copyAction);
  // Per frame: reports the run's first failure once.
  void Update();
  bool IsDone() const {
    HOTFIX_RET(AssetBundleVersionDownloadControl, IsDone);
    return _m_bIsDone;
  }
  bool IsStreamingAssets() const {
    HOTFIX_RET(AssetBundleVersionDownloadControl, IsStreamingAssets);
    return _m_bIsStreamingAssets;
  }
  // True when the last finished run had an entry that was not installed.
  bool IsFailed() const {
    HOTFIX_RET(AssetBundleVersionDownloadControl, IsFailed);
    return lastRunFailed_;
  }
  StreamingAssetsControl* GetStreamingAssetsControl() const {
    HOTFIX_RET(AssetBundleVersionDownloadControl, GetStreamingAssetsControl);
    return _m_dStreamingAssetsControl.get();
  }
  RemoteAssetBundleControl* GetRemoteAssetBundleControl() const {
    HOTFIX_RET(AssetBundleVersionDownloadControl, GetRemoteAssetBundleControl);
    return _m_dRemoteAssetBundleControl.get();
  }

 private:
  const AssetBundleDownloadInfo* FirstFailure() const;
  void ReportFailure();
  void OnStreamingDone();
  void OnRemoteDone();

  std::function<void()> onDoneDelegate;
  FailTarget onFailDelegate;
  bool _m_bIsDone = false;
  bool _m_bIsError = false;
  bool _m_bIsStreamingAssets = false;
  bool isBlock = false;
  bool lastRunFailed_ = false;
  std::unique_ptr<StreamingAssetsControl> _m_dStreamingAssetsControl;
  std::unique_ptr<RemoteAssetBundleControl> _m_dRemoteAssetBundleControl;
  // Phases of finished runs, freed on the next frame step: a phase's own routine ends the run.
  std::vector<std::unique_ptr<AssetBundleInstallPhase>> retired_;
};

class AssetBundleVersionMgr : public Singleton<AssetBundleVersionMgr> {
 public:
  // Refreshes the lists and reports the bytes to download from the server (0 when bundles are
  // simulated or the vest edition runs).
  void CheckRemoteAssets(std::function<void(int64_t)> sizeCallback);
  // The start-up update. A completion given replaces the waiting one; none keeps it, so a retry
  // after a failed run still ends in the start-up's completion. It runs once, after a run that
  // installed every entry.
  void StartHotUpdate(bool _isRefreshNeedLzmaRes, bool isFilter, std::function<void()> completion);
  // Installs these bundles, then calls the completion (at once for an empty list).
  void ReadyAB(bool block, std::vector<AssetBundleDownloadInfo> list, std::function<void()> completion);
  void Update();

  AssetBundleDownloadData* GetABDownLoadData() const {
    HOTFIX_RET(AssetBundleVersionMgr, GetABDownLoadData);
    return _m_dABDownloadData.get();
  }
  AssetBundleVersionDownloadControl& GetABDownloadControl() { return _m_dABDownloadControl; }
  const std::vector<std::string>& GetCanLoadABNameList() const { return canLoadABNameList; }
  bool IsRunning() const {
    HOTFIX_RET(AssetBundleVersionMgr, IsRunning);
    return isRuning;
  }
  void _androidCopyStreamingAssetsFile(const std::string& loadName, const std::string& targetPath,
                                       std::function<void(bool)> completion);

  Event<const AssetBundleDownloadInfo&, bool> onFailDelegate;

 private:
  void Refresh(std::function<void()> onDone);
  void RunStartUp(std::vector<AssetBundleDownloadInfo> list);
  void onABReadyDoneAction();
  void checkDevSize() {}

  std::function<void()> onAssetBundleReadyDone;
  std::unique_ptr<AssetBundleDownloadData> _m_dABDownloadData;
  std::vector<std::unique_ptr<AssetBundleDownloadData>> retiredData_;
  AssetBundleVersionDownloadControl _m_dABDownloadControl;
  bool isRuning = false;
  std::vector<std::string> canLoadABNameList;
};
