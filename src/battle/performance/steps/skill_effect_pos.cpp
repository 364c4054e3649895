/*
 * Resolves a position type and a body point to the game objects where an effect is placed. Pet
 * types go through the step base's selection and can give several objects; scene types give at
 * most one, found by a "side/height" path under the scene root.
 */
#include "battle/performance/steps/skill_effect_pos.h"

#include "battle/performance/i_skill_performance.h"
#include "battle/room/fight_room.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

#include <utility>

namespace {

// Borrows the step base's pet selection (and its target-list rule) without touching any step.
class Selector final : public ISkillPerformance {
 public:
  using ISkillPerformance::ISkillPerformance;
  std::string KindName() const override { return "selector"; }
};

engine::GameObject* SceneRoot(const SkillPerformanceInfo& info) {
  // The room's own child is preferred; without a room, or without that child, a root object of the
  // same name is used.
  if (info.fightRoom != nullptr) {
    if (engine::GameObject* parent = info.fightRoom->GetRoomParentGO()) {
      if (engine::Transform* t = parent->transform()->Find("BattleSceneEffectPos")) return t->gameObject();
    }
  }
  return engine::GameObject::FindRoot("BattleSceneEffectPos");
}

}  // namespace

const char* SkillEffectPosName(eSkillEffectPos _pos) {
  // Indexed by the enum's value, so the order must match eSkillEffectPos. Values outside the table
  // give "?".
  static constexpr const char* kNames[] = {"Origin", "Top", "Center", "Foot", "Tail", "Eye", "Mouse", "Hit", "Camera", "Surge"};
  const auto i = static_cast<std::size_t>(_pos);
  return i < std::size(kNames) ? kNames[i] : "?";
}

std::vector<engine::GameObject*> SkillEffectPos::GetEffectPos(const SkillPerformanceInfo& _info, eSkillEffectPosType _type,
                                                              eSkillEffectPos _pos) {
  std::vector<engine::GameObject*> out;
  using T = eSkillEffectPosType;
  if (static_cast<std::int32_t>(_type) < 10) {
    // A throwaway step: anything the selection changes in it disappears with it.
    Selector selector(_info);
    for (const SkillPetInfo& pet : selector.GetPetObjectByPosType(_type)) {
      if (!pet.petGO) continue;
      if (engine::GameObject* go = pet.GetEffectPosGO(_pos)) out.push_back(go);
    }
    return out;
  }
  const char* side = "Center";
  // The side is relative to the performer: SceneEnemy is "Enemy" for our performance and "Self"
  // for the other side's. Scene types other than these two use "Center".
  if (_type == T::eSEPT_SceneEnemy) side = _info.isOurPerformance ? "Enemy" : "Self";
  if (_type == T::eSEPT_SceneSelf) side = _info.isOurPerformance ? "Self" : "Enemy";
  const char* at = _pos == eSkillEffectPos::eSEP_Top ? "Top" : _pos == eSkillEffectPos::eSEP_Foot ? "Bottom" : "Middle";
  engine::GameObject* root = SceneRoot(_info);
  engine::Transform* point = root != nullptr ? root->transform()->Find(std::string(side) + "/" + at) : nullptr;
  if (point == nullptr) {
    // One flag serves every path, so after the first missing point others are left out without a
    // log line.
    static bool logged = false;
    if (!std::exchange(logged, true)) ELOG_WARN("the battle scene has no BattleSceneEffectPos/{}/{}; the effect is left out", side, at);
    return out;
  }
  out.push_back(point->gameObject());
  return out;
}
