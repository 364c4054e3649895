#pragma once
// The narrow door to open bundles: typed assets out of the running edition's cache, closing
// bundles callers no longer need, and installing a fetched bundle file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/manager/ab_cache_mgr.h"
#include "assets/manager/ab_set_host.h"
#include "assets/path/asset_bundles_utility.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/assets/asset.h"

class AssetBundleMgr : public Singleton<AssetBundleMgr> {
 public:
  // The asset of kind T, or null for a missing bundle or asset.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& bundleName, const std::string& assetName) {
    std::shared_ptr<engine::Asset> asset = LoadAnyAsset(bundleName, assetName);
    if (!asset || !T::Accepts(asset->kind())) return nullptr;
    return std::static_pointer_cast<T>(asset);
  }
  std::shared_ptr<engine::Asset> LoadAnyAsset(const std::string& bundleName, const std::string& assetName);

  // Closes the bundle under its lower-cased name; nothing when bundles are simulated.
  void Unload(const std::string& bundleName, bool unloadAllLoadedObjects);
  ABCacheMgr& GetABCacheMgr();

  // Installs a fetched bundle file: decipher for the load name, unpack the 7z inside into the
  // temporary folder, move the bundle to its hashed name in the device data folder. With a listed
  // digest the bytes must match it first. False (logged) on any failure, keeping the installed copy;
  // nothing half-written is left.
  bool AddDownLoadABInfo(std::string_view fileBytes, const std::string& loadABName,
                         const std::optional<std::string>& listedHash = std::nullopt);

  Event<> OnLoadAssetBundleFinishedAction;

  // Fault injection: called between the install's steps with "unpacked" (the new file lies in the
  // temporary folder, the installed copy untouched) and "moved" (the new file is in place).
  std::function<void(std::string_view step)> installStepHook;

 private:
  std::shared_ptr<engine::Asset> LoadSimulated(const std::string& bundleName, const std::string& assetName);
};
