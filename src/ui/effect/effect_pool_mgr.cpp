/*
 * Turns an effect table id into a pooled object and, for once-effects, sets a timer that hands it
 * back. The play methods differ only in the flag and callback they pass on: Spawn resolves row,
 * template and copy, and PlayOnce adds the timer. The spawn serial ties a timer to one particular
 * use of an object, since the pool reuses objects.
 */
#include "ui/effect/effect_pool_mgr.h"

#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "engine/log/log.h"
#include "ui/effect/effect_tool.h"

EffectPoolMgr::EffectPoolMgr() : pool(kPoolName, true) {}

engine::GameObject* EffectPoolMgr::Spawn(std::int32_t _cfgID, bool _scene, engine::Vector3 _pos, engine::Quaternion _rot) {
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(_cfgID);
  if (row == nullptr) {
    ELOG_WARN("{}: effect {} has no row", kPoolName, _cfgID);
    return nullptr;
  }
  // An absent name becomes empty, and the template lookup then uses the folder's name as the
  // object's name.
  const std::string folder = row->EffectFolder.value_or("");
  const std::string name = row->EffectName.value_or("");
  engine::GameObject* templ = _scene ? pool.SceneTemplate(folder, name) : pool.SkillTemplate(folder, name);
  return templ != nullptr ? pool.Spawn(*templ, _pos, _rot) : nullptr;
}

engine::GameObject* EffectPoolMgr::PlaySceneEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion) {
  return Spawn(_cfgID, true, _pos, _quaternion);
}

engine::GameObject* EffectPoolMgr::PlayOnce(std::int32_t _cfgID, bool _scene, engine::Vector3 _pos, engine::Quaternion _rot,
                                            std::function<void()> _completeAction) {
  engine::GameObject* go = Spawn(_cfgID, _scene, _pos, _rot);
  if (go == nullptr) {
    if (_completeAction) _completeAction();
    return nullptr;
  }
  engine::ObjectRef<engine::GameObject> ref(go);
  // The reference alone cannot tell one use from the next. If the object was spawned as serial 7,
  // despawned early and spawned again as 8, the timer of 7 must leave it alone.
  const std::uint64_t serial = pool.SpawnSerial(go);
  CoDelegator::DelaySecondsAction(EffectTool::GetEffectMaxDuration(go), [this, ref, serial, done = std::move(_completeAction)] {
    // Once the pool is gone the timer ends here, without running the callback.
    if (pool.FindPool() == nullptr) return;
    engine::GameObject* placed = ref.Get();
    if (placed != nullptr && pool.SpawnSerial(placed) == serial) DespawnEffect(placed);
    // The callback runs even if the effect was already handed back or destroyed, and after the
    // despawn, so it may spawn the same effect again.
    if (done) done();
  });
  return go;
}

engine::GameObject* EffectPoolMgr::PlaySkillOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                                       std::function<void()> _completeAction) {
  return PlayOnce(_cfgID, false, _pos, _quaternion, std::move(_completeAction));
}

engine::GameObject* EffectPoolMgr::PlaySceneOnceEffect(std::int32_t _cfgID, engine::Vector3 _pos, engine::Quaternion _quaternion,
                                                       std::function<void()> _completeAction) {
  return PlayOnce(_cfgID, true, _pos, _quaternion, std::move(_completeAction));
}

bool EffectPoolMgr::DespawnEffect(engine::GameObject* _go) { return pool.Despawn(_go); }
