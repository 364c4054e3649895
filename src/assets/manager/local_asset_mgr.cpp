#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"

#include <iterator>

#include <fmt/format.h>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/manager/ab_set_host.h"
#include "assets/path/asset_bundles_utility.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

std::shared_ptr<engine::TextAsset> LocalAssetMgr::LoadConfig(const std::string& configTextName, const std::string& assetName) {
  HOTFIX_RET(LocalAssetMgr, LoadConfig, configTextName, assetName);
  return LoadABAsset<engine::TextAsset>("config/" + configTextName, assetName.empty() ? configTextName : assetName);
}

std::optional<std::string> LocalAssetMgr::LoadConfigText(const std::string& configTextName, const std::string& assetName) {
  std::shared_ptr<engine::TextAsset> asset = LoadConfig(configTextName, assetName);
  if (!asset) return std::nullopt;
  return asset->text();
}

bool LocalAssetMgr::IsHavePetCfgIdAB(int32_t petId) {
  HOTFIX_RET(LocalAssetMgr, IsHavePetCfgIdAB, petId);
  const ILoadABPolicyTables* tables = LoadABPolicyMgr::GetTables();
  std::optional<ILoadABPolicyTables::PetRow> pet = tables ? tables->GetPetConfig(petId) : std::nullopt;
  return pet && IsHavePetModelAB(pet->ResourceName);
}

bool LocalAssetMgr::IsHavePetModelAB(const std::string& petResName) {
  HOTFIX_RET(LocalAssetMgr, IsHavePetModelAB, petResName);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return true;
  return ABSetHost::Current().IsHaveAB(engine::ToLowerName("model/sprite/" + petResName));
}

LocalAssetMgr::Template LocalAssetMgr::LoadRole(int32_t roleType) {
  HOTFIX_RET(LocalAssetMgr, LoadRole, roleType);
  if (roleType == kRoleMale) return LoadABAsset<engine::TemplateAsset>("model/role/hero", "hero");
  if (roleType == kRoleFemale) return LoadABAsset<engine::TemplateAsset>("model/role/heroine", "heroine");
  return nullptr;
}

engine::UIAtlas* LocalAssetMgr::LoadAtlas(const std::string& name) {
  HOTFIX_RET(LocalAssetMgr, LoadAtlas, name);
  const std::string bundle = engine::ToLowerName("dependent/ui/atlas/" + name);
  Template asset = LoadABAsset<engine::TemplateAsset>(bundle, name);
  if (!asset) return nullptr;
  BuiltAtlas& built = atlases_[bundle];
  if (built.object && built.source.lock() == asset) {
    return built.object->GetComponentInChildren<engine::UIAtlas>(true);
  }
  if (built.object) engine::Destroy(built.object.Get());
  if (!atlasRoot_) {
    engine::GameObject* root = engine::GameObject::Create("AtlasTemplates");
    engine::DontDestroyOnLoad(root);
    atlasRoot_ = root;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), atlasRoot_.Get(), bundle);
  engine::UIAtlas* atlas = go != nullptr ? go->GetComponentInChildren<engine::UIAtlas>(true) : nullptr;
  if (atlas == nullptr) {
    if (go != nullptr) engine::Destroy(go);
    atlases_.erase(bundle);
    ELOG_WARN("asset load: {} holds no atlas", bundle);
    return nullptr;
  }
  built.source = asset;
  built.object = go;
  return atlas;
}

std::string LocalAssetMgr::GetAvatarFullName(int32_t partType, uint32_t partId) {
  HOTFIX_STATIC_RET(LocalAssetMgr, GetAvatarFullName, partType, partId);
  static constexpr const char* kMainNames[] = {"",     "hair", "hair2", "hat",       "face",   "body", "leg",
                                               "shoe", "bag",  "watch", "accessory", "shorts", "socks"};
  const bool known = partType >= 0 && partType < static_cast<int32_t>(std::size(kMainNames));
  return fmt::format("{}-{:03}", known ? kMainNames[partType] : "", partId);
}

LocalAssetMgr::Template LocalAssetMgr::LoadAvatarPart(int32_t partType, uint32_t partId, int32_t roleType) {
  HOTFIX_RET(LocalAssetMgr, LoadAvatarPart, partType, partId, roleType);
  const std::string fullName = GetAvatarFullName(partType, partId);
  if (roleType == kRoleMale) return LoadABAsset<engine::TemplateAsset>("model/role/male/male_" + fullName, fullName);
  if (roleType == kRoleFemale) return LoadABAsset<engine::TemplateAsset>("model/role/female/female_" + fullName, fullName);
  return nullptr;
}

std::shared_ptr<engine::Texture2D> LocalAssetMgr::LoadSceneMinimap(const std::string& sceneName) {
  HOTFIX_RET(LocalAssetMgr, LoadSceneMinimap, sceneName);
  const std::string map = engine::ToLowerName(sceneName) + "_map";
  std::shared_ptr<engine::TextureAsset> asset = LoadABAsset<engine::TextureAsset>("scene/map/" + map, map);
  if (!asset) return nullptr;
  std::string error;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Decode(asset->bytes(), &error);
  if (!texture) {
    ELOG_ERROR("asset load: minimap {} refused: {}", map, error);
    return nullptr;
  }
  texture->name = map;
  return texture;
}

engine::Routine LocalAssetMgr::LoadBattleScene(std::string /*battleSceneName*/) { co_return; }

bool LocalAssetMgr::IsSafeName(const std::string& loadName) {
  if (IsSafeLoadName(loadName)) return true;
  ELOG_ERROR("asset load: bundle name '{}' refused", loadName);
  return false;
}
