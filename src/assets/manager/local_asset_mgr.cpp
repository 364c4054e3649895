#include "assets/manager/local_asset_mgr.h"

#include "assets/bundle/asset_bundle_const.h"
#include "assets/manager/ab_set_host.h"
#include "assets/path/asset_bundles_utility.h"

std::shared_ptr<engine::TextAsset> LocalAssetMgr::LoadConfig(const std::string& configTextName, const std::string& assetName) {
  return LoadABAsset<engine::TextAsset>("config/" + configTextName, assetName.empty() ? configTextName : assetName);
}

std::optional<std::string> LocalAssetMgr::LoadConfigText(const std::string& configTextName, const std::string& assetName) {
  std::shared_ptr<engine::TextAsset> asset = LoadConfig(configTextName, assetName);
  if (!asset) return std::nullopt;
  return asset->text();
}

bool LocalAssetMgr::IsHavePetCfgIdAB(int32_t petId) {
  const ILoadABPolicyTables* tables = LoadABPolicyMgr::GetTables();
  std::optional<ILoadABPolicyTables::PetRow> pet = tables ? tables->GetPetConfig(petId) : std::nullopt;
  if (!pet) return false;
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return true;
  return ABSetHost::Current().IsHaveAB(engine::ToLowerName("model/sprite/" + pet->ResourceName));
}

LocalAssetMgr::Template LocalAssetMgr::LoadRole(int32_t roleType) {
  if (roleType == kRoleMale) return LoadABAsset<engine::TemplateAsset>("model/role/hero", "hero");
  if (roleType == kRoleFemale) return LoadABAsset<engine::TemplateAsset>("model/role/heroine", "heroine");
  return nullptr;
}

bool LocalAssetMgr::IsSafeName(const std::string& loadName) {
  if (IsSafeLoadName(loadName)) return true;
  ELOG_ERROR("asset load: bundle name '{}' refused", loadName);
  return false;
}
