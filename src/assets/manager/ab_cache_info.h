#pragma once
// A one-bundle loader: opens its bundle from the package, or fetches it through the engine's
// bundle download, and remembers the fetched version in the local save.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/hotfix_hook.h"
#include "engine/assets/asset_bundle.h"
#include "engine/routine/routine.h"

// One bundle's configuration.
struct LzmaABConfig {
  std::string AssetName;
  int32_t Size = 0;
  int32_t Version = 0;
  std::string Hash;
};

enum eABCacheInfoType : int32_t {
  eABCIT_StreamAssets = 0,
  eABCIT_Cached = 1,
  eANCIT_Network = 2,
};

class ABCacheInfo {
 public:
  ABCacheInfo() = default;
  // A fetch under way is stopped; its completion never runs.
  ~ABCacheInfo();
  ABCacheInfo(const ABCacheInfo&) = delete;
  ABCacheInfo& operator=(const ABCacheInfo&) = delete;

  using OnLoadABFinished = std::function<void(const LzmaABConfig&, const std::shared_ptr<engine::AssetBundle>&)>;
  static constexpr int64_t kDownloadTimeoutMs = 10000;

  // Calls `onFinished` with the bundle (null when it cannot be had): at once when it is open or
  // comes from the package, once the fetch ends otherwise. A call while a fetch is under way only
  // replaces the completion.
  void LoadAsset(OnLoadABFinished onFinished);
  bool IsLoaded() const {
    HOTFIX_RET(ABCacheInfo, IsLoaded);
    return assetBundle != nullptr;
  }
  // Opens the packaged file of the configured name and hands it (or null) to the completion.
  void LoadFromFile();
  // Fetches from the bundle base URL of the name; a body that does not match a configured hash,
  // or is not a bundle, gives null. The version is stored only for a bundle that arrived.
  engine::Routine LoadOrDownload();

  static std::string GetRemoteABSaveKey(std::string_view name);
  static void SaveRemoteABCacheVersion(std::string_view name, int32_t version);
  // -1 for a bundle never fetched.
  static int32_t GetRemoteABCacheVersion(std::string_view name);

  eABCacheInfoType type = eABCIT_StreamAssets;
  std::string assetName;
  LzmaABConfig abCfg;
  OnLoadABFinished onLoadABFinishedAction;
  std::shared_ptr<engine::AssetBundle> assetBundle;

 private:
  void Finish();
  bool downloading_ = false;
  engine::RoutineHandle fetch_;
};
