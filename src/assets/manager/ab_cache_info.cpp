/*
 * Opens one bundle, from the package on the spot or by a routine that downloads it, and reports
 * through a single stored completion. LoadAsset picks the way; both end in Finish, which hands
 * over whatever `assetBundle` then holds, null after a failure. A bundle once opened is kept and
 * answers later calls directly.
 */
#include "assets/manager/ab_cache_info.h"
#include "core/util/hotfix_hook.h"

#include <fmt/format.h>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "assets/update/bundle_fetch.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "engine/log/log.h"

// The routine works on this object's members, so it must not outlive it.
ABCacheInfo::~ABCacheInfo() {
  if (downloading_) engine::StopRoutine(fetch_);
}

void ABCacheInfo::LoadAsset(OnLoadABFinished onFinished) {
  HOTFIX_VOID(ABCacheInfo, LoadAsset, onFinished);
  if (assetBundle) {
    if (onFinished) onFinished(abCfg, assetBundle);
    return;
  }
  onLoadABFinishedAction = std::move(onFinished);
  if (type == eABCIT_StreamAssets) {
    LoadFromFile();
    return;
  }
  if (downloading_) return;
  downloading_ = true;
  fetch_ = CoDelegator::Coroutine(LoadOrDownload());
  // Without a running routine nothing would clear the flag, and later calls would return before
  // starting a fetch.
  if (!fetch_) downloading_ = false;
}

void ABCacheInfo::LoadFromFile() {
  HOTFIX_VOID(ABCacheInfo, LoadFromFile);
  if (IsSafeLoadName(abCfg.AssetName)) {
    assetBundle = engine::AssetBundle::LoadFromFile(ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(abCfg.AssetName));
  } else {
    ELOG_ERROR("bundle cache: name '{}' refused", abCfg.AssetName);
  }
  Finish();
}

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes the
// coroutine frame's field of a lambda type for a leak of internal linkage; compiled alone it
// does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
engine::Routine ABCacheInfo::LoadOrDownload() {
  downloading_ = true;
  // The public `abCfg` may change while the fetch waits; the copy keeps name, hash and version of
  // one request together.
  const LzmaABConfig cfg = abCfg;
  if (!IsSafeLoadName(cfg.AssetName)) {
    ELOG_ERROR("bundle cache: name '{}' refused", cfg.AssetName);
    downloading_ = false;
    Finish();
    co_return;
  }
  std::string url = AssetBundles::AssetBundleManager::GetAssetBundleBaseDownloadingURL(cfg.AssetName) + cfg.AssetName;
  BundleFetch fetch(url, kDownloadTimeoutMs);
  // `fetch` lives in the coroutine's frame, which stays while suspended, so the reference in the
  // lambda holds.
  co_await engine::WaitUntil([&fetch] { return fetch.IsDone(); });
  const std::string shown = engine::HttpClient::RedactUrl(url);
  if (!fetch.Succeeded()) {
    ELOG_WARN("bundle cache: fetch of '{}' failed: {}", cfg.AssetName, fetch.ErrorText());
  } else if (!cfg.Hash.empty() && !AssetBundleConst::IsContentHashMatch(fetch.Body(), cfg.Hash)) {
    ELOG_ERROR("bundle cache: '{}' from {} does not match its listed hash; refused", cfg.AssetName, shown);
  } else {
    assetBundle = engine::AssetBundle::LoadFromMemory(fetch.Body(), shown);
    if (assetBundle) SaveRemoteABCacheVersion(cfg.AssetName, cfg.Version);
  }
  // Cleared before Finish, so that a completion which calls LoadAsset again after a failure can
  // start a new fetch.
  downloading_ = false;
  Finish();
}
#pragma GCC diagnostic pop

void ABCacheInfo::Finish() {
  // The completion may start another load, so it is taken out before it runs.
  OnLoadABFinished k = std::move(onLoadABFinishedAction);
  onLoadABFinishedAction = nullptr;
  if (k) k(abCfg, assetBundle);
}

std::string ABCacheInfo::GetRemoteABSaveKey(std::string_view name) {
  HOTFIX_STATIC_RET(ABCacheInfo, GetRemoteABSaveKey, name);
  return fmt::format("AB_REMOTE_{}", name);
}

void ABCacheInfo::SaveRemoteABCacheVersion(std::string_view name, int32_t version) {
  HOTFIX_STATIC_VOID(ABCacheInfo, SaveRemoteABCacheVersion, name, version);
  LocalSave::SetInt(GetRemoteABSaveKey(name), version);
}

int32_t ABCacheInfo::GetRemoteABCacheVersion(std::string_view name) {
  HOTFIX_STATIC_RET(ABCacheInfo, GetRemoteABCacheVersion, name);
  return LocalSave::GetInt(GetRemoteABSaveKey(name), -1);
}
