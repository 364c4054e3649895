/*
 * Checks the exact strings that the path helpers build, then the platform names and the base-URL
 * overrides. The helpers keep their settings in static state, so what a setter stores stays in
 * force for later checks, across test bodies too. The expectations therefore depend on which
 * setters have already run in the process, and on the tests running in the order written.
 */
#include "assets/path/resource_path.h"

#include <gtest/gtest.h>

#include "assets/path/asset_bundles_utility.h"
#include "core/util/md5_utility.h"

namespace {

TEST(ResourcePathTest, CombinePutsExactlyOneSlashAtTheSeam) {
  // The four pairs cover a slash on both sides, on the left, on the right and on neither. Only the
  // first pair is spelled out; it fixes the element type for the braced ones.
  for (auto [a, b] : {std::pair{"x/", "/y"}, {"x/", "y"}, {"x", "/y"}, {"x", "y"}}) EXPECT_EQ(ResourcePath::Combine(a, b), "x/y");
}

TEST(ResourcePathTest, PathsOfTheDeviceAndThePackage) {
  // Must come first: the base paths are derived from these folders on their next use.
  ResourcesPath::SetDeviceFolders({"/app/data", "/app/pkg", "/dev/persist", "/dev/cache"});
  const std::string data = "7D2B9E40-3F6A-4C81-95E2-B04A1C6F8D35";
  EXPECT_EQ(ResourcePath::GET_STREAMASSETS_PATHNAME(), data);
  EXPECT_EQ(ResourcePath::GetPersistDataFilePath(), "/dev/persist/" + data);
  // The expected name comes from the same MD5 helper, so this checks where the hashed name is
  // placed and not the hash itself.
  EXPECT_EQ(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("ui/loadingui", true),
            "/dev/persist/" + data + "/" + MD5Utility::GetABPathMD5String("ui/loadingui"));
  EXPECT_EQ(ResourcePath::GetPersistTEMPPath(), "/dev/cache/TEMP_PATH");
  EXPECT_EQ(ResourcePath::GetSTREAMASSETS_FILEPATH("f"), "/app/pkg/" + data + "/f");
  EXPECT_EQ(ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl("f"), "/app/pkg/" + data + "/f");
  EXPECT_EQ(ResourcePath::GetStreamAssetsFilePath("f"), "/app/pkg/Android_GooglePlay_98/f");
  EXPECT_EQ(ResourcePath::GetTemporaryCachePathFilePath("f"), "/dev/cache/" + data + "/f");
  EXPECT_EQ(ResourcesPath::streamingAssetsPath(), "/app/pkg/");
  EXPECT_EQ(ResourcesPath::LocalDataPath(), "/dev/persist/Data/");
  EXPECT_EQ(ResourcesPath::LocalTempPath(), "/dev/cache/");
}

TEST(ResourcePathTest, RemotePaths) {
  // Holds only while no SetResUrl has run; an empty base leaves the leading slash.
  EXPECT_EQ(ResourcePath::GetRemoteFilePath("", 12), "/assetbundle/Android_GooglePlay_98/12");  // no server base yet
  for (const char* base : {"http://res.example/", "http://res.example"}) {
    ResourcePath::SetResUrl(base);
    EXPECT_EQ(ResourcePath::GetRemoteFilePath("", 12), "http://res.example/assetbundle/Android_GooglePlay_98/12");
    EXPECT_EQ(ResourcePath::GetRemoteFilePath("abc", 12), "http://res.example/assetbundle/Android_GooglePlay_98/12/abc");
  }
  ResourcePath::SetHotFixFolderName("HOTFIX");
  // Unlike GetRemoteFilePath, an empty name keeps the trailing slash here, and no version folder
  // is added.
  EXPECT_EQ(ResourcePath::GetRemoteHotFixedILPath(""), "http://res.example/HOTFIX/Android_GooglePlay_98/");
  EXPECT_EQ(ResourcePath::GetRemoteHotFixedILPath("code"), "http://res.example/HOTFIX/Android_GooglePlay_98/code");
}

TEST(ResourcePathTest, PlatformFolderNames) {
  using AssetBundles::RuntimePlatform;
  using AssetBundles::Utility;
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(RuntimePlatform::IPhonePlayer), "iOS_AppStore_31");
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(RuntimePlatform::WindowsPlayer), "Windows");
  EXPECT_EQ(Utility::GetPlatformForAssetBundles(RuntimePlatform::Editor), std::nullopt);
  Utility::SetRuntimePlatform(RuntimePlatform::OSXPlayer);
  EXPECT_EQ(Utility::GetPlatformName(), "OSX");
}

TEST(ResourcePathTest, BaseUrlOverridesAreAskedInOrder) {
  using AssetBundles::AssetBundleManager;
  AssetBundleManager::SetBaseDownloadingURL("base/");
  const int a = AssetBundleManager::AddOverrideBaseDownloadingURL([](std::string_view n) { return n == "x" ? "first/" : ""; });
  AssetBundleManager::AddOverrideBaseDownloadingURL([](std::string_view) { return "second/"; });
  EXPECT_EQ(AssetBundleManager::GetAssetBundleBaseDownloadingURL("x"), "first/");
  // The first override answers "y" with an empty string, which passes the question on to the next
  // one.
  EXPECT_EQ(AssetBundleManager::GetAssetBundleBaseDownloadingURL("y"), "second/");
  AssetBundleManager::RemoveOverrideBaseDownloadingURL(a);
  EXPECT_EQ(AssetBundleManager::GetAssetBundleBaseDownloadingURL("x"), "second/");
}

}  // namespace
