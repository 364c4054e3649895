#pragma once
// Turns a touch on the 3D scene into the selected scene object: a player, an NPC or a scene pet.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class TargetSceneObjectMgr : public Singleton<TargetSceneObjectMgr>, public IGameModule {
 public:
  // Scene-object kinds a touch can select, searched in this order.
  static constexpr std::int32_t eGOT_Player = 0;
  static constexpr std::int32_t eGOT_Npc = 1;
  static constexpr std::int32_t eGOT_ScenePet = 2;

  Event<> OnClickedEmptyAction;
  Event<SceneObject*, engine::Vector3> OnSelectedTargetAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(TargetSceneObjectMgr, Run);
  }

  SceneObject* GetTargetObject() const {
    return targetObject;
  }

 private:
  void OnTouchSceneObject(engine::Vector3 hitPoint, engine::GameObject* hitObject);

  SceneObject* targetObject = nullptr;
  std::uint64_t touchToken = 0;
};
