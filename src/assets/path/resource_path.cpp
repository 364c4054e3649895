/*
 * Builds the client's file paths and server URLs from the device folders, the platform name, the
 * resource URL and the hotfix folder. All of it rests on one lazily created state. Setting the
 * device folders only marks the derived paths as stale, and the next accessor that needs them
 * computes them again. Bundle paths are then put together with Combine, while server URLs are
 * assembled from the current settings on each call.
 */
#include "assets/path/resource_path.h"
#include "core/util/hotfix_hook.h"

#include <optional>

#include "assets/path/asset_bundles_utility.h"
#include "core/util/md5_utility.h"
#include "core/util/resource_names.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace {

// The derived flag covers only the path strings that come from folders. resUrl and hotfixFolder
// are read directly and need no refresh.
struct PathState {
  DeviceFolders folders{"data", "bundles", "persist", "cache"};
  bool derived = false;
  std::string streamingAssetsPath, localBasePath, localDataPath, localTempPath, writePath;
  std::string resUrl;
  std::string hotfixFolder;
};

// Hands out the pointer itself by reference, so that S can fill it and the recorded cleanup can
// reset it.
PathState*& StatePtr() {
  static PathState* state = nullptr;
  return state;
}

PathState& S() {
  PathState*& s = StatePtr();
  if (s == nullptr) {
    s = new PathState();
    // The cleanup clears the pointer after deleting; otherwise the next S call would return a
    // destroyed object instead of building a fresh one with the default folders.
    engine::InstanceRegistry::Record([] {
      delete StatePtr();
      StatePtr() = nullptr;
    });
  }
  return *s;
}

// Computes the strings on first use after a folder change and logs them once. Each ends in a
// slash: a persistent folder "persist" gives "persist/" and "persist/Data/".
PathState& Derived() {
  PathState& s = S();
  if (!s.derived) {
    s.derived = true;
    s.streamingAssetsPath = s.folders.packagePath + "/";
    s.localBasePath = s.folders.persistentDataPath + "/";
    s.localDataPath = s.localBasePath + "Data/";
    s.localTempPath = s.folders.temporaryCachePath + "/";
    s.writePath = s.folders.persistentDataPath + "/";
    ELOG_INFO("streamingAssetsPath:{}", s.streamingAssetsPath);
    ELOG_INFO("LocalBasePath:{}", s.localBasePath);
    ELOG_INFO("LocalDataPath:{}", s.localDataPath);
    ELOG_INFO("LocalTempPath:{}", s.localTempPath);
  }
  return s;
}

std::string ServerBase() {
  std::string base = S().resUrl;
  // The empty check comes first because back() must not be called on an empty string. "res"
  // becomes "res/", "res/" stays, and an unset URL becomes "/".
  if (base.empty() || base.back() != '/') base += '/';
  return base;
}

}  // namespace

void ResourcesPath::SetDeviceFolders(DeviceFolders folders) {
  HOTFIX_STATIC_VOID(ResourcesPath, SetDeviceFolders, folders);
  S().folders = std::move(folders);
  // Forces the next accessor to recompute. Without it the old paths would stay in use.
  S().derived = false;
}
// Reads the raw folders without triggering the computation or its log lines.
const DeviceFolders& ResourcesPath::Folders() { return S().folders; }
const std::string& ResourcesPath::dataPath() { return Derived().folders.dataPath; }
const std::string& ResourcesPath::streamingAssetsPath() { return Derived().streamingAssetsPath; }
const std::string& ResourcesPath::LocalBasePath() { return Derived().localBasePath; }
const std::string& ResourcesPath::LocalDataPath() { return Derived().localDataPath; }
const std::string& ResourcesPath::LocalTempPath() { return Derived().localTempPath; }
const std::string& ResourcesPath::WritePath() { return Derived().writePath; }

// Leaves one slash at the joint: "a/" with "/b" and "a" with "b" both give "a/b". Empty parts
// count as having no slash, so an empty first part gives "/b" and an empty second part gives "a/".
std::string ResourcePath::Combine(std::string_view a, std::string_view b) {
  HOTFIX_STATIC_RET(ResourcePath, Combine, a, b);
  const bool aSlash = !a.empty() && a.back() == '/';
  const bool bSlash = !b.empty() && b.front() == '/';
  if (aSlash && bSlash) return std::string(a) + std::string(b.substr(1));
  if (!aSlash && !bSlash) return std::string(a) + "/" + std::string(b);
  return std::string(a) + std::string(b);
}

