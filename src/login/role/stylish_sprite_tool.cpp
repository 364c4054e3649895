/*
 * Forwards the sprite, role type, fashion type and parameter unchanged to CommonUITool, adding no
 * checks of its own.
 */
#include "login/role/stylish_sprite_tool.h"

#include "ui/dialog/common_ui_tool.h"

void StylishSpriteTool::SetStylishSprite(engine::UISprite* sprite, std::int32_t roleType, std::int32_t stylishType,
                                         std::uint32_t param) {
  CommonUITool::SetStylishSprite(sprite, roleType, stylishType, param);
}
