#pragma once
// A progress bar whose fill is piecewise linear over value thresholds (reward steps): linear from
// 0 to the first threshold, between neighbours, exactly the given ratio at a threshold, and full
// beyond the last one.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"

class UISplitProgressBar {
 public:
  explicit UISplitProgressBar(engine::UIProgressBar* _progressBar) : progressBar(_progressBar) {
    HOTFIX_CTOR(UISplitProgressBar, ctor, _progressBar);
  }

  // Thresholds in the caller's order (ascending), replacing the earlier ones.
  void SetPeriodRatio(const std::vector<std::pair<std::uint32_t, float>>& _periodRatioDict) {
    HOTFIX_VOID(UISplitProgressBar, SetPeriodRatio, _periodRatioDict);
    periodRatioDict = _periodRatioDict;
  }
  void SetValue(std::uint32_t _value);
  // The fill SetValue would show for a value.
  float RatioOf(std::uint32_t _value) const;

 private:
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  std::vector<std::pair<std::uint32_t, float>> periodRatioDict;
};
