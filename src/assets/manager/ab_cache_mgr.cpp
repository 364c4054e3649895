#include "assets/manager/ab_cache_mgr.h"
#include "core/util/hotfix_hook.h"

#include "assets/path/resource_path.h"
#include "engine/assets/bundle_file.h"

void ABCacheMgr::OpenOne(const std::string& name) {
  if (loadedAssetBundleDict.contains(name)) return;
  // A missing or unreadable file adds nothing; the engine has logged why.
  if (auto bundle = engine::AssetBundle::LoadFromFile(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false))) {
    loadedAssetBundleDict.emplace(name, std::move(bundle));
  }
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
  finished_ = true;
  if (completion_) completion_();
  return false;
}
