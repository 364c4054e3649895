#pragma once
// Range mapping, random points on a disc, stand-off points, hour windows and unsigned counters.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

class MathTool {
 public:
  // Maps value linearly from from1..to1 onto from2..to2, without clamping.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  // A random point, uniform over the area of the horizontal disc of radius walkRange around centre.
  static engine::Vector3 GetCircleRandomPositon(const engine::Vector3& centre, float walkRange);
  // Where to stop when walking from start towards target to stay fromDistance away (horizontally);
  // the result has the target's height.
  static engine::Vector3 GetPosistionFromDistanceTargetPos(const engine::Vector3& start, const engine::Vector3& target,
                                                           float fromDistance);
  // startHour <= hour < endHour, or across midnight when startHour > endHour; never for equal hours.
  static bool IsInHourSpan(int32_t hour, int32_t startHour, int32_t endHour);

  static uint32_t UClamp(uint32_t value, uint32_t minValue, uint32_t maxValue);
  static uint64_t UClamp(uint64_t value, uint64_t minValue, uint64_t maxValue);
  // Interpolates between two counters (time in 0..1), truncated toward zero.
  static uint32_t ULerp(uint32_t start, uint32_t end, float time);
  static uint64_t ULerp(uint64_t start, uint64_t end, float time);

  // total - cur, or 0 when cur reaches total.
  static uint32_t GetLeftCount(uint32_t total, uint32_t cur);
  // "<left>/<total>".
  static std::string FormatLeftCount(uint32_t total, uint32_t cur);

  // A price carried as a float (a schedule's parameter): its whole number, truncated, times `times`;
  // none when the float is not finite, is negative, or the product does not fit a signed 64-bit
  // amount (what the currency ledger takes).
  static std::optional<uint64_t> WholePrice(float price, uint32_t times);
};
