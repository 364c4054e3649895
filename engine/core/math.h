/*
 * Provides scalar helpers in Mathf and builds the vector, rotation and colour types on them,
 * mainly for clamping and degree conversion. Lengths run from sqrMagnitude through magnitude into
 * normalising, angles and stepping, where zero-length input is dealt with before a division. The
 * Lerp forms limit t to [0, 1], while the unclamped ones extrapolate past either end. Vectors,
 * colours and rotations compare with a tolerance; Rect compares its fields exactly. Nothing here
 * keeps state between calls.
 */
#pragma once
// Value types and the maths the client uses: vectors, rotations, colours, rectangles. All in
// single precision. Angles given to and returned by the API are in degrees; the coordinate system
// is left-handed with y up and z forward, and Euler rotations apply z, then x, then y.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float, about 1.4e-45, not the machine epsilon of about 1.2e-7. Comparing
  // a magnitude with it separates zero from nonzero and gives no rounding tolerance.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Needs lo <= hi for the result to lie in the range. A NaN comes back unchanged, because both
  // comparisons are false for it.
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr std::int32_t Clamp(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v < lo ? lo : (v > hi ? hi : v);
  }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // At t = 1 this computes a + (b - a), which rounding can leave slightly off b, so exact equality
  // is a poor test for having arrived.
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
  static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  // Lands exactly on target once the gap is no larger than maxDelta, so repeated calls settle
  // instead of oscillating: from 2 towards 10 by 3 gives 5, 8, then 10. A negative maxDelta moves
  // away from the target.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // 1 for zero and positive values, as the engine has always answered.
  static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  // The tolerance scales with the larger operand: near 1000000 it is about 1, so 1000000 and
  // 1000000.5 match. Around zero it shrinks with the values, so 0 and 1e-7 differ. The Epsilon
  // term keeps the bound above zero, which lets two zeros compare equal under the strict
  // less-than.
  static bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  // v wrapped into [0, length).
  static float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
  // A triangle wave between 0 and length with period 2 * length. With length 3, v = 4 stays 4
  // after the wrap and gives 3 - |4 - 3| = 2, already on the way back down.
  static float PingPong(float v, float length) {
    v = Repeat(v, length * 2.0f);
    return length - std::fabs(v - length);
  }
  // The shortest signed difference between two angles, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    // Repeat also lifts negative differences: 350 to 10 is -340, which wraps to 20, while 10 to
    // 350 is 340 and becomes -20 below. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  // Takes the short way round by aiming at current + d instead of target: 350 towards 10 by 5
  // gives 355, where a plain MoveTowards would go down to 345. Results can lie outside [0, 360).
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
  }
  // Weights by 3t^2 - 2t^3, whose slope is zero at both ends, so motion eases in and out. At t =
  // 0.25 the weight is 0.1875 - 0.03125 = 0.15625. Here t is the fraction itself, not a value
  // between from and to.
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Rounds halves to even, as the engine does.
  static std::int32_t RoundToInt(float v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
  // nearbyint follows the current floating-point rounding mode; under the default one 2.5 gives 2
  // and 3.5 gives 4.
  static float Round(float v) { return std::nearbyint(v); }
  // Rounds towards negative infinity, so -1.5 gives -2 where a bare cast would give -1. The value
  // must fit in 32 bits, since converting one that doesn't is undefined.
  static std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }
  static std::int32_t CeilToInt(float v) { return static_cast<std::int32_t>(std::ceil(v)); }
};

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The unit vector, or zero for a vector too short to have a direction.
  Vector2 normalized() const {
    const float m = magnitude();
    // The result has length 1 or 0, never something between: (3, 4) gives (0.6, 0.8). The cutoff
    // also avoids dividing by zero.
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 d(target.x - current.x, target.y - current.y);
    const float m = d.magnitude();
    // The zero test matters when maxDistance is negative: the first comparison then fails even for
    // coincident points, and the division below would produce NaN.
    if (m <= maxDistance || m == 0.0f) return target;
    return {current.x + d.x / m * maxDistance, current.y + d.y / m * maxDistance};
  }
  // The unsigned angle in degrees between two directions.
  static float Angle(Vector2 from, Vector2 to) {
    // One square root of the product yields both lengths multiplied together, so neither input has
    // to be normalised.
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors just past 1 or -1, where acos
    // returns NaN; the clamp prevents that.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float m = v.magnitude();
    // For a maxLength of zero or more, passing the test means m is positive, so the division is
    // well defined. An infinite maxLength returns v unchanged.
    return m > maxLength ? Vector2(v.x / m * maxLength, v.y / m * maxLength) : v;
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Equal when closer than 1e-5, as the engine compares vectors.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Implicit, because adding z = 0 loses nothing. The conversion back is explicit since it drops
  // z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs and zero when they are parallel. Swapping the arguments flips the
  // sign: right cross up is forward, up cross right is back.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    const float m = d.magnitude();
    if (m <= maxDistance || m == 0.0f) return target;
    return {current.x + d.x / m * maxDistance, current.y + d.y / m * maxDistance, current.z + d.z / m * maxDistance};
  }
  static float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // The angle from `from` to `to` signed by the turn's sense about `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float a = Angle(from, to);
    // About up, forward to right gives +90 and right to forward gives -90. Opposite vectors have a
    // zero cross product in exact arithmetic, so they count as positive 180.
    return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
  }
  // Dividing by the squared length means onNormal needn't be unit length: (3, 4, 0) onto (2, 0, 0)
  // has dot 6 over 4, scale 1.5, result (3, 0, 0). A zero onNormal gives zero, which makes
  // ProjectOnPlane return v unchanged.
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float s = onNormal.sqrMagnitude();
    if (s < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / s);
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // Expects a unit normal, as nothing here divides by its length. With up as the normal, (1, -1,
  // 0) has dot -1 and becomes (1, 1, 0).
  static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float m = v.magnitude();
    return m > maxLength ? v * (maxLength / m) : v;
  }
  // Spherical interpolation of directions: the angle and the length are interpolated.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // Uses the 1e-5 distance tolerance of Vector2. This equality isn't transitive: a can equal b and
  // b equal c while a and c differ, so it can't back a hash key.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation stored as a vector part and w; the default w of 1 makes a default-constructed value
