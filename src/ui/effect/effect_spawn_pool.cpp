/*
 * Wraps a named engine pool with the rules for effect objects: a name prefix marks those that are
 * out, and a serial number tells one use of an object from the next. Templates are loaded once
 * into an inactive holder and Spawn copies them. Despawn reverses what Spawn did and recurses
 * through prefixed children. Pool and templates are destroyed separately.
 */
#include "ui/effect/effect_spawn_pool.h"

#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "ui/effect/effect_template_components.h"

EffectSpawnPool::EffectSpawnPool(std::string _poolName, bool _keepTemplatesAcrossScenes)
    : poolName(std::move(_poolName)), keepAcrossScenes(_keepTemplatesAcrossScenes) {}

EffectSpawnPool::~EffectSpawnPool() = default;

// Looks the pool up by name at each call instead of keeping a pointer, so a destroyed pool is
// simply made again.
engine::ObjectPool& EffectSpawnPool::GetPool() {
  if (engine::ObjectPool* found = engine::ObjectPool::Find(poolName)) return *found;
  isInited = true;
  return engine::ObjectPool::Create(poolName);
}

// Never creates, so a late hand-back does not bring a destroyed pool to life.
engine::ObjectPool* EffectSpawnPool::FindPool() const { return engine::ObjectPool::Find(poolName); }

std::string EffectSpawnPool::StripPrefix(std::string _name) {
  const std::string prefix = POOL_OBJECT_PREFIX;
  // Searching again from the front also catches a prefix formed by the erasure:
  // "pool_pool_object_object_fx" becomes "pool_object_fx", then "fx".
  for (std::size_t at = _name.find(prefix); at != std::string::npos; at = _name.find(prefix)) _name.erase(at, prefix.size());
  return _name;
}

engine::GameObject* EffectSpawnPool::Spawn(const engine::GameObject& _template, engine::Vector3 _pos, engine::Quaternion _rot) {
  engine::GameObject* go = GetPool().Spawn(_template, _pos, _rot);
  // A reused copy may still carry a scale set during its last use.
  go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  go->SetName(std::string(POOL_OBJECT_PREFIX) + go->name());
  go->SetActive(true);
  // Serials start at 1, which leaves 0 to mean that the object is not out.
  serials[go->GetInstanceID()] = ++nextSerial;
  return go;
}

std::uint64_t EffectSpawnPool::SpawnSerial(const engine::GameObject* _go) const {
  if (_go == nullptr) return 0;
  const auto it = serials.find(_go->GetInstanceID());
  return it == serials.end() ? 0 : it->second;
}

void EffectSpawnPool::DespawnChildren(engine::GameObject* _go) {
  std::vector<engine::GameObject*> pooled;
  engine::Transform* t = _go->transform();
  for (std::int32_t i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (child->name().find(POOL_OBJECT_PREFIX) == std::string::npos) continue;
    pooled.push_back(child);
    Despawn(child);
  }
  // Detaching waits until the loop is over, because removing children during it would shift the
  // indices and skip some.
  for (engine::GameObject* child : pooled) {
    if (engine::IsPresent(child) && child->transform()->IsChildOf(t)) child->transform()->SetParent(nullptr, true);
  }
}

bool EffectSpawnPool::Despawn(engine::GameObject* _go) {
  if (!engine::IsPresent(_go)) return false;
  engine::Transform* t = _go->transform();
  const engine::Vector3 at = t->position();
  t->SetPosition({kParkedX, at.y, at.z});
  // Stripped before the hand-back, so the next Spawn adds its prefix to a bare name.
  _go->SetName(StripPrefix(_go->name()));
  DespawnChildren(_go);
  _go->SetActive(false);
  // From here a timer still holding the old serial no longer matches.
  serials.erase(_go->GetInstanceID());
  engine::ObjectPool* pool = FindPool();
  return pool != nullptr && pool->Despawn(_go);
}

engine::GameObject* EffectSpawnPool::Template(const std::string& _family, const std::string& _folder, const std::string& _name) {
  const std::string object = _name.empty() ? _folder : _name;
  const std::string key = _family + _folder + "/" + object;
  // An entry whose template has been destroyed counts as missing and is loaded again under the
  // same key, such as "effect/skill/testfx/fx_spark".
  if (auto it = templates.find(key); it != templates.end() && it->second) return it->second.Get();
  RegisterEffectTemplateComponents();
  LocalAssetMgr& assets = LocalAssetMgr::Instance();
  LocalAssetMgr::Template asset =
      _family == "effect/scene/" ? assets.LoadSceneEffect(_folder, _name) : assets.LoadSkillEffect(_folder, _name);
  if (!asset) {
    ELOG_WARN("{}: no effect {} in {}{}", poolName, object, _family, _folder);
    return nullptr;
  }
  if (!templateHolder) {
    engine::GameObject* holder = engine::GameObject::Create(poolName + "Templates");
    holder->SetActive(false);  // templates wait here without running
    if (keepAcrossScenes) engine::DontDestroyOnLoad(holder);
    templateHolder = holder;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), templateHolder.Get(), _family + _folder);
  if (go == nullptr) return nullptr;
  go->SetName(object);
  templates[key] = go;
  return go;
}

engine::GameObject* EffectSpawnPool::SkillTemplate(const std::string& _folder, const std::string& _name) {
  return Template("effect/skill/", _folder, _name);
}

engine::GameObject* EffectSpawnPool::SceneTemplate(const std::string& _folder, const std::string& _name) {
  return Template("effect/scene/", _folder, _name);
}

void EffectSpawnPool::DestroyPool() {
  engine::ObjectPool::Destroy(poolName);
  // The counter itself is not reset, so a timer from before cannot match an object spawned after.
  serials.clear();
  isInited = false;
}

void EffectSpawnPool::DestroyTemplates() {
  // The templates are children of the holder and go with it.
  if (engine::GameObject* holder = templateHolder.Get()) engine::Destroy(holder);
  templateHolder.Reset();
  templates.clear();
}
