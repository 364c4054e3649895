#pragma once
// Lets an action through at most once per interval of game time.
#include <functional>

class TimeIntervalHandle {
 public:
  explicit TimeIntervalHandle(float _secondInverval);

  // Calls _handleAction (and restarts the interval) when more than the interval of game time has
  // passed since the last handled call (since start-up at first); otherwise calls _watingAction.
  // Either may be empty.
  void Check(const std::function<void()>& _watingAction, const std::function<void()>& _handleAction);

 private:
  float secondInverval;
  float lastTime = 0.0f;
};
