#pragma once
// The six pet positions of a hunting scene object: its children "PetPos1" to "PetPos6" by the
// keys 1 to 6. Marks the object's root to survive scene loads. Holds no ownership; main thread.
#include <cstdint>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class HuntingPosGameObject {
 public:
  static constexpr std::uint32_t kPosCount = 6;

  explicit HuntingPosGameObject(engine::GameObject* _parentGO);

  // Null for a key outside 1 to 6 or a child that is missing.
  engine::GameObject* GetPetPosGO(std::uint32_t unIndex) const;
  void SetVisible(bool isVisible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unordered_map<std::uint32_t, engine::ObjectRef<engine::GameObject>> petGODict;
};
