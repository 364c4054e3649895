#pragma once
// The process-wide random source every random helper draws from. It starts seeded from the clock
// (and the system's entropy), so two draws in one clock tick still differ; tests seed or replace it.
#include <cstdint>
#include <memory>
#include <random>
#include "core/util/hotfix_hook.h"

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // Uniform integer in [min, max); min when min >= max.
  virtual int32_t Range(int32_t min, int32_t max) = 0;
  // Uniform double in [0, 1).
  virtual double NextDouble() = 0;
};

class SeededRandomSource final : public IRandomSource {
 public:
  explicit SeededRandomSource(uint64_t seed) : engine_(seed) {
    HOTFIX_CTOR(SeededRandomSource, ctor, seed);
  }
  int32_t Range(int32_t min, int32_t max) override;
  double NextDouble() override;

 private:
  std::mt19937_64 engine_;
};

class RandomSource {
 public:
  // The current source (created on first use).
  static IRandomSource& Current();
  // Replaces the current source with a generator seeded with seed (reproducible draws).
  static void Seed(uint64_t seed);
  // Replaces the current source (a scripted source in tests). Null restores a clock-seeded one.
  static void Replace(std::unique_ptr<IRandomSource> source);

  static int32_t Range(int32_t min, int32_t max) {
    HOTFIX_STATIC_RET(RandomSource, Range, min, max);
    return Current().Range(min, max);
  }
  static double NextDouble() {
    HOTFIX_STATIC_RET(RandomSource, NextDouble);
    return Current().NextDouble();
  }
};
