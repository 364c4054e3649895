/*
 * Works out a point from the target's widget, the target's position or the screen's upper edge and
 * moves the object there.
 */
#include "engine/ui/ui_anchor.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace engine {

void UIAnchor::LateUpdate() { Place(); }

void UIAnchor::Place() {
  // Place can also be called directly, so it checks the switch itself.
  if (!enabled()) return;
  Transform* self = transform();
  Vector3 at;
  if (Transform* t = target.Get()) {
    const UIWidget* widget = t->gameObject()->GetComponent<UIWidget>();
    if (widget != nullptr) {
      const Rect r = widget->worldRect();
      at = Vector3(side == Side::TopLeft ? r.xMin() : r.center().x, r.yMax(), t->position().z);
    } else {
      // Without a rectangle the side makes no difference.
      at = t->position();
    }
  } else {
    // For 1600 x 900 and a root at the origin, the top is at y = 450 and the left edge at x =
    // -800.
    const Vector3 origin = self->root()->position();
    const float halfW = static_cast<float>(Screen::width()) * 0.5f;
    const float halfH = static_cast<float>(Screen::height()) * 0.5f;
    at = origin + Vector3(side == Side::TopLeft ? -halfW : 0.0f, halfH, 0.0f);
  }
  // The object keeps its own z, so anchoring does not change its depth.
  self->SetPosition(Vector3(at.x + pixelOffset.x, at.y + pixelOffset.y, self->position().z));
}

}  // namespace engine
