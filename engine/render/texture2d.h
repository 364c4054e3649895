#pragma once
// A decoded image: width, height and RGBA pixels, row by row from the top. Encoded PNG and JPEG
// bytes come in through Decode; nothing is drawn. Block reads count rows from the bottom, as
// texture coordinates do.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  // Images larger than this on either side are refused before their pixels are allocated.
  static constexpr std::int32_t kMaxSide = 8192;
  // A few compressed bytes can declare a huge image, so the pixel count is capped too (64 MiB of RGBA).
  static constexpr std::int64_t kMaxPixels = 4096ll * 4096;

  Texture2D(std::int32_t w, std::int32_t h, std::vector<std::uint8_t> rgba)
      : width(w), height(h), pixels(std::move(rgba)) {}

  // The image in PNG or JPEG bytes; null with the reason in `error` for anything else.
  static std::shared_ptr<Texture2D> Decode(std::string_view encoded, std::string* error = nullptr);

  // A block of a readable texture, x from the left and y from the bottom, copied into a new
  // texture; null for a texture that is not readable or a block that does not lie inside it.
  std::shared_ptr<Texture2D> CopyBlock(std::int32_t x, std::int32_t y, std::int32_t blockWidth,
                                       std::int32_t blockHeight) const;

  std::string name;
  // Whether its pixels may be read back (block copies, atlas packing).
  bool isReadable = true;
  const std::int32_t width;
  const std::int32_t height;
  // width * height * 4 bytes.
  const std::vector<std::uint8_t> pixels;
};

}  // namespace engine
