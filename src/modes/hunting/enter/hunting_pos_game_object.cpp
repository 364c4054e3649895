/*
 * Looks up the numbered pet position children once, at construction, and serves them by key
 * afterwards, so a child added later is not found. With a null parent the map stays empty and
 * lookups give null.
 */
#include "modes/hunting/enter/hunting_pos_game_object.h"

#include <string>

#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"

HuntingPosGameObject::HuntingPosGameObject(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  GameTool::DontDestroyChildOnLoad(_parentGO);
  // Starts at 1 so that key and child name agree.
  for (std::uint32_t i = 1; i <= kPosCount; ++i) {
    petGODict[i] = EngineExtends::FindChildWithPath(_parentGO, "PetPos" + std::to_string(i));
  }
}

engine::GameObject* HuntingPosGameObject::GetPetPosGO(std::uint32_t unIndex) const {
  const auto found = petGODict.find(unIndex);
  return found != petGODict.end() ? found->second.Get() : nullptr;
}

void HuntingPosGameObject::SetVisible(bool isVisible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(isVisible);
}
