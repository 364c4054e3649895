/*
 * Passes the steps of a drag-and-drop item to its script object and runs the item's own behaviour
 * when the script does not handle one. Most steps also fall back to the item when no script is
 * linked, so the copy made for a drag, which has none, still acts as a plain item. Awake and
 * OnEnable do nothing in that case, and Update has no fallback at all.
 */
#include "hotfix/adaptor/ui_drag_drop_item_il_adaptor.h"

#include "engine/core/game_object.h"

using engine::script::ToValue;
using engine::script::Value;

// The cast makes scripts see this object as a plain UIDragDropItem, while backed keeps the way
// back to the wrapper itself.
engine::script::ClientObject UIDragDropItemILAdaptor::Adaptor::ServedObject() {
  engine::script::ClientObject o = engine::script::MakeClientObject(static_cast<engine::UIDragDropItem*>(this));
  o.backed = this;
  return o;
}

// Forward would not do here: it answers false both for an unlinked wrapper and for an unhandled
// step, so the item's Awake would run before the script is there. The link is therefore tested on
// its own, and OnEnable does the same.
void UIDragDropItemILAdaptor::Adaptor::Awake() {
  if (IsLinked() && !model.Invoke("Awake")) UIDragDropItem::Awake();
}
void UIDragDropItemILAdaptor::Adaptor::OnEnable() {
  if (IsLinked() && !model.Invoke("OnEnable")) UIDragDropItem::OnEnable();
}
void UIDragDropItemILAdaptor::Adaptor::OnDisable() {
  if (!Forward("OnDisable")) UIDragDropItem::OnDisable();
}
void UIDragDropItemILAdaptor::Adaptor::Start() {
  if (!Forward("Start")) UIDragDropItem::Start();
}
// The item has no Update of its own, and calling the base one would drop this object from the
// frame pass for good, before a script linked later could run.
void UIDragDropItemILAdaptor::Adaptor::Update() { Forward("Update"); }
void UIDragDropItemILAdaptor::Adaptor::OnPress(bool isPressed) {
  if (!ForwardOne("OnPress", Value(isPressed))) UIDragDropItem::OnPress(isPressed);
}
void UIDragDropItemILAdaptor::Adaptor::OnDragStart() {
  if (!Forward("OnDragStart")) UIDragDropItem::OnDragStart();
}
void UIDragDropItemILAdaptor::Adaptor::OnDrag(engine::Vector2 delta) {
  if (!ForwardOne("OnDrag", ToValue(delta))) UIDragDropItem::OnDrag(delta);
}
void UIDragDropItemILAdaptor::Adaptor::OnDragEnd() {
  if (!Forward("OnDragEnd")) UIDragDropItem::OnDragEnd();
}
void UIDragDropItemILAdaptor::Adaptor::StartDragging() {
  if (!Forward("StartDragging")) UIDragDropItem::StartDragging();
}
void UIDragDropItemILAdaptor::Adaptor::OnClone(engine::GameObject* original) {
  if (!ForwardOne("OnClone", ToValue(original))) UIDragDropItem::OnClone(original);
}
void UIDragDropItemILAdaptor::Adaptor::OnDragDropStart() {
  if (!Forward("OnDragDropStart")) UIDragDropItem::OnDragDropStart();
}
void UIDragDropItemILAdaptor::Adaptor::OnDragDropMove(engine::Vector2 delta) {
  if (!ForwardOne("OnDragDropMove", ToValue(delta))) UIDragDropItem::OnDragDropMove(delta);
}
void UIDragDropItemILAdaptor::Adaptor::OnDragDropRelease(engine::GameObject* surface) {
  if (!ForwardOne("OnDragDropRelease", ToValue(surface))) UIDragDropItem::OnDragDropRelease(surface);
}
void UIDragDropItemILAdaptor::Adaptor::OnDragDropEnd() {
  if (!Forward("OnDragDropEnd")) UIDragDropItem::OnDragDropEnd();
}

// Only the loss of focus matters; gaining it changes nothing, and the null stands for no surface
// under the item.
void UIDragDropItemILAdaptor::Adaptor::OnApplicationFocus(bool _focus) {
  if (!_focus) StopDragging(nullptr);
}
