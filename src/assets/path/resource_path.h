#pragma once
// Every file and URL path of bundle delivery: the device data folder of installed bundles, the
// package folders, the temporary install folder and the resource server's folders.
#include <cstdint>
#include <string>
#include <string_view>

// The platform's folders. The headless client gets them from its command line or the tests.
struct DeviceFolders {
  std::string dataPath;            // the application's data folder
  std::string packagePath;         // read-only content shipped with the client
  std::string persistentDataPath;  // kept across runs
  std::string temporaryCachePath;
};

// Base paths, filled once on first use from the device folders.
class ResourcesPath {
 public:
  static constexpr std::string_view PlatformKey = "Android";
  // Replaces the device folders; base paths are derived again on the next use.
  static void SetDeviceFolders(DeviceFolders folders);
  static const DeviceFolders& Folders();

  static const std::string& dataPath();
  static const std::string& streamingAssetsPath();
  static const std::string& LocalBasePath();
  static const std::string& LocalDataPath();
  static const std::string& LocalTempPath();
  static const std::string& WritePath();
};

class ResourcePath {
 public:
  static constexpr std::string_view TEMP_PATH = "TEMP_PATH";
  static constexpr std::string_view ASSETBUNDLE_FOLDER = "assetbundle/";

  static std::string Combine(std::string_view a, std::string_view b);
  static std::string handleLocalURL(std::string_view url);
  static std::string GET_STREAMASSETS_PATHNAME();

  static std::string GetPersistDataFilePath();
  static std::string GetPersistDataFilePathByHandleLocalUrl(std::string_view loadName, bool adapt);
  static std::string GetPersistTEMPPath();
  static std::string GetSTREAMASSETS_FILEPATH(std::string_view fileName);
  static std::string GetStreamAssetsFilePathByHandleLocalUrl(std::string_view fileName);
  static std::string GetStreamAssetsFilePath(std::string_view fileName);
  static std::string GetTemporaryCachePathFilePath(std::string_view fileName);
  static std::string GetRemoteFilePath(std::string_view fileName, int32_t version);
  static std::string GetRemoteHotFixedILPath(std::string_view fileName);

  // The resource server base (the client info's resource address), set by start-up.
  static void SetResUrl(std::string resUrl);
  // The hot-loaded code folder, defined by the hot-fix bridge.
  static void SetHotFixFolderName(std::string folderName);
};
