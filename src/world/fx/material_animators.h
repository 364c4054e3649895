#pragma once
// Components that animate a material's main texture: a lava surface cut from a sprite sheet,
// two sprite-sheet frame animators, a UI sprite's atlas placement handed to its shader, and two
// scrolling textures. Attached by the art templates; main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/ui_widget.h"

// The frame of a sheet of `tileX` x `tileY` pictures, counted left to right from the top row:
// the main texture offset that shows it with a scale of one tile.
engine::Vector2 SheetFrameOffset(std::int32_t index, std::int32_t tileX, std::int32_t tileY);

class LavaCtrl : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Texture2D>> _diffuseTexture;
  std::int32_t uvAnimationTileX = 8;
  std::int32_t uvAnimationTileY = 8;
  std::int32_t spriteCount = 64;
  std::int32_t framesPerSecond = 26;
  engine::Vector2 textureSize{1.0f, 1.0f};
  engine::Vector2 scrollSpeed;
  float _startTime = 0.0f;
  engine::Vector2 currentOffset;
  engine::ObjectRef<engine::Renderer> render;

  // Cuts the main texture (which must be readable) into frames, from the sheet's top row down.
  void InitSpriteTexture();
  // The frame shown now, clamped to the frames stored; -1 with none.
  std::int32_t currentFrame() const { return currentFrame_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::int32_t currentFrame_ = -1;
};

class AnimatedTextureUVs : public engine::Behaviour {
 public:
  std::int32_t uvTileX = 1;
  std::int32_t uvTileY = 1;
  std::int32_t fps = 10;
  engine::Vector2 size;
  engine::ObjectRef<engine::Renderer> myRenderer;
  std::int32_t lastIndex = -1;

 protected:
  void Start() override;
  void Update() override;
};

class UVAnimationSequence : public engine::Behaviour {
 public:
  std::int32_t uvTileX = 8;
  std::int32_t uvTileY = 8;
  float framesPerSecond = 30.0f;

 protected:
  void Update() override;
};

class ScaleTexcoord : public engine::Behaviour {
 public:
  float wr = 0.0f;
  float hr = 0.0f;
  float offX = 0.0f;
  float offY = 0.0f;
  engine::ObjectRef<engine::UISprite> s;

 protected:
  void Awake() override;
  void Update() override;
};

// Scrolls the main texture by (xSpeed, ySpeed) per second of game time.
class WaterfallUV : public engine::Behaviour {
 public:
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;
  engine::ObjectRef<engine::Renderer> rend;

 protected:
  void Start() override;
  void Update() override;
};

class ScrollUV : public WaterfallUV {};
