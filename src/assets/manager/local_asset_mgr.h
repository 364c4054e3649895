#pragma once
// The one door through which features load assets. Each operation knows one asset family's naming
// scheme, makes the bundle present through the load policy, then takes the asset out of it.
// Bundle and asset names are lower-cased; a missing bundle or asset is none, never an error.
// Callers release bundles themselves (AssetBundleMgr::Unload).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/load_ab_policy_mgr.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "engine/assets/asset.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/texture2d.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class UIAtlas;
}  // namespace engine

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  using Template = std::shared_ptr<engine::TemplateAsset>;

  // Player role types of the role models.
  static constexpr int32_t kRoleMale = 1;
  static constexpr int32_t kRoleFemale = 2;

  std::shared_ptr<engine::TextAsset> LoadConfig(const std::string& configTextName, const std::string& assetName);
  // The table's text, for the table loader's text source.
  std::optional<std::string> LoadConfigText(const std::string& configTextName, const std::string& assetName);

  Template LoadUI(const std::string& name) {
    HOTFIX_RET(LocalAssetMgr, LoadUI, name);
    return LoadABAsset<engine::TemplateAsset>("ui/" + name, name);
  }
  // The atlas component of the atlas template, built once per loaded template and kept across
  // scene loads; none when the template is missing or holds no atlas.
  engine::UIAtlas* LoadAtlas(const std::string& name);
  Template LoadUITemplate(const std::string& name) {
    HOTFIX_RET(LocalAssetMgr, LoadUITemplate, name);
    return LoadABAsset<engine::TemplateAsset>("dependent/ui/prefab/" + name, name);
  }
  // The UI template's object built under parent as UITemplate::Instantiate builds it (root named
  // "<name>(Clone)"). The template is read and built once per parent layer, kept across scene
  // loads and cloned after, for parts many widgets add to themselves. Null when it is missing or
  // does not build.
  engine::GameObject* InstantiateUITemplate(const std::string& name, engine::GameObject* parent);
  Template LoadPet(const std::string& petResName, bool isShiny, int32_t sex) {
    HOTFIX_RET(LocalAssetMgr, LoadPet, petResName, isShiny, sex);
    return LoadABAsset<engine::TemplateAsset>("model/sprite/" + petResName, GetPetResName(petResName, isShiny, sex));
  }
  static std::string GetPetResName(const std::string& petResName, bool isShiny, int32_t /*sex*/) {
    return isShiny ? petResName + "Flash" : petResName;
  }
  // Whether the bundle of the pet's model is open; no policy check, no load.
  bool IsHavePetCfgIdAB(int32_t petId);
  // Whether the model bundle of a pet resource is here (always, reading content folders).
  bool IsHavePetModelAB(const std::string& petResName);
  Template LoadBundleObject(const std::string& bundle, const std::string& asset) {
    HOTFIX_RET(LocalAssetMgr, LoadBundleObject, bundle, asset);
    return LoadABAsset<engine::TemplateAsset>(bundle, asset);
  }
  Template LoadModel(const std::string& model) {
    HOTFIX_RET(LocalAssetMgr, LoadModel, model);
    return LoadABAsset<engine::TemplateAsset>("model/human/" + model, model);
  }
  Template LoadBicycle(const std::string& model) {
    HOTFIX_RET(LocalAssetMgr, LoadBicycle, model);
    return LoadABAsset<engine::TemplateAsset>("model/bicycle/" + model, model);
  }
  Template LoadDropItem(const std::string& model) {
    HOTFIX_RET(LocalAssetMgr, LoadDropItem, model);
    return LoadABAsset<engine::TemplateAsset>("model/drop/" + model, model);
  }
  Template LoadBerry(const std::string& model) {
    HOTFIX_RET(LocalAssetMgr, LoadBerry, model);
    return LoadABAsset<engine::TemplateAsset>("model/berry/" + model, model);
  }
  Template LoadRole(int32_t roleType);
  // One fashion part of a role model; none for a role other than male or female, without loading.
  Template LoadAvatarPart(int32_t partType, uint32_t partId, int32_t roleType);
  // "<main name>-<id, at least three digits>": the asset name of one item of one part.
  static std::string GetAvatarFullName(int32_t partType, uint32_t partId);
  Template LoadSkillEffect(const std::string& folder, const std::string& effect) {
    HOTFIX_RET(LocalAssetMgr, LoadSkillEffect, folder, effect);
    return LoadEffect("effect/skill/", folder, effect);
  }
  Template LoadUIEffect(const std::string& folder, const std::string& effect) {
    HOTFIX_RET(LocalAssetMgr, LoadUIEffect, folder, effect);
    return LoadEffect("effect/ui/", folder, effect);
  }
  Template LoadSceneEffect(const std::string& folder, const std::string& effect) {
    HOTFIX_RET(LocalAssetMgr, LoadSceneEffect, folder, effect);
    return LoadEffect("effect/scene/", folder, effect);
  }
  Template LoadPetEffect(const std::string& folder, const std::string& effect) {
    HOTFIX_RET(LocalAssetMgr, LoadPetEffect, folder, effect);
    return LoadEffect("effect/pet/", folder, effect);
  }
  std::shared_ptr<engine::AudioClipAsset> LoadSound(const std::string& name) {
    HOTFIX_RET(LocalAssetMgr, LoadSound, name);
    return LoadABAsset<engine::AudioClipAsset>("sound/" + name, name);
  }
  std::shared_ptr<engine::AudioClipAsset> LoadVaskSound(const std::string& name) {
    HOTFIX_RET(LocalAssetMgr, LoadVaskSound, name);
    return LoadABAsset<engine::AudioClipAsset>("sound/VASK/" + name, name);
  }
  // The scene's minimap image, decoded; none when missing or when its bytes are not an image (logged).
  std::shared_ptr<engine::Texture2D> LoadSceneMinimap(const std::string& sceneName);
  // Battle scenes come with the battle itself; this routine ends at its first step.
  engine::Routine LoadBattleScene(std::string battleSceneName);
  Template LoadResource(const std::string& folderPath, const std::string& assetName) {
    HOTFIX_RET(LocalAssetMgr, LoadResource_0, folderPath, assetName);
    return LoadABAsset<engine::TemplateAsset>("resources/" + folderPath, assetName);
  }
  // The callers' older form; the flag and the path are not used.
  Template LoadResource(const std::string& folderPath, const std::string& assetName, bool /*unused*/,
                        const std::string& /*unused*/) {
    return LoadResource(folderPath, assetName);
  }
  template <class T>
  std::shared_ptr<T> LoadResource(const std::string& folderPath, const std::string& assetName) {
    return LoadABAsset<T>("resources/" + folderPath, assetName);
  }

  // Makes the bundle present (blocking, no completion), then loads the asset of kind T.
  template <class T>
  std::shared_ptr<T> LoadABAsset(const std::string& bundle, const std::string& asset) {
    const std::string lowerBundle = engine::ToLowerName(bundle);
    if (!IsSafeName(lowerBundle)) return nullptr;
    LoadABPolicyMgr::Instance().CheckAB(lowerBundle, nullptr, true);
    return AssetBundleMgr::Instance().LoadAsset<T>(lowerBundle, engine::ToLowerName(asset));
  }

 private:
  Template LoadEffect(const char* family, const std::string& folder, const std::string& effect) {
    return LoadABAsset<engine::TemplateAsset>(family + folder, effect.empty() ? folder : effect);
  }
  static bool IsSafeName(const std::string& loadName);

  // Built atlas templates by bundle name, with the asset each was built from.
  struct BuiltAtlas {
    std::weak_ptr<engine::Asset> source;
    engine::ObjectRef<engine::GameObject> object;
  };
  std::unordered_map<std::string, BuiltAtlas> atlases_;
  engine::ObjectRef<engine::GameObject> atlasRoot_;

  // Built UI templates to clone, by template name and the layer of the parent they were built under.
  std::map<std::pair<std::string, std::int32_t>, engine::ObjectRef<engine::GameObject>> uiPrototypes_;
  // Inactive, so the built templates never wake; one holder per layer below it.
  engine::ObjectRef<engine::GameObject> uiPrototypeRoot_;
  std::map<std::int32_t, engine::ObjectRef<engine::GameObject>> uiPrototypeHolders_;
};
