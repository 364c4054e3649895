#pragma once
// The look of a pet's advanced degree on its icons: the quality of the degree row of the species'
// first attribute and the background sprite of that quality. Static, main thread only.
#include <cstdint>

namespace engine {
class UISprite;
}

class PetDegreeTool {
 public:
  // 0 when the species or its degree row is missing.
  static std::uint32_t GetPetDegreeQuality(std::int32_t _petCfgId, std::uint32_t _degree);
  // Quality 0 is the empty background; round icons and square icons have their own pictures.
  static void SetDressQualitySprite(engine::UISprite* _sprite, std::uint32_t _quality, bool _isCircle);
};
