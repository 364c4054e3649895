#pragma once
// Places the battle's pets and scene effects, staged natively: a pet's model stands on its camp's
// spot for its battle position in the room's "BattleSceneEffectPos" layout, facing the field's
// centre; effect anchors are found in the same layout by path. Lives as long as its room.
#include <string>

#include "battle/room/i_fight_room_module.h"

namespace engine {
class GameObject;
}
class PetObject;

namespace staging {

class FightBattlSceneInfoRoomModule : public IFightRoomModule {
 public:
  static constexpr const char* kLayoutName = "BattleSceneEffectPos";
  using IFightRoomModule::IFightRoomModule;

  // A pet off the field (no battle position holds it) keeps its model where it is.
  void HanlePetPos(PetObject* _petObject, engine::GameObject* _model);
  // None for a path the layout does not hold.
  engine::GameObject* GetSceneEfxGO(const std::string& _path) const;
};

}  // namespace staging
