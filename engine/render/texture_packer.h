#pragma once
// Packs textures into one square atlas. Deterministic shelf packing: the textures are placed
// tallest first (ties by their place in the list) left to right on shelves from the atlas's top;
// the atlas is the smallest power of two side that holds them, at most `maxSize`. When they do
// not fit even then, every texture is scaled down by halves until they do.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture2d.h"

namespace engine {

struct PackedTextures {
  std::shared_ptr<Texture2D> atlas;
  // One per texture given, in the same order, in the atlas's normalised coordinates (y from the
  // bottom); an empty rectangle for a missing or unreadable texture.
  std::vector<Rect> rects;
};

PackedTextures PackTextures(const std::vector<std::shared_ptr<Texture2D>>& textures, std::int32_t padding,
                            std::int32_t maxSize);

// The same, except that while an atlas packed here from the same textures (each as readable as
// then, with the same padding and size) is still held, that atlas itself is given again: avatars
// that wear the same parts draw from one atlas instead of each holding its own copy. A texture's
// size and pixels never change, so the atlas is the one PackTextures would make. Main thread only.
PackedTextures PackTexturesShared(const std::vector<std::shared_ptr<Texture2D>>& textures, std::int32_t padding,
                                  std::int32_t maxSize);

}  // namespace engine
