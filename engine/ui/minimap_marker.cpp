#include "engine/ui/minimap_marker.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

MinimapMarker* MinimapMarker::AddMarker(GameObject* node, std::int32_t kind) {
  if (node == nullptr) return nullptr;
  MinimapMarker* marker = node->GetComponent<MinimapMarker>();
  if (marker == nullptr) marker = node->AddComponent<MinimapMarker>();
  marker->kind = kind;
  return marker;
}

void MinimapMarker::RemoveMarker(GameObject* node) {
  if (node == nullptr) return;
  // At once: a mark added again in the same frame must not find the old one.
  if (MinimapMarker* marker = node->GetComponent<MinimapMarker>()) World::Instance().DestroyNow(marker);
}

}  // namespace engine
