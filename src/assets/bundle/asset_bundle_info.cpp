#include "assets/bundle/asset_bundle_info.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_list_table.h"
#include "assets/bundle/seven_zip_archive.h"
#include "assets/path/resource_path.h"
#include "core/util/md5_utility.h"
#include "engine/storage/storage.h"

namespace fs = std::filesystem;

AssetBundleBaseInfo::Map AssetBundleBaseInfo::AnalysisAssetBundleInfo(bool isLzmaAB, std::string_view text) {
  HOTFIX_STATIC_RET(AssetBundleBaseInfo, AnalysisAssetBundleInfo, isLzmaAB, text);
  Map result;
  for (AssetBundleListRow& row : AssetBundleListTable::Read(text, isLzmaAB ? "ABHash" : "Hash")) {
    std::string loadName = row.AssetName + std::string(AssetBundleConst::LZMAFILE_POSTFIX);
    if (result.ContainsKey(loadName)) continue;
    AssetBundleBaseInfo info;
    info.IsLzmaAB = isLzmaAB;
    info.LoadABName = loadName;
    info.FileName = isLzmaAB ? MD5Utility::GetABPathMD5String(loadName) : loadName;
    info.FileSize = row.Size;
    info.ABHash = std::move(row.Hash);
    info.Version = row.Version;
    if (isLzmaAB) info.OriginName = row.AssetName;
    result.Add(loadName, std::move(info));
  }
  return result;
}

std::vector<AssetBundleDownloadInfo> AssetBundleDownloadInfo::GetNeedRemoteABList(const std::vector<AssetBundleDownloadInfo>& list) {
  HOTFIX_STATIC_RET(AssetBundleDownloadInfo, GetNeedRemoteABList, list);
  std::vector<AssetBundleDownloadInfo> out;
  for (const auto& e : list) {
    if (!e.IsStreamingAssets) out.push_back(e);
  }
  return out;
}

std::vector<AssetBundleDownloadInfo> AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(const std::vector<AssetBundleDownloadInfo>& list) {
  HOTFIX_STATIC_RET(AssetBundleDownloadInfo, GetNeedStreamingAssetsABList, list);
  std::vector<AssetBundleDownloadInfo> out;
  for (const auto& e : list) {
    if (e.IsStreamingAssets) out.push_back(e);
  }
  return out;
}

int64_t AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(const std::vector<AssetBundleDownloadInfo>& list) {
  HOTFIX_STATIC_RET(AssetBundleDownloadInfo, GetLzmaAssetsFileListTotalSize, list);
  int64_t total = 0;
  for (const auto& e : list) {
    if (!e.IsFilter) total += e.FileSize;
  }
  return total;
}

namespace {

void RemoveTarget(const std::string& targetPath) {
  std::error_code ec;
  if (fs::exists(targetPath, ec)) fs::remove(targetPath, ec);
}

std::string TargetFolder(const std::string& targetPath) {
  fs::path parent = fs::path(targetPath).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

void AssetBundleDownloadInfo::DecompressLocalLzmaAssetBundle(std::string_view archiveBytes, const std::string& targetPath) const {
  HOTFIX_VOID(AssetBundleDownloadInfo, DecompressLocalLzmaAssetBundle, archiveBytes, targetPath);
  if (archiveBytes.empty() || targetPath.empty()) throw AssetBundleDownloadError("AssetBundleDownloadInfo_0");
  RemoveTarget(targetPath);
  if (!SevenZipArchive::ExtractToFolder(archiveBytes, TargetFolder(targetPath))) {
    throw AssetBundleDownloadError("AssetBundleDownloadInfo_1" + targetPath);
  }
}

void AssetBundleDownloadInfo::DecompressLocalLzmaAssetBundleFile(const std::string& archivePath, const std::string& targetPath) const {
  HOTFIX_VOID(AssetBundleDownloadInfo, DecompressLocalLzmaAssetBundleFile, archivePath, targetPath);
  std::error_code ec;
  if (archivePath.empty() || !fs::is_regular_file(archivePath, ec) || targetPath.empty()) {
    throw AssetBundleDownloadError("AssetBundleDownloadInfo_0");
  }
  RemoveTarget(targetPath);
  if (!SevenZipArchive::ExtractFileToFolder(archivePath, TargetFolder(targetPath))) {
    throw AssetBundleDownloadError("AssetBundleDownloadInfo_1" + archivePath);
  }
}

namespace {

bool UpToDate(const std::string& key, int32_t version, const std::string& path) {
  const int32_t recorded = engine::storage::Storage::Settings().GetInt(key, 0);
  std::error_code ec;
  return recorded != 0 && recorded >= version && fs::exists(path, ec);
}

}  // namespace

bool AssetBundleLocalData::IsNoDiffLocalAssetBundle(std::string_view loadName, int32_t version, const std::string& localFullPath) {
  HOTFIX_STATIC_RET(AssetBundleLocalData, IsNoDiffLocalAssetBundle, loadName, version, localFullPath);
  return UpToDate(AssetBundleConst::GetLocalABFileName(loadName), version, localFullPath);
}

bool AssetBundleLocalData::IsNoDiffDownloadAB(std::string_view loadName, int32_t version) {
  HOTFIX_STATIC_RET(AssetBundleLocalData, IsNoDiffDownloadAB, loadName, version);
  return UpToDate(AssetBundleConst::GetLocalDownloadFileName(loadName), version,
                  ResourcePath::GetPersistDataFilePathByHandleLocalUrl(loadName, false));
}

bool AssetBundleLocalData::IsNoDiffCopyAB(std::string_view loadName, int32_t version) {
  HOTFIX_STATIC_RET(AssetBundleLocalData, IsNoDiffCopyAB, loadName, version);
  return UpToDate(AssetBundleConst::GetLocalCopyFileName(loadName), version,
                  ResourcePath::GetPersistDataFilePathByHandleLocalUrl(loadName, false));
}
