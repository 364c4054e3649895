#pragma once
// The mark a node carries on the minimap: a kind number that the minimap screen draws its icon for
// (the rest of the minimap kit draws them). A node carries at most one mark.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class GameObject;

class MinimapMarker : public Behaviour {
 public:
  MinimapMarker() = default;
  MinimapMarker(const MinimapMarker&) = default;

  std::int32_t kind = 0;

  // Marks the node with the kind, replacing the kind of a mark already there; null for no node.
  static MinimapMarker* AddMarker(GameObject* node, std::int32_t kind);
  // Takes the node's mark away; nothing without one.
  static void RemoveMarker(GameObject* node);
};

}  // namespace engine
