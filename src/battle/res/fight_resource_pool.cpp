#include "battle/res/fight_resource_pool.h"

#include <algorithm>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_template.h"

namespace {
constexpr const char* kPoolName = "FightResourcePool";
constexpr float kOnceEffectMargin = 0.1f;
}  // namespace

FightResourcePool::~FightResourcePool() = default;

engine::GameObject* FightResourcePool::Template(std::int32_t _effectId) {
  if (auto it = templates.find(_effectId); it != templates.end() && it->second) return it->second.Get();
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(_effectId);
  if (row == nullptr) {
    ELOG_WARN("battle effect {}: no effect row", _effectId);
    return nullptr;
  }
  const std::string folder = row->EffectFolder.value_or("");
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadSkillEffect(folder, row->EffectName.value_or(""));
  if (!asset) {
    ELOG_WARN("battle effect {}: no template {} in effect/skill/{}", _effectId, row->EffectName.value_or(""), folder);
    return nullptr;
  }
  if (!templateHolder) {
    engine::GameObject* holder = engine::GameObject::Create("FightResourcePoolTemplates");
    holder->SetActive(false);  // templates wait here without running
    templateHolder = holder;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), templateHolder.Get(), "effect/skill/" + folder);
  if (go == nullptr) return nullptr;
  go->SetName(row->EffectName.value_or(go->name()));
  templates[_effectId] = go;
  return go;
}

engine::GameObject* FightResourcePool::PlayEffect(std::int32_t _effectId, engine::Vector3 _position, engine::Quaternion _rotation) {
  engine::GameObject* templ = Template(_effectId);
  if (templ == nullptr) return nullptr;
  engine::GameObject* go = engine::ObjectPool::Create(kPoolName).Spawn(*templ);
  engine::Transform* t = go->transform();
  t->SetPosition(_position);
  t->SetRotation(_rotation);
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  go->SetActive(true);
  return go;
}

engine::GameObject* FightResourcePool::PlayOnceEffect(std::int32_t _effectId, engine::Vector3 _position,
                                                      engine::Quaternion _rotation, std::function<void()> _onFinished) {
  engine::GameObject* go = PlayEffect(_effectId, _position, _rotation);
  if (go == nullptr) {
    if (_onFinished) _onFinished();
    return nullptr;
  }
  engine::ObjectRef<engine::GameObject> ref = go;
  CoDelegator::DelaySecondsAction(GetMaxDuration(go) + kOnceEffectMargin, [this, ref, done = std::move(_onFinished)] {
    if (engine::GameObject* placed = ref.Get()) DespawnEffect(placed);
    if (done) done();
  });
  return go;
}

void FightResourcePool::DespawnEffect(engine::GameObject* _effect) {
  if (!engine::IsPresent(_effect)) return;
  _effect->SetActive(false);
  engine::ObjectPool* pool = engine::ObjectPool::Find(kPoolName);
  if (pool == nullptr || !pool->Despawn(_effect)) {
    ELOG_WARN("battle effect {}: not one of the pool's; destroyed", _effect->name());
    engine::Destroy(_effect);
  }
}

void FightResourcePool::Release() {
  engine::ObjectPool::Destroy(kPoolName);
  if (engine::GameObject* holder = templateHolder.Get()) engine::Destroy(holder);
  templateHolder.Reset();
  templates.clear();
}

float FightResourcePool::GetMaxDuration(const engine::GameObject* _effect) {
  float longest = 0.0f;
  if (_effect == nullptr) return longest;
  for (const engine::ParticleSystem* p : _effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    longest = std::max(longest, p->duration);
  }
  return longest;
}
