/*
 * Installs the listed bundles in two phases, first those copied from the package and then those
 * from the server. The manager takes the list from the refresh data and hands it to the run
 * controller, which splits it by source and starts the server phase from the package phase's done
 * callback. A bundle that fails is listed and the run goes on, unless the disk is full. Objects
 * whose callbacks may still be running are parked until the next Update, which therefore has to be
 * called regularly.
 */
#include "assets/update/asset_bundle_version_mgr.h"
#include "core/util/hotfix_hook.h"

#include <optional>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/load_ab_policy_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "assets/update/bundle_fetch.h"
#include "assets/update/hot_update_host.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

// ---- one phase

AssetBundleInstallPhase::AssetBundleInstallPhase(int64_t timeoutMs, TirqEnumAssetBundleProgressState installing)
    : timeoutMs_(timeoutMs), installing_(installing) {}

void AssetBundleInstallPhase::Setup(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone,
                                    TirqEnumAssetBundleProgressState start) {
  _m_lNeedProcessABList = std::move(list);
  onDoneDelegate = std::move(onDone);
  totalProcess = static_cast<int32_t>(_m_lNeedProcessABList.size());
  _m_eProgressState = start;
}

std::string AssetBundleInstallPhase::FetchAddress(const AssetBundleDownloadInfo& info) const {
  return adaptLocalUrl_ ? ResourcePath::handleLocalURL(info.ABDownloadUrl) : info.ABDownloadUrl;
}

// Runs the phase to its end before returning when block is set, otherwise in a routine that waits
// frame by frame. Both ways end in Finished, even after failures, so the next phase gets its turn.
void AssetBundleInstallPhase::InstallAll(bool block) {
  _m_eProgressState = installing_;
  if (!block) {
    Run(InstallCO());
    return;
  }
  // The index is tested first because StopsOnFullDisk adds to the fail list. With five bundles and
  // the disk found full at index 2, that bundle fails by itself, then the call with 3 adds the
  // last two.
  for (std::size_t i = 0; i < _m_lNeedProcessABList.size() && !StopsOnFullDisk(i); ++i) {
    const AssetBundleDownloadInfo& info = _m_lNeedProcessABList[i];
    BeginOne(info);
    BundleFetch fetch(FetchAddress(info), timeoutMs_);
    fetch.Block();
    Install(info, fetch);
  }
  Finished();
}

// A disk known to be full refuses every bundle after the one that found it: the rest fail unfetched,
// and unsaid (the full disk was said once).
bool AssetBundleInstallPhase::StopsOnFullDisk(std::size_t from) {
  if (!engine::storage::Storage::DiskFull()) return false;
  _m_lFailList.insert(_m_lFailList.end(), _m_lNeedProcessABList.begin() + static_cast<std::ptrdiff_t>(from),
                      _m_lNeedProcessABList.end());
  return true;
}

engine::Routine AssetBundleInstallPhase::InstallCO() {
  for (std::size_t i = 0; i < _m_lNeedProcessABList.size() && !StopsOnFullDisk(i); ++i) {
    // Refers into the list across frames, so the list must stay unchanged while the routine runs.
    const AssetBundleDownloadInfo& info = _m_lNeedProcessABList[i];
    BeginOne(info);
    BundleFetch fetch(FetchAddress(info), timeoutMs_);
    while (!fetch.IsDone()) co_await engine::NextFrame();
    Install(info, fetch);
  }
  Finished();
}

void AssetBundleInstallPhase::BeginOne(const AssetBundleDownloadInfo& info) {
  // The open bundle holds its file; close it (keeping what was loaded from it) before replacing it.
  ABCacheMgr& cache = AssetBundleMgr::Instance().GetABCacheMgr();
  if (cache.IsContain(info.LoadABName)) cache.Unload(info.LoadABName, false);
}

