/*
 * Keeps the thumb state that press and drag callbacks change and Update polls each frame; release
 * and disabling share one path that ends a hold once.
 */
#include "engine/ui/virtual_joystick.h"

#include <cmath>

namespace engine {

Vector2 VirtualJoystick::direction() const {
  if (radius <= 0.0f) return Vector2();
  return Vector2(thumb_.x / radius, thumb_.y / radius);
}

void VirtualJoystick::OnPress(bool isPressed) {
  if (isPressed) {
    if (held_) return;
    held_ = true;
    thumb_ = Vector2();
    onMoveStart.Invoke();
    return;
  }
  Release();
}

void VirtualJoystick::OnDrag(Vector2 delta) {
  if (!held_) return;
  Vector2 t(thumb_.x + delta.x, thumb_.y + delta.y);
  const float len = std::sqrt(t.x * t.x + t.y * t.y);
  // An overshoot is scaled back along its own direction: with radius 100, a thumb at (0, 300) has
  // length 300 and lands on (0, 100).
  if (len > radius && len > 0.0f) t = Vector2(t.x * radius / len, t.y * radius / len);
  thumb_ = t;
}

void VirtualJoystick::Update() {
  if (!held_) return;
  const Vector2 d = direction();
  if (std::sqrt(d.x * d.x + d.y * d.y) <= deadZone) return;
  onMove.Invoke(d);
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Release() {
  if (!held_) return;
  // The state is cleared before the event, so a move-end handler already sees held() as false.
  held_ = false;
  thumb_ = Vector2();
  onMoveEnd.Invoke();
}

}  // namespace engine
