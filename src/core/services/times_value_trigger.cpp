/*
 * Keeps a running sum beside a dictionary of named contributions, so adding, replacing or removing
 * one adjusts the sum by that entry alone. Run counts the remaining times down and passes expired
 * names to RemoveValue, the same path as a removal by hand. The callback gets the raw sum; the cap
 * and the rounding apply only in GetValue.
 */
#include "core/services/times_value_trigger.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "core/loop/game_tool.h"
#include "engine/time/time.h"

TimesValueTrigger::TimesValueTrigger(float _originVal, float _maxVal, std::function<void(float)> _onChangeValueAction)
    : curValue(_originVal), maxValue(_maxVal), onChangeValueAction(std::move(_onChangeValueAction)) {
  HOTFIX_CTOR(TimesValueTrigger, ctor, _originVal, _maxVal, _onChangeValueAction);
}

float TimesValueTrigger::GetValue() const {
  HOTFIX_RET(TimesValueTrigger, GetValue);
  return GameTool::Round2(std::min(maxValue, curValue));
}

void TimesValueTrigger::AddValue(const std::string& _strKey, float _addValue, float _timeVal) {
  HOTFIX_VOID(TimesValueTrigger, AddValue, _strKey, _addValue, _timeVal);
  if (TimesValueTriggerInfo* info = dict.Find(_strKey)) {
    // Takes the old share out before the new one goes in below: renewing 4 as 6 raises the sum by
    // 2.
    curValue -= info->addValue;
    if (GameTool::FloatLarge(_timeVal, info->curTimeValue)) info->curTimeValue = _timeVal;
    info->addValue = _addValue;
  } else {
    dict.Add(_strKey, TimesValueTriggerInfo{_addValue, _timeVal});
  }
  curValue += _addValue;
  if (onChangeValueAction) onChangeValueAction(curValue);
}

void TimesValueTrigger::RemoveValue(const std::string& _strKey) {
  HOTFIX_VOID(TimesValueTrigger, RemoveValue, _strKey);
  const TimesValueTriggerInfo* info = dict.Find(_strKey);
  // An unknown name changes nothing and does not reach the callback.
  if (info == nullptr) return;
  curValue -= info->addValue;
  dict.Remove(_strKey);
  if (GameTool::FloatLessAndEquare(curValue, 0.0f)) curValue = 0.0f;
  if (onChangeValueAction) onChangeValueAction(curValue);
}

void TimesValueTrigger::Run() {
  HOTFIX_VOID(TimesValueTrigger, Run);
  if (dict.Empty()) return;
  delKeys.clear();
  const float dt = engine::Time::deltaTime();
  for (auto& [key, info] : dict) {
    info.curTimeValue -= dt;
    if (GameTool::FloatLessAndEquare(info.curTimeValue, 0.0f)) delKeys.push_back(key);
  }
  // A callback may add or remove contributions; the names were gathered first for that reason.
  const std::vector<std::string> expired = std::move(delKeys);
  // A moved-from vector has an unspecified state, so it is emptied explicitly.
  delKeys.clear();
  for (const std::string& key : expired) RemoveValue(key);
}
