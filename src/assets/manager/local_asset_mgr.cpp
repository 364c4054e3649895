/*
 * Turns the names of each asset family into a bundle name and an asset name and loads them through
 * LoadABAsset, which lower-cases both, refuses unsafe bundle names and makes the bundle present
 * first. UI templates and atlases go a step further: they are built into objects that are kept
 * under roots surviving scene changes. A kept UI template is cloned for each caller, whereas a
 * kept atlas is handed out itself. The pet checks only ask whether a bundle is open and load
 * nothing.
 */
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

// An empty asset name means the asset is called like its bundle: "pet" with "" loads asset "pet"
// from "config/pet".
std::shared_ptr<engine::TextAsset> LocalAssetMgr::LoadConfig(const std::string& configTextName, const std::string& assetName) {
  HOTFIX_RET(LocalAssetMgr, LoadConfig, configTextName, assetName);
  return LoadABAsset<engine::TextAsset>("config/" + configTextName, assetName.empty() ? configTextName : assetName);
}

// None means the asset was not loaded; an asset that loads with empty text gives an empty string.
std::optional<std::string> LocalAssetMgr::LoadConfigText(const std::string& configTextName, const std::string& assetName) {
  std::shared_ptr<engine::TextAsset> asset = LoadConfig(configTextName, assetName);
  if (!asset) return std::nullopt;
  return asset->text();
}

// False when no tables are registered or the pet has no row, without asking the bundle set.
bool LocalAssetMgr::IsHavePetCfgIdAB(int32_t petId) {
  HOTFIX_RET(LocalAssetMgr, IsHavePetCfgIdAB, petId);
  const ILoadABPolicyTables* tables = LoadABPolicyMgr::GetTables();
  std::optional<ILoadABPolicyTables::PetRow> pet = tables ? tables->GetPetConfig(petId) : std::nullopt;
  return pet && IsHavePetModelAB(pet->ResourceName);
}

bool LocalAssetMgr::IsHavePetModelAB(const std::string& petResName) {
  HOTFIX_RET(LocalAssetMgr, IsHavePetModelAB, petResName);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) return true;
  // The name must match the one LoadPet's bundle gets, so "Tazomir" is asked for as
  // "model/sprite/tazomir".
  return ABSetHost::Current().IsHaveAB(engine::ToLowerName("model/sprite/" + petResName));
}

// The first call for a name and layer loads the template and builds a prototype; later calls clone
// that prototype without loading anything.
engine::GameObject* LocalAssetMgr::InstantiateUITemplate(const std::string& name, engine::GameObject* parent) {
  HOTFIX_RET(LocalAssetMgr, InstantiateUITemplate, name, parent);
  // A template node without a layer takes its parent's, so a built copy stands only for parents
  // of the layer it was built under.
  const std::int32_t layer = parent != nullptr ? parent->layer() : 0;
  // Indexing inserts an empty entry for a new key, so the failure paths below erase it and return
  // at once, as the reference is dead after that. Inserting other keys into a std::map leaves it
  // valid.
  engine::ObjectRef<engine::GameObject>& built = uiPrototypes_[{name, layer}];
  if (!built) {
    const Template part = LoadUITemplate(name);
    if (!part) {
      uiPrototypes_.erase({name, layer});
      return nullptr;
    }
    if (!uiPrototypeRoot_) {
      engine::GameObject* root = engine::GameObject::Create("UITemplatePrototypes");
      // Switched off before anything is built beneath it.
      root->SetActive(false);
      engine::DontDestroyOnLoad(root);
      uiPrototypeRoot_ = root;
    }
    engine::ObjectRef<engine::GameObject>& holder = uiPrototypeHolders_[layer];
    if (!holder) {
      engine::GameObject* go = engine::GameObject::Create("Layer" + std::to_string(layer), uiPrototypeRoot_.Get());
      // The layer has to be on the holder before the build, because template nodes without their
      // own layer take it from there.
      go->SetLayer(layer);
      holder = go;
    }
    engine::GameObject* go = engine::UITemplate::Instantiate(part->bytes(), holder.Get(), "dependent/ui/prefab/" + name);
    if (go == nullptr) {
      uiPrototypes_.erase({name, layer});
      return nullptr;
    }
    go->SetName(name);  // the copies are named "<name>(Clone)", as a build names its root
    built = go;
  }
  return engine::Instantiate(*built.Get(), parent);
}

