#pragma once
// The bars that fill the screen outside the 16:9 design area: side bars on a wider screen, top and
// bottom bars on a squarer one, none when the aspect is within 0.05 of the design ratio.
#include <array>
#include <cstdint>

#include "core/loop/singleton.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class BackgroundUI : public Singleton<BackgroundUI> {
 public:
  // The sprite sizes the figures call for (trunc toward zero everywhere).
  struct Layout {
    bool sideBars = false;
    bool topDownBars = false;
    std::uint32_t margin = 0;  // side-bar width M in UI units
    std::int32_t thickness = 0;  // top-bottom bar thickness T
    std::int32_t spriteWidth = 0;
    std::int32_t spriteHeight = 0;
  };
  static Layout ComputeLayout(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t designWidth,
                              std::int32_t designHeight);

  engine::ObjectRef<engine::GameObject> rootObject;
  engine::ObjectRef<engine::GameObject> topDownWidget;
  engine::ObjectRef<engine::UISprite> topSprite;
  engine::ObjectRef<engine::UISprite> downSprite;
  // The engine has no anchor component; the pixel offsets the anchors would carry are kept here.
  engine::Vector2 topAnchor;
  engine::Vector2 downAnchor;
  std::array<engine::ObjectRef<engine::UISprite>, 4> topDownSpriteList;
  engine::ObjectRef<engine::GameObject> leftRightWidget;
  engine::ObjectRef<engine::UISprite> leftSprite;
  engine::ObjectRef<engine::UISprite> rightSprite;
  engine::Vector2 leftAnchor;
  engine::Vector2 rightAnchor;
  std::array<engine::ObjectRef<engine::UISprite>, 4> leftRightSpriteList;

  // Builds the bars once from the edition's template and lays them out.
  void Init();
  // Takes an already built bars object (the template's instance) as the root, then lays it out.
  void Attach(engine::GameObject* root);
  void Update();
  void SetActive(bool show);
  bool IsVisible() const;
  bool IsMoreSquare() const;
  std::uint32_t GetMarginWidth() const;
  std::int32_t GetTopDownSpriteHeight() const;

 private:
  void Bind();
};
