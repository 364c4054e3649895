/*
 * Loads assets out of the current set's bundles and installs fetched bundle files. In normal
 * running a load goes through the cache's GetOrLoadAB; with simulated bundles LoadSimulated
 * searches the content folder instead and the cache is left alone. An install runs in a fixed
 * order: name check, optional digest check, decipher, unpack into the temporary folder, then a
 * move onto the hashed target. Installing does not open the bundle or touch the cache; a later
 * open finds the file.
 */
#include "assets/manager/asset_bundle_mgr.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/bundle/content_layout.h"
#include "assets/bundle/seven_zip_archive.h"
#include "assets/path/resource_path.h"
#include "core/util/directory_utility.h"
#include "core/util/file_utility.h"
#include "core/util/md5_utility.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace fs = std::filesystem;

namespace {

// Failure to clear is only logged, so leftovers in the temporary folder do not change the result
// of an install that has already been decided.
void ClearTempFolder(const std::string& folder) {
  try {
    DirectoryUtility::DeleteAllFile(folder);
  } catch (const std::exception& e) {
    ELOG_WARN("bundle install: temporary folder {} not cleared: {}", folder, e.what());
  }
}

}  // namespace

std::shared_ptr<engine::Asset> AssetBundleMgr::LoadAnyAsset(const std::string& bundleName, const std::string& assetName) {
  HOTFIX_RET(AssetBundleMgr, LoadAnyAsset, bundleName, assetName);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return LoadSimulated(bundleName, assetName);
  std::shared_ptr<engine::AssetBundle> bundle = GetABCacheMgr().GetOrLoadAB(bundleName);
  return bundle ? bundle->LoadAsset(assetName) : nullptr;
}

// Finds an asset without any bundle file: it works out the source folders from the bundle name,
// lets ContentLayout turn each file there into a load name and asset name, and returns the first
// one where both match. Null means that no file matched or the load name was refused.
std::shared_ptr<engine::Asset> AssetBundleMgr::LoadSimulated(const std::string& bundleName, const std::string& assetName) {
  std::string asset = assetName;
  // Removes each occurrence, so "hero.asset" is looked up as "hero".
  for (std::size_t pos; (pos = asset.find(".asset")) != std::string::npos;) asset.erase(pos, 6);
  // Checked before the name is joined to the content root, since the folder to be listed is built
  // from it.
  if (!IsSafeLoadName(bundleName)) {
    ELOG_ERROR("simulated bundles: load name '{}' refused", bundleName);
    return nullptr;
  }
  const std::string wantBundle = engine::ToLowerName(bundleName);
  const std::string wantAsset = engine::ToLowerName(asset);
  const std::string& root = *AssetBundles::AssetBundleManager::GetSimulateAssetBundleFolder();
  // The bundle's folder under the content root holds its source; tables live under "tables".
  std::string folder = fs::path(wantBundle).parent_path().generic_string();
  // The cut is the length of the old folder name and keeps the slash: "config/sys" becomes
  // "tables/sys", and in the next line "scene/main" becomes "scenes/main". A folder such as
  // "configs" is left as it is.
  if (folder == "config" || folder.starts_with("config/")) folder = "tables" + folder.substr(6);
  if (folder == "scene" || folder.starts_with("scene/")) folder = "scenes" + folder.substr(5);
  // A bundle's sources are files of its folder, or of "<bundle>.bundle" when it has several entries.
  for (const fs::path& dir : {fs::path(root) / folder, fs::path(root) / (wantBundle + ".bundle")}) {
  std::error_code ec;
  // A folder that does not exist sets the error code, so the loop body is skipped and the search
  // goes on with the next candidate.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string rel = fs::relative(it->path(), root).generic_string();
    std::optional<ContentEntry> e = ContentLayout::FromRelativePath(rel, root);
    // Both wanted names were lower-cased above, so the match depends on ContentLayout giving its
    // names in the same form.
    if (!e || e->loadName != wantBundle || e->assetName != wantAsset) continue;
    std::ifstream in(e->filePath, std::ios::binary);
    auto data = std::make_shared<std::string>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::MakeAsset(e->assetName, e->kind, std::move(data));
  }
  }
  return nullptr;
}

void AssetBundleMgr::Unload(const std::string& bundleName, bool unloadAllLoadedObjects) {
  HOTFIX_VOID(AssetBundleMgr, Unload, bundleName, unloadAllLoadedObjects);
  // Simulated loads open nothing in the cache, so there is nothing to close.
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return;
  GetABCacheMgr().Unload(engine::ToLowerName(bundleName), unloadAllLoadedObjects);
}

ABCacheMgr& AssetBundleMgr::GetABCacheMgr() { return ABSetHost::Current().GetABCacheMgr(); }

bool AssetBundleMgr::AddDownLoadABInfo(std::string_view fileBytes, const std::string& loadABName,
                                       const std::optional<std::string>& listedHash) {
  HOTFIX_RET(AssetBundleMgr, AddDownLoadABInfo, fileBytes, loadABName, listedHash);
  if (!IsSafeLoadName(loadABName)) {
    ELOG_ERROR("bundle install: load name '{}' refused", loadABName);
    return false;
  }
  // Without a listed digest this check is skipped. Both refusals come before anything is written,
  // so they need no clean-up of the temporary folder.
  if (listedHash && !AssetBundleConst::IsContentHashMatch(fileBytes, *listedHash)) {
    ELOG_ERROR("bundle install: '{}' does not match its listed digest {}; refused", loadABName, *listedHash);
    return false;
  }
  const std::string tempFolder = ResourcePath::GetPersistTEMPPath();
  const std::string tempFile = ResourcePath::Combine(tempFolder, loadABName);
  // The target is the load name's hashed file name, while the temporary file keeps the plain load
  // name.
  const std::string target = ResourcePath::Combine(ResourcePath::GetPersistDataFilePath(), MD5Utility::GetABPathMD5String(loadABName));
  std::error_code ec;
  // The installed bundle is replaced only by a fully unpacked one: the move over it is atomic, and
  // a bundle that fails to decipher or unpack leaves the old one in place.
  try {
    const std::string archive = AssetBundleEncryption::DecryBytes(fileBytes, loadABName);
    // A leftover from an earlier attempt has to go first; otherwise the check after unpacking
    // could take the old file for a new result.
    fs::remove(tempFile, ec);
    AssetBundleDownloadInfo info;
    info.LoadABName = loadABName;
    info.DecompressLocalLzmaAssetBundle(archive, tempFile);
    // An unpack that ends without an error but leaves no file is turned into an exception, so that
    // it takes the same failure path as the other steps and never reaches the move.
    if (!fs::is_regular_file(tempFile, ec)) throw AssetBundleDownloadError("AssetBundleDownloadInfo_1" + tempFile);
    if (installStepHook) installStepHook("unpacked");
    FileUtility::MoveFile(tempFile, target);
    if (installStepHook) installStepHook("moved");
  } catch (const std::exception& e) {
    // A full disk was said once, where it was found.
    if (!engine::storage::Storage::DiskFull()) {
      ELOG_ERROR("bundle install: '{}' failed, the installed copy is kept: {}", loadABName, e.what());
    }
    ClearTempFolder(tempFolder);
    return false;
  }
  // The whole temporary folder is emptied, not just this bundle's file, so nothing else may keep
  // files there across an install.
  ClearTempFolder(tempFolder);
  return true;
}
