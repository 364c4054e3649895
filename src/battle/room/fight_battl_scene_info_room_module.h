#pragma once
// The placement of the battle's pets and scene effects: a thin room module that hands every call
// to the hot-loaded class "FightBattlSceneInfoRoomModule" (made with the room) or, when no such
// class is loaded, to the native staging of the same name. Lives as long as its room.
#include <memory>
#include <string>

#include "battle/room/fight_show_script.h"
#include "battle/room/i_fight_room_module.h"
#include "battle/staging/fight_battl_scene_info_room_module.h"

namespace engine {
class GameObject;
}
class PetObject;

class FightBattlSceneInfoRoomModule : public IFightRoomModule {
 public:
  explicit FightBattlSceneInfoRoomModule(FightRoom* _fightRoom);
  ~FightBattlSceneInfoRoomModule() override;

  void Init() override;
  void Release() override;
  void Run() override;
  void SwitchRoomState(eFightRoomState _state) override;
  // Called by every battle pet object when it attaches a model.
  void HanlePetPos(PetObject* _petObject, engine::GameObject* _model);
  // The scene's effect anchor at that path; none when there is none.
  engine::GameObject* GetSceneEfxGO(const std::string& _path) const;

  staging::FightBattlSceneInfoRoomModule* GetNative() const { return native.get(); }
  bool IsScripted() const { return proxy != nullptr; }

 private:
  std::unique_ptr<FightShowScript> proxy;
  std::unique_ptr<staging::FightBattlSceneInfoRoomModule> native;
};
