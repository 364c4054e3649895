#pragma once
// The cache of open bundles, keyed by load name. A bundle stays open from its first open until
// Unload; opening goes to the installed file under the name's hashed file name.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/bundle/asset_bundle_info.h"
#include "core/util/event.h"
#include "engine/assets/asset_bundle.h"

class ABCacheLoadRoutine;

class ABCacheMgr {
 public:
  using Completion = std::function<void()>;

  // Opens each name (lower-cased) now, then calls the completion.
  void LoadAB(const std::vector<std::string>& names, const Completion& completion = {});
  void LoadAB(const std::vector<AssetBundleDownloadInfo>& infos, const Completion& completion = {});
  // Opens the names in batches over frames (see ABCacheLoadRoutine).
  std::unique_ptr<ABCacheLoadRoutine> LoadABCO(std::vector<std::string> names, Completion completion);
  // The open bundle, opened first when needed; null when it cannot be opened.
  std::shared_ptr<engine::AssetBundle> GetOrLoadAB(const std::string& name);
  // The open bundle under exactly this key, or null.
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name) const;
  // Closes and forgets; `unloadAllLoadedObjects` also destroys what was loaded from it.
  void Unload(const std::string& name, bool unloadAllLoadedObjects);
  bool IsContain(const std::string& name) const;

  // Takes over the bundles another cache holds open (each file can be open once), so that the
  // edition's set goes on with what the start-up opened before it registered.
  void AdoptOpenBundles(ABCacheMgr& from);
  // The names whose installed file was there but failed its check since the last call. Each
  // such file has been deleted, so that the next update fetches it again.
  std::vector<std::string> TakeBrokenBundles();

  // Raised by the batch open with the loading-screen ratio and the start-up message id to show.
  Event<float, const std::string&> onLoadingProgress;

 private:
  friend class ABCacheLoadRoutine;
  void OpenOne(const std::string& name);

  std::unordered_map<std::string, std::shared_ptr<engine::AssetBundle>> loadedAssetBundleDict;
  std::vector<std::string> brokenBundles;
};

// The batch open: each MoveNext is one frame. It opens names until one whose position is a multiple
// of 500, reports the ratio n * 0.2 / count + 0.4, and yields; after the last name it calls the
// completion and ends.
class ABCacheLoadRoutine {
 public:
  static constexpr std::size_t kBatch = 500;
  ABCacheLoadRoutine(ABCacheMgr& cache, std::vector<std::string> names, ABCacheMgr::Completion completion);
  // True while the routine wants another frame.
  bool MoveNext();

 private:
  ABCacheMgr& cache_;
  std::vector<std::string> names_;
  ABCacheMgr::Completion completion_;
  std::size_t next_ = 0;
  bool finished_ = false;
};
