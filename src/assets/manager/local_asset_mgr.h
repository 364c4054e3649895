#pragma once
// The one door through which features load assets. Each operation knows one asset family's naming
// scheme, makes the bundle present through the load policy, then takes the asset out of it.
// Bundle and asset names are lower-cased; a missing bundle or asset is none, never an error.
// Callers release bundles themselves (AssetBundleMgr::Unload).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/load_ab_policy_mgr.h"
#include "core/loop/singleton.h"
#include "engine/assets/asset.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
 public:
  using Template = std::shared_ptr<engine::TemplateAsset>;

  // Player role types of the role models.
  static constexpr int32_t kRoleMale = 1;
  static constexpr int32_t kRoleFemale = 2;

  std::shared_ptr<engine::TextAsset> LoadConfig(const std::string& configTextName, const std::string& assetName);
  // The table's text, for the table loader's text source.
  std::optional<std::string> LoadConfigText(const std::string& configTextName, const std::string& assetName);

  Template LoadUI(const std::string& name) { return LoadABAsset<engine::TemplateAsset>("ui/" + name, name); }
  Template LoadUITemplate(const std::string& name) { return LoadABAsset<engine::TemplateAsset>("dependent/ui/prefab/" + name, name); }
  Template LoadPet(const std::string& petResName, bool isShiny, int32_t sex) {
    return LoadABAsset<engine::TemplateAsset>("model/sprite/" + petResName, GetPetResName(petResName, isShiny, sex));
  }
  static std::string GetPetResName(const std::string& petResName, bool isShiny, int32_t /*sex*/) {
    return isShiny ? petResName + "Flash" : petResName;
  }
  // Whether the bundle of the pet's model is open; no policy check, no load.
  bool IsHavePetCfgIdAB(int32_t petId);
  Template LoadBundleObject(const std::string& bundle, const std::string& asset) { return LoadABAsset<engine::TemplateAsset>(bundle, asset); }
  Template LoadModel(const std::string& model) { return LoadABAsset<engine::TemplateAsset>("model/human/" + model, model); }
  Template LoadBicycle(const std::string& model) { return LoadABAsset<engine::TemplateAsset>("model/bicycle/" + model, model); }
  Template LoadDropItem(const std::string& model) { return LoadABAsset<engine::TemplateAsset>("model/drop/" + model, model); }
  Template LoadBerry(const std::string& model) { return LoadABAsset<engine::TemplateAsset>("model/berry/" + model, model); }
  Template LoadRole(int32_t roleType);
  Template LoadSkillEffect(const std::string& folder, const std::string& effect) { return LoadEffect("effect/skill/", folder, effect); }
  Template LoadUIEffect(const std::string& folder, const std::string& effect) { return LoadEffect("effect/ui/", folder, effect); }
  Template LoadSceneEffect(const std::string& folder, const std::string& effect) { return LoadEffect("effect/scene/", folder, effect); }
  Template LoadPetEffect(const std::string& folder, const std::string& effect) { return LoadEffect("effect/pet/", folder, effect); }
  Template LoadResource(const std::string& folderPath, const std::string& assetName) {
    return LoadABAsset<engine::TemplateAsset>("resources/" + folderPath, assetName);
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
};
