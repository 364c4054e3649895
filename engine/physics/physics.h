#pragma once
// Colliders and ray casts, 3D and 2D, without simulation: each fixed step finds which colliders
// overlap and tells the behaviours on both objects that a contact began, stays or ended (trigger
// callbacks when either collider is a trigger, collision callbacks otherwise). Joints break when
// a force beyond their limit is applied to them. Each frame the pointer is cast from the main
// camera into the colliders and the objects under it get the pointer callbacks.
// Shapes are placed by position and scale; rotations are not applied. Rigid bodies move in the
// fixed step before the contact pass.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Camera;
class Collider;
class Collider2D;
class GameObject;
class Joint2D;

// An axis-aligned world box.
struct Bounds {
  Vector3 min;
  Vector3 max;
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  // The world box around the shape.
  virtual Bounds bounds() const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  void OnEnable() override;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1.0f, 1.0f, 1.0f};
  Bounds bounds() const override;
};

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  Vector3 worldCenter() const;
  float worldRadius() const;
  Bounds bounds() const override;
};

// Upright along the object's y axis: height is the whole length, caps included.
class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  Vector3 worldCenter() const;
  float worldRadius() const;
  // Half the distance between the centres of the two caps (0 when the caps meet).
  float worldHalfSpine() const;
  Bounds bounds() const override;
};

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  virtual bool OverlapPoint(Vector2 point) const = 0;
  virtual Rect worldRect() const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  void OnEnable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 offset;
  Vector2 size{1.0f, 1.0f};
  bool OverlapPoint(Vector2 point) const override;
  Rect worldRect() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  Vector2 offset;
  float radius = 0.5f;
  Vector2 worldCenter() const;
  float worldRadius() const;
  bool OverlapPoint(Vector2 point) const override;
  Rect worldRect() const override;
};

// A link that breaks when a force beyond breakForce is applied; the link is then destroyed.
class Joint : public Behaviour {
 public:
  float breakForce = std::numeric_limits<float>::infinity();
};
class Joint2D : public Behaviour {
 public:
  float breakForce = std::numeric_limits<float>::infinity();
};

// A body the fixed step moves: gravity when on, its velocity, its angular velocity (radians per
// second, slowed by its drag) unless rotation is frozen. A force added once changes the velocity
// on the next step by force ÷ mass × step, as a force and not an impulse.
class Rigidbody : public Behaviour {
 public:
  static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
  float mass = 1.0f;
  bool useGravity = true;
  bool freezeRotation = false;
  Vector3 velocity;
  Vector3 angularVelocity;
  float angularDrag = 0.05f;
  void AddForce(Vector3 force) { pendingForce_ = pendingForce_ + force; }
  // One step of `dt` seconds (the fixed step calls it for every enabled body).
  void Step(float dt);

 private:
  Vector3 pendingForce_;
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  Vector3 relativeVelocity;
};
struct Collision2D {
  Collider2D* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  Vector2 relativeVelocity;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

// A plane through a point with a normal; a ray meets it at a distance along the ray.
struct Plane {
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  // The distance along the ray where it meets the plane; none when parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const;
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
};

// What a behaviour receives from physics and the pointer; an enabled behaviour on an active
// object that also derives from this interface gets the callbacks.
class PhysicsReceiver {
 public:
  virtual ~PhysicsReceiver() = default;
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnJointBreak(float) {}
  virtual void OnJointBreak2D(Joint2D*) {}
  // Pointer over the object's collider (mouse, or the first touch).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
};

class Physics {
 public:
  // Every layer but "Ignore Raycast" (layer 2): what casts without a mask of their own meet.
  static constexpr std::int32_t kDefaultRaycastLayers = ~(1 << 2);
  // The nearest enabled collider on an active object the ray meets within maxDistance, on a
  // layer of the mask.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::int32_t layerMask = -1);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            std::int32_t layerMask = -1);
  // The ray from the camera through a screen point (pixels from the bottom-left).
  static Ray ScreenPointToRay(const Camera& camera, Vector2 screenPos);
  // Where a world point shows on the screen through the camera (its inverse); none behind it.
  static std::optional<Vector2> WorldToScreenPoint(const Camera& camera, Vector3 worldPos);
  // The same point in viewport units (0 to 1 across the screen); none behind the camera.
  static std::optional<Vector2> WorldToViewportPoint(const Camera& camera, Vector3 worldPos);
  // Breaks the joint when the force exceeds its limit: OnJointBreak on its object, then the
  // joint is destroyed. True when it broke.
  static bool ApplyJointForce(Joint* joint, float force);
  static bool ApplyJointForce(Joint2D* joint, float force);
  // One contact pass as a fixed step runs it (the frame driver calls it; tests may too).
  static void Simulate();
  // One pointer pass as a frame runs it.
  static void UpdatePointer();
  // Installs the fixed-step and per-frame passes; idempotent. Any physics use installs them.
  static void EnsureInstalled();
  // A tap on the scene: the pointer (first touch, else the left button) went up within
  // kTapSlop pixels of where it went down. The pointer pass casts it from the main camera and
  // raises (hit point, hit object), or (zero, null) when the ray meets no collider.
  static constexpr float kTapSlop = 10.0f;
  static Event<Vector3, GameObject*>& sceneTapped();
};

class Physics2D {
 public:
  // The 2D colliders holding the point, drawn order aside: the first found.
  static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = -1);
  // The first 2D collider the ray meets where it crosses each collider's plane (its object's z).
  static Collider2D* GetRayIntersection(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                        std::int32_t layerMask = -1);
};

}  // namespace engine
