/*
 * Carries a drag from press to drop. OnDragStart checks the conditions, StartDragging picks the
 * moved object and turns its collider off, and OnDrag moves it. OnDragEnd finds the surface and
 * passes it to StopDragging, which restores the collider and goes on through OnDragDropRelease to
 * OnDragDropEnd. A refused start leaves dragging_ false, so the later moves and the end do
 * nothing.
 */
#include "engine/ui/ui_drag_drop_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"

namespace engine {

void UIDragDropItem::OnPress(bool isPressed) {
  // Unscaled time keeps the hold delay independent of the game's time scale.
  if (isPressed) pressTime_ = Time::unscaledTime();
}

void UIDragDropItem::OnDragStart() {
  if (!interactable || dragging_) return;
  if (restriction == Restriction::PressAndHold && Time::unscaledTime() - pressTime_ < pressAndHoldDelay) return;
  StartDragging();
}

void UIDragDropItem::StartDragging() {
  if (!interactable || dragging_) return;
  // Set first, because draggedObject() below returns null while this is false.
  dragging_ = true;
  if (cloneOnDrag) {
    GameObject* copy = Instantiate(*gameObject(), gameObject()->parent());
    copy->transform()->SetLocalPosition(transform()->localPosition());
    draggedItem_ = copy->GetComponent<UIDragDropItem>();
    if (draggedItem_) draggedItem_->OnClone(gameObject());
  }
  // The moved object must not be the surface it is dropped on.
  if (auto* c = draggedObject()->GetComponent<UICollider>(); c != nullptr && c->enabled()) {
    // Remembered only when turned off here, so a collider that was already off stays off after the
    // drop.
    c->SetEnabled(false);
    disabledCollider_ = c;
  }
  OnDragDropStart();
}

void UIDragDropItem::OnClone(GameObject*) {}

GameObject* UIDragDropItem::draggedObject() const {
  if (!dragging_) return nullptr;
  return draggedItem_ ? draggedItem_->gameObject() : gameObject();
}

void UIDragDropItem::OnDrag(Vector2 delta) {
  if (dragging_) OnDragDropMove(delta);
}

void UIDragDropItem::OnDragDropMove(Vector2 delta) {
  GameObject* moved = draggedObject();
  if (moved == nullptr) return;
  if (restriction == Restriction::Horizontal) delta.y = 0.0f;
  if (restriction == Restriction::Vertical) delta.x = 0.0f;
  const Vector3 p = moved->transform()->localPosition();
  moved->transform()->SetLocalPosition(Vector3(p.x + delta.x, p.y + delta.y, p.z));
}

void UIDragDropItem::OnDragEnd() {
  if (!dragging_) return;
  // The surface is what the pointer lies over when the drag ends.
  GameObject* surface = nullptr;
  const UICamera* cam = UICamera::main();
  if (const std::optional<Vector2> at = Input::pointerPosition(); cam != nullptr && at) surface = cam->Raycast(*at);
  StopDragging(surface);
}

void UIDragDropItem::StopDragging(GameObject* surface) {
  if (!dragging_) return;
  // Cleared before the release hook, where draggedObject() therefore returns null; the copy is
  // reached through draggedItem_ instead.
  dragging_ = false;
  if (UICollider* c = disabledCollider_.Get()) c->SetEnabled(true);
  disabledCollider_ = nullptr;
  OnDragDropRelease(surface);
}

void UIDragDropItem::OnDragDropRelease(GameObject* surface) {
  // Stored before OnDragDropEnd so that an override can read lastSurface().
  lastSurface_ = surface;
  if (draggedItem_) Destroy(draggedItem_->gameObject());
  draggedItem_ = nullptr;
  OnDragDropEnd();
}

}  // namespace engine
