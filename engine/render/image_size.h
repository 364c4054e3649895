#pragma once
// An encoded image's size without its pixels.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The width and height a PNG or JPEG header gives, with the refusals Texture2D::Decode makes
// before any pixel (no bytes, not such an image, a side or pixel count over its limits): for a
// question about an image's size only. False, with the reason in `error`, otherwise.
bool ReadImageSize(std::string_view encoded, std::int32_t& width, std::int32_t& height, std::string* error = nullptr);

}  // namespace engine
