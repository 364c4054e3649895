/*
 * Builds shared screen parts on first request and hands out the same inactive object afterwards,
 * taking the template from the framework's load hook when one is set and from the local assets
 * otherwise.
 */
#include "ui/ui_prefabs.h"
#include "core/util/hotfix_hook.h"

#include "assets/manager/local_asset_mgr.h"
#include "engine/core/world.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_framework_hooks.h"

engine::GameObject* UIPrefabs::Holder() {
  if (!holder_) {
    engine::GameObject* h = engine::GameObject::Create("UIPrefabs");
    h->SetActive(false);  // parts wait here without running
    engine::DontDestroyOnLoad(h);
    holder_ = h;
  }
  return holder_.Get();
}

engine::GameObject* UIPrefabs::Load(const std::string& folder, const std::string& name) {
  HOTFIX_RET(UIPrefabs, Load, folder, name);
  const std::string key = folder + "/" + name;
  // An entry whose reference is empty counts as a miss, so the part is built again and the entry
  // overwritten.
  if (auto it = cache_.find(key); it != cache_.end() && it->second) return it->second.Get();
  auto& hooks = UIFrameworkHooks::Instance();
  std::shared_ptr<engine::TemplateAsset> asset =
      hooks.loadResource ? hooks.loadResource(folder, name) : LocalAssetMgr::Instance().LoadResource(folder, name);
  if (!asset) return nullptr;
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), Holder(), key);
  if (go == nullptr) return nullptr;
  go->SetName(name);
  // Reached only after a successful build, so a failed load is tried again on the next call.
  cache_[key] = go;
  return go;
}
