/*
 * Turns one step's position type into the pets it acts on and counts down until the step is done.
 * A step copies the shared context when built, gets its start time through SetStartOffset, and
 * enters its running state through Performance. PickPetObjects then selects the pets, lists their
 * names and sets the finish count, which Finished lowers. Each SkillPetInfo wraps one pet and
 * forwards animation, colour and visibility calls to it. The target list is shared between steps,
 * so what one step removes from it is gone for the others too.
 */
#include "battle/performance/i_skill_performance.h"

#include <algorithm>

#include "battle/object/fight_object_room_module.h"
#include "battle/object/pet_object.h"
#include "battle/performance/skill_performance_holders.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "pet/tools/pet_tool.h"
#include "pet/view/pet_color.h"

namespace {

// Walks depth-first, an object's own animators before its children's, with one running count for
// the whole walk. With one animator on the root and one on a child, the child's is number 2 and is
// returned. With fewer than two, out stays null.
void SecondAnimator(engine::GameObject* go, std::int32_t& seen, engine::Animator*& out) {
  for (engine::Animator* a : go->GetComponents<engine::Animator>()) {
    if (out != nullptr) return;
    if (++seen == 2) out = a;
  }
  for (engine::Transform* child : go->transform()->children()) {
    if (out != nullptr) return;
    SecondAnimator(child->gameObject(), seen, out);
  }
}

// The pets on a camp's field positions, in position order.
void CampPets(FightRoom* room, eFightCampType campType, std::vector<engine::GameObject*>& out) {
  FightCamp* camp = room->GetCampByType(campType);
  auto* objects = room->GetRoomModule<FightObjectRoomModule>();
  if (camp == nullptr || objects == nullptr) return;
  // Positions start at 1, so 2 pets per player and 3 players give positions 1 to 6.
  const std::uint32_t count = static_cast<std::uint32_t>(room->GetPetNumberType()) * static_cast<std::uint32_t>(room->GetPlayerNumberType());
  for (std::uint32_t pos = 1; pos <= count; ++pos) {
    PetInfo* info = camp->GetPetInfoByFightPos(pos);
    PetObject* pet = info != nullptr ? objects->GetPetObject(info->GetPetID()) : nullptr;
    // An empty position adds a null entry here; PickPetObjects removes it at its end.
    out.push_back(pet != nullptr ? pet->GetGameObject() : nullptr);
  }
}

}  // namespace

SkillPetInfo::SkillPetInfo(engine::GameObject* _petGO) : petGO(_petGO) {
  // Without a pet the references stay empty, and the methods below that test them do nothing.
  if (_petGO == nullptr) return;
  bodyAnimator = _petGO->GetComponent<engine::Animator>();
  std::int32_t seen = 0;
  engine::Animator* second = nullptr;
  SecondAnimator(_petGO, seen, second);
  modelAnimator = second;
  skillPetSpeficMoveMono = _petGO->GetComponentInChildren<SkillPetSpeficMoveMono>(true);
}

void SkillPetInfo::TriggerBodyAnim(const std::string& _name) {
  if (engine::Animator* a = bodyAnimator.Get()) a->SetTrigger(_name);
}

void SkillPetInfo::TriggerModelAnim(const std::string& _name) {
  if (engine::Animator* a = modelAnimator.Get()) a->SetTrigger(_name);
}

void SkillPetInfo::Pause() {
  if (engine::Animator* a = modelAnimator.Get()) a->SetEnabled(false);
  if (engine::Animator* a = bodyAnimator.Get()) a->SetEnabled(false);
}

void SkillPetInfo::Resume() {
  if (engine::Animator* a = modelAnimator.Get()) a->SetEnabled(true);
  if (engine::Animator* a = bodyAnimator.Get()) a->SetEnabled(true);
}

void SkillPetInfo::SetVisible(bool _visible) {
  if (engine::GameObject* go = petGO.Get()) engine::Renderer::SetEnabledInHierarchy(go, _visible);
}

void SkillPetInfo::SetColor(const engine::Color& _color) {
  engine::GameObject* go = petGO.Get();
  if (PetColor* color = go != nullptr ? go->GetComponent<PetColor>() : nullptr) color->SetColor(_color);
}

void SkillPetInfo::SetColorCO(const engine::Color& _from, const engine::Color& _to, float _seconds) {
  engine::GameObject* go = petGO.Get();
  if (PetColor* color = go != nullptr ? go->GetComponent<PetColor>() : nullptr) color->SetColorCO(_from, _to, _seconds);
}

engine::GameObject* SkillPetInfo::GetEffectPosGO(eSkillEffectPos _pos) const {
  return PetTool::GetPetEffectPosGO(petGO.Get(), _pos);
}

ISkillPerformance::ISkillPerformance(const SkillPerformanceInfo& _info) {
  // performanTime is left out because it belongs to the single step. The target list is copied as
  // a shared pointer, not as its contents.
  performanceInfo.fightRoom = _info.fightRoom;
  performanceInfo.isOurPerformance = _info.isOurPerformance;
  performanceInfo.casterPetObject = _info.casterPetObject;
  performanceInfo.targetPetObjectList = _info.targetPetObjectList;
  performanceInfo.fightingResMono = _info.fightingResMono;
  performanceInfo.performanceGO = _info.performanceGO;
}

