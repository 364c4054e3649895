/*
 * Implements the transform tree: walking and searching it, ordering siblings, moving nodes between
 * parents, and converting between local and world space. Only local values are combined here;
 * world values come from walking the parent_ chain up to the root. A node without a parent is
 * instead listed among the world's roots, so ordering and reparenting each have a child path and a
 * root path.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {
// A zero scale axis cannot be undone, so it yields 0 rather than infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
Vector3 InvScale(Vector3 v, Vector3 s) { return {SafeDiv(v.x, s.x), SafeDiv(v.y, s.y), SafeDiv(v.z, s.z)}; }
}  // namespace

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which SetParent relies on to refuse a node as its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(std::int32_t index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Walks down one name per level, so "a/b" is child a, then its child b. The first child with a
// matching name is taken without going back to a later namesake. Empty parts, as in "/a", "a/" or
// "a//b", find nothing.
Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* at = this;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return nullptr;
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
    if (slash == std::string_view::npos) return const_cast<Transform*>(at);
    start = slash + 1;
  }
}

std::int32_t Transform::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<std::int32_t>(it - parent_->children_.begin());
  }
  if (IsDestroyed()) return 0;
  const auto roots = World::Instance().RootsOfScene(gameObject()->scene());
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return static_cast<std::int32_t>(it - roots.begin());
}

void Transform::SetSiblingIndex(std::int32_t index) {
  if (IsDestroyed()) return;
  if (parent_ != nullptr) {
    auto& list = parent_->children_;
    parent_->NoteChildChange();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts positions after the removal, so it is where the node ends up: moving A to 2
    // in A B C D gives B C A D. Values out of range go to the nearest end.
    const auto at = static_cast<std::size_t>(std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    return;
  }
  // A root moves among the roots of its own scene.
  auto& roots = World::Instance().roots_;
  GameObject* self = gameObject();
  roots.erase(std::find(roots.begin(), roots.end(), self));
  // The root list mixes scenes, so only roots of the same scene are counted. With A and B in this
  // scene and X in another, index 1 in A X B lands just before B; an index past the last one
  // leaves pos at the end of the list.
  const std::int32_t scene = self->scene_;
  std::int32_t seen = 0;
  auto pos = roots.begin();
  for (; pos != roots.end(); ++pos) {
    if ((*pos)->scene_ != scene) continue;
    if (seen == index) break;
    ++seen;
  }
  // A negative index never equals seen, so the loop ran to the end; the place is looked up again
  // as the scene's first root.
  if (index < 0) {
    pos = std::find_if(roots.begin(), roots.end(), [scene](GameObject* g) { return g->scene_ == scene; });
  }
  roots.insert(pos, self);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (IsDestroyed() || (parent != nullptr && parent->IsDestroyed())) {
    ELOG_ERROR("SetParent refused: object or parent already destroyed");
    return;
  }
  // Nothing moves here, so the node also keeps its place among its siblings.
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsChildOf(this)) {
    ELOG_ERROR("SetParent refused: '{}' cannot go below itself", gameObject()->name());
    return;
  }
  // The world values are walked up the old chain only when they are to be kept.
  Vector3 worldPos;
  Quaternion worldRot;
  Vector3 worldScale;
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }

  World& world = World::Instance();
  GameObject* self = gameObject();
  if (parent_ != nullptr) {
    // base() of a reverse iterator points one past the element it stands for, hence the step back
    // before erasing.
    auto& list = parent_->children_;
    // From the back: pools park and reuse their newest children first.
    list.erase(std::find(list.rbegin(), list.rend(), this).base() - 1);
    parent_->NoteChildChange();
  } else {
    world.RemoveRoot(self);
  }
  parent_ = parent;
  Touch();
  if (parent != nullptr) {
    parent->children_.push_back(this);
    parent->NoteChildChange();
  } else {
    world.AddRoot(self, world.activeScene());
  }

  // Must follow the change of parent_, since the world values are now turned into local ones
  // against the new parent. World scale 6 below a parent of scale 2 becomes local 3. Without
  // worldPositionStays the local values stay and the object may jump in the world.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    localScale_ = parent != nullptr ? InvScale(worldScale, parent->lossyScale()) : worldScale;
  }
  world.RefreshActive(self, parent == nullptr || parent->gameObject()->activeInHierarchy());
}

// Each ancestor scales, then rotates, then offsets the point, nearest parent first. Local x 1
// below an unrotated parent at x 10 with scale 2 ends at 12.
Vector3 Transform::ChainPosition() const {
  Vector3 p = localPosition_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  }
  return p;
}

// Needs a parent, as parent_ is dereferenced unchecked.
void Transform::SetChainPosition(Vector3 world) { localPosition_ = parent_->InverseTransformPoint(world); }

Quaternion Transform::ChainRotation() const {
  Quaternion q = localRotation_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  // Cancels the parent's world rotation from the left, matching the parent-first product in
  // ChainRotation; normalizing keeps rounding errors from building up.
  localRotation_ = (parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * world : world).normalized();
}

// Multiplies the scales axis by axis and ignores rotations, so below a rotated, unevenly scaled
// parent it is only an approximation.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  }
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The recursion undoes the outermost ancestor first, then each level takes off its offset,
  // rotation and scale, the reverse of TransformPoint.
  const Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  return InvScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 dir = worldPoint - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
