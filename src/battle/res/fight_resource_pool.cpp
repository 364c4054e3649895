/*
 * Plays battle effects from a shared pool. An id is turned into folder and name through the effect
 * table, those into a template, and the template into a spawned object. Once-effects take the same
 * path and then start a timer that calls back and returns the object. That timer can outlast both
 * this holder and the object's current use, so it checks both before acting.
 */
#include "battle/res/fight_resource_pool.h"

#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "engine/log/log.h"
#include "ui/effect/effect_tool.h"

FightResourcePool::FightResourcePool() : pool(kPoolName) {}

FightResourcePool::~FightResourcePool() = default;

engine::GameObject* FightResourcePool::Spawn(const engine::GameObject& _template, engine::Vector3 _pos, engine::Quaternion _quaternion) {
  return pool.Spawn(_template, _pos, _quaternion);
}

engine::GameObject* FightResourcePool::PlayEffect(const std::string& _effectFolder, const std::string& _effectName,
                                                  engine::Vector3 _pos, engine::Quaternion _quaternion) {
  engine::GameObject* templ = pool.SkillTemplate(_effectFolder, _effectName);
  return templ != nullptr ? Spawn(*templ, _pos, _quaternion) : nullptr;
}

engine::GameObject* FightResourcePool::PlayEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion) {
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(_cfgID);
  if (row == nullptr) {
    ELOG_WARN("{}: effect {} has no row", kPoolName, _cfgID);
    return nullptr;
  }
  return PlayEffect(row->EffectFolder.value_or(""), row->EffectName.value_or(""), _pos, _quaternion);
}

engine::GameObject* FightResourcePool::Once(engine::GameObject* _go, std::function<void()> _completeAction) {
  if (_go == nullptr) {
    if (_completeAction) _completeAction();
    return nullptr;
  }
  engine::ObjectRef<engine::GameObject> ref(_go);
  // Remembers which hand-out this is, since a pooled object can be returned and spawned again
  // while the timer runs.
  const std::uint64_t serial = pool.SpawnSerial(_go);
  // An effect lasting 0.8 s is called back and returned after 0.9 s.
  CoDelegator::DelaySecondsAction(EffectTool::GetEffectMaxDuration(_go) + kOnceEffectMargin,
                                  [this, alive = std::weak_ptr<int>(life), ref, serial, done = std::move(_completeAction)] {
                                    // The life check must come first, because the pool is a member
                                    // of this object and may not be touched once the object is
                                    // gone. When either check fails the callback is dropped, not
                                    // called late.
                                    if (alive.expired() || pool.FindPool() == nullptr) return;
                                    // The callback runs before the hand-back, so the effect has
                                    // not yet been returned by this timer when it is called.
                                    if (done) done();
                                    // Gone back with its parent and handed out again: not ours to take.
                                    if (engine::GameObject* go = ref.Get(); go != nullptr && pool.SpawnSerial(go) == serial) {
                                      DespawnObject(go);
                                    }
                                  });
  return _go;
}

engine::GameObject* FightResourcePool::PlayOnceEffect(const std::string& _effectFolder, const std::string& _effectName,
                                                      engine::Vector3 _pos, engine::Quaternion _quaternion,
                                                      std::function<void()> _completeAction) {
  return Once(PlayEffect(_effectFolder, _effectName, _pos, _quaternion), std::move(_completeAction));
}

engine::GameObject* FightResourcePool::PlayOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                                      std::function<void()> _completeAction) {
  // The id lookup goes through the virtual PlayEffect, so a subclass that overrides it changes
  // what is spawned here too.
  return Once(PlayEffect(_cfgID, _pos, _quaternion), std::move(_completeAction));
}

void FightResourcePool::DespawnObject(engine::GameObject* _go) { (void)pool.Despawn(_go); }

void FightResourcePool::Release() {
  // A pool that this object merely found under the name is left for its maker, but the templates
  // are destroyed in both cases. Once-effects still waiting when no pool remains end without their
  // callback.
  if (pool.CreatedPool()) pool.DestroyPool();
  pool.DestroyTemplates();
}
