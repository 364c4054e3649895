#pragma once
// Runs work that spans frames on the delegator's object: routines the caller supplies, and actions
// delayed by a frame or by seconds of game time. Every routine belongs to the delegator component,
// so destroying or deactivating its object stops them. A handle the caller keeps can stop a
// routine before it fires (engine::StopRoutine); the action then never runs. Without a delegator
// object, the calls are refused with a log line and return an empty handle.
#include <functional>

#include "core/loop/singleton_component.h"
#include "engine/routine/routine.h"

class CoDelegator : public SingletonComponent<CoDelegator> {
 public:
  // Starts the routine at once on the delegator's object.
  static engine::RoutineHandle Coroutine(engine::Routine routine);
  // Waits one frame, calls the action, waits one more frame and ends.
  static void Coroutine(std::function<void()> _action);
  // Calls the action in the next frame (routine phase); an empty action starts nothing.
  static void DelayFrameAction(std::function<void()> _action);
  // Calls the action after `_seconds` of game time; an empty action starts nothing and returns an
  // empty handle.
  static engine::RoutineHandle DelaySecondsAction(float _seconds, std::function<void()> _action);

 private:
  static engine::Routine ActionCO(std::function<void()> _action);
  static engine::Routine DelayFrameActionCO(std::function<void()> _action);
  static engine::Routine DelaySecondsActionCO(float _seconds, std::function<void()> _action);
};
