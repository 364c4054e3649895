#include "assets/manager/pre_load_streaming_assets.h"
#include "core/util/hotfix_hook.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "core/util/md5_utility.h"
#include "engine/log/log.h"

void PreLoadStreamingAssets::Init(const std::vector<std::string>& names) {
  HOTFIX_VOID(PreLoadStreamingAssets, Init, names);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return;
  abNameList = names;
  std::vector<std::string> absent;
  for (const std::string& name : abNameList) {
    if (!IsSafeLoadName(name)) {
      ELOG_ERROR("pre-load: load name '{}' refused", name);
      continue;
    }
    std::error_code ec;
    // The device path of the name itself (hashed once inside the builder).
    if (std::filesystem::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name, false), ec)) continue;
    const std::string packaged =
        ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(MD5Utility::GetABPathMD5String(name));
    std::ifstream in(packaged, std::ios::binary);
    if (!in) {
      absent.push_back(name);
      continue;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AssetBundleMgr::Instance().AddDownLoadABInfo(bytes, name);
  }
  // A package may leave boot bundles out (a headless build has no fonts or loading art); what
  // needs one of them says so when it loads.
  if (!absent.empty()) ELOG_INFO("pre-load: not in the package: {}", fmt::join(absent, ", "));
  AssetBundleMgr::Instance().GetABCacheMgr().LoadAB(abNameList);
}

void PreLoadStreamingAssets::Clear() {
  HOTFIX_VOID(PreLoadStreamingAssets, Clear);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return;
  for (const std::string& name : abNameList) AssetBundleMgr::Instance().GetABCacheMgr().Unload(name, false);
}
