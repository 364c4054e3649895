/*
 * Animates a renderer's main texture, or the shader values of a UI sprite, once per update. The
 * two sheet animators turn elapsed time into a wrapped frame index and that index into a texture
 * offset, with the scale set to one tile. LavaCtrl instead copies the tiles into separate textures
 * at start and swaps them while scrolling. A null renderer or material ends an update early.
 */
#include "world/fx/material_animators.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/time/time.h"

// Both tile counts must be above zero, which the callers check. Rows are subtracted from 1 because
// texture offsets grow upwards while frames count down from the top. In an 8 by 4 sheet, index 9
// is column 1 of row 1 and gives (0.125, 0.5).
engine::Vector2 SheetFrameOffset(std::int32_t index, std::int32_t tileX, std::int32_t tileY) {
  const float sx = 1.0f / static_cast<float>(tileX);
  const float sy = 1.0f / static_cast<float>(tileY);
  // The row is the index over the number of columns, so sheets that are not square show the
  // frame asked for.
  return {sx * static_cast<float>(index % tileX), 1.0f - sy - sy * static_cast<float>(index / tileX)};
}

namespace {
// The frame index at `seconds` of a sheet animation; 0 for a sheet without tiles.
std::int32_t SheetIndex(double seconds, double framesPerSecond, std::int32_t tileX, std::int32_t tileY) {
  const std::int64_t tiles = static_cast<std::int64_t>(tileX) * tileY;
  if (tileX <= 0 || tileY <= 0) return 0;
  const auto frame = static_cast<std::int64_t>(std::floor(seconds * framesPerSecond));
  // The second modulo keeps times before zero in range: with 8 tiles, frame -1 becomes 7.
  return static_cast<std::int32_t>(((frame % tiles) + tiles) % tiles);
}
}  // namespace

void LavaCtrl::Start() {
  render = GetComponent<engine::Renderer>();
  _diffuseTexture.assign(static_cast<std::size_t>(std::max(spriteCount, 0)), nullptr);
  InitSpriteTexture();
  _startTime = engine::Time::time();
}

// Has to run before Update first replaces the material's main texture, since the sheet is read
// from there.
void LavaCtrl::InitSpriteTexture() {
  engine::Renderer* r = render.Get();
  engine::Material* m = r != nullptr ? r->material() : nullptr;
  const auto sheet = m != nullptr ? std::dynamic_pointer_cast<engine::Texture2D>(m->mainTexture()) : nullptr;
  std::vector<std::shared_ptr<engine::Texture2D>> frames;
  if (sheet && sheet->isReadable && uvAnimationTileX > 0 && uvAnimationTileY > 0) {
    const std::int32_t bw = sheet->width / uvAnimationTileX;
    const std::int32_t bh = sheet->height / uvAnimationTileY;
    // Block rows count from the bottom, so the highest row index is the top of the picture. A 512
    // by 512 sheet of 8 by 8 tiles yields its first frame at (0, 448).
    for (std::int32_t row = uvAnimationTileY - 1; row >= 0 && static_cast<std::int32_t>(frames.size()) < spriteCount; --row) {
      for (std::int32_t col = 0; col < uvAnimationTileX && static_cast<std::int32_t>(frames.size()) < spriteCount; ++col) {
        frames.push_back(sheet->CopyBlock(col * bw, row * bh, bw, bh));
      }
    }
  }
  // Replaced even when nothing was cut, so Update then finds an empty list and leaves the texture
  // alone.
  _diffuseTexture = std::move(frames);
}

void LavaCtrl::Update() {
  engine::Renderer* r = render.Get();
  if (r == nullptr) return;
  const float now = engine::Time::time();
  const double tiles = static_cast<double>(uvAnimationTileX) * uvAnimationTileY;
  double frame = tiles > 0 ? std::fmod(static_cast<double>(now - _startTime) * framesPerSecond, tiles) : 0.0;
  if (frame == static_cast<double>(spriteCount)) {
    _startTime = now;
    frame = 0.0;
  }
  engine::Material* m = r->material();
  if (m == nullptr) return;
  m->SetTextureScale(engine::Material::kMainTex, textureSize);
  // Accumulated step by step, so a changed scrollSpeed continues from the current offset.
  currentOffset = currentOffset + scrollSpeed * engine::Time::deltaTime();
  m->SetMainTextureOffset(currentOffset);
  if (_diffuseTexture.empty()) return;
  // A sheet with fewer stored frames than tiles holds on its last frame.
  currentFrame_ = std::clamp(static_cast<std::int32_t>(frame), 0, static_cast<std::int32_t>(_diffuseTexture.size()) - 1);
  m->SetMainTexture(_diffuseTexture[static_cast<std::size_t>(currentFrame_)]);
}