LocalAssetMgr::Template LocalAssetMgr::LoadRole(int32_t roleType) {
  HOTFIX_RET(LocalAssetMgr, LoadRole, roleType);
  if (roleType == kRoleMale) return LoadABAsset<engine::TemplateAsset>("model/role/hero", "hero");
  if (roleType == kRoleFemale) return LoadABAsset<engine::TemplateAsset>("model/role/heroine", "heroine");
  return nullptr;
}

// Reuses the built atlas while the loaded template is the same asset, otherwise builds it anew.
// The returned pointer belongs to the kept object, so it should not be held across a reload of the
// template.
engine::UIAtlas* LocalAssetMgr::LoadAtlas(const std::string& name) {
  HOTFIX_RET(LocalAssetMgr, LoadAtlas, name);
  const std::string bundle = engine::ToLowerName("dependent/ui/atlas/" + name);
  Template asset = LoadABAsset<engine::TemplateAsset>(bundle, name);
  if (!asset) return nullptr;
  BuiltAtlas& built = atlases_[bundle];
  // The source is held weakly so this cache does not keep the template alive. Once that asset is
  // gone, lock() gives null, which cannot equal the non-null asset here, and the atlas is rebuilt.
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
  // Covers both a failed build and a build without an atlas. Erasing the entry ends the life of
  // the built reference and lets the next call try again.
  if (atlas == nullptr) {
    if (go != nullptr) engine::Destroy(go);
    atlases_.erase(bundle);
    ELOG_WARN("asset load: {} holds no atlas", bundle);
    return nullptr;
  }
  // Recorded only once the atlas is found, so an entry never pairs a source with a failed build.
  built.source = asset;
  built.object = go;
  return atlas;
}

// Part 1 with id 7 gives "hair-007", and id 1234 keeps all its digits as "hair-1234". Part 0 and
// types outside the table have no main name and give "-007".
std::string LocalAssetMgr::GetAvatarFullName(int32_t partType, uint32_t partId) {
  HOTFIX_STATIC_RET(LocalAssetMgr, GetAvatarFullName, partType, partId);
  static constexpr const char* kMainNames[] = {"",     "hair", "hair2", "hat",       "face",   "body", "leg",
                                               "shoe", "bag",  "watch", "accessory", "shorts", "socks"};
  // Checked before indexing: the table has 13 entries, so valid types run from 0 to 12.
  const bool known = partType >= 0 && partType < static_cast<int32_t>(std::size(kMainNames));
  return fmt::format("{}-{:03}", known ? kMainNames[partType] : "", partId);
}

// The role prefix is in the bundle name only: a male hat (part 3) with id 12 is asset "hat-012" in
// "model/role/male/male_hat-012".
LocalAssetMgr::Template LocalAssetMgr::LoadAvatarPart(int32_t partType, uint32_t partId, int32_t roleType) {
  HOTFIX_RET(LocalAssetMgr, LoadAvatarPart, partType, partId, roleType);
  const std::string fullName = GetAvatarFullName(partType, partId);
  if (roleType == kRoleMale) return LoadABAsset<engine::TemplateAsset>("model/role/male/male_" + fullName, fullName);
  if (roleType == kRoleFemale) return LoadABAsset<engine::TemplateAsset>("model/role/female/female_" + fullName, fullName);
  return nullptr;
}

std::shared_ptr<engine::Texture2D> LocalAssetMgr::LoadSceneMinimap(const std::string& sceneName) {
  HOTFIX_RET(LocalAssetMgr, LoadSceneMinimap, sceneName);
  // "Town" becomes "town_map", which serves as the asset name, the end of the bundle name and the
  // texture's name.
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

// The co_return is what makes this a coroutine; without it the function would have to return a
// Routine itself.
engine::Routine LocalAssetMgr::LoadBattleScene(std::string /*battleSceneName*/) { co_return; }

// LoadABAsset calls this with the lower-cased name before the policy sees it, so a refused name
// never leads to a bundle request.
bool LocalAssetMgr::IsSafeName(const std::string& loadName) {
  if (IsSafeLoadName(loadName)) return true;
  ELOG_ERROR("asset load: bundle name '{}' refused", loadName);
  return false;
}
