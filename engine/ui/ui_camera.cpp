/*
 * Maps screen points to world points, finds the front collider under them and delivers presses,
 * clicks and drags to the receivers on an object. Raycast chooses the object for a screen point,
 * while the driver's path calls name it and only require that it can be hit. Both kinds of click
 * store the pointer position first, so handlers can read it, and end in DeliverClick. A drag left
 * open between BeginDrag and EndDrag lives in one shared slot, so at most one is held at a time.
 */
#include "engine/ui/ui_camera.h"

#include <utility>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

// Looks at the object's own components only, in component order, and leaves out those that are
// disabled or on an inactive object.
std::vector<UIEventReceiver*> Receivers(const GameObject* go) {
  std::vector<UIEventReceiver*> out;
  for (std::size_t i = 0; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b == nullptr || !b->isActiveAndEnabled()) continue;
    if (auto* r = dynamic_cast<UIEventReceiver*>(c)) out.push_back(r);
  }
  return out;
}

// Delivers to a snapshot of live receivers; a receiver destroyed by an earlier one is skipped.
template <class F>
void Deliver(const GameObject* go, F&& f) {
  std::vector<ObjectRef<Component>> refs;
  std::vector<UIEventReceiver*> receivers = Receivers(go);
  // The two lists match index by index: the reference tells whether the component behind a
  // receiver is still there.
  for (UIEventReceiver* r : receivers) refs.emplace_back(dynamic_cast<Component*>(r));
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    if (refs[i]) f(*receivers[i]);
  }
}

// Finds and checks in one step and logs which of the two failed, so callers only test for null.
GameObject* Hittable(std::string_view path, const char* what) {
  GameObject* go = UIDriver::Find(path);
  if (go == nullptr) {
    ELOG_WARN("ui {}: no object at '{}'", what, std::string(path));
    return nullptr;
  }
  if (!UIDriver::IsHittable(go)) {
    ELOG_WARN("ui {}: '{}' cannot be hit (inactive or without an enabled collider)", what, std::string(path));
    return nullptr;
  }
  return go;
}

// An object without a panel ranks as if its panel had depth 0.
std::int32_t PanelDepth(const GameObject* go) {
  const UIPanel* p = UIPanel::Find(go);
  return p != nullptr ? p->depth : 0;
}

// Each panel from the object up to the root must show the point; one that does not is enough to
// rule out the hit.
bool ShownByPanels(const GameObject* go, Vector3 world) {
  for (const GameObject* o = go; o != nullptr; o = o->parent()) {
    const auto* p = o->GetComponent<UIPanel>();
    if (p != nullptr && !p->IsVisible(world)) return false;
  }
  return true;
}

}  // namespace

Vector3 UICamera::ScreenToWorld(Vector2 screenPos) const {
  const Vector3 s = transform()->lossyScale();
  const Vector3 origin = transform()->position();
  // Makes the point relative to the middle of the screen: at 1600 x 900, (900, 450) gives cx = 100
  // and cy = 0, which a scale of 0.5 turns into 50 units right of the camera.
  const float cx = screenPos.x - static_cast<float>(Screen::width()) * 0.5f;
  const float cy = screenPos.y - static_cast<float>(Screen::height()) * 0.5f;
  return {origin.x + cx * s.x, origin.y + cy * s.y, 0.0f};
}

GameObject* UICamera::Raycast(Vector2 screenPos) const {
  const Vector3 world = ScreenToWorld(screenPos);
  GameObject* best = nullptr;
  std::int32_t bestPanel = 0;
  std::int32_t bestWidget = 0;
  // Searches from the camera's own root, so colliders under other roots are not considered.
  for (const UICollider* c : transform()->root()->gameObject()->GetComponentsInChildren<UICollider>(false)) {
    if (!c->isActiveAndEnabled()) continue;
    const Rect r = c->worldRect();
    if (world.x < r.xMin() || world.x > r.xMax() || world.y < r.yMin() || world.y > r.yMax()) continue;
    GameObject* go = c->gameObject();
    if (!ShownByPanels(go, world)) continue;
    const std::int32_t pd = PanelDepth(go);
    const auto* w = go->GetComponent<UIWidget>();
    const std::int32_t wd = w != nullptr ? w->depth : 0;
    // Panel depth decides and widget depth only breaks ties: depth 0 in a panel of depth 2 beats
    // depth 5 in a panel of depth 1. When both are equal, >= lets the one found later win.
    if (best == nullptr || pd > bestPanel || (pd == bestPanel && wd >= bestWidget)) {
      best = go;
      bestPanel = pd;
      bestWidget = wd;
    }
  }
  return best;
}

UICamera* UICamera::main() {
  for (GameObject* root : World::Instance().Roots()) {
    for (UICamera* cam : root->GetComponentsInChildren<UICamera>(false)) {
      if (cam->isActiveAndEnabled()) return cam;
    }
  }
  return nullptr;
}

GameObject* UICamera::hoveredObject() {
  const UICamera* cam = main();
  if (cam == nullptr || !Input::mousePresent()) return nullptr;
  return cam->Raycast(Input::mousePosition());
}

bool UICamera::isOverUI() {
  const UICamera* cam = main();
  if (cam == nullptr) return false;
  for (const Touch& t : Input::touches()) {
    // Only cancelled touches are left out, so one that has just ended still counts.
    if (t.phase != TouchPhase::Canceled && cam->Raycast(t.position) != nullptr) return true;
  }
  return hoveredObject() != nullptr;
}

