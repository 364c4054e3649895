#pragma once
// The blur image effect of a camera; it blurs only while enabled.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class BlurOptimized : public Behaviour {
 public:
  BlurOptimized() = default;
  BlurOptimized(const BlurOptimized&) = default;

  std::int32_t downsample = 1;
  float blurSize = 3.0f;
  std::int32_t blurIterations = 2;
};

}  // namespace engine
