#pragma once
// An object's outline highlight as data: nothing is drawn, so the highlighter keeps the constant
// outline colour it was asked to show (none when off).
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class OutlineHighlighter : public Behaviour {
 public:
  // Shows a constant outline of the colour at once.
  void ConstantOnImmediate(Color color) { constantColor_ = color; }
  void ConstantOffImmediate() { constantColor_.reset(); }
  const std::optional<Color>& constantColor() const { return constantColor_; }

 private:
  std::optional<Color> constantColor_;
};

}  // namespace engine