GameObject* UIDriver::Find(std::string_view path) {
  // Splits at the first slash: "Root/Bar/Icon" gives the root "Root" and the path "Bar/Icon" below
  // it. Without a slash the whole path is the root's name.
  const std::size_t slash = path.find('/');
  const std::string rootName(path.substr(0, slash));
  GameObject* root = nullptr;
  for (GameObject* r : World::Instance().Roots()) {
    // Several roots may share a name, so an active one is preferred; FindRoot is asked only when
    // there is none.
    if (r->name() == rootName && r->activeInHierarchy()) {
      root = r;
      break;
    }
  }
  if (root == nullptr) root = GameObject::FindRoot(rootName);
  if (root == nullptr || slash == std::string_view::npos) return root;
  Transform* t = root->transform()->Find(path.substr(slash + 1));
  return t != nullptr ? t->gameObject() : nullptr;
}

bool UIDriver::IsHittable(const GameObject* go) {
  // Presence is tested first, because Click passes on the pointer it was given, null included.
  if (!IsPresent(go) || !go->activeInHierarchy()) return false;
  const auto* c = go->GetComponent<UICollider>();
  return c != nullptr && c->enabled();
}

bool UIDriver::Press(std::string_view path, bool isPressed) {
  GameObject* go = Hittable(path, "press");
  if (go == nullptr) return false;
  Deliver(go, [isPressed](UIEventReceiver& r) { r.OnPress(isPressed); });
  return true;
}

namespace {

Vector3 pointer;

// Press, release and click on a hittable object, the pointer placed already.
void DeliverClick(GameObject* go) {
  // A handler may destroy the object, so the reference is tested before each further delivery.
  ObjectRef<GameObject> ref(go);
  Deliver(go, [](UIEventReceiver& r) { r.OnPress(true); });
  if (ref) Deliver(go, [](UIEventReceiver& r) { r.OnPress(false); });
  // A release that closed or disabled the target takes the click away.
  if (ref && UIDriver::IsHittable(go)) Deliver(go, [](UIEventReceiver& r) { r.OnClick(); });
}

}  // namespace

Vector3 UIDriver::pointerPosition() { return pointer; }

bool UIDriver::Click(GameObject* go, Vector2 localOffset) {
  if (!IsHittable(go)) {
    ELOG_WARN("ui click: '{}' cannot be hit", go != nullptr ? go->name() : std::string("(none)"));
    return false;
  }
  pointer = go->transform()->TransformPoint(Vector3(localOffset.x, localOffset.y, 0.0f));
  DeliverClick(go);
  return true;
}

bool UIDriver::Click(GameObject* go) { return Click(go, Vector2(0.0f, 0.0f)); }

bool UIDriver::Click(std::string_view path) {
  GameObject* go = Hittable(path, "click");
  return go != nullptr && Click(go);
}

namespace {

// The nearest object at or above the target whose receiver takes drags.
std::pair<GameObject*, UIEventReceiver*> DragReceiver(std::string_view path) {
  GameObject* go = Hittable(path, "drag");
  if (go == nullptr) return {nullptr, nullptr};
  for (GameObject* o = go; o != nullptr; o = o->parent()) {
    // Receivers has already dropped disabled ones, so a disabled drag receiver lets the drag go on
    // to the parents.
    for (UIEventReceiver* r : Receivers(o)) {
      if (r->WantsDrag()) return {o, r};
    }
  }
  ELOG_WARN("ui drag: nothing at or above '{}' takes drags", std::string(path));
  return {nullptr, nullptr};
}

struct HeldDrag {
  // Stands guard for the receiver pointer, which is used only while this object is still there.
  ObjectRef<GameObject> target;
  UIEventReceiver* receiver = nullptr;
};
HeldDrag held;

}  // namespace

bool UIDriver::Drag(std::string_view path, Vector2 delta) {
  if (!BeginDrag(path, delta)) return false;
  // The result is not needed: if a handler destroyed the target during the drag, nothing is left
  // to end.
  EndDrag();
  return true;
}

bool UIDriver::BeginDrag(std::string_view path, Vector2 delta) {
  // A drag still held is finished first, so its receiver gets its end and release before the new
  // one starts.
  if (held.receiver != nullptr) EndDrag();
  auto [target, receiver] = DragReceiver(path);
  if (receiver == nullptr) return false;
  ObjectRef<GameObject> ref(target);
  receiver->OnPress(true);
  if (ref) receiver->OnDragStart();
  if (ref) receiver->OnDrag(delta);
  // Held only if the target outlived the handlers; the call still returns true, as the press was
  // delivered.
  if (ref) held = {ref, receiver};
  return true;
}

bool UIDriver::EndDrag() {
  // Emptied before the handlers run, so a drag begun from inside OnDragEnd keeps the slot.
  const HeldDrag h = std::exchange(held, HeldDrag{});
  if (h.receiver == nullptr || !h.target) return false;
  ObjectRef<GameObject> ref = h.target;
  h.receiver->OnDragEnd();
  if (ref) h.receiver->OnPress(false);
  return true;
}

bool UIDriver::ClickAt(Vector2 screenPos) {
  const UICamera* cam = UICamera::main();
  GameObject* go = cam != nullptr ? cam->Raycast(screenPos) : nullptr;
  if (go == nullptr) return false;
  // The camera cannot be null here, because the object came from its raycast.
  pointer = cam->ScreenToWorld(screenPos);
  DeliverClick(go);
  return true;
}

}  // namespace engine