// the identity. Inverse, the products and the comparison rely on unit length.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by z degrees about z, then x about x, then y about y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // The rotation that turns forward into `forward` with its up as close to `up` as possible;
  // identity for a zero direction.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Negating the vector part gives the conjugate, which equals the inverse only for a unit
  // quaternion.
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  // For unit quaternions the absolute value is the cosine of half the angle between the rotations.
  // The sign may be negative for nearby rotations, because q and -q mean the same one.
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Normalize(const Quaternion& q);

  // Euler angles in [0, 360) that Euler() turns back into this rotation.
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }

  // Order matters: a * b applies b first and then a, so (a * b) * v matches a * (b * v) for unit
  // quaternions.
  Quaternion operator*(const Quaternion& r) const {
    return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
            w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    const Vector3 q(x, y, z);
    // Both remaining terms share t, so two cross products suffice. For 90 degrees about y and v =
    // forward, t is about (1.414, 0, 0); t * w adds (1, 0, 0) and the last term adds (0, 0, -1),
    // leaving right.
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  // Same rotation (q and -q included), within single-precision noise.
  bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};

// Default construction gives transparent black, alpha 0, whereas the constructor with three
// channels gives an opaque colour. Channels aren't clamped, so sums and extrapolation can leave
// [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Not pure red plus green: the channels equal the bytes 255, 235 and 4 over 255.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  static Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // From 0-255 channel bytes.
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Multiplies channel by channel, alpha included, which makes it a tint: white leaves a colour
  // unchanged and clear turns it into clear.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color& o) const {
    const Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
  }
};

// Width and height may be negative. The edge accessors sort the two sides, so x = 5 with width -3
// spans 2 to 5, and Contains and Overlaps work through them.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return std::min(x, x + width); }
  constexpr float yMin() const { return std::min(y, y + height); }
  constexpr float xMax() const { return std::max(x, x + width); }
  constexpr float yMax() const { return std::max(y, y + height); }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Inclusive of the minimum edges, exclusive of the maximum ones.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Strict comparisons mean rectangles that merely share an edge don't overlap: spans 0 to 2 and 2
  // to 4 fail because 2 < 2 is false.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  // Compares the stored fields exactly, so the same area written with a negative width is a
  // different Rect.
  constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
