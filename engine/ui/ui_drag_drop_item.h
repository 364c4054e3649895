#pragma once
// An item the player drags across the UI and drops on a surface. The steps are overridable so a
// derived item can change one and keep the rest: press, drag start/move/end from the pointer,
// and the drag-and-drop start, move, release on a surface and end.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class GameObject;
class UICollider;

class UIDragDropItem : public Behaviour, public UIEventReceiver {
 public:
  enum class Restriction : std::uint8_t { None, Horizontal, Vertical, PressAndHold };

  Restriction restriction = Restriction::None;
  // Drag a copy made for the drag and leave the item in place.
  bool cloneOnDrag = false;
  // Seconds the press must last before a drag starts, with PressAndHold.
  float pressAndHoldDelay = 1.0f;
  bool interactable = true;

  UIDragDropItem() = default;
  UIDragDropItem(const UIDragDropItem& o)
      : Behaviour(o), UIEventReceiver(o), restriction(o.restriction), cloneOnDrag(o.cloneOnDrag),
        pressAndHoldDelay(o.pressAndHoldDelay), interactable(o.interactable) {}

  // Pointer steps, as the UI camera delivers them.
  void OnPress(bool isPressed) override;
  bool WantsDrag() const override { return interactable; }
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;

  // Begins a drag of this item, or of a copy with cloneOnDrag; the moved object takes no hits
  // until the drag ends.
  virtual void StartDragging();
  // Ends the drag in progress, dropping on the surface (null: nowhere).
  virtual void StopDragging(GameObject* surface);
  // On the copy made for dragging, with the object it was copied from.
  virtual void OnClone(GameObject* original);

  bool isDragging() const { return dragging_; }
  // The object being moved while dragging: the copy with cloneOnDrag, else this item's object.
  GameObject* draggedObject() const;
  GameObject* lastSurface() const { return lastSurface_.Get(); }

 protected:
  virtual void OnDragDropStart() {}
  // Moves the dragged object by the delta along the axes the restriction allows.
  virtual void OnDragDropMove(Vector2 delta);
  // Remembers the surface, removes a drag copy, then ends.
  virtual void OnDragDropRelease(GameObject* surface);
  virtual void OnDragDropEnd() {}

 private:
  bool dragging_ = false;
  float pressTime_ = 0.0f;
  ObjectRef<UIDragDropItem> draggedItem_;  // the copy's item while a copy is dragged
  ObjectRef<GameObject> lastSurface_;
  ObjectRef<UICollider> disabledCollider_;  // the moved object's collider, off while it moves
};

}  // namespace engine
