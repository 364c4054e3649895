/*
 * Turns encoded PNG or JPEG bytes into RGBA textures and copies blocks out of them. Decode runs
 * ReadImageSize first, so the emptiness, length and size limits live in one place and hold for
 * both entry points.
 */
#include "engine/render/texture2d.h"

#include "engine/render/image_size.h"

#include <algorithm>

#include <fmt/format.h>

// The one translation unit holding the decoder; only the formats the client fetches are built in.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace engine {

bool ReadImageSize(std::string_view encoded, std::int32_t& width, std::int32_t& height, std::string* error) {
  // Lets each check record its reason and return false in one statement; callers may pass no error
  // string.
  auto fail = [&](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  if (encoded.empty()) return fail("no image bytes");
  // stb takes the length as an int, so a larger size would not survive the casts here and in
  // Decode.
  if (encoded.size() > static_cast<std::size_t>(INT32_MAX)) return fail("image bytes too large");
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), static_cast<int>(encoded.size()), &w, &h, &channels) == 0) {
    return fail(fmt::format("not a PNG or JPEG image ({})", stbi_failure_reason()));
  }
  // Both limits are needed: 8000x8000 passes the side limit of 8192 but its 64,000,000 pixels
  // exceed the 16,777,216 allowed.
  if (w <= 0 || h <= 0 || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide ||
      static_cast<std::int64_t>(w) * h > Texture2D::kMaxPixels) {
    return fail(fmt::format("image of {}x{} refused", w, h));
  }
  // Written only on success, so a refused image leaves the caller's values untouched.
  width = w;
  height = h;
  return true;
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view encoded, std::string* error) {
  // The header first, so a forged size is refused before anything is allocated for it.
  std::int32_t headerWidth = 0, headerHeight = 0;
  if (!ReadImageSize(encoded, headerWidth, headerHeight, error)) return nullptr;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(encoded.data());
  const int length = static_cast<int>(encoded.size());
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb return four bytes per pixel whatever the file stores; `channels`
  // receives the file's own count.
  stbi_uc* rgba = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
  // A readable header does not promise readable pixels: a file cut short gets this far and fails
  // here.
  if (rgba == nullptr) {
    if (error != nullptr) *error = fmt::format("image does not decode ({})", stbi_failure_reason());
    return nullptr;
  }
  // The texture owns a vector, so the pixels are copied before stb's buffer is released with its
  // own free function.
  std::vector<std::uint8_t> pixels(rgba, rgba + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(rgba);
  return std::make_shared<Texture2D>(w, h, std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::CopyBlock(std::int32_t x, std::int32_t y, std::int32_t blockWidth,
                                                std::int32_t blockHeight) const {
  if (!isReadable || blockWidth <= 0 || blockHeight <= 0 || x < 0 || y < 0) return nullptr;
  // Widened to 64 bits so that a large x or y cannot overflow the sum and slip past the check.
  if (static_cast<std::int64_t>(x) + blockWidth > width || static_cast<std::int64_t>(y) + blockHeight > height) return nullptr;
  // The constructor takes any vector, so the size is checked before rows are copied by offset.
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return nullptr;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight) * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(blockWidth) * 4;
  // Stored rows run from the top; the block's top row is row y + blockHeight - 1 from the bottom.
  const std::int32_t topRow = height - (y + blockHeight);
  for (std::int32_t r = 0; r < blockHeight; ++r) {
    // For a texture 4 high with y = 1 and blockHeight = 2, topRow is 1, so stored rows 1 and 2 are
    // copied, the upper one first.
    const std::size_t from = (static_cast<std::size_t>(topRow + r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes, out.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * rowBytes));
  }
  auto block = std::make_shared<Texture2D>(blockWidth, blockHeight, std::move(out));
  block->name = name;
  return block;
}

}  // namespace engine
