#pragma once
// Platform folder names of the bundle server and the development loader's answers to the rest of
// the client: whether bundles are simulated, and the base URL of a bundle.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetBundles {

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer, WebGLPlayer, LinuxPlayer, Editor };

class Utility {
 public:
  static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";
  // The folder name of a platform; none for the platforms without one.
  static std::optional<std::string> GetPlatformForAssetBundles(RuntimePlatform platform);
  // The folder name of the running platform (empty when it has none).
  static std::string GetPlatformName();
  // The platform the client runs as; Android unless set (the headless client stands in for the phone).
  static void SetRuntimePlatform(RuntimePlatform platform);
  static RuntimePlatform GetRuntimePlatform();
};

class AssetBundleManager {
 public:
  // Simulated bundles: assets are read straight from the content folder, the way an editor works.
  static bool IsEditorSimulateAssetBundle();
  static void SetSimulateAssetBundleFolder(std::optional<std::string> contentFolder);
  static const std::optional<std::string>& GetSimulateAssetBundleFolder();

  static const std::string& BaseDownloadingURL();
  static void SetBaseDownloadingURL(std::string url);
  // Asks each override in subscription order; the first non-empty answer wins, else the base URL.
  static std::string GetAssetBundleBaseDownloadingURL(std::string_view bundleName);
  using UrlOverride = std::function<std::string(std::string_view)>;
  static int AddOverrideBaseDownloadingURL(UrlOverride fn);
  static void RemoveOverrideBaseDownloadingURL(int token);
};

}  // namespace AssetBundles
