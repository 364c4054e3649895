/*
 * Steps smoothed values, counts polygon edge crossings and draws random numbers. The scalar
 * SmoothDamp runs through the vector one; the draws share one generator, so each advances the
 * sequence for the next.
 */
#include "engine/core/motion_math.h"

#include <algorithm>
#include <random>

namespace engine {

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting the gap limits the speed; goal is then shifted to match the shortened gap.
  Vector3 change = Vector3::ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 goal = current - change;
  const Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 out = goal + (change + temp) * decay;
  // Never pass the target.
  if (Vector3::Dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = Vector3::zero();
  }
  return out;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // The one-axis case of the vector's.
  Vector3 v(velocity, 0.0f, 0.0f);
  const Vector3 out = SmoothDamp(Vector3(current, 0.0f, 0.0f), Vector3(target, 0.0f, 0.0f), v, smoothTime, deltaTime,
                                 maxSpeed);
  velocity = v.x;
  return out.x;
}

bool PointInPolygon(Vector2 p, const Vector2* v, std::size_t count) {
  if (count < 3) return false;
  bool inside = false;
  for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
    // The first test passes only for edges that straddle p.y, so the division never meets a
    // horizontal edge.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

namespace {
std::mt19937& RandomEngine() {
  static std::mt19937 engine(20261230u);
  return engine;
}
}  // namespace

// Only the low 32 bits of the seed count.
void Random::InitState(std::uint64_t seed) { RandomEngine().seed(static_cast<std::mt19937::result_type>(seed)); }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(RandomEngine()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Rejecting the cube's corners keeps the density even; about 52% of tries pass.
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine
