/*
 * Counts holders, in total and per name, and reports each change through callbacks. An empty name
 * touches the total alone. The callback of a name runs before the total changes, and the total's
 * callback comes last. For example, adding "a" twice and an empty name once gives 2 for "a" and 3
 * in total; subtracting "a" then reports 1 and 2.
 */
#include "core/services/integer_value_trigger.h"
#include "core/util/hotfix_hook.h"

#include <stdexcept>

IntegerValueTrigger::IntegerValueTrigger(std::function<void(std::int32_t)> _onChangeValAction)
    : OnChangeValueAction(std::move(_onChangeValAction)) {
  if (!OnChangeValueAction) throw std::invalid_argument("IntegerValueTrigger needs a change callback");
  HOTFIX_CTOR(IntegerValueTrigger, ctor, _onChangeValAction);
}

void IntegerValueTrigger::AddValue(const std::string& _strValue, std::function<void(std::int32_t)> _action) {
  HOTFIX_VOID(IntegerValueTrigger, AddValue, _strValue, _action);
  if (!_strValue.empty()) {
    InterValueChangeTriggerInfo& info = dict[_strValue];
    ++info.number;
    // A null action keeps the callback stored earlier for this name, while a new one replaces it
    // and already hears this count.
    if (_action) info.onValueChangeAction = std::move(_action);
    // Copied: the callback may add or release names and so rehash the dictionary.
    const std::int32_t count = info.number;
    if (auto cb = info.onValueChangeAction) cb(count);
  }
  ++nVal;
  OnChangeValueAction(nVal);
}

void IntegerValueTrigger::SubtractValue(const std::string& _strValue) {
  HOTFIX_VOID(IntegerValueTrigger, SubtractValue, _strValue);
  if (nVal <= 0) return;
  if (!_strValue.empty()) {
    const auto it = dict.find(_strValue);
    // A name that is not held changes nothing, so the total stays as it was and no callback runs.
    if (it == dict.end()) return;
    const std::int32_t count = --it->second.number;
    if (auto cb = it->second.onValueChangeAction) cb(count);
    // Looked up again: the callback may have added or released names meanwhile.
    if (const auto again = dict.find(_strValue); again != dict.end() && again->second.number <= 0) dict.erase(again);
  }
  --nVal;
  OnChangeValueAction(nVal);
}

const IntegerValueTrigger::InterValueChangeTriggerInfo* IntegerValueTrigger::Find(const std::string& _strValue) const {
  HOTFIX_RET(IntegerValueTrigger, Find, _strValue);
  const auto it = dict.find(_strValue);
  return it == dict.end() ? nullptr : &it->second;
}
