/*
 * Wraps plain actions in small routines and starts them all through the one Coroutine overload
 * that takes a routine. That overload looks up the delegator and makes it the owner, so the check
 * for a missing delegator sits in one place.
 */
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"

engine::RoutineHandle CoDelegator::Coroutine(engine::Routine routine) {
  HOTFIX_STATIC_RET(CoDelegator, Coroutine_0, routine);
  CoDelegator* delegator = Instance();
  if (delegator == nullptr) {
    ELOG_ERROR("CoDelegator: no delegator object, routine not started");
    return {};
  }
  return engine::StartRoutine(std::move(routine), delegator);
}

void CoDelegator::Coroutine(std::function<void()> _action) {
  HOTFIX_STATIC_VOID(CoDelegator, Coroutine_1, _action);
  Coroutine(ActionCO(std::move(_action)));
}

void CoDelegator::DelayFrameAction(std::function<void()> _action) {
  HOTFIX_STATIC_VOID(CoDelegator, DelayFrameAction, _action);
  if (!_action) return;
  Coroutine(DelayFrameActionCO(std::move(_action)));
}

engine::RoutineHandle CoDelegator::DelaySecondsAction(float _seconds, std::function<void()> _action) {
  HOTFIX_STATIC_RET(CoDelegator, DelaySecondsAction, _seconds, _action);
  if (!_action) return {};
  return Coroutine(DelaySecondsActionCO(_seconds, std::move(_action)));
}

// The action is taken by value in these routines because it must live in the coroutine's own
// frame: the caller has long returned when the wait ends, and a reference would dangle.
engine::Routine CoDelegator::ActionCO(std::function<void()> _action) {
  co_await engine::NextFrame();
  _action();
  co_await engine::NextFrame();
}

engine::Routine CoDelegator::DelayFrameActionCO(std::function<void()> _action) {
  co_await engine::NextFrame();
  _action();
}

engine::Routine CoDelegator::DelaySecondsActionCO(float _seconds, std::function<void()> _action) {
  co_await engine::WaitSeconds(_seconds);
  _action();
}
