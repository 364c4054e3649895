#pragma once
// Weighted random pick: each value wins in proportion to its weight.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/util/random_source.h"

template <class V>
class RandomWeight {
 public:
  RandomWeight() = default;

  // Weights are expected to be positive.
  void AddValue(int32_t weight, V value) {
    weightTotalNum += weight;
    weightList.push_back(weightTotalNum);
    valueList.push_back(std::move(value));
  }

  // Draws r in [0, total) and returns the first value whose running total exceeds r. Throws
  // std::logic_error on an empty picker.
  const V& NextValue() const {
    if (valueList.empty()) throw std::logic_error("RandomWeight::NextValue on an empty picker");
    const int32_t r = RandomSource::Range(0, weightTotalNum);
    const auto it = std::upper_bound(weightList.begin(), weightList.end(), r);
    // Only reachable with non-positive weights: fall back to the first value as the picker always did.
    if (it == weightList.end()) return valueList.front();
    return valueList[static_cast<std::size_t>(it - weightList.begin())];
  }

  int32_t weightTotalNum = 0;
  std::vector<int32_t> weightList;
  std::vector<V> valueList;
};
