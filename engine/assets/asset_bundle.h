#pragma once
// An open bundle file: named typed assets looked up by lower-cased name. A file stays open until
// Unload; opening a file that is already open is refused, so one file never has two owners.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/async_operation.h"
#include "engine/assets/bundle_file.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Opens a bundle file now; null (logged) when the file is missing, malformed or already open.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  // Whether a bundle opened from this file is open now (a second open is refused).
  static bool IsFileOpen(const std::string& path);
  // A bundle held in memory; `source` names it in log lines.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string source);
  // Reads the file over several frames (queued on AsyncOperationQueue); the request's bundle is
  // null when the open fails.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
  // How many bytes an asynchronous open reads per step.
  static constexpr std::size_t kAsyncReadChunk = 256 * 1024;

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The file path (or memory source name) the bundle came from.
  const std::string& name() const { return source_; }
  bool IsUnloaded() const { return unloaded_; }
  bool Contains(std::string_view assetName) const;
  // Entry names in index order (lower case).
  std::vector<std::string> GetAllAssetNames() const;

  // The entry of any kind; null on a miss or after Unload. Repeated loads return the same object.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName);
  // The entry when its kind is one T accepts; null otherwise.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    const BundleEntryInfo* entry = Find(assetName);
    if (entry == nullptr || !T::Accepts(entry->kind)) return nullptr;
    return std::static_pointer_cast<T>(LoadEntry(*entry));
  }
  // Completes on the next frame step of AsyncOperationQueue.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName);

  // Closes the bundle. With `unloadAllLoadedObjects` every asset already loaded from it is marked
  // destroyed; without, loaded assets stay usable by whoever holds them.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle(std::string source, std::string bytes, BundleIndex index, bool registered);
  static std::shared_ptr<AssetBundle> Open(std::string source, std::string bytes, bool fromFile);
  const BundleEntryInfo* Find(std::string_view assetName) const;
  std::shared_ptr<Asset> LoadEntry(const BundleEntryInfo& entry);
  void ReleaseFile();

  std::string source_;
  std::string bytes_;
  BundleIndex index_;
  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> loaded_;
  bool registered_;
  bool unloaded_ = false;

  friend class AssetBundleCreateRequest;
};

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  explicit AssetBundleCreateRequest(std::string path);
  ~AssetBundleCreateRequest() override;
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

 protected:
  void Advance() override;

 private:
  struct File;
  std::string path_;
  std::unique_ptr<File> file_;
  std::string bytes_;
  uint64_t total_ = 0;
  bool opened_ = false;
  std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundleRequest : public AsyncOperation {
 public:
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string assetName);
  // The loaded asset once done (null on a miss).
  const std::shared_ptr<Asset>& asset() const { return asset_; }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    if (!asset_ || !T::Accepts(asset_->kind())) return nullptr;
    return std::static_pointer_cast<T>(asset_);
  }

 protected:
  void Advance() override;

 private:
  std::shared_ptr<AssetBundle> bundle_;
  std::string assetName_;
  std::shared_ptr<Asset> asset_;
};

}  // namespace engine
