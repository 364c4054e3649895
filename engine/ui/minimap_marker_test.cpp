/*
 * Follows one node's mark through adding, changing its kind and removing it.
 */
#include "engine/ui/minimap_marker.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

TEST(MinimapMarker, ANodeCarriesOneMarkOfTheLastKindUntilRemoved) {
  engine::GameObject* node = engine::GameObject::Create("hero");
  EXPECT_EQ(engine::MinimapMarker::AddMarker(nullptr, 1), nullptr);
  engine::MinimapMarker::RemoveMarker(node);  // nothing to take away

  engine::MinimapMarker* mark = engine::MinimapMarker::AddMarker(node, 2);
  // The same component comes back with its kind overwritten, so a pointer kept from the first call
  // still fits.
  EXPECT_EQ(engine::MinimapMarker::AddMarker(node, 1), mark);
  EXPECT_EQ(node->GetComponents<engine::MinimapMarker>().size(), 1u);
  EXPECT_EQ(mark->kind, 1);

  engine::MinimapMarker::RemoveMarker(node);
  // No frame passes after the removal, so this holds only because the mark is destroyed at once.
  EXPECT_EQ(node->GetComponent<engine::MinimapMarker>(), nullptr);
}

}  // namespace
