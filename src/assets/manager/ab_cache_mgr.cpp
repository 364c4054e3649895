/*
 * Keeps bundles open under their lower-cased load names and hands them out as shared pointers.
 * LoadAB opens a list within the call, LoadABCO spreads a list over repeated MoveNext calls, and
 * GetOrLoadAB opens a single name on demand. These ways in share OpenOne, which maps the name to
 * its installed path, skips what is already open and removes a file that will not load. The names
 * of removed files collect until TakeBrokenBundles drains them, so a caller that wants to fetch
 * them again asks after its load has ended.
 */
#include "assets/manager/ab_cache_mgr.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <utility>

#include "assets/path/resource_path.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"

// Expects a lower-cased name, because the name becomes the map key as given. A failed open is not
// returned to the caller; the key is simply absent afterwards, so a completion that runs does not
// prove that the bundles are open.
void ABCacheMgr::OpenOne(const std::string& name) {
  if (loadedAssetBundleDict.contains(name)) return;
  const std::string path = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false);
  // With an error code the file calls below answer false on a file system error instead of
  // throwing out of the load.
  std::error_code ec;
  // Not installed (yet): nothing to open, and the caller that needs it says so.
  if (!std::filesystem::exists(path, ec)) return;
  // An unreadable file adds nothing; the engine has logged why.
  if (auto bundle = engine::AssetBundle::LoadFromFile(path)) {
    loadedAssetBundleDict.emplace(name, std::move(bundle));
    return;
  }
  // Installed but broken (truncated, overwritten): kept, it would fail on every start.
  if (!engine::AssetBundle::IsFileOpen(path) && std::filesystem::is_regular_file(path, ec) &&
      std::filesystem::remove(path, ec)) {
    // Reached only when the file is not held open, is a regular file and was really removed; a
    // file that is open elsewhere stays and is not listed.
    ELOG_WARN("bundle '{}' failed its check; {} deleted so that it is fetched again", name, path);
    brokenBundles.push_back(name);
  }
}

void ABCacheMgr::AdoptOpenBundles(ABCacheMgr& from) {
  HOTFIX_VOID(ABCacheMgr, AdoptOpenBundles, from);
  if (&from == this) return;
  // try_emplace leaves an entry this cache already has; the other cache's duplicate is then let go
  // by the clear below.
  for (auto& [name, bundle] : from.loadedAssetBundleDict) loadedAssetBundleDict.try_emplace(name, std::move(bundle));
  from.loadedAssetBundleDict.clear();
}

std::vector<std::string> ABCacheMgr::TakeBrokenBundles() {
  HOTFIX_RET(ABCacheMgr, TakeBrokenBundles);
  return std::exchange(brokenBundles, {});
}

void ABCacheMgr::LoadAB(const std::vector<std::string>& names, const Completion& completion) {
  HOTFIX_VOID(ABCacheMgr, LoadAB_0, names, completion);
  for (const std::string& name : names) OpenOne(engine::ToLowerName(name));
  if (completion) completion();
}

void ABCacheMgr::LoadAB(const std::vector<AssetBundleDownloadInfo>& infos, const Completion& completion) {
  HOTFIX_VOID(ABCacheMgr, LoadAB_1, infos, completion);
  for (const AssetBundleDownloadInfo& info : infos) OpenOne(engine::ToLowerName(info.LoadABName));
  if (completion) completion();
}

std::unique_ptr<ABCacheLoadRoutine> ABCacheMgr::LoadABCO(std::vector<std::string> names, Completion completion) {
  return std::make_unique<ABCacheLoadRoutine>(*this, std::move(names), std::move(completion));
}

std::shared_ptr<engine::AssetBundle> ABCacheMgr::GetOrLoadAB(const std::string& name) {
  HOTFIX_RET(ABCacheMgr, GetOrLoadAB, name);
  // Lower-cased like every other open path, so one file never sits under two keys.
  const std::string key = engine::ToLowerName(name);
  OpenOne(key);
  return GetAssetBundle(key);
}

std::shared_ptr<engine::AssetBundle> ABCacheMgr::GetAssetBundle(const std::string& name) const {
  HOTFIX_RET(ABCacheMgr, GetAssetBundle, name);
  auto it = loadedAssetBundleDict.find(name);
  return it == loadedAssetBundleDict.end() ? nullptr : it->second;
}

void ABCacheMgr::Unload(const std::string& name, bool unloadAllLoadedObjects) {
  HOTFIX_VOID(ABCacheMgr, Unload, name, unloadAllLoadedObjects);
  auto it = loadedAssetBundleDict.find(name);
  if (it == loadedAssetBundleDict.end()) return;
  // The bundle is closed explicitly, because erasing the entry only drops this cache's reference
  // and other holders may still have one.
  it->second->Unload(unloadAllLoadedObjects);
  loadedAssetBundleDict.erase(it);
}

bool ABCacheMgr::IsContain(const std::string& name) const {
  HOTFIX_RET(ABCacheMgr, IsContain, name);
  return loadedAssetBundleDict.contains(name);
}

ABCacheLoadRoutine::ABCacheLoadRoutine(ABCacheMgr& cache, std::vector<std::string> names, ABCacheMgr::Completion completion)
    : cache_(cache), names_(std::move(names)), completion_(std::move(completion)) {
  HOTFIX_CTOR(ABCacheLoadRoutine, ctor, cache, names, completion);
}

// With 1200 names the first call opens position 0 and reports 0.4, the second opens up to 500 and
// reports 0.483, the third up to 1000 with 0.567, and the fourth opens the rest and completes. An
// empty list completes on the first call.
bool ABCacheLoadRoutine::MoveNext() {
  HOTFIX_RET(ABCacheLoadRoutine, MoveNext);
  if (finished_) return false;
  // Unused engine assets need no sweep first: an asset is freed when its last holder lets go.
  const std::size_t count = names_.size();
  while (next_ < count) {
    const std::size_t n = next_++;
    cache_.OpenOne(engine::ToLowerName(names_[n]));
    if (n % kBatch == 0) {
      cache_.onLoadingProgress.Invoke(static_cast<float>(n) * 0.2f / static_cast<float>(count) + 0.4f, std::string("ConfigMgr_0"));
      return true;
    }
  }
  // Set before the completion runs, so that a MoveNext made from inside it returns false and does
  // not complete twice.
  finished_ = true;
  if (completion_) completion_();
  return false;
}
