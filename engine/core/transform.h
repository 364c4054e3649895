#pragma once
// Position, rotation and scale of a game object, and its place in the tree. Every game object has
// exactly one Transform, created with it and destroyed with it. World values are computed from
// the parent chain on demand.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform* parent() const { return parent_; }
  // Re-parents; null makes the object a root of the active scene. With worldPositionStays the
  // world position, rotation and scale are kept, otherwise the local values. Refused (logged) when
  // the new parent is this transform or below it.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  std::int32_t childCount() const { return static_cast<std::int32_t>(children_.size()); }
  // Null when out of range.
  Transform* GetChild(std::int32_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Names separated by "/", each matched exactly against the direct children in order (inactive
  // ones included); the first match is followed. Empty path or a "//" segment finds nothing.
  Transform* Find(std::string_view path) const;
  std::int32_t GetSiblingIndex() const;
  void SetSiblingIndex(std::int32_t index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
    ChildChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  // Roots answer from their local values; only children walk the parent chain.
  Vector3 position() const { return parent_ == nullptr ? localPosition_ : ChainPosition(); }
  void SetPosition(Vector3 world) {
    if (parent_ == nullptr) {
      localPosition_ = world;
    } else {
      SetChainPosition(world);
    }
    Touch();
    ChildChanged();
  }
  Quaternion rotation() const { return parent_ == nullptr ? localRotation_ : ChainRotation(); }
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // The product of the scales up the chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  // Moves by a world-space offset.
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler angles about the local axes.
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  // Turns forward toward a world point.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

  // For owners that keep a copy of a node's position: once watched, every move, re-parenting or
  // destruction of the node (or of a component on it) counts in WatchedChanges, so the copy knows
  // when to be read again. Main thread only.
  void Watch() { watched_ = true; }
  static std::uint64_t WatchedChanges() { return watchedChanges_; }

  // Counts what can change a layout of this node's children: a child added, removed or moved in
  // the sibling order, renamed, shown or hidden, or placed. A layout that finds it where it left
  // it would only set every child where it already is.
  std::uint64_t childChanges() const { return childChanges_; }
  // The latest childChanges of any node: a node whose count is at most a value read earlier has
  // had no such change since.
  static std::uint64_t LastChildChange() { return childChangeStamp_; }

 private:
  friend class GameObject;
  friend class World;

  Vector3 ChainPosition() const;
  void SetChainPosition(Vector3 world);
  Quaternion ChainRotation() const;

  Transform() = default;
  void Touch() {
    if (watched_) ++watchedChanges_;
  }
  void ChildChanged() {
    if (parent_ != nullptr) parent_->NoteChildChange();
  }
  // Numbers unique to the run, so a layout copied along with its node (or made anew where another
  // was) never takes another node's count for its own.
  void NoteChildChange() { childChanges_ = ++childChangeStamp_; }
  Transform(const Transform& other)
      : Component(other),
        localPosition_(other.localPosition_),
        localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  bool watched_ = false;
  std::uint64_t childChanges_ = 0;
  static inline std::uint64_t childChangeStamp_ = 0;
  static inline std::uint64_t watchedChanges_ = 0;
};

}  // namespace engine