// Puts the bundle in exactly one of the two result lists. The version is written last: it stands
// for an unpacked file, so it must not be recorded when the fetch or the unpacking failed.
void AssetBundleInstallPhase::Install(const AssetBundleDownloadInfo& info, const BundleFetch& fetch) {
  if (!fetch.Succeeded()) {
    ELOG_ERROR("bundle '{}' not fetched: {}", info.LoadABName, fetch.ErrorText());
    _m_lFailList.push_back(info);
    return;
  }
  if (!AssetBundleMgr::Instance().AddDownLoadABInfo(fetch.Body(), info.LoadABName)) {
    _m_lFailList.push_back(info);
    return;
  }
  try {
    engine::storage::Storage::Settings().SetInt(AssetBundleConst::GetLocalABFileName(info.LoadABName), info.Version);
  } catch (const engine::storage::StorageError& e) {
    // Without its version kept the bundle counts as not installed; the next start fetches it again.
    ELOG_ERROR("bundle '{}' unpacked, but its version could not be kept: {}", info.LoadABName, e.what());
    _m_lFailList.push_back(info);
    return;
  }
  _m_lDoneList.push_back(info);
}

// ---- package phase

StreamingAssetsControl::StreamingAssetsControl()
    : AssetBundleInstallPhase(0, TirqEnumAssetBundleProgressState::STATE_STREAMING_COMPRESS) {
  // Makes FetchAddress pass the package path through handleLocalURL; server addresses go out as
  // they are.
  adaptLocalUrl_ = true;
  HOTFIX_CTOR(StreamingAssetsControl, ctor);
}

void StreamingAssetsControl::Init(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone, ABCopyAction copyAction) {
  HOTFIX_VOID(StreamingAssetsControl, Init, list, onDone, copyAction);
  Setup(std::move(list), std::move(onDone), TirqEnumAssetBundleProgressState::STATE_STREAMING_START);
  _m_dCopyAction = std::move(copyAction);
}

void StreamingAssetsControl::Start(bool block) {
  HOTFIX_VOID(StreamingAssetsControl, Start, block);
  // With nothing to copy the phase still has to finish, or the server phase would not start.
  if (_m_lNeedProcessABList.empty()) {
    Finished();
    return;
  }
  InstallAll(block);
}

void StreamingAssetsControl::Finished() {
  _m_eProgressState = TirqEnumAssetBundleProgressState::STATE_STREAMING_DONE;
  if (onDoneDelegate) onDoneDelegate();
}

// ---- server phase

RemoteAssetBundleControl::RemoteAssetBundleControl()
    : AssetBundleInstallPhase(kDownloadTimeoutMs, TirqEnumAssetBundleProgressState::STATE_REMOTE_DOWNLOAD) {
  HOTFIX_CTOR(RemoteAssetBundleControl, ctor);
}

void RemoteAssetBundleControl::Init(std::vector<AssetBundleDownloadInfo> list, std::function<void()> onDone) {
  HOTFIX_VOID(RemoteAssetBundleControl, Init, list, onDone);
  Setup(std::move(list), std::move(onDone), TirqEnumAssetBundleProgressState::STATE_REMOTE_START);
}

void RemoteAssetBundleControl::Start(bool block) {
  HOTFIX_VOID(RemoteAssetBundleControl, Start, block);
  if (_m_lNeedProcessABList.empty()) {
    _m_eProgressState = TirqEnumAssetBundleProgressState::STATE_REMOTE_DONE;
    Finished();
    return;
  }
  totalDownloadFileSize = 0;
  for (const AssetBundleDownloadInfo& info : _m_lNeedProcessABList) totalDownloadFileSize += info.FileSize;
  ELOG_INFO("total file size -> {}", totalDownloadFileSize);
  InstallAll(block);
}

void RemoteAssetBundleControl::Finished() {
  if (onDoneDelegate) onDoneDelegate();
}

// ---- run controller

void AssetBundleVersionDownloadControl::Start(bool block, const std::vector<AssetBundleDownloadInfo>& list,
                                              std::function<void()> onDone, FailTarget onFail, ABCopyAction copyAction) {
  HOTFIX_VOID(AssetBundleVersionDownloadControl, Start, block, list, onDone, onFail, copyAction);
  onDoneDelegate = std::move(onDone);
  onFailDelegate = std::move(onFail);
  _m_bIsDone = false;
  _m_bIsError = false;
  isBlock = block;
  _m_bIsStreamingAssets = true;
  // A run under way is replaced whole: its phases stop with their routines on the next frame step.
  if (_m_dStreamingAssetsControl) retired_.push_back(std::move(_m_dStreamingAssetsControl));
  // Parked, not destroyed: this call may come from a callback that one of these phases is still
  // running.
  if (_m_dRemoteAssetBundleControl) retired_.push_back(std::move(_m_dRemoteAssetBundleControl));
  for (auto& phase : retired_) {
    if (phase) phase->Stop();
  }
  _m_dStreamingAssetsControl = std::make_unique<StreamingAssetsControl>();
  _m_dStreamingAssetsControl->Init(AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(list), [this] { OnStreamingDone(); },
                                   std::move(copyAction));
  // Has to exist before the package phase starts: an empty or blocking package phase calls
  // OnStreamingDone inside its Start.
  _m_dRemoteAssetBundleControl = std::make_unique<RemoteAssetBundleControl>();
  _m_dRemoteAssetBundleControl->Init(AssetBundleDownloadInfo::GetNeedRemoteABList(list), [this] { OnRemoteDone(); });
  _m_dStreamingAssetsControl->Start(block);
}

