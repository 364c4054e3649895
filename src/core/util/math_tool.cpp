#include "core/util/math_tool.h"
#include "core/util/hotfix_hook.h"

#include <cmath>
#include <limits>

#include "core/util/composite_format.h"
#include "core/util/random_source.h"

float MathTool::Remap(float value, float from1, float to1, float from2, float to2) {
  HOTFIX_STATIC_RET(MathTool, Remap, value, from1, to1, from2, to2);
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

engine::Vector3 MathTool::GetCircleRandomPositon(const engine::Vector3& centre, float walkRange) {
  HOTFIX_STATIC_RET(MathTool, GetCircleRandomPositon, centre, walkRange);
  const double u1 = RandomSource::NextDouble();
  const double u2 = RandomSource::NextDouble();
  const auto angle = static_cast<float>(u1 * static_cast<double>(3.1415927f) * 2.0);
  // The square root spreads the points evenly over the disc's area rather than its radius.
  const float radius = std::sqrt(static_cast<float>(u2));
  return {centre.x + radius * walkRange * std::cos(angle), centre.y, centre.z + radius * walkRange * std::sin(angle)};
}

engine::Vector3 MathTool::GetPosistionFromDistanceTargetPos(const engine::Vector3& start, const engine::Vector3& target,
                                                            float fromDistance) {
  HOTFIX_STATIC_RET(MathTool, GetPosistionFromDistanceTargetPos, start, target, fromDistance);
  const float dx = target.x - start.x;
  const float dz = target.z - start.z;
  const float d = std::sqrt(dx * dx + dz * dz);
  engine::Vector3 result = start;
  if (fromDistance < d) {
    const float dy = target.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float move = d - fromDistance;
    result = engine::Vector3(start.x + dx / length * move, start.y + dy / length * move, start.z + dz / length * move);
  }
  result.y = target.y;
  return result;
}

bool MathTool::IsInHourSpan(int32_t hour, int32_t startHour, int32_t endHour) {
  HOTFIX_STATIC_RET(MathTool, IsInHourSpan, hour, startHour, endHour);
  if (startHour == endHour) return false;
  if (startHour < endHour) return hour >= startHour && hour < endHour;
  return hour >= startHour || hour < endHour;
}

namespace {

template <class U>
U ClampU(U value, U minValue, U maxValue) {
  if (value <= minValue) return minValue;
  if (value < maxValue) return value;
  return maxValue;
}

template <class U>
U LerpU(U start, U end, float time) {
  if (start == end) return start;
  auto a = static_cast<float>(start);
  if (start < end) {
    a = static_cast<float>(end - start) * time + a;
  } else {
    a = a - static_cast<float>(start - end) * time;
  }
  // Times outside 0..1 can leave the range; saturate instead of converting out of range.
  if (!(a > 0.0f)) return 0;
  if (a >= static_cast<float>(std::numeric_limits<U>::max())) return std::numeric_limits<U>::max();
  return static_cast<U>(a);
}

}  // namespace

uint32_t MathTool::UClamp(uint32_t value, uint32_t minValue, uint32_t maxValue) {
  HOTFIX_STATIC_RET(MathTool, UClamp_0, value, minValue, maxValue);
  return ClampU(value, minValue, maxValue);
}
uint64_t MathTool::UClamp(uint64_t value, uint64_t minValue, uint64_t maxValue) {
  HOTFIX_STATIC_RET(MathTool, UClamp_1, value, minValue, maxValue);
  return ClampU(value, minValue, maxValue);
}
uint32_t MathTool::ULerp(uint32_t start, uint32_t end, float time) {
  HOTFIX_STATIC_RET(MathTool, ULerp_0, start, end, time);
  return LerpU(start, end, time);
}
uint64_t MathTool::ULerp(uint64_t start, uint64_t end, float time) {
  HOTFIX_STATIC_RET(MathTool, ULerp_1, start, end, time);
  return LerpU(start, end, time);
}

uint32_t MathTool::GetLeftCount(uint32_t total, uint32_t cur) {
  HOTFIX_STATIC_RET(MathTool, GetLeftCount, total, cur);
  return total > cur ? total - cur : 0;
}

std::string MathTool::FormatLeftCount(uint32_t total, uint32_t cur) {
  HOTFIX_STATIC_RET(MathTool, FormatLeftCount, total, cur);
  return StringFormat("{0}/{1}", GetLeftCount(total, cur), total);
}

std::optional<uint64_t> MathTool::WholePrice(float price, uint32_t times) {
  // 2^63 as a float; every float below it converts exactly.
  constexpr float kLimit = 9223372036854775808.0f;
  if (!std::isfinite(price) || price < 0.0f || price >= kLimit) return std::nullopt;
  const uint64_t whole = static_cast<uint64_t>(price);
  constexpr uint64_t kMax = static_cast<uint64_t>(INT64_MAX);
  if (times != 0 && whole > kMax / times) return std::nullopt;
  return whole * times;
}
