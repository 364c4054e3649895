/*
 * Holds the one random source of the process in a lazily created slot and swaps it on request.
 * Draws go through Current, which installs a clock-seeded generator if the slot is empty; Seed and
 * Replace go through the same Install. There is no locking here.
 */
#include "core/util/random_source.h"
#include "core/util/hotfix_hook.h"

#include <chrono>

#include "engine/core/instance_registry.h"

namespace {

// A local static is built on first call, so draws made during static initialisation find it ready.
std::unique_ptr<IRandomSource>& Slot() {
  static std::unique_ptr<IRandomSource> slot;
  return slot;
}

uint64_t ClockSeed() {
  const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::random_device device;
  // One device value fills the upper 32 bits and another the lower.
  return ticks ^ (static_cast<uint64_t>(device()) << 32) ^ device();
}

void Install(std::unique_ptr<IRandomSource> source) {
  // Must be read before the assignment. A reset empties the slot, so the next install records a
  // new reset.
  const bool first = Slot() == nullptr;
  Slot() = std::move(source);
  // Recorded once: the reset after each test drops whatever source the test left.
  if (first) engine::InstanceRegistry::Record([] { Slot().reset(); });
}

}  // namespace

int32_t SeededRandomSource::Range(int32_t min, int32_t max) {
  HOTFIX_RET(SeededRandomSource, Range, min, max);
  // The distribution requires its lower bound not to exceed the upper.
  if (min >= max) return min;
  // Both bounds are inclusive, hence max - 1: Range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
  return static_cast<int32_t>(dist(engine_));
}

double SeededRandomSource::NextDouble() {
  HOTFIX_RET(SeededRandomSource, NextDouble);
  // 53 random bits give every double step of [0, 1) without ever reaching 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// The reference dies with the next Seed or Replace, so it should not be kept.
IRandomSource& RandomSource::Current() {
  if (Slot() == nullptr) [[unlikely]] {
    Install(std::make_unique<SeededRandomSource>(ClockSeed()));
  }
  return *Slot();
}

void RandomSource::Seed(uint64_t seed) {
  HOTFIX_STATIC_VOID(RandomSource, Seed, seed);
  Install(std::make_unique<SeededRandomSource>(seed));
}

void RandomSource::Replace(std::unique_ptr<IRandomSource> source) {
  HOTFIX_STATIC_VOID(RandomSource, Replace, source);
  if (source == nullptr) source = std::make_unique<SeededRandomSource>(ClockSeed());
  Install(std::move(source));
}
