/*
 * Keeps the running platform, the simulated content folder and the download URL settings in one
 * process-wide state and answers the client's questions from it. The platform selects the folder
 * name used in package and server paths. A bundle's base URL comes from the first override with a
 * non-empty answer, otherwise from the stored base URL.
 */
#include "assets/path/asset_bundles_utility.h"
#include "core/util/hotfix_hook.h"

#include <mutex>

#include "engine/core/process_global.h"

namespace AssetBundles {
namespace {

// The lock covers overrides and lastToken. For simulateFolder, being set is itself the switch:
// even an empty string turns simulation on, and only nullopt turns it off.
struct State {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::optional<std::string> simulateFolder;
  std::string baseUrl;
  std::mutex overridesLock;  // overrides may change from any thread
  std::vector<std::pair<int, AssetBundleManager::UrlOverride>> overrides;
  int lastToken = 0;
};

State& S() { return engine::ProcessGlobal<State>(); }

}  // namespace

// LinuxPlayer and Editor fall to the default and have no folder; GetPlatformName turns that into
// an empty string.
std::optional<std::string> Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "Android_GooglePlay_98";
    case RuntimePlatform::IPhonePlayer:
      return "iOS_AppStore_31";
    case RuntimePlatform::OSXPlayer:
      return "OSX";
    case RuntimePlatform::WindowsPlayer:
      return "Windows";
    case RuntimePlatform::WebGLPlayer:
      return "WebGL";
    default:
      return std::nullopt;
  }
}

std::string Utility::GetPlatformName() {
  HOTFIX_STATIC_RET(Utility, GetPlatformName);
  return GetPlatformForAssetBundles(S().platform).value_or("");
}
void Utility::SetRuntimePlatform(RuntimePlatform platform) {
  HOTFIX_STATIC_VOID(Utility, SetRuntimePlatform, platform);
  S().platform = platform;
}
RuntimePlatform Utility::GetRuntimePlatform() {
  HOTFIX_STATIC_RET(Utility, GetRuntimePlatform);
  return S().platform;
}

bool AssetBundleManager::IsEditorSimulateAssetBundle() {
  HOTFIX_STATIC_RET(AssetBundleManager, IsEditorSimulateAssetBundle);
  return S().simulateFolder.has_value();
}
void AssetBundleManager::SetSimulateAssetBundleFolder(std::optional<std::string> contentFolder) {
  HOTFIX_STATIC_VOID(AssetBundleManager, SetSimulateAssetBundleFolder, contentFolder);
  S().simulateFolder = std::move(contentFolder);
}
// Returns a reference into the shared state, so a later Set call changes what the holder sees.
const std::optional<std::string>& AssetBundleManager::GetSimulateAssetBundleFolder() { return S().simulateFolder; }

const std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseUrl; }
void AssetBundleManager::SetBaseDownloadingURL(std::string url) {
  HOTFIX_STATIC_VOID(AssetBundleManager, SetBaseDownloadingURL, url);
  S().baseUrl = std::move(url);
}

std::string AssetBundleManager::GetAssetBundleBaseDownloadingURL(std::string_view bundleName) {
  HOTFIX_STATIC_RET(AssetBundleManager, GetAssetBundleBaseDownloadingURL, bundleName);
  // The callbacks are copied under the lock and run after its release. std::mutex is not
  // recursive, so an override that adds or removes another one would otherwise block on itself. An
  // override removed meanwhile may still be asked once.
  std::vector<UrlOverride> overrides;
  {
    std::lock_guard lock(S().overridesLock);
    for (auto& [token, fn] : S().overrides) overrides.push_back(fn);
  }
  for (const UrlOverride& fn : overrides) {
    std::string url = fn(bundleName);
    if (!url.empty()) return url;
  }
  return S().baseUrl;
}

int AssetBundleManager::AddOverrideBaseDownloadingURL(UrlOverride fn) {
  HOTFIX_STATIC_RET(AssetBundleManager, AddOverrideBaseDownloadingURL, fn);
  std::lock_guard lock(S().overridesLock);
  // Tokens start at 1 and are not reused after a removal, so an old token cannot remove a newer
  // override.
  S().overrides.emplace_back(++S().lastToken, std::move(fn));
  return S().lastToken;
}

void AssetBundleManager::RemoveOverrideBaseDownloadingURL(int token) {
  HOTFIX_STATIC_VOID(AssetBundleManager, RemoveOverrideBaseDownloadingURL, token);
  std::lock_guard lock(S().overridesLock);
  // An unknown token matches nothing and leaves the list as it is.
  std::erase_if(S().overrides, [token](const auto& e) { return e.first == token; });
}

}  // namespace AssetBundles
