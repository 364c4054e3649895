/*
 * Ties a value from 0 (content's top) to 1 (its bottom) to a scroll view found through the parent.
 * SetValue moves the view, while LateUpdate reads the value back, so the bar follows scrolling
 * done elsewhere.
 */
#include "engine/ui/ui_scroll_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
// How far the content may travel under the clip region; 0 when it fits.
float Travel(const UIScrollView* view, Rect* bounds, Rect* clip) {
  const UIPanel* panel = view->panel();
  if (panel == nullptr) return 0.0f;
  *bounds = view->bounds();
  *clip = panel->finalClipRegion();
  return std::max(0.0f, bounds->height - clip->height);
}
}  // namespace

UIScrollView* UIScrollBar::scrollView() const {
  GameObject* parent = gameObject()->parent();
  if (parent == nullptr) return nullptr;
  // The path starts from the parent; an empty one means the parent itself.
  if (scrollViewPath.empty()) return parent->GetComponent<UIScrollView>();
  Transform* t = parent->transform()->Find(scrollViewPath);
  return t != nullptr ? t->gameObject()->GetComponent<UIScrollView>() : nullptr;
}

float UIScrollBar::ValueOfView() const {
  const UIScrollView* view = scrollView();
  if (view == nullptr) return value_;
  Rect bounds;
  Rect clip;
  const float travel = Travel(view, &bounds, &clip);
  if (travel <= 0.0f) return 0.0f;
  // Content 300 high under a clip of 100 can travel 200; with its top 50 above the clip's, the
  // value is 0.25.
  return std::clamp((bounds.yMax() - clip.yMax()) / travel, 0.0f, 1.0f);
}

void UIScrollBar::SetValue(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  UIScrollView* view = scrollView();
  if (view == nullptr) return;
  Rect bounds;
  Rect clip;
  const float travel = Travel(view, &bounds, &clip);
  // Content that fits is not moved, and the next LateUpdate sets the value back to 0.
  if (travel <= 0.0f) return;
  // The clip's top comes to the content's top less the travelled share.
  const float wantedTop = bounds.yMax() - value_ * travel;
  // With both tops at 0, travel 200 and value 0.25, wantedTop is -50 and the move is +50.
  view->MoveRelative({0.0f, clip.yMax() - wantedTop, 0.0f});
}

void UIScrollBar::LateUpdate() {
  if (scrollView() != nullptr) value_ = ValueOfView();
}

}  // namespace engine
