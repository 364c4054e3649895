/*
 * Turns a value into a fill by walking the thresholds in stored order up to the first that is not
 * below the value, then interpolating inside that segment. SetValue hands the result to the bar
 * while the bar exists.
 */
#include "ui/widgets/ui_split_progress_bar.h"
#include "core/util/hotfix_hook.h"

float UISplitProgressBar::RatioOf(std::uint32_t _value) const {
  HOTFIX_RET(UISplitProgressBar, RatioOf, _value);
  float ratio = 0.0f;
  std::uint32_t lastThreshold = 0;
  float lastRatio = 0.0f;
  bool isBigThanAnyOne = true;
  for (const auto& [threshold, r] : periodRatioDict) {
    if (threshold < _value) {
      lastThreshold = threshold;
      lastRatio = r;
      continue;
    }
    isBigThanAnyOne = false;
    // Unsigned, so it relies on ascending thresholds. With {10, 0.44} and {20, 0.74}, 15 gives
    // 0.44 + 0.30 * 5 / 10 = 0.59.
    const std::uint32_t span = threshold - lastThreshold;
    // A zero threshold reached by the value 0 has no span: the bar shows that threshold's ratio.
    ratio = span == 0 ? r
                      : lastRatio + (r - lastRatio) * static_cast<float>(_value - lastThreshold) / static_cast<float>(span);
    break;
  }
  if (!periodRatioDict.empty() && isBigThanAnyOne) ratio = 1.0f;
  return ratio;
}

void UISplitProgressBar::SetValue(std::uint32_t _value) {
  HOTFIX_VOID(UISplitProgressBar, SetValue, _value);
  if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(RatioOf(_value));
}
