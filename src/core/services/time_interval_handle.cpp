/*
 * Decides between the two actions by comparing the current game time with that of the last handled
 * call.
 */
#include "core/services/time_interval_handle.h"
#include "core/util/hotfix_hook.h"

#include "engine/time/time.h"

TimeIntervalHandle::TimeIntervalHandle(float _secondInverval) : secondInverval(_secondInverval) {
  HOTFIX_CTOR(TimeIntervalHandle, ctor, _secondInverval);
}

void TimeIntervalHandle::Check(const std::function<void()>& _watingAction, const std::function<void()>& _handleAction) {
  HOTFIX_VOID(TimeIntervalHandle, Check, _watingAction, _handleAction);
  const float now = engine::Time::time();
  if (now - lastTime <= secondInverval) {
    if (_watingAction) _watingAction();
    return;
  }
  if (_handleAction) _handleAction();
  // Set after the action, so a handler that throws does not restart the interval; an empty handler
  // still does.
  lastTime = now;
}