// Returns its input unchanged, so the adapt flag below does not alter the resulting path.
std::string ResourcePath::handleLocalURL(std::string_view url) {
  HOTFIX_STATIC_RET(ResourcePath, handleLocalURL, url);
  return std::string(url);
}

std::string ResourcePath::GET_STREAMASSETS_PATHNAME() {
  HOTFIX_STATIC_RET(ResourcePath, GET_STREAMASSETS_PATHNAME);
  return std::string(ResourceNames::GET_STREAMASSETS_PATHNAME);
}

std::string ResourcePath::GetPersistDataFilePath() {
  HOTFIX_STATIC_RET(ResourcePath, GetPersistDataFilePath);
  return Combine(Derived().folders.persistentDataPath, GET_STREAMASSETS_PATHNAME());
}

// Hashes the load name itself. Callers pass the plain name, since a digest would be hashed a
// second time.
std::string ResourcePath::GetPersistDataFilePathByHandleLocalUrl(std::string_view loadName, bool adapt) {
  HOTFIX_STATIC_RET(ResourcePath, GetPersistDataFilePathByHandleLocalUrl, loadName, adapt);
  std::string path = Combine(GetPersistDataFilePath(), MD5Utility::GetABPathMD5String(loadName));
  return adapt ? handleLocalURL(path) : path;
}

std::string ResourcePath::GetPersistTEMPPath() {
  HOTFIX_STATIC_RET(ResourcePath, GetPersistTEMPPath);
  return Combine(Derived().folders.temporaryCachePath, TEMP_PATH);
}

std::string ResourcePath::GetSTREAMASSETS_FILEPATH(std::string_view fileName) {
  HOTFIX_STATIC_RET(ResourcePath, GetSTREAMASSETS_FILEPATH, fileName);
  return Combine(Combine(Derived().folders.packagePath, GET_STREAMASSETS_PATHNAME()), fileName);
}

// Does no hashing, unlike the persistent counterpart: the caller passes the digest as the file
// name.
std::string ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(std::string_view fileName) {
  HOTFIX_STATIC_RET(ResourcePath, GetStreamAssetsFilePathByHandleLocalUrl, fileName);
  return handleLocalURL(GetSTREAMASSETS_FILEPATH(fileName));
}

// Uses the platform folder instead of the fixed one. With the package in "pkg" and a platform
// without a name, file "x" resolves to "pkg/x".
std::string ResourcePath::GetStreamAssetsFilePath(std::string_view fileName) {
  HOTFIX_STATIC_RET(ResourcePath, GetStreamAssetsFilePath, fileName);
  return Combine(Combine(Derived().folders.packagePath, AssetBundles::Utility::GetPlatformName()), fileName);
}

std::string ResourcePath::GetTemporaryCachePathFilePath(std::string_view fileName) {
  HOTFIX_STATIC_RET(ResourcePath, GetTemporaryCachePathFilePath, fileName);
  return handleLocalURL(Combine(Combine(Derived().folders.temporaryCachePath, GET_STREAMASSETS_PATHNAME()), fileName));
}

std::string ResourcePath::GetRemoteFilePath(std::string_view fileName, int32_t version) {
  HOTFIX_STATIC_RET(ResourcePath, GetRemoteFilePath, fileName, version);
  std::string folder = ServerBase() + std::string(ASSETBUNDLE_FOLDER) + AssetBundles::Utility::GetPlatformName() + "/" +
                       std::to_string(version);
  // With no file name the version folder is returned without a trailing slash, which Combine would
  // add. For Android and version 4 it ends in "Android_GooglePlay_98/4".
  return fileName.empty() ? folder : Combine(folder, fileName);
}

std::string ResourcePath::GetRemoteHotFixedILPath(std::string_view fileName) {
  HOTFIX_STATIC_RET(ResourcePath, GetRemoteHotFixedILPath, fileName);
  std::string folder = ServerBase() + S().hotfixFolder + "/" + AssetBundles::Utility::GetPlatformName() + "/";
  // Here the bare folder keeps its trailing slash, unlike in GetRemoteFilePath: "res" and "hot" on
  // Android give "res/hot/Android_GooglePlay_98/".
  return fileName.empty() ? folder : Combine(folder, fileName);
}

void ResourcePath::SetResUrl(std::string resUrl) {
  HOTFIX_STATIC_VOID(ResourcePath, SetResUrl, resUrl);
  // Stored as given; ServerBase adds a missing slash when a URL is built.
  S().resUrl = std::move(resUrl);
}
void ResourcePath::SetHotFixFolderName(std::string folderName) {
  HOTFIX_STATIC_VOID(ResourcePath, SetHotFixFolderName, folderName);
  S().hotfixFolder = std::move(folderName);
}
