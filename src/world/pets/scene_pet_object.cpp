#include "world/pets/scene_pet_object.h"

#include <cmath>

#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "pet/tools/pet_tool.h"
#include "world/objects/scene_object_pool.h"

namespace {

// The row every missing scene pet row reads as.
const ScenePetConfig& DefaultRow() {
  static const ScenePetConfig row;
  return row;
}

// Truncation toward zero; a value outside the id range (or not a number) names no row.
std::int32_t SpeciesId(float _petCfgId) {
  if (!std::isfinite(_petCfgId) || _petCfgId >= 2147483648.0f || _petCfgId <= -2147483649.0f) return 0;
  return static_cast<std::int32_t>(_petCfgId);
}

// The layer tools' header clashes with the object kinds' names, so the walk is done here.
void SetLayerRecursively(engine::GameObject* _go, std::int32_t _layer) {
  _go->SetLayer(_layer);
  engine::Transform* t = _go->transform();
  for (std::int32_t i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), _layer);
}

engine::GameObject* PointOr(engine::GameObject* _model, eSkillEffectPos _pos) {
  engine::GameObject* point = PetTool::GetPetEffectPosGO(_model, _pos);
  return point != nullptr ? point : _model;
}

}  // namespace

ScenePetObject::ScenePetObject(std::uint32_t _objectId, eGameObjectType _eObjectType, const pb::MsgScenePetObject& _msg)
    : SceneObject(_objectId, _eObjectType), msgScenePetObj(_msg) {
  if (msgScenePetObj.scenepetid() != 0) {
    scenePetCfg = ScenePetConfigMgr::Instance().GetSharedConfig(msgScenePetObj.scenepetid());
  }
  const std::int32_t species = SpeciesId(msgScenePetObj.petcfgid());
  petConfig = PetConfigMgr::Instance().GetSharedConfig(species);
  if (!petConfig) ELOG_ERROR("ScenePetObject {}: no pet row {}", objectId, species);
  BuildModel();
}

ScenePetObject::~ScenePetObject() = default;

void ScenePetObject::BuildModel() {
  engine::GameObject* model = nullptr;
  if (petConfig) {
    model = SceneObjectPool::Instance().SpawnPet(*petConfig);
    modelFromPool = model != nullptr;
  }
  // A pet without a model still stands where the record says, as an empty node.
  if (model == nullptr) model = engine::GameObject::Create("scenepet_" + std::to_string(objectId));
  gameObject = model;
  if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(false);
  model->SetActive(true);
  engine::DontDestroyOnLoad(model);
  engine::Transform* t = model->transform();
  t->SetPosition({msgScenePetObj.x(), msgScenePetObj.y(), msgScenePetObj.z()});
  t->SetEulerAngles({0.0f, msgScenePetObj.rotationy(), 0.0f});
  const float s = msgScenePetObj.scale();
  t->SetLocalScale({s, s, s});
  SetLayerRecursively(model, 0);

  auto* capsule = model->GetComponent<engine::CapsuleCollider>();
  if (capsule == nullptr) capsule = model->AddComponent<engine::CapsuleCollider>();
  capsule->radius = GetTalkRange();
  engine::GameObject* center = PointOr(model, eSkillEffectPos::eSEP_Center);
  engine::GameObject* top = PointOr(model, eSkillEffectPos::eSEP_Top);
  engine::GameObject* tail = PointOr(model, eSkillEffectPos::eSEP_Tail);
  capsule->center = {0.0f, center->transform()->localPosition().y, 0.0f};
  capsule->height = 1.2f * (top->transform()->position().y - tail->transform()->position().y);
}

void ScenePetObject::Release() {
  // A pooled model goes back to the pool; an empty stand-in node is destroyed with the object.
  if (engine::GameObject* model = gameObject.Get(); model != nullptr && modelFromPool) {
    // The pool hands the model out again to pets that play their animations.
    if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    SceneObjectPool::Instance().DespawnPet(model);
    gameObject.Reset();
  }
  modelFromPool = false;
  SceneObject::Release();
}

const ScenePetConfig& ScenePetObject::GetScenePetConfig() const { return scenePetCfg ? *scenePetCfg : DefaultRow(); }

float ScenePetObject::GetTalkRange() const {
  if (scenePetCfg && scenePetCfg->TalkRange > 0.1f) return scenePetCfg->TalkRange;
  return kDefaultTalkRange;
}

bool ScenePetObject::IsRotation() const { return !scenePetCfg || scenePetCfg->IsRotation; }

void ScenePetObject::ResetRotation() {
  if (engine::GameObject* model = gameObject.Get()) model->transform()->SetEulerAngles({0.0f, msgScenePetObj.rotationy(), 0.0f});
}
