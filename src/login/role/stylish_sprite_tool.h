#pragma once
// Fashion icons for the role-creation grid.
#include <cstdint>

namespace engine {
class UISprite;
}

class StylishSpriteTool {
 public:
  static void SetStylishSprite(engine::UISprite* sprite, std::int32_t roleType, std::int32_t stylishType, std::uint32_t param);
};