// The offset counts from the moment of this call: called at 10.0 with 0.5, the step is due at
// 10.5.
void ISkillPerformance::SetStartOffset(float _time) { performanceInfo.performanTime = engine::Time::time() + _time; }

void ISkillPerformance::NoteActedOn(const std::string& _name) {
  if (std::find(actedOn.begin(), actedOn.end(), _name) == actedOn.end()) actedOn.push_back(_name);
}

void ISkillPerformance::Performance() { currentState = eSkillPerformanceState::eSPS_InPerformancing; }

// The count starts at 1, so a step that selects no pets ends on its first call. After a pick of 3
// pets it takes three calls.
void ISkillPerformance::Finished() {
  --totalFinishCount;
  if (totalFinishCount <= 0) currentState = eSkillPerformanceState::eSPS_Finished;
}

// The pets are wrapped in new handles, so the result outlives the next pick, unlike the reference
// PickPetObjects returns. Each handle searches the pet for its animators, which costs too much for
// every frame.
std::vector<SkillPetInfo> ISkillPerformance::GetPetObjectByPosType(eSkillEffectPosType _type) {
  std::vector<SkillPetInfo> pets;
  for (engine::GameObject* go : PickPetObjects(_type)) pets.emplace_back(go);
  return pets;
}

const std::vector<engine::GameObject*>& ISkillPerformance::PickPetObjects(eSkillEffectPosType _type) {
  using T = eSkillEffectPosType;
  T actual = _type;
  // For the other side the types are swapped here and the branches below swap them back. Caster
  // becomes Targeter, whose branch for that side picks the caster, so Caster means the caster on
  // both sides. What differs is that only our side removes the caster from the targets.
  if (!performanceInfo.isOurPerformance) {
    switch (_type) {
      case T::eSEPT_Caster: actual = T::eSEPT_Targeter; break;
      case T::eSEPT_Targeter: actual = T::eSEPT_Caster; break;
      case T::eSEPT_CasterCamp: actual = T::eSEPT_TargeterCamp; break;
      case T::eSEPT_TargeterCamp: actual = T::eSEPT_CasterCamp; break;
      default: break;
    }
  }
  const bool ours = performanceInfo.isOurPerformance;
  picked.clear();
  auto& targets = *performanceInfo.targetPetObjectList;
  const auto addTargets = [&] {
    for (const auto& t : targets) picked.push_back(t.Get());
  };
  switch (actual) {
    case T::eSEPT_Caster:
      if (ours) {
        picked.push_back(performanceInfo.casterPetObject.Get());
      } else {
        addTargets();
      }
      break;
    case T::eSEPT_Targeter:
      if (ours) {
        // The shared list itself loses the caster, so every later step sees it shortened.
        if (targets.size() > 1) {
          // A list of A and B with caster A shrinks to B, while a list holding only A is kept, so
          // a skill cast on oneself still has a target.
          engine::GameObject* caster = performanceInfo.casterPetObject.Get();
          std::erase_if(targets, [caster](const engine::ObjectRef<engine::GameObject>& t) { return t.Get() == caster; });
        }
        addTargets();
      } else {
        picked.push_back(performanceInfo.casterPetObject.Get());
      }
      break;
    case T::eSEPT_CasterCamp:
    case T::eSEPT_TargeterCamp:
      // Both camp-wide types give the caster's camp: ours the local player's, theirs the other.
      if (FightRoom* room = performanceInfo.fightRoom) CampPets(room, ours ? room->GetPlayerCampType() : room->GetEnemyCampType(), picked);
      break;
    default:
      break;
  }
  // Empty positions and references without an object go before the names are read and the pets
  // counted.
  std::erase(picked, nullptr);
  // A step picking every frame mostly gets the same pets again: their names are listed already.
  bool same = noted.size() == picked.size();
  for (std::size_t i = 0; same && i < picked.size(); ++i) same = noted[i].Get() == picked[i];
  // The comparison goes by order as well as by object. A changed pick lists only names not yet
  // present, so two pets with the same name appear once.
  if (!same) {
    noted.assign(picked.begin(), picked.end());
    for (engine::GameObject* go : picked) {
      if (std::find(actedOn.begin(), actedOn.end(), go->name()) == actedOn.end()) actedOn.push_back(go->name());
    }
  }
  // Each pick overwrites the count, so completions already counted by Finished are lost if the
  // step picks again.
  totalFinishCount = static_cast<std::int32_t>(picked.size());
  return picked;
}

std::string SkillEffectPosTypeName(eSkillEffectPosType _type) {
  switch (_type) {
    case eSkillEffectPosType::eSEPT_None: return "none";
    case eSkillEffectPosType::eSEPT_Caster: return "caster";
    case eSkillEffectPosType::eSEPT_Targeter: return "targets";
    case eSkillEffectPosType::eSEPT_CasterCamp: return "caster camp";
    case eSkillEffectPosType::eSEPT_TargeterCamp: return "target camp";
    case eSkillEffectPosType::eSEPT_SceneMiddle: return "scene middle";
    case eSkillEffectPosType::eSEPT_SceneSelf: return "scene self";
    case eSkillEffectPosType::eSEPT_SceneEnemy: return "scene enemy";
  }
  return "?";
}