void AssetBundleVersionDownloadControl::OnStreamingDone() {
  _m_bIsStreamingAssets = false;
  if (_m_dRemoteAssetBundleControl) _m_dRemoteAssetBundleControl->Start(isBlock);
}

// Looks at the package phase first. The pointer leads into a fail list that may still grow, so the
// entry has to be copied before other code runs. The result is null once OnRemoteDone has parked
// both phases.
const AssetBundleDownloadInfo* AssetBundleVersionDownloadControl::FirstFailure() const {
  if (_m_dStreamingAssetsControl && !_m_dStreamingAssetsControl->failList().empty()) {
    return &_m_dStreamingAssetsControl->failList().front();
  }
  if (_m_dRemoteAssetBundleControl && !_m_dRemoteAssetBundleControl->failList().empty()) {
    return &_m_dRemoteAssetBundleControl->failList().front();
  }
  return nullptr;
}

// Runs on each Update, so a failure can be told before the run ends. The flag goes up before the
// call to keep it to one report, and the entry and the target are copied because the receiver may
// start a new run, which replaces the phases and the delegate.
void AssetBundleVersionDownloadControl::ReportFailure() {
  const AssetBundleDownloadInfo* failed = FirstFailure();
  if (!onFailDelegate || _m_bIsError || failed == nullptr) return;
  _m_bIsError = true;
  const AssetBundleDownloadInfo copy = *failed;
  FailTarget target = onFailDelegate;
  target(copy, false);
}

void AssetBundleVersionDownloadControl::Update() {
  HOTFIX_VOID(AssetBundleVersionDownloadControl, Update);
  retired_.clear();
  ReportFailure();
}

// Ends the run in an order that lets the done callback start another. The failure is looked up
// before the phases are parked, as FirstFailure finds nothing afterwards; the flags are set and
// both callbacks copied before done runs, since a new Start resets them. If the last bundle fails
// with no Update in between, the report is made here; if Update has already reported, unreported
// stays empty.
void AssetBundleVersionDownloadControl::OnRemoteDone() {
  lastRunFailed_ = FirstFailure() != nullptr;
  // One report per run, even when the failure came in the run's last step or the run blocked.
  std::optional<AssetBundleDownloadInfo> unreported;
  if (lastRunFailed_ && !_m_bIsError && onFailDelegate) unreported = *FirstFailure();
  FailTarget target = onFailDelegate;
  _m_bIsError = _m_bIsError || unreported.has_value();
  _m_bIsDone = true;
  _m_bIsStreamingAssets = false;
  retired_.push_back(std::move(_m_dStreamingAssetsControl));
  retired_.push_back(std::move(_m_dRemoteAssetBundleControl));
  std::function<void()> done = onDoneDelegate;
  if (done) done();
  if (unreported) target(*unreported, false);
}

// ---- manager

void AssetBundleVersionMgr::Refresh(std::function<void()> onDone) {
  // The old data may be running the callback that asked for this refresh, so it lives on until
  // Update.
  if (_m_dABDownloadData) retiredData_.push_back(std::move(_m_dABDownloadData));
  _m_dABDownloadData = std::make_unique<AssetBundleDownloadData>();
  _m_dABDownloadData->Refresh(std::move(onDone));
}

void AssetBundleVersionMgr::CheckRemoteAssets(std::function<void(int64_t)> sizeCallback) {
  HOTFIX_VOID(AssetBundleVersionMgr, CheckRemoteAssets, sizeCallback);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle() || HotUpdateHost::Current().IsVaskEdition()) {
    if (sizeCallback) sizeCallback(0);
    return;
  }
  Refresh([this, sizeCallback = std::move(sizeCallback)] {
    // Bundles copied from the package are not in this number. A refresh that stops on an error
    // never gets here.
    if (sizeCallback) sizeCallback(_m_dABDownloadData->GetRemoteFileSize());
  });
}

