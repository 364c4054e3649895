/*
 * Builds a drop's node in the constructor and hands it back in Release. The model comes from the
 * pool when the row's name passes IsPlainAssetName and the pool yields one; otherwise an empty
 * node takes its place. Both then go through the same placing and filling, and modelFromPool
 * remembers which way was taken.
 */
#include "item/drop/drop_item_object.h"

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "world/objects/scene_object_pool.h"

// A missing or empty name is turned down silently, while "../ui/LoginUI" is turned down with a
// warning.
bool DropItemObject::IsPlainAssetName(const std::optional<std::string>& _name, const char* _what) {
  if (!_name || _name->empty()) return false;
  if (_name->find_first_of("/\\") == std::string::npos && _name->find("..") == std::string::npos) return true;
  ELOG_WARN("drop: {} name '{}' refused: not a bundle entry name", _what, *_name);
  return false;
}

DropItemObject::DropItemObject(std::uint32_t _objectId, eGameObjectType _eObjectType,
                               std::shared_ptr<const DropItemConfig> _cfg, engine::Vector3 _pos)
    : SceneObject(_objectId, _eObjectType), dropItemCfg(std::move(_cfg)) {
  engine::GameObject* model = nullptr;
  if (dropItemCfg && IsPlainAssetName(dropItemCfg->Model, "model")) {
    model = SceneObjectPool::Instance().SpawnDropItem(*dropItemCfg->Model);
    modelFromPool = model != nullptr;
  }
  // Without its model the drop still lies where the server says, as an empty node.
  if (model == nullptr) model = engine::GameObject::Create("dropitem_" + std::to_string(objectId));
  gameObject = model;
  model->SetActive(true);
  engine::DontDestroyOnLoad(model);
  model->transform()->SetPosition(_pos);
  // A model that already carries the component keeps it and is refilled, so reuse adds no second
  // one.
  auto* info = model->GetComponent<DropItemConfigInfo>();
  if (info == nullptr) info = model->AddComponent<DropItemConfigInfo>();
  info->FillDataWithCfg(dropItemCfg.get());
  dropItemConfigInfo = info;
}

DropItemObject::~DropItemObject() = default;

std::optional<float> DropItemObject::GetNearestReach() const {
  // Read from the component, not the row: once the component is destroyed, the drop has no reach.
  const DropItemConfigInfo* info = GetDropItemCfgInfo();
  if (info == nullptr) return std::nullopt;
  return info->pickRange;
}

void DropItemObject::Release() {
  if (engine::GameObject* model = gameObject.Get(); model != nullptr && modelFromPool) {
    // Only a pooled model goes back. The reference is reset before the base Release runs, so that
    // call no longer reaches a node the pool has taken back.
    SceneObjectPool::Instance().DespawnDropItem(model);
    gameObject.Reset();
  }
  modelFromPool = false;
  SceneObject::Release();
}
