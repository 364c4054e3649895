/*
 * Clones models from cached templates into one named pool per family and parks them there again
 * when they are given back. A template is loaded on the first use of its bundle and asset and
 * waits under one inactive holder that outlives scene changes. Init ties the pool to the stage
 * switch, where the NPC models of the scene being entered are made ahead of use.
 */
#include "world/objects/scene_object_pool.h"

#include <vector>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "world/objects/current_scene_host.h"

namespace {

// Indexed by the value of Family, so the names must keep the enum's order: DropItem is 2 and gives
// "DropItemResource".
const char* PoolName(int family) {
  static constexpr const char* kNames[] = {"NpcResource", "ScenePetResource", "DropItemResource", "BerryItemResource"};
  return kNames[family];
}

// Searches from the start after each cut, so repeated prefixes go as well:
// "pool_object_pool_object_x" becomes "x". The part must not be empty, or the loop would never
// end.
void RemoveAll(std::string& text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

void SceneObjectPool::Init() {
  HOTFIX_VOID(SceneObjectPool, Init);
  if (subscribed) return;
  subscribed = true;
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Add(this, &SceneObjectPool::OnSwitchGameStagePreSuccess);
}

// Ends the subscription and nothing else; the pools, the templates and the last scene id stay for
// a later Init.
void SceneObjectPool::Release() {
  HOTFIX_VOID(SceneObjectPool, Release);
  if (!subscribed) return;
  subscribed = false;
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Remove(this, &SceneObjectPool::OnSwitchGameStagePreSuccess);
}

void SceneObjectPool::OnSwitchGameStagePreSuccess(eGameStage _current, eGameStage _last) {
  // Back from a battle the NPCs of the scene are still parked or in use.
  if (_current == eGS_Main && _last != eGS_Fight) loadingAllSceneNpc();
}

// The key joins bundle and asset, as in "model/drop/drop_box/drop_box". A failed load is not
// cached, so the next request tries again, and an entry whose node has been destroyed is loaded
// anew and overwritten.
engine::GameObject* SceneObjectPool::Template(std::string_view _bundleHead, std::string_view _bundleTail, const std::string& _asset) {
  // The key is put together in a kept buffer: a hit, the common case, then allocates nothing.
  templateKey.assign(_bundleHead).append(_bundleTail).append("/").append(_asset);
  if (auto it = templates.find(templateKey); it != templates.end() && it->second) return it->second.Get();
  const std::string key = templateKey;
  const std::string bundle = std::string(_bundleHead).append(_bundleTail);
  std::optional<std::string> text;
  if (templateSource) {
    text = templateSource(bundle, _asset);
  } else if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadBundleObject(bundle, _asset)) {
    text = asset->bytes();
  }
  if (!text) {
    ELOG_ERROR("SceneObjectPool: no model {}", key);
    return nullptr;
  }
  if (!templateHolder) {
    engine::GameObject* holder = engine::GameObject::Create("SceneObjectPoolTemplates");
    holder->SetActive(false);  // templates wait here without running
    engine::DontDestroyOnLoad(holder);
    templateHolder = holder;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(*text, templateHolder.Get(), key);
  if (go == nullptr) return nullptr;
  // Clones take their name from the template, which is how a node comes to be called
  // "npc_trainer(Clone)".
  go->SetName(_asset);
  templates[key] = go;
  return go;
}

engine::GameObject* SceneObjectPool::Spawn(Family _family, std::string_view _bundleHead, std::string_view _bundleTail,
                                           const std::string& _asset) {
  engine::GameObject* templ = Template(_bundleHead, _bundleTail, _asset);
  if (templ == nullptr) return nullptr;
  engine::GameObject* go = engine::ObjectPool::Create(PoolName(static_cast<int>(_family))).Spawn(*templ);
  // Despawn takes the prefix off again; otherwise a reused node's name would grow with each use.
  go->SetName(POOL_OBJECT_PREFIX + go->name());
  return go;
}

void SceneObjectPool::Despawn(Family _family, engine::GameObject* _go) {
  if (!engine::IsPresent(_go)) return;
  engine::Transform* t = _go->transform();
  const engine::Vector3 pos = t->position();
  t->SetPosition({kParkedX, pos.y, pos.z});
  std::string name = _go->name();
  RemoveAll(name, POOL_OBJECT_PREFIX);
  _go->SetName(std::move(name));
  // Pooled children leave before the node is parked, or they would stay under it and go out again
  // with it.
  if (_family == Family::Npc) HandleNpcChildGO(_go);
  if (_family == Family::Berry) t->SetParent(nullptr, true);
  _go->SetActive(false);
  engine::ObjectPool& pool = engine::ObjectPool::Create(PoolName(static_cast<int>(_family)));
  if (!pool.Despawn(_go)) {
    // Not one of this pool's nodes: nothing would ever hand it out again.
    ELOG_WARN("SceneObjectPool: {} is not a node of {}; destroyed", _go->name(), PoolName(static_cast<int>(_family)));
    engine::Destroy(_go);
  }
}

// Looks at direct children, but DespawnNPC comes back to this method for each one parked, so
// pooled nodes nested inside pooled nodes are reached too.
void SceneObjectPool::HandleNpcChildGO(engine::GameObject* _go) {
  std::vector<engine::GameObject*> pooled;
  for (engine::Transform* child : _go->transform()->children()) {
    if (child->gameObject()->name().find(POOL_OBJECT_PREFIX) != std::string::npos) pooled.push_back(child->gameObject());
  }
  // Parking a child takes it off this node.
  for (engine::GameObject* child : pooled) DespawnNPC(child);
}

engine::GameObject* SceneObjectPool::SpawnNpc(const std::string& _modelName) {
  HOTFIX_RET(SceneObjectPool, SpawnNpc, _modelName);
  return Spawn(Family::Npc, "model/human/", _modelName, _modelName);
}
void SceneObjectPool::DespawnNPC(engine::GameObject* _go) { Despawn(Family::Npc, _go); }

// The bundle is named after the row's resource and the asset by GetPetResName, so the two may
// differ; the other families use the model name for both.
engine::GameObject* SceneObjectPool::SpawnPet(const PetConfig& _petCfg) {
  const std::string res = _petCfg.ResourceName.value_or("");
  return Spawn(Family::Pet, "model/sprite/", res, LocalAssetMgr::GetPetResName(res, false, LocalAssetMgr::kRoleMale));
}
void SceneObjectPool::DespawnPet(engine::GameObject* _go) { Despawn(Family::Pet, _go); }

engine::GameObject* SceneObjectPool::SpawnDropItem(const std::string& _modelName) {
  HOTFIX_RET(SceneObjectPool, SpawnDropItem, _modelName);
  return Spawn(Family::DropItem, "model/drop/", _modelName, _modelName);
}
void SceneObjectPool::DespawnDropItem(engine::GameObject* _go) { Despawn(Family::DropItem, _go); }

engine::GameObject* SceneObjectPool::SpawnBerryItem(const std::string& _modelName) {
  HOTFIX_RET(SceneObjectPool, SpawnBerryItem, _modelName);
  return Spawn(Family::Berry, "model/berry/", _modelName, _modelName);
}
void SceneObjectPool::DespawnBerryItem(engine::GameObject* _go) { Despawn(Family::Berry, _go); }

void SceneObjectPool::loadingAllSceneNpc() {
  HOTFIX_VOID(SceneObjectPool, loadingAllSceneNpc);
  const SceneConfig* scene = CurrentSceneHost::Instance().GetSceneConfig();
  if (scene == nullptr) return;
  const char* npcPool = PoolName(static_cast<int>(Family::Npc));
  // Rows are compared by scene id: a reloaded table is still the same scene.
  if (curSceneId != scene->ID && engine::ObjectPool::Exists(npcPool)) engine::ObjectPool::Destroy(npcPool);
  curSceneId = scene->ID;
  // The whole scene is spawned first and parked afterwards. Parking each model at once would hand
  // the same node to the next NPC of that model, so three NPCs sharing a model would leave one
  // parked node instead of three.
  std::vector<engine::GameObject*> spawned;
  for (const auto& [id, row] : scene->NpcCfgMgr.config) {
    if (row == nullptr) continue;
    if (engine::GameObject* go = SpawnNpc(row->Model.value_or(""))) spawned.push_back(go);
  }
  for (engine::GameObject* go : spawned) DespawnNPC(go);
}
