#include "assets/bundle/asset_bundle_const.h"
#include "core/util/hotfix_hook.h"

#include "core/util/md5_utility.h"
#include "engine/assets/bundle_file.h"

std::string AssetBundleConst::GetLocalABFileName(std::string_view loadName) {
  HOTFIX_STATIC_RET(AssetBundleConst, GetLocalABFileName, loadName);
  return "EF6BA4FA-CE83-6D45-9208-ABD02F320BC8_" + std::string(loadName);
}

std::string AssetBundleConst::GetLocalCopyFileName(std::string_view loadName) {
  HOTFIX_STATIC_RET(AssetBundleConst, GetLocalCopyFileName, loadName);
  return "EDE1EFEF-E825-D45A-F6F6-1FBD8FF806CD_" + std::string(loadName);
}

std::string AssetBundleConst::GetLocalDownloadFileName(std::string_view loadName) {
  HOTFIX_STATIC_RET(AssetBundleConst, GetLocalDownloadFileName, loadName);
  return "ABE1E16B-3E1C-AB88-65DD-CE36BB14C336_" + std::string(loadName);
}

bool AssetBundleConst::IsABTxtFile(std::string_view fileName) {
  HOTFIX_STATIC_RET(AssetBundleConst, IsABTxtFile, fileName);
  for (std::string_view listName : {ASSETBUNDLEINFOFILE, DIFFERENCEASSETBUNDLEINFOFILE, LZMAASSETBUNDLEINFOFILE, ENCRYABINFOFILE}) {
    if (fileName.find(listName) != std::string_view::npos) return true;
  }
  return false;
}

std::string AssetBundleConst::GetContentHash(std::string_view fileBytes) {
  HOTFIX_STATIC_RET(AssetBundleConst, GetContentHash, fileBytes);
  return MD5Utility::Md5Hex(fileBytes, false);
}

bool AssetBundleConst::IsContentHashMatch(std::string_view fileBytes, std::string_view listedHash) {
  HOTFIX_STATIC_RET(AssetBundleConst, IsContentHashMatch, fileBytes, listedHash);
  return engine::ToLowerName(listedHash) == GetContentHash(fileBytes);
}

bool IsSafeLoadName(std::string_view loadName) {
  if (loadName.empty() || loadName.front() == '/' || loadName.front() == '\\') return false;
  if (loadName.size() >= 2 && loadName[1] == ':') return false;
  std::size_t start = 0;
  while (start <= loadName.size()) {
    std::size_t end = loadName.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = loadName.size();
    if (loadName.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}