void AnimatedTextureUVs::Start() {
  size = engine::Vector2(1.0f / static_cast<float>(uvTileX), 1.0f / static_cast<float>(uvTileY));
  myRenderer = GetComponent<engine::Renderer>();
  if (!myRenderer) SetEnabled(false);
}

void AnimatedTextureUVs::Update() {
  engine::Renderer* r = myRenderer.Get();
  if (r == nullptr || uvTileX <= 0 || uvTileY <= 0) return;
  const std::int32_t index = SheetIndex(engine::Time::timeSinceLevelLoad(), fps, uvTileX, uvTileY);
  // lastIndex starts at -1, so frame 0 is written too; after that the material is touched only
  // when the frame changes.
  if (index == lastIndex) return;
  engine::Material* m = r->material();
  if (m == nullptr) return;
  m->SetMainTextureOffset(SheetFrameOffset(index, uvTileX, uvTileY));
  m->SetTextureScale(engine::Material::kMainTex, size);
  // Stored only after the write, so a missing material is tried again on the next update.
  lastIndex = index;
}

void UVAnimationSequence::Update() {
  if (uvTileX <= 0 || uvTileY <= 0) return;
  engine::Renderer* r = GetComponent<engine::Renderer>();
  engine::Material* m = r != nullptr ? r->material() : nullptr;
  if (m == nullptr) return;
  const std::int32_t index = SheetIndex(engine::Time::timeAsDouble(), framesPerSecond, uvTileX, uvTileY);
  m->SetMainTextureOffset(SheetFrameOffset(index, uvTileX, uvTileY));
  m->SetTextureScale(engine::Material::kMainTex, {1.0f / static_cast<float>(uvTileX), 1.0f / static_cast<float>(uvTileY)});
}

void ScaleTexcoord::Awake() {
  engine::UISprite* sprite = GetComponent<engine::UISprite>();
  s = sprite;
  const engine::UIAtlas* atlas = sprite != nullptr ? sprite->atlas.Get() : nullptr;
  const engine::UIAtlas::SpriteSize* data = atlas != nullptr ? atlas->GetSpriteSize(sprite->spriteName) : nullptr;
  if (data == nullptr || atlas->textureWidth <= 0 || atlas->textureHeight <= 0) return;
  const auto tw = static_cast<float>(atlas->textureWidth);
  const auto th = static_cast<float>(atlas->textureHeight);
  wr = static_cast<float>(data->width) / tw;
  offX = static_cast<float>(data->x) / tw;
  hr = static_cast<float>(data->height) / th;
  // A 100 by 50 sprite at (200, 100) in a 1000 by 500 atlas gives wr 0.1, hr 0.1, offX 0.2 and,
  // because the height is added to y, offY 0.3.
  offY = static_cast<float>(data->y + data->height) / th;
}

void ScaleTexcoord::Update() {
  const engine::UISprite* sprite = s.Get();
  const engine::UIAtlas* atlas = sprite != nullptr ? sprite->atlas.Get() : nullptr;
  if (atlas == nullptr || !atlas->spriteMaterial) return;
  // These go on the atlas's material, so components whose sprites use one atlas write the same
  // four properties.
  atlas->spriteMaterial->SetFloat("_WidthRate", wr);
  atlas->spriteMaterial->SetFloat("_HeightRate", hr);
  atlas->spriteMaterial->SetFloat("_XOffset", offX);
  atlas->spriteMaterial->SetFloat("_YOffset", offY);
}

void WaterfallUV::Start() { rend = GetComponent<engine::Renderer>(); }

void WaterfallUV::Update() {
  engine::Renderer* r = rend.Get();
  engine::Material* m = r != nullptr ? r->material() : nullptr;
  if (m == nullptr) return;
  const float t = engine::Time::time();
  // Computed from the total time, so unlike in LavaCtrl a changed speed makes the texture jump.
  m->SetMainTextureOffset({xSpeed * t, ySpeed * t});
}
