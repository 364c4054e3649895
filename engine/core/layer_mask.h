#pragma once
// The project's named layers. Layer numbers are 0..31; the table is the engine project's own
// setting, so tests and tools may replace it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  // The layer number of a name, or -1 when the project defines no such layer.
  static std::int32_t NameToLayer(std::string_view name);
  // The name of a layer number, or empty.
  static std::string LayerToName(std::int32_t layer);
  // Replaces one entry of the table (empty name clears it).
  static void SetLayerName(std::int32_t layer, std::string name);
  // Restores the project's table.
  static void ResetToProjectLayers();
};

}  // namespace engine
