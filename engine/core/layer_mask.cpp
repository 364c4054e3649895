/*
 * Maps layer numbers to names and back through one process-wide table, built from the project's
 * list on first use. The first change to an entry also records a reset with InstanceRegistry, so
 * ResetAll brings the project's names back.
 */
#include "engine/core/layer_mask.h"

#include "engine/core/instance_registry.h"

namespace engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

Table ProjectLayers() {
  // Numbers not set here, such as 3, keep an empty name.
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  t[8] = "BackgroundUI";
  t[9] = "FightObject";
  t[10] = "Scene";
  t[11] = "Sprite";
  t[12] = "Player";
  t[13] = "NPC";
  return t;
}

Table& Layers() {
  static Table table = ProjectLayers();
  return table;
}

// A changed table goes back to the project's after each test.
bool resetRecorded = false;

}  // namespace

std::int32_t LayerMask::NameToLayer(std::string_view name) {
  // Without this, an empty name would match the first unnamed slot, 3 in the project's table.
  if (name.empty()) return -1;
  const Table& t = Layers();
  for (std::int32_t i = 0; i < kLayerCount; ++i) {
    if (t[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(std::int32_t layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Layers()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(std::int32_t layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  // One recorded action covers any number of changes. It clears the flag when it runs, so a later
  // change records a new one.
  if (!resetRecorded) {
    resetRecorded = true;
    InstanceRegistry::Record([] {
      resetRecorded = false;
      LayerMask::ResetToProjectLayers();
    });
  }
  Layers()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetToProjectLayers() { Layers() = ProjectLayers(); }

}  // namespace engine