void AssetBundleVersionMgr::StartHotUpdate(bool _isRefreshNeedLzmaRes, bool isFilter, std::function<void()> completion) {
  HOTFIX_VOID(AssetBundleVersionMgr, StartHotUpdate, _isRefreshNeedLzmaRes, isFilter, completion);
  // An empty completion keeps the stored one, so a retry can be started without passing it again.
  if (completion) onAssetBundleReadyDone = std::move(completion);
  isRuning = true;
  checkDevSize();
  std::vector<AssetBundleDownloadInfo> list;
  if (_m_dABDownloadData) list = _m_dABDownloadData->GetNeedLzmaAssetList();
  if (isFilter) {
    std::erase_if(list, [](const AssetBundleDownloadInfo& info) { return LoadABPolicyMgr::Instance().IsFilter(info); });
  }
  if (_isRefreshNeedLzmaRes) {
    Refresh([this, list = std::move(list)] { RunStartUp(list); });
  } else {
    RunStartUp(std::move(list));
  }
}

void AssetBundleVersionMgr::RunStartUp(std::vector<AssetBundleDownloadInfo> list) {
  _m_dABDownloadControl.Start(
      false, list, [this] { onABReadyDoneAction(); },
      [this](const AssetBundleDownloadInfo& info, bool flag) { onFailDelegate.Invoke(info, flag); }, {});
}

// Rebuilds the loadable names from the whole run set before looking at failures, so bundles that
// did install are listed even after a failed run. On failure the stored completion is kept for the
// retry.
void AssetBundleVersionMgr::onABReadyDoneAction() {
  isRuning = false;
  canLoadABNameList.clear();
  if (_m_dABDownloadData) {
    for (const auto& [name, entry] : _m_dABDownloadData->GetAllABInfo()) {
      const AssetBundleBaseInfo& info = entry.AssetBundleInfo;
      if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(
              info.LoadABName, info.Version, ResourcePath::GetPersistDataFilePathByHandleLocalUrl(info.LoadABName, false))) {
        canLoadABNameList.push_back(info.LoadABName);
      }
    }
  }
  if (_m_dABDownloadControl.IsFailed()) {
    // A full disk was said where it was found, and ends the run: no retry to wait for.
    if (!engine::storage::Storage::DiskFull()) ELOG_WARN("bundle update run ended with failures; the start-up waits for a retry");
    return;
  }
  // Cleared before the call, because the completion may start another update and store a new one.
  // A moved-from function is left in an unspecified state, hence the assignment.
  std::function<void()> done = std::move(onAssetBundleReadyDone);
  onAssetBundleReadyDone = nullptr;
  if (done) done();
}

// Calls the completion at once for an empty list, and otherwise when the run ends, failures
// included, unlike StartHotUpdate. With block set, it has been called before this returns.
void AssetBundleVersionMgr::ReadyAB(bool block, std::vector<AssetBundleDownloadInfo> list, std::function<void()> completion) {
  HOTFIX_VOID(AssetBundleVersionMgr, ReadyAB, block, list, completion);
  if (list.empty()) {
    if (completion) completion();
    return;
  }
  // Set before Start, since a blocking run clears it inside that call.
  isRuning = true;
  _m_dABDownloadControl.Start(
      block, list,
      [this, completion = std::move(completion)] {
        isRuning = false;
        if (completion) completion();
      },
      [this](const AssetBundleDownloadInfo& info, bool flag) { onFailDelegate.Invoke(info, flag); }, {});
}

// Frees the data that Refresh parked and lets the controller report a failure of the run under
// way.
void AssetBundleVersionMgr::Update() {
  HOTFIX_VOID(AssetBundleVersionMgr, Update);
  retiredData_.clear();
  _m_dABDownloadControl.Update();
}

void AssetBundleVersionMgr::_androidCopyStreamingAssetsFile(const std::string& loadName, const std::string& targetPath,
                                                            std::function<void(bool)> completion) {
  HOTFIX_VOID(AssetBundleVersionMgr, _androidCopyStreamingAssetsFile, loadName, targetPath, completion);
  HotUpdateHost::Current().CopyStreamingAssetsFile(loadName, targetPath, std::move(completion));
}
