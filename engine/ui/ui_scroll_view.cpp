/*
 * Moves a clipped panel over its content by drag, by fading momentum and by a spring. Such a move
 * shifts the object's local position one way and the panel's clip offset the other, so the content
 * slides under a window that stays in place. A press stops whatever is running, a drag step moves
 * and records momentum, and Update spends that momentum after release. Once at rest, content that
 * left a gap is handed to SpringPanel, which pulls it back over the next frames.
 */
#include "engine/ui/ui_scroll_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"

namespace engine {

SpringPanel* SpringPanel::current = nullptr;


// Reuses the spring already on the object, so a second call redirects a running one instead of
// adding a rival; callbacks on its onFinished stay.
SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
  if (go == nullptr) return nullptr;
  auto* sp = go->GetComponent<SpringPanel>();
  if (sp == nullptr) sp = go->AddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Update() {
  const Vector3 before = transform()->localPosition();
  Vector3 after = SpringLerp(before, target, strength, Time::deltaTime());
  bool done = false;
  if ((after - target).sqrMagnitude() < 0.01f) {
    after = target;
    done = true;
  }
  transform()->SetLocalPosition(after);
  if (auto* p = GetComponent<UIPanel>()) {
    // Taken from the real step, final snap included, so position and clip offset cannot drift
    // apart.
    const Vector3 d = after - before;
    p->clipOffset = p->clipOffset - Vector2(d.x, d.y);
  }
  if (!done) return;
  // Disabled before the callback, so that a callback calling Begin on the same object leaves the
  // spring running.
  SetEnabled(false);
  SpringPanel* previous = current;
  current = this;
  onFinished.Invoke();
  current = previous;
}

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

Rect UIScrollView::bounds() const { return CalculateRelativeWidgetBounds(transform()); }

void UIScrollView::MoveRelative(Vector3 relative) {
  transform()->SetLocalPosition(transform()->localPosition() + relative);
  if (UIPanel* p = panel()) p->clipOffset = p->clipOffset - Vector2(relative.x, relative.y);
}

Vector3 UIScrollView::Constrain(Vector2 delta) const {
  switch (movement) {
    case Movement::Horizontal: return {delta.x, 0.0f, 0.0f};
    case Movement::Vertical: return {0.0f, delta.y, 0.0f};
    case Movement::Unrestricted: break;
  }
  return {delta.x, delta.y, 0.0f};
}

// How far the content must move to sit inside the clip region (zero when it does).
Vector3 UIScrollView::ConstrainOffset() const {
  const UIPanel* p = panel();
  if (p == nullptr) return {};
  const Rect clip = p->finalClipRegion();
  const Rect b = bounds();
  // Content larger than the view may not leave a gap at either edge.
  auto axis = [](float bMin, float bMax, float cMin, float cMax) {
    // At most one edge of larger content can show a gap. Content from -500 to 100 under a clip
    // from -50 to 150 gives 150 - 100 = 50; moving by that lowers the clip to -100..100.
    if (bMin > cMin) return cMin - bMin;
    if (bMax < cMax) return cMax - bMax;
    return 0.0f;
  };
  Vector3 offset;
  // Content smaller than the view rests against the top (vertical) or the left (horizontal).
  if (b.width <= clip.width) {
    offset.x = clip.xMin() - b.xMin();
  } else {
    offset.x = axis(b.xMin(), b.xMax(), clip.xMin(), clip.xMax());
  }
  if (b.height <= clip.height) {
    offset.y = clip.yMax() - b.yMax();
  } else {
    offset.y = axis(b.yMin(), b.yMax(), clip.yMin(), clip.yMax());
  }
  if (movement == Movement::Horizontal) offset.y = 0.0f;
  if (movement == Movement::Vertical) offset.x = 0.0f;
  return offset;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = ConstrainOffset();
  if (offset.sqrMagnitude() < 0.01f) return false;
  if (instant) {
    MoveRelative(offset);
  } else {
    SpringPanel::Begin(gameObject(), transform()->localPosition() + offset, 13.0f);
  }
  return true;
}

void UIScrollView::ResetPosition() {
  // Momentum and a running spring are stopped first, since either would go on moving the view in
  // later frames.
  momentum_ = Vector3::zero();
  if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
  MoveRelative(ConstrainOffset());
}

void UIScrollView::OnPress(bool isPressed) {
  if (isPressed) {
    momentum_ = Vector3::zero();
    if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
  }
}

void UIScrollView::OnDragStart() {
  dragging_ = true;
  onDragStarted.Invoke();
}

void UIScrollView::OnDrag(Vector2 delta) {
  const Vector3 move = Constrain(delta);
  MoveRelative(move);
  momentum_ = move;
  onMomentumMove.Invoke();
}

void UIScrollView::OnDragEnd() {
  dragging_ = false;
  if (momentumAmount <= 0.0f) momentum_ = Vector3::zero();
  // At rest means under 0.1 units in the last step. Otherwise Update does the restricting and
  // reports the stop when the momentum is spent.
  const bool resting = momentum_.sqrMagnitude() < 0.01f;
  if (resting && restrictWithinPanel) RestrictWithinBounds(false);
  onDragFinished.Invoke();
  if (resting) onStoppedMoving.Invoke();
}

void UIScrollView::Update() {
  if (dragging_ || momentum_.sqrMagnitude() < 0.01f) return;
  // The last drag step carries on and fades out.
  const float dt = Time::deltaTime();
  MoveRelative(momentum_ * std::min(1.0f, dt * 10.0f));
  // With an amount of 35 about 6% is left after a second (e to the power -100/35). The floor of 1
  // keeps the division away from zero.
  momentum_ = momentum_ * std::exp(-dt * 100.0f / std::max(momentumAmount, 1.0f));
  // A callback may destroy this view, so the reference is tested before any member is touched
  // again.
  ObjectRef<UIScrollView> self(this);
  onMomentumMove.Invoke();
  if (!self) return;
  if (momentum_.sqrMagnitude() < 0.01f) {
    momentum_ = Vector3::zero();
    if (restrictWithinPanel) RestrictWithinBounds(false);
    onStoppedMoving.Invoke();
  }
}

}  // namespace engine
