/*
 * Builds, combines and takes apart rotations held as quaternions, and swings one vector towards
 * another. Axis-based constructions go through a 3x3 matrix whose columns are the rotated axes,
 * and reading angles back goes through the same layout. Results that may drift from unit length
 * pass through Normalize, which the matrix formulas rely on. Degenerate input, such as a zero
 * vector or parallel axes, is caught before it reaches a division.
 */
#include "engine/core/math.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

struct Mat3 {
  float m[3][3];
};

Mat3 ToMatrix(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Columns are the rotated x, y and z axes.
Quaternion FromMatrix(const Mat3& a) {
  // For a unit quaternion the trace is 4w² - 1, so s below is 4|w|. A quarter turn about z has
  // trace 1, s = 2.828 and z = 2 / 2.828 = 0.707. When the trace is not positive, w may be near
  // zero, so the branches divide by the largest of x, y and z instead.
  const float trace = a.m[0][0] + a.m[1][1] + a.m[2][2];
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(a.m[2][1] - a.m[1][2]) / s, (a.m[0][2] - a.m[2][0]) / s, (a.m[1][0] - a.m[0][1]) / s, 0.25f * s};
  } else if (a.m[0][0] > a.m[1][1] && a.m[0][0] > a.m[2][2]) {
    const float s = std::sqrt(1.0f + a.m[0][0] - a.m[1][1] - a.m[2][2]) * 2.0f;
    q = {0.25f * s, (a.m[0][1] + a.m[1][0]) / s, (a.m[0][2] + a.m[2][0]) / s, (a.m[2][1] - a.m[1][2]) / s};
  } else if (a.m[1][1] > a.m[2][2]) {
    const float s = std::sqrt(1.0f + a.m[1][1] - a.m[0][0] - a.m[2][2]) * 2.0f;
    q = {(a.m[0][1] + a.m[1][0]) / s, 0.25f * s, (a.m[1][2] + a.m[2][1]) / s, (a.m[0][2] - a.m[2][0]) / s};
  } else {
    const float s = std::sqrt(1.0f + a.m[2][2] - a.m[0][0] - a.m[1][1]) * 2.0f;
    q = {(a.m[0][2] + a.m[2][0]) / s, (a.m[1][2] + a.m[2][1]) / s, 0.25f * s, (a.m[1][0] - a.m[0][1]) / s};
  }
  return Quaternion::Normalize(q);
}

float WrapDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle such as -1e-9 rounds to exactly 360 when 360 is added; this brings it to
  // 0 and keeps the result below 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float la = a.magnitude(), lb = b.magnitude();
  // A vector this short has no usable direction, so the blend is a straight line.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  const Vector3 na = a / la, nb = b / lb;
  const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
  const float theta = std::acos(dot) * t;
  // The part of nb at right angles to na; with na it spans the plane of the turn. It vanishes when
  // the two are parallel, which the next test handles.
  Vector3 rel = nb - na * dot;
  if (rel.sqrMagnitude() < 1e-12f) {
    if (dot > 0.0f) return LerpUnclamped(a, b, t);
    // Opposite directions: turn about any axis perpendicular to a.
    rel = Cross(na, std::fabs(na.x) < 0.9f ? Vector3::right() : Vector3::up());
  }
  rel.Normalize();
  // Length blends apart from direction: from (1,0,0) to (0,2,0) at t = 0.5 the turn is 45 degrees
  // and the length 1.5, giving about (1.06, 1.06, 0).
  const float len = la + (lb - la) * t;
  return (na * std::cos(theta) + rel * std::sin(theta)) * len;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // Applied to a vector, the z turn acts first, then x, then y. eulerAngles assumes this same
  // order, so the two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float h = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.normalized();
  if (z.sqrMagnitude() == 0.0f) return identity();
  // Walkers and the pets behind them turn to the same few headings frame after frame: the last
  // answer of this thread is given again for the very same axes.
  struct LastLook {
    Vector3 z, up;
    Quaternion rotation;
    bool set = false;
  };
  // The key is the normalised forward and the raw up, so forwards of different length can share an
  // answer. Being per thread, it needs no lock.
  thread_local LastLook last;
  // Bit for bit: a zero of the other sign could give a rotation of other signs.
  const auto same = [](Vector3 a, Vector3 b) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
  };
  if (last.set && same(last.z, z) && same(last.up, up)) return last.rotation;
  Vector3 x = Vector3::Cross(up, z).normalized();
  if (x.sqrMagnitude() == 0.0f) {
    // Looking along up: any perpendicular right axis will do.
    x = Vector3::Cross(std::fabs(z.y) < 0.9f ? Vector3::up() : Vector3::forward(), z).normalized();
  }
  // Both inputs are unit and perpendicular, so y needs no normalising. It replaces the given up,
  // which may lean towards forward.
  const Vector3 y = Vector3::Cross(z, x);
  Mat3 m{{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
  last = {z, up, FromMatrix(m), true};
  return last.rotation;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float dot = Vector3::Dot(a, b);
  // Near a half turn the cross product and 1 + dot both approach zero and fix no axis, so a
  // perpendicular one is chosen, from up when a lies along right.
  if (dot < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin θ and w is 1 + cos θ, which stand in the ratio of sin(θ/2) to
  // cos(θ/2). At 90 degrees, 1 and 1 normalise to 0.707 each.
  return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Turns under about 0.16 degrees count as zero, so RotateTowards then returns its target
  // outright.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
  Quaternion b = b0;
  float cosHalf = Dot(a, b);
  if (cosHalf < 0.0f) {  // take the short way round
    b = {-b.x, -b.y, -b.z, -b.w};
    cosHalf = -cosHalf;
  }
  // Below roughly 3.6 degrees of turn the sine used as divisor gets close to zero, and a straight
  // blend is nearly the same. This also keeps a dot product rounded above 1 away from acos.
  if (cosHalf > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  }
  const float half = std::acos(cosHalf);
  const float s = std::sin(half);
  const float wa = std::sin((1.0f - t) * half) / s, wb = std::sin(t * half) / s;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b0, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = b0;
  // q and -q are the same rotation; flipping b blends along the shorter way.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative limit gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float m = std::sqrt(Dot(q, q));
  if (m < 1e-8f) return identity();
  // Already unit (as most are when normalised again): dividing by one would change nothing.
  if (m == 1.0f) return q;
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Vector3 Quaternion::eulerAngles() const {
  const Mat3 r = ToMatrix(Normalize(*this));
  // r = Ry * Rx * Rz: r[1][2] = -sin x.
  const float sx = Mathf::Clamp(-r.m[1][2], -1.0f, 1.0f);
  float x, y, z;
  // Within about 0.26 degrees of straight up or down, y and z turn about the same axis and can't
  // be told apart, so z is set to 0 and y takes the whole turn.
  if (std::fabs(sx) > 0.99999f) {
    x = sx > 0.0f ? 90.0f : -90.0f;
    y = std::atan2(-r.m[2][0], r.m[0][0]) * Mathf::Rad2Deg;
    z = 0.0f;
  } else {
    x = std::asin(sx) * Mathf::Rad2Deg;
    y = std::atan2(r.m[0][2], r.m[2][2]) * Mathf::Rad2Deg;
    z = std::atan2(r.m[1][0], r.m[1][1]) * Mathf::Rad2Deg;
  }
  // asin gives -90 to 90, so a pitch of -90 is returned as 270.
  return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

}  // namespace engine
