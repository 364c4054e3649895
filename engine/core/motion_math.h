#pragma once
// Motion helpers beside the value types: critically damped smoothing, a point-in-polygon test on
// the ground plane and seeded random draws.
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Critically damped approach of target over about smoothTime seconds; velocity is the caller's
// state between calls. The step never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Mathf::Infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Mathf::Infinity);

// Whether p lies inside the polygon (vertices in order, closed implicitly), by the even-odd rule.
// Fewer than three vertices hold nothing; a point on an edge may fall either way.
bool PointInPolygon(Vector2 p, const Vector2* vertices, std::size_t count);

// Engine-side random draws from one seeded generator, so tests repeat by seeding it.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Uniform in [0, 1).
  static float value();
  // Uniform in [min, max].
  static float Range(float min, float max);
  // A point uniformly inside the sphere of radius 1.
  static Vector3 insideUnitSphere();
};

}  // namespace engine
