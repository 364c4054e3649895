/*
 * Lifts the icon's whole widget subtree at the start of a drag and lowers it at the release. The
 * start records the local position whose height the moves then hold. Start and release go on to
 * the toolkit's own handler and then to the owner's callback, while a move sets the position
 * itself. Losing focus ends a running drag with no surface.
 */
#include "pet/formation/common_pet_drag_drop_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace {

// Shifts by a difference, so the widgets keep their order among themselves: depths 5 and 7 become
// 105 and 107, then 5 and 7 again.
void AddDepth(engine::GameObject* go, std::int32_t delta) {
  if (go == nullptr) return;
  for (engine::UIWidget* w : go->GetComponents<engine::UIWidget>()) w->depth += delta;
  for (engine::Transform* child : go->transform()->children()) AddDepth(child->gameObject(), delta);
}

}  // namespace

void CommonPetDragDropItem::OnApplicationFocus(bool _focus) {
  if (!_focus && isDragging()) StopDragging(nullptr);
}

void CommonPetDragDropItem::OnDragDropStart() {
  if (!interactable) return;
  RaiseDepth(kDragDepth);
  prevPosition = transform()->localPosition();
  engine::UIDragDropItem::OnDragDropStart();
  if (OnDragStarAction) OnDragStarAction(gameObject());
}

// The height stays that of the start, whatever the pointer does.
void CommonPetDragDropItem::OnDragDropMove(engine::Vector2 delta) {
  if (!interactable) return;
  if (engine::GameObject* moved = draggedObject()) {
    const engine::Vector3 p = moved->transform()->localPosition();
    moved->transform()->SetLocalPosition(engine::Vector3(p.x + delta.x, prevPosition.y, p.z));
  }
  if (OnDragMoveAction) OnDragMoveAction(gameObject());
}

// A drag switched off midway still gives its depth back.
void CommonPetDragDropItem::OnDragDropRelease(engine::GameObject* surface) {
  if (raised) RaiseDepth(-kDragDepth);
  if (!interactable) return;
  engine::UIDragDropItem::OnDragDropRelease(surface);
  if (OnDragEndAction) OnDragEndAction(surface, gameObject());
}

void CommonPetDragDropItem::RaiseDepth(std::int32_t _delta) {
  AddDepth(gameObject(), _delta);
  raised = _delta > 0;
}
