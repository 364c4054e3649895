#pragma once
// Counts reasons by name: each named request adds one to a total and to its name's count, each
// release takes one away, and the change callback sees every new total.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include "core/util/hotfix_hook.h"

class IntegerValueTrigger {
 public:
  struct InterValueChangeTriggerInfo {
    std::int32_t number = 0;
    std::function<void(std::int32_t)> onValueChangeAction;
  };

  // The change callback is required; an empty one is refused (std::invalid_argument) here rather
  // than failing at the first counted change.
  explicit IntegerValueTrigger(std::function<void(std::int32_t)> _onChangeValAction);

  std::int32_t GetValue() const {
    HOTFIX_RET(IntegerValueTrigger, GetValue);
    return nVal;
  }
  // Sets the total only: no callback, the names keep their counts.
  void SetValue(std::int32_t _val) {
    HOTFIX_VOID(IntegerValueTrigger, SetValue, _val);
    nVal = _val;
  }
  void AddValue(const std::string& _strValue, std::function<void(std::int32_t)> _action = {});
  void SubtractValue(const std::string& _strValue);

  // The count held under a name, or null when the name holds none.
  const InterValueChangeTriggerInfo* Find(const std::string& _strValue) const;

 private:
  std::int32_t nVal = 0;
  std::function<void(std::int32_t)> OnChangeValueAction;
  std::unordered_map<std::string, InterValueChangeTriggerInfo> dict;
};
