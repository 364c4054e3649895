/*
 * Puts a pet's model on the spot that the room's layout holds for its battle position and turns it
 * towards the centre. HanlePetPos finds the position by searching the pet's camp, builds a path
 * from it and has GetSceneEfxGO resolve that path. When a step finds nothing, it returns before
 * the model is moved.
 */
#include "battle/staging/fight_battl_scene_info_room_module.h"

#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {

constexpr std::uint32_t kMaxFightPos = 3;

}  // namespace

namespace staging {

engine::GameObject* FightBattlSceneInfoRoomModule::GetSceneEfxGO(const std::string& _path) const {
  if (fightRoom == nullptr) return nullptr;
  engine::GameObject* layout = EngineExtends::FindChildWithPath(fightRoom->GetRoomParentGO(), kLayoutName);
  return EngineExtends::FindChildWithPath(layout, _path);
}

void FightBattlSceneInfoRoomModule::HanlePetPos(PetObject* _petObject, engine::GameObject* _model) {
  if (_petObject == nullptr || _model == nullptr || fightRoom == nullptr) return;
  const eFightCampType campType = _petObject->GetCampType();
  const FightCamp* camp = fightRoom->GetCampByType(campType);
  if (camp == nullptr) return;
  std::uint32_t fightPos = 0;
  // Positions count from 1, which leaves 0 free to mean "not found"; the loop ends at the first
  // match.
  for (std::uint32_t pos = 1; pos <= kMaxFightPos && fightPos == 0; ++pos) {
    if (camp->GetPetInfoByFightPos(pos) == _petObject->GetPetInfo()) fightPos = pos;
  }
  if (fightPos == 0) return;
  // A pet of eFCT_ACamp at position 2 gets "CampA/Pos2"; any other camp type uses the CampB spots.
  const char* side = campType == eFightCampType::eFCT_ACamp ? "CampA/Pos" : "CampB/Pos";
  engine::GameObject* spot = GetSceneEfxGO(side + std::to_string(fightPos));
  if (spot == nullptr) return;
  engine::Transform* t = _model->transform();
  t->SetPosition(spot->transform()->position());
  if (engine::GameObject* centre = GetSceneEfxGO("Center")) {
    engine::Vector3 target = centre->transform()->position();
    // The target is brought to the model's own height, so the model turns sideways only and does
    // not tilt up or down.
    target.y = t->position().y;
    // A model standing exactly on the centre has no direction to look in and keeps its rotation.
    if ((target - t->position()).sqrMagnitude() > 0.0f) t->LookAt(target);
  }
}

}  // namespace staging
