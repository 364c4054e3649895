/*
 * Builds an NPC's node in the scene and takes it down again. The constructor takes a model from
 * the pool or creates a bare node, places it, then fills the components for table values, walking,
 * blocking and collision; an NPC that is not empty also gets a name widget and a minimap marker.
 * Release removes the widgets and marker before a pooled model goes back.
 */
#include "npc/object/npc_scene_object.h"

#include <exception>

#include "config/tables/npc_config.h"
#include "core/loop/game_tool.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/minimap_marker.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_in_the_way.h"
#include "npc/object/npc_walk_around.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"
#include "world/objects/scene_object_pool.h"

namespace {

// Pooled models keep the components of earlier use, so adding without looking first would stack a
// duplicate at each reuse.
template <class T>
T* AddOrReuse(engine::GameObject* _go) {
  if (T* found = _go->GetComponent<T>()) return found;
  return _go->AddComponent<T>();
}

}  // namespace

NpcSceneObject::NpcSceneObject(std::uint32_t _objId, std::shared_ptr<const NpcConfig> _npcCfg, engine::Vector3 _pos)
    : NpcObject(_objId, std::move(_npcCfg)) {
  const NpcConfig* row = npcCfg.get();
  engine::GameObject* model = row != nullptr ? SceneObjectPool::Instance().SpawnNpc(row->Model.value_or("")) : nullptr;
  // Recorded before the fallback below fills in model, because only a spawned node may be returned
  // to the pool.
  modelFromPool = model != nullptr;
  // An NPC without a model still stands where the server says, as an empty node.
  if (model == nullptr) model = engine::GameObject::Create("npc_" + std::to_string(objectId));
  gameObject = model;
  model->SetActive(true);
  GameTool::DontDestroyChildOnLoad(model);
  engine::Transform* t = model->transform();
  // Must come before the FillDataWithCfg calls below, which read the node's position as the centre
  // of their rectangles.
  t->SetPosition(_pos);
  t->SetRotation(engine::Quaternion::Euler(row != nullptr ? row->Rotation : engine::Vector3::zero()));
  Layer::SetLayer(model, Layer::NPCLayer);

  NpcConfigInfo* info = AddOrReuse<NpcConfigInfo>(model);
  info->FillDataWithCfg(row);
  npcConfigInfo = info;

  const bool empty = IsEmptyNpc();
  NpcWalkAround* walk = AddOrReuse<NpcWalkAround>(model);
  walk->Init(empty);
  npcWalkAround = walk;
  if (!empty) {
    // The walking agent is given the spawn point as well, since it has a position of its own to
    // set.
    if (ActorNavMesh* agent = walk->GetActoreNavMesh()) agent->SetPosition(_pos);
  }

  // For a row without a blocking part npcInTheWay stays unset, and GetNpcInTheWay returns null.
  if (row != nullptr && row->npcInTheWayCfg) {
    NpcInTheWay* way = AddOrReuse<NpcInTheWay>(model);
    way->FillDataWithCfg(row->npcInTheWayCfg.get());
    npcInTheWay = way;
  }

  auto* capsule = AddOrReuse<engine::CapsuleCollider>(model);
  capsule->center = {0.0f, 1.0f, 0.0f};
  capsule->radius = kColliderRadius;
  capsule->height = kColliderHeight;

  if (!empty) {
    nameWidget = std::make_unique<SceneObjectNameWidget>(GetHeadGameObject(), eGOT_Npc);
    nameWidget->SetName(row != nullptr ? row->Name.value_or("") : "");
    engine::MinimapMarker::AddMarker(model, kMinimapMarkerKind);
  }
}

NpcSceneObject::~NpcSceneObject() = default;

INpcWalkAround* NpcSceneObject::GetNpcWalkAround() { return npcWalkAround.Get(); }
INpcInTheWay* NpcSceneObject::GetNpcInTheWay() { return npcInTheWay.Get(); }

// Stops both the base class's walk and the walking component, which may be gone and is therefore
// checked.
void NpcSceneObject::StopWalk() {
  NpcObject::StopWalk();
  if (NpcWalkAround* walk = npcWalkAround.Get()) walk->Stop();
}

void NpcSceneObject::Release() {
  // The widgets end while the model is still held, as the name widget was built on its head node.
  if (nameWidget) nameWidget->Release();
  nameWidget.reset();
  if (titleWidget) titleWidget->Release();
  titleWidget.reset();
  engine::GameObject* model = gameObject.Get();
  if (model != nullptr) {
    // A failure here is only logged, so that the model still returns to the pool and the base
    // release still runs.
    try {
      engine::MinimapMarker::RemoveMarker(model);
    } catch (const std::exception& e) {
      ELOG_WARN("NpcSceneObject: the minimap marker of NPC {} was not removed: {}", objectId, e.what());
    }
  }
  if (model != nullptr && modelFromPool) {
    SceneObjectPool::Instance().DespawnNPC(model);
    // Drops the reference at once, because the pool may hand this model to another NPC.
    gameObject.Reset();
  }
  // Cleared so that a second Release cannot return the same model twice.
  modelFromPool = false;
  NpcObject::Release();
}
