#pragma once
// A vertical scroll bar over a scroll view: value 0 shows the top of the content, 1 its end.
// Setting the value moves the view at once; after each frame's moves the value follows the view.
// Content no taller than the view reads 0. The view is found by a path from the bar's parent.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class UIScrollView;

class UIScrollBar : public Behaviour {
 public:
  // The scroll view's object, relative to this object's parent ("" = the parent itself).
  std::string scrollViewPath;

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float v);
  UIScrollView* scrollView() const;
  // The value the view's position stands for now.
  float ValueOfView() const;

 protected:
  void LateUpdate() override;

 private:
  float value_ = 0.0f;
};

}  // namespace engine
