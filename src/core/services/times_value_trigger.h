#pragma once
// Sums timed contributions: each named contribution adds to the value for a number of seconds of
// game time and is taken away again when its time runs out. Readers see the sum capped.
#include <functional>
#include <string>
#include <vector>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

class TimesValueTrigger {
 public:
  struct TimesValueTriggerInfo {
    float addValue = 0.0f;
    float curTimeValue = 0.0f;
  };

  TimesValueTrigger(float _originVal, float _maxVal, std::function<void(float)> _onChangeValueAction);

  // The smaller of the cap and the sum, to two decimals.
  float GetValue() const;
  // Adds a contribution, or replaces the value of a live one without ever shortening it.
  void AddValue(const std::string& _strKey, float _addValue, float _timeVal);
  void RemoveValue(const std::string& _strKey);
  // The owner's per-frame step: runs down every contribution by the frame's game time.
  void Run();

  const TimesValueTriggerInfo* Find(const std::string& _strKey) const {
    HOTFIX_RET(TimesValueTrigger, Find, _strKey);
    return dict.Find(_strKey);
  }

 private:
  float curValue;
  float maxValue;
  std::function<void(float)> onChangeValueAction;
  // Enumerated in the dictionary's order when contributions expire together.
  SlotDictionary<std::string, TimesValueTriggerInfo> dict;
  std::vector<std::string> delKeys;
};
