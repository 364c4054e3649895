#pragma once
// Records built from bundle lists: a bundle as a list describes it, the bundle chosen to run with,
// a bundle to install, and the installed-version tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/event.h"

struct AssetBundleBaseInfo {
  bool IsLzmaAB = false;
  std::string FileName;
  std::string LoadABName;
  int64_t FileSize = 0;
  std::string ABHash;
  int32_t Version = 0;
  std::string OriginName;

  using Map = SlotDictionary<std::string, AssetBundleBaseInfo>;
  // Load name -> record in row order. Throws AssetBundleListError for a list that cannot be read.
  static Map AnalysisAssetBundleInfo(bool isLzmaAB, std::string_view text);
};

struct GameNewestAssetBundleInfo {
  bool IsStreamingAssets = false;
  AssetBundleBaseInfo AssetBundleInfo;
};

class AssetBundleDownloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AssetBundleDownloadInfo {
  bool IsLzmaAB = false;
  bool IsStreamingAssets = false;
  bool IsFilter = false;
  std::string FileName;
  std::string LoadABName;
  std::string LoadABFullPath;
  std::string ABDownloadUrl;
  int64_t FileSize = 0;
  int32_t Version = 0;
  int32_t HttpTryDownloadMaxCount = 3;
  int32_t WWWTryDownloadMaxCount = 3;

  static std::vector<AssetBundleDownloadInfo> GetNeedRemoteABList(const std::vector<AssetBundleDownloadInfo>& list);
  static std::vector<AssetBundleDownloadInfo> GetNeedStreamingAssetsABList(const std::vector<AssetBundleDownloadInfo>& list);
  static int64_t GetLzmaAssetsFileListTotalSize(const std::vector<AssetBundleDownloadInfo>& list);

  // Unpacks a 7z archive so its file lands in the target's folder; a file at the target is deleted
  // first. Throws AssetBundleDownloadError ("AssetBundleDownloadInfo_0" for missing input,
  // "AssetBundleDownloadInfo_1" + path when extraction fails).
  void DecompressLocalLzmaAssetBundle(std::string_view archiveBytes, const std::string& targetPath) const;
  void DecompressLocalLzmaAssetBundleFile(const std::string& archivePath, const std::string& targetPath) const;
};

// Installed-version records in the engine's stored settings (a missing key reads 0). A bundle is
// up to date when its record is non-zero, at least the version asked for, and its file exists.
class AssetBundleLocalData {
 public:
  static bool IsNoDiffLocalAssetBundle(std::string_view loadName, int32_t version, const std::string& localFullPath);
  static bool IsNoDiffDownloadAB(std::string_view loadName, int32_t version);
  static bool IsNoDiffCopyAB(std::string_view loadName, int32_t version);
};
