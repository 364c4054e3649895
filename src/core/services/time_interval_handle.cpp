#include "core/services/time_interval_handle.h"

#include "engine/time/time.h"

TimeIntervalHandle::TimeIntervalHandle(float _secondInverval) : secondInverval(_secondInverval) {}

void TimeIntervalHandle::Check(const std::function<void()>& _watingAction, const std::function<void()>& _handleAction) {
  const float now = engine::Time::time();
  if (now - lastTime <= secondInverval) {
    if (_watingAction) _watingAction();
    return;
  }
  if (_handleAction) _handleAction();
  lastTime = now;
}
