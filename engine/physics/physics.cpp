/*
 * Moves rigid bodies, reports overlaps between colliders, answers ray and point queries, and turns
 * pointer input into mouse events. One process-wide state hooks itself into the frame driver on
 * first use: the fixed update steps bodies, runs receivers and then compares the overlaps with
 * those of the step before, while the frame update follows the pointer. Queries walk the live
 * hierarchy anew on each call, so there is no index to keep in step. Overlaps are reported and
 * nothing more; no code here pushes bodies apart.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/process_global.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/camera_projection.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace engine {

namespace {

bool Live(const Behaviour* b) { return IsPresent(b) && b->isActiveAndEnabled(); }
bool OnLayer(const Component* c, std::int32_t mask) { return (mask & (1 << c->gameObject()->layer())) != 0; }

// The order is that of the roots and then of their components, and it settles ties in the queries
// below. The raw pointers hold until something is destroyed, so a result must not be kept across
// receiver calls.
template <class T>
std::vector<T*> LiveAll() {
  std::vector<T*> out;
  for (GameObject* root : World::Instance().Roots()) {
    for (T* c : root->GetComponentsInChildren<T>(false)) {
      if (Live(c)) out.push_back(c);
    }
  }
  return out;
}

// Calls f on every live receiver of the object, from a snapshot: a receiver destroyed by an
// earlier one is skipped.
template <class F>
void Deliver(GameObject* go, F&& f) {
  if (!IsPresent(go)) return;
  std::vector<ObjectRef<Behaviour>> refs;
  for (std::size_t i = 0; i < go->componentCount(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go->GetComponentAt(i));
    if (Live(b) && dynamic_cast<PhysicsReceiver*>(b) != nullptr) refs.emplace_back(b);
  }
  for (const ObjectRef<Behaviour>& r : refs) {
    if (Live(r.Get())) f(*dynamic_cast<PhysicsReceiver*>(r.Get()));
  }
}

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 Scaled(Vector3 a, Vector3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }

// Sphere pairs compare centre distance with the radius sum, and a sphere meets any other shape
// through that shape's bounds. The remaining pairs, capsules included, compare their axis-aligned
// bounds. Touching counts as overlap in the sphere tests.
bool Overlap(const Collider& a, const Collider& b) {
  const auto* sa = dynamic_cast<const SphereCollider*>(&a);
  const auto* sb = dynamic_cast<const SphereCollider*>(&b);
  if (sa != nullptr && sb != nullptr) {
    const float r = sa->worldRadius() + sb->worldRadius();
    return (sa->worldCenter() - sb->worldCenter()).sqrMagnitude() <= r * r;
  }
  if (sa != nullptr || sb != nullptr) {
    const SphereCollider& s = sa != nullptr ? *sa : *sb;
    const Bounds box = (sa != nullptr ? b : a).bounds();
    const Vector3 c = s.worldCenter();
    // The box point closest to the centre decides. With a box from -2 to 2 on each axis and a
    // sphere of radius 1 at (3, 0, 0) it is (2, 0, 0), so 1 <= 1 overlaps. A centre inside the box
    // is its own nearest point, at distance 0.
    const Vector3 nearest(std::clamp(c.x, box.min.x, box.max.x), std::clamp(c.y, box.min.y, box.max.y),
                          std::clamp(c.z, box.min.z, box.max.z));
    return (nearest - c).sqrMagnitude() <= s.worldRadius() * s.worldRadius();
  }
  return a.bounds().Intersects(b.bounds());
}

bool Overlap(const Collider2D& a, const Collider2D& b) {
  const auto* ca = dynamic_cast<const CircleCollider2D*>(&a);
  const auto* cb = dynamic_cast<const CircleCollider2D*>(&b);
  if (ca != nullptr && cb != nullptr) {
    const float r = ca->worldRadius() + cb->worldRadius();
    return (ca->worldCenter() - cb->worldCenter()).sqrMagnitude() <= r * r;
  }
  if (ca != nullptr || cb != nullptr) {
    const CircleCollider2D& c = ca != nullptr ? *ca : *cb;
    const Rect r = (ca != nullptr ? b : a).worldRect();
    const Vector2 p = c.worldCenter();
    const Vector2 nearest(std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax()));
    return (nearest - p).sqrMagnitude() <= c.worldRadius() * c.worldRadius();
  }
  const Rect ra = a.worldRect();
  const Rect rb = b.worldRect();
  return ra.xMin() <= rb.xMax() && ra.xMax() >= rb.xMin() && ra.yMin() <= rb.yMax() && ra.yMax() >= rb.yMin();
}

// Entry distance of the ray into the box, none when it misses.
std::optional<float> RayBox(const Ray& ray, const Bounds& b) {
  // Starting at 0 leaves out what lies behind the origin and makes a ray that starts inside the
  // box enter at 0.
  float tmin = 0.0f;
  float tmax = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {b.min.x, b.min.y, b.min.z};
  const float hi[3] = {b.max.x, b.max.y, b.max.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-8f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box where its spans on all axes overlap. From x = -5 towards +x, a box
    // from -1 to 1 spans 4 to 6, so the entry is 4.
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  return tmin;
}

// Solves the quadratic with its leading coefficient taken as 1, so the ray direction must be a
// unit vector. From z = -5 towards +z, a unit sphere at the origin gives b = -5, k = 24, disc = 1
// and a hit at 4. An origin inside the sphere gives 0.
std::optional<float> RaySphere(const Ray& ray, Vector3 c, float r) {
  const Vector3 m = ray.origin - c;
  const float b = Vector3::Dot(m, ray.direction);
  const float k = Vector3::Dot(m, m) - r * r;
  if (k > 0.0f && b > 0.0f) return std::nullopt;
  const float disc = b * b - k;
  if (disc < 0.0f) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

// An upright capsule: the side of the cylinder between the cap centres, then the caps.
std::optional<float> RayCapsule(const Ray& ray, Vector3 c, float r, float halfSpine) {
  std::optional<float> best;
  const auto keep = [&best](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  const float ox = ray.origin.x - c.x;
  const float oz = ray.origin.z - c.z;
  // Squared horizontal length of the direction: 1 for a level unit ray, smaller for a tilted one,
  // so it stays in the formula. Near 0 the ray is vertical and can enter through the caps alone.
  const float a = ray.direction.x * ray.direction.x + ray.direction.z * ray.direction.z;
  const float b = ox * ray.direction.x + oz * ray.direction.z;
  const float k = ox * ox + oz * oz - r * r;
  if (a > 1e-12f) {
    const float disc = b * b - a * k;
    if (disc >= 0.0f) {
      const float t = std::max(0.0f, (-b - std::sqrt(disc)) / a);
      const float far = (-b + std::sqrt(disc)) / a;
      const float y = ray.origin.y + ray.direction.y * t - c.y;
      // A negative far root puts the whole cylinder behind the origin. An entry beyond the spine's
      // ends is dropped, because from there the capsule is reached through a cap.
      if (far >= 0.0f && std::fabs(y) <= halfSpine) keep(t);
    }
  }
  keep(RaySphere(ray, Vector3(c.x, c.y + halfSpine, c.z), r));
  keep(RaySphere(ray, Vector3(c.x, c.y - halfSpine, c.z), r));
  return best;
}

// The references tell whether a side still exists; the raw pointers are compared and never
// followed, so a pair can be matched after one side was destroyed.
template <class C>
struct Contact {
  ObjectRef<C> a, b;
  const C* rawA;
  const C* rawB;
  bool trigger;
};

struct PhysicsState {
  PhysicsState() {
    FrameDriver& fd = FrameDriver::Instance();
    fixedToken = fd.fixedUpdate.Add([] { Physics::Simulate(); });
    updateToken = fd.update.Add([] { Physics::UpdatePointer(); });
  }
  ~PhysicsState() {
    FrameDriver& fd = FrameDriver::Instance();
    fd.fixedUpdate.Remove(fixedToken);
    fd.update.Remove(updateToken);
  }
  PhysicsState(const PhysicsState&) = delete;
  PhysicsState& operator=(const PhysicsState&) = delete;

  Event<>::Token fixedToken = 0;
  Event<>::Token updateToken = 0;
  std::vector<Contact<Collider>> contacts;
  std::vector<Contact<Collider2D>> contacts2D;
  ObjectRef<GameObject> hovered;
  ObjectRef<GameObject> pressed;
  std::optional<Vector2> downAt;
  Event<Vector3, GameObject*> sceneTapped;
};

// The first call builds the state, and with it the frame driver subscriptions.
PhysicsState& State() { return ProcessGlobal<PhysicsState>(); }

enum class Stage { Enter, Stay, Exit };

// Tells the receivers on self's own object, not those on its parents. On an exit the other side
// may be gone, and then receivers get null for it.
void Tell(Collider* self, Collider* other, bool trigger, Stage stage) {
  if (!IsPresent(self)) return;
  GameObject* go = self->gameObject();
  if (trigger) {
    Deliver(go, [&](PhysicsReceiver& r) {
      stage == Stage::Enter ? r.OnTriggerEnter(other) : stage == Stage::Stay ? r.OnTriggerStay(other) : r.OnTriggerExit(other);
    });
    return;
  }
  const Collision c{other, IsPresent(other) ? other->gameObject() : nullptr, Vector3()};
  Deliver(go, [&](PhysicsReceiver& r) {
    stage == Stage::Enter ? r.OnCollisionEnter(c) : stage == Stage::Stay ? r.OnCollisionStay(c) : r.OnCollisionExit(c);
  });
}

void Tell(Collider2D* self, Collider2D* other, bool trigger, Stage stage) {
  if (!IsPresent(self)) return;
  GameObject* go = self->gameObject();
  if (trigger) {
    Deliver(go, [&](PhysicsReceiver& r) {
      stage == Stage::Enter   ? r.OnTriggerEnter2D(other)
      : stage == Stage::Stay ? r.OnTriggerStay2D(other)
                             : r.OnTriggerExit2D(other);
    });
    return;
  }
  const Collision2D c{other, IsPresent(other) ? other->gameObject() : nullptr, Vector2()};
  Deliver(go, [&](PhysicsReceiver& r) {
    stage == Stage::Enter   ? r.OnCollisionEnter2D(c)
    : stage == Stage::Stay ? r.OnCollisionStay2D(c)
                           : r.OnCollisionExit2D(c);
  });
}

// New overlaps enter, kept ones stay, lost ones (or a side gone) exit.
template <class C>
void Contacts(std::vector<Contact<C>>& contacts) {
  const std::vector<C*> all = LiveAll<C>();
  std::vector<Contact<C>> now;
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i]->gameObject() == all[j]->gameObject() || !Overlap(*all[i], *all[j])) continue;
      now.push_back({ObjectRef<C>(all[i]), ObjectRef<C>(all[j]), all[i], all[j], all[i]->isTrigger || all[j]->isTrigger});
    }
  }
  // Hierarchy order can change between steps, so a pair matches with its sides swapped too.
  auto same = [](const Contact<C>& x, const Contact<C>& y) {
    return (x.rawA == y.rawA && x.rawB == y.rawB) || (x.rawA == y.rawB && x.rawB == y.rawA);
  };
  std::vector<Contact<C>> before = std::move(contacts);
  // Exits go out before the enters and stays of the same step. A disabled collider is missing from
  // the new list as well, so its contacts end here too.
  for (const Contact<C>& old : before) {
    const bool kept = std::any_of(now.begin(), now.end(), [&](const Contact<C>& n) { return same(n, old); });
    if (kept) continue;
    C* a = old.a.Get();
    C* b = old.b.Get();
    Tell(a, b, old.trigger, Stage::Exit);
    Tell(b, a, old.trigger, Stage::Exit);
  }
  for (Contact<C>& n : now) {
    auto it = std::find_if(before.begin(), before.end(), [&](const Contact<C>& o) { return same(o, n); });
    const Stage stage = it == before.end() ? Stage::Enter : Stage::Stay;
    if (it != before.end()) n.trigger = it->trigger;  // a contact keeps its kind until it ends
    // The references are read again for each call, as a receiver may just have destroyed either
    // side; such a pair stays listed and ends on the next step.
    Tell(n.a.Get(), n.b.Get(), n.trigger, stage);
    Tell(n.b.Get(), n.a.Get(), n.trigger, stage);
  }
  contacts = std::move(now);
}

// 2D colliders are asked when the ray meets no 3D one, so a 3D hit wins even over a nearer 2D one.
// The camera's culling mask keeps colliders on masked-out layers from taking the pointer.
GameObject* UnderPointer(Vector2 screenPos) {
  Camera* cam = Camera::main();
  if (cam == nullptr) return nullptr;
  const Ray ray = Physics::ScreenPointToRay(*cam, screenPos);
  if (std::optional<RaycastHit> hit = Physics::Raycast(ray, cam->farClipPlane, cam->cullingMask)) {
    return hit->collider->gameObject();
  }
  Collider2D* c = Physics2D::GetRayIntersection(ray, cam->farClipPlane, cam->cullingMask);
  return c != nullptr ? c->gameObject() : nullptr;
}

}  // namespace

void Collider::OnEnable() { Physics::EnsureInstalled(); }
void Collider2D::OnEnable() { Physics::EnsureInstalled(); }

// Rotation is not applied: the box stays aligned to the world axes. The half size uses absolute
// values, so size 2 under scale -3 gives 3 and min stays below max.
Bounds BoxCollider::bounds() const {
  const Vector3 s = transform()->lossyScale();
  const Vector3 c = transform()->position() + Scaled(center, s);
  const Vector3 half(std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f);
  return {c - half, c + half};
}

Vector3 SphereCollider::worldCenter() const {
  return transform()->position() + Scaled(center, transform()->lossyScale());
}
float SphereCollider::worldRadius() const { return radius * MaxAbs(transform()->lossyScale()); }
Bounds SphereCollider::bounds() const {
  const Vector3 r(worldRadius(), worldRadius(), worldRadius());
  return {worldCenter() - r, worldCenter() + r};
}

Vector3 CapsuleCollider::worldCenter() const {
  return transform()->position() + Scaled(center, transform()->lossyScale());
}
float CapsuleCollider::worldRadius() const {
  const Vector3 s = transform()->lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.z));
}
// Distance from the centre to each cap centre. The height includes the caps: height 2 with radius
// 0.5 at scale 1 gives 0.5. A height below the diameter gives 0, which leaves a sphere.
float CapsuleCollider::worldHalfSpine() const {
  return std::max(0.0f, height * std::fabs(transform()->lossyScale().y) * 0.5f - worldRadius());
}
Bounds CapsuleCollider::bounds() const {
  const float r = worldRadius();
  const Vector3 half(r, worldHalfSpine() + r, r);
  return {worldCenter() - half, worldCenter() + half};
}

Rect BoxCollider2D::worldRect() const {
  const Vector3 s = transform()->lossyScale();
  const Vector3 p = transform()->position();
  const float w = std::fabs(size.x * s.x);
  const float h = std::fabs(size.y * s.y);
  return {p.x + offset.x * s.x - w * 0.5f, p.y + offset.y * s.y - h * 0.5f, w, h};
}
bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  const Rect r = worldRect();
  return point.x >= r.xMin() && point.x <= r.xMax() && point.y >= r.yMin() && point.y <= r.yMax();
}

Vector2 CircleCollider2D::worldCenter() const {
  const Vector3 s = transform()->lossyScale();
  const Vector3 p = transform()->position();
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}
float CircleCollider2D::worldRadius() const {
  const Vector3 s = transform()->lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}
bool CircleCollider2D::OverlapPoint(Vector2 point) const {
  return (point - worldCenter()).sqrMagnitude() <= worldRadius() * worldRadius();
}
Rect CircleCollider2D::worldRect() const {
  const Vector2 c = worldCenter();
  const float r = worldRadius();
  return {c.x - r, c.y - r, r * 2.0f, r * 2.0f};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask) {
  EnsureInstalled();
  std::vector<RaycastHit> hits;
  for (Collider* c : LiveAll<Collider>()) {
    if (!OnLayer(c, layerMask)) continue;
    std::optional<float> t;
    if (const auto* s = dynamic_cast<const SphereCollider*>(c)) {
      t = RaySphere(ray, s->worldCenter(), s->worldRadius());
    } else if (const auto* k = dynamic_cast<const CapsuleCollider*>(c)) {
      t = RayCapsule(ray, k->worldCenter(), k->worldRadius(), k->worldHalfSpine());
    } else {
      t = RayBox(ray, c->bounds());
    }
    if (t && *t <= maxDistance) hits.push_back({c, ray.GetPoint(*t), *t});
  }
  // Stable, so hits at equal distance keep hierarchy order, and Raycast takes the first of them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

Ray Physics::ScreenPointToRay(const Camera& camera, Vector2 screenPos) {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const float aspect = w / h;
  // Maps pixels to -1..1 across the screen: x = 600 of 800 gives 0.5. Width and height must not be
  // zero.
  const float nx = screenPos.x / w * 2.0f - 1.0f;
  const float ny = screenPos.y / h * 2.0f - 1.0f;
  const Transform* t = camera.transform();
  const Quaternion rot = t->rotation();
  if (camera.orthographic) {
    const Vector3 local(nx * camera.orthographicSize * aspect, ny * camera.orthographicSize, camera.nearClipPlane);
    return {t->position() + rot * local, (rot * Vector3::forward()).normalized()};
  }
  const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  // A point at depth 1 in camera space; scaled by the near distance it becomes the origin, so the
  // ray starts on the near plane. With a 90 degree field of view tanHalf is 1, and the top edge
  // looks up by 45 degrees.
  const Vector3 local(nx * tanHalf * aspect, ny * tanHalf, 1.0f);
  return {t->position() + rot * (local * camera.nearClipPlane), (rot * local).normalized()};
}

std::optional<Vector2> Physics::WorldToScreenPoint(const Camera& camera, Vector3 worldPos) {
  return ProjectToScreen(camera, worldPos);
}

std::optional<Vector2> Physics::WorldToViewportPoint(const Camera& camera, Vector3 worldPos) {
  const std::optional<Vector2> p = WorldToScreenPoint(camera, worldPos);
  if (!p) return std::nullopt;
  return Vector2(p->x / static_cast<float>(Screen::width()), p->y / static_cast<float>(Screen::height()));
}

// Plane points satisfy dot(p, normal) + distance = 0. From height 10 straight down onto the ground
// plane, along is -1 and enter is 10. Either side can be hit; a parallel ray gives nothing, even
// inside the plane.
std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float along = Vector3::Dot(ray.direction, normal);
  if (std::fabs(along) < 1e-6f) return std::nullopt;
  const float enter = -(Vector3::Dot(ray.origin, normal) + distance) / along;
  if (enter < 0.0f) return std::nullopt;
  return enter;
}

void Rigidbody::Step(float dt) {
  if (mass > 0.0f) velocity = velocity + pendingForce_ * (dt / mass);
  // Cleared even when the mass is not positive, so a force acts for one step at most.
  pendingForce_ = Vector3();
  if (useGravity) velocity = velocity + kGravity * dt;
  Transform* t = transform();
  // Uses the velocity just updated, so this step's force and gravity already move the body.
  t->SetPosition(t->position() + velocity * dt);
  if (freezeRotation) return;
  // The floor at 0 keeps strong drag from reversing the spin: drag 0.05 over 0.02 s leaves 0.999
  // of it, drag 100 leaves none.
  angularVelocity = angularVelocity * std::max(0.0f, 1.0f - angularDrag * dt);
  const Vector3 turn = angularVelocity * (dt * Mathf::Rad2Deg);
  if (turn.sqrMagnitude() > 0.0f) t->SetRotation(Quaternion::Euler(turn) * t->rotation());
}

// True when the joint broke. A force equal to the limit holds. Receivers are told before the joint
// is destroyed, so they can still read it.
bool Physics::ApplyJointForce(Joint* joint, float force) {
  if (!Live(joint) || !(force > joint->breakForce)) return false;
  Deliver(joint->gameObject(), [force](PhysicsReceiver& r) { r.OnJointBreak(force); });
  Destroy(joint);
  return true;
}

bool Physics::ApplyJointForce(Joint2D* joint, float force) {
  if (!Live(joint) || !(force > joint->breakForce)) return false;
  Deliver(joint->gameObject(), [joint](PhysicsReceiver& r) { r.OnJointBreak2D(joint); });
  Destroy(joint);
  return true;
}

// Order matters: bodies move, then FixedUpdate runs, then contacts are compared. Contacts
// therefore see what receivers moved, and a force added in FixedUpdate acts on the next step.
void Physics::Simulate() {
  PhysicsState& s = State();
  std::vector<ObjectRef<GameObject>> objects;
  for (GameObject* root : World::Instance().Roots()) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (!go->activeInHierarchy()) continue;
      objects.emplace_back(go);
      for (Transform* child : go->transform()->children()) stack.push_back(child->gameObject());
    }
  }
  const float dt = Time::fixedDeltaTime();
  for (const ObjectRef<GameObject>& go : objects) {
    GameObject* g = go.Get();
    if (g == nullptr) continue;
    Rigidbody* body = g->GetComponent<Rigidbody>();
    if (body != nullptr && body->enabled()) body->Step(dt);
  }
  // Runs on the list taken at the start, so an object created in here waits a step for its first
  // FixedUpdate, though its colliders count in the contacts below.
  for (const ObjectRef<GameObject>& go : objects) Deliver(go.Get(), [](PhysicsReceiver& r) { r.FixedUpdate(); });
  Contacts(s.contacts);
  Contacts(s.contacts2D);
}

void Physics::UpdatePointer() {
  PhysicsState& s = State();
  const std::optional<Vector2> at = Input::pointerPosition();
  const bool touching = Input::touchCount() > 0;
  const TouchPhase phase = touching ? Input::GetTouch(0).phase : TouchPhase::Stationary;
  const bool down = Input::GetMouseButtonDown(0) || (touching && phase == TouchPhase::Began);
  const bool up = Input::GetMouseButtonUp(0) || (touching && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled));
  const bool held = Input::GetMouseButton(0) || (touching && !up);

  GameObject* hit = at ? UnderPointer(*at) : nullptr;
  if (hit != s.hovered.Get()) {
    if (GameObject* old = s.hovered.Get()) Deliver(old, [](PhysicsReceiver& r) { r.OnMouseExit(); });
    s.hovered = hit;
    if (hit != nullptr) Deliver(hit, [](PhysicsReceiver& r) { r.OnMouseEnter(); });
  }
  if (hit != nullptr) Deliver(hit, [](PhysicsReceiver& r) { r.OnMouseOver(); });
  // Kept even when the press hits nothing, because a tap on empty space is reported too.
  if (down) s.downAt = at;
  if (down && hit != nullptr) {
    s.pressed = hit;
    Deliver(hit, [](PhysicsReceiver& r) { r.OnMouseDown(); });
  } else if (held && !down) {
    // Drags go to the object that was pressed, wherever the pointer is now, and begin the frame
    // after the press.
    if (GameObject* p = s.pressed.Get()) Deliver(p, [](PhysicsReceiver& r) { r.OnMouseDrag(); });
  }
  if (up) {
    if (GameObject* p = s.pressed.Get()) {
      Deliver(p, [](PhysicsReceiver& r) { r.OnMouseUp(); });
      if (p == hit) Deliver(p, [](PhysicsReceiver& r) { r.OnMouseUpAsButton(); });
    }
    s.pressed = nullptr;
    const std::optional<Vector2> from = std::exchange(s.downAt, std::nullopt);
    Camera* cam = Camera::main();
    if (from && at && cam != nullptr && Vector2::Distance(*from, *at) <= kTapSlop) {
      // Tests 3D colliders alone; a tap that meets none is reported with a null object, and its
      // zero point means nothing then.
      const std::optional<RaycastHit> tap = Raycast(ScreenPointToRay(*cam, *at), cam->farClipPlane, cam->cullingMask);
      if (tap) {
        s.sceneTapped.Invoke(tap->point, tap->collider->gameObject());
      } else {
        s.sceneTapped.Invoke(Vector3(), static_cast<GameObject*>(nullptr));
      }
    }
  }
}

Event<Vector3, GameObject*>& Physics::sceneTapped() { return State().sceneTapped; }

void Physics::EnsureInstalled() { State(); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
  Physics::EnsureInstalled();
  for (Collider2D* c : LiveAll<Collider2D>()) {
    if (OnLayer(c, layerMask) && c->OverlapPoint(point)) return c;
  }
  return nullptr;
}

Collider2D* Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, std::int32_t layerMask) {
  Physics::EnsureInstalled();
  Collider2D* best = nullptr;
  float bestT = maxDistance;
  for (Collider2D* c : LiveAll<Collider2D>()) {
    if (!OnLayer(c, layerMask) || std::fabs(ray.direction.z) < 1e-8f) continue;
    // Each collider is treated as flat at its own z: from z = -10 along +z, one at z = 0 gives t =
    // 10. Rays parallel to that plane were skipped above, which avoids dividing by zero.
    const float t = (c->transform()->position().z - ray.origin.z) / ray.direction.z;
    // bestT narrows from maxDistance to the nearest hit; at equal distance the later collider
    // wins.
    if (t < 0.0f || t > bestT) continue;
    const Vector3 p = ray.GetPoint(t);
    if (c->OverlapPoint({p.x, p.y})) {
      best = c;
      bestT = t;
    }
  }
  return best;
}

}  // namespace engine
