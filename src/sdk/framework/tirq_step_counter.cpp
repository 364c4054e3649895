/*
 * The step count and the done flag change together under one lock, while the completion actions
 * are swapped out of the shared list and run after the lock is released. The expected order is to
 * set the total, register the actions and then finish steps; a reset prepares the same object for
 * another round.
 */
#include "sdk/framework/tirq_step_counter.h"
#include "core/util/hotfix_hook.h"

namespace TirqFrameWork {

void _TirqStepCounter::addDoneStepCount() {
  HOTFIX_VOID(_TirqStepCounter, addDoneStepCount);
  std::vector<Action> ready;
  {
    std::lock_guard lock(lock_);
    ++_m_iCurDoneStepCount;
    // Only the step that meets the total completes; a total of 0 is never met by counting up.
    if (_m_iCurDoneStepCount == _m_iTotalStepCount && !_m_bIsAllStepDone) {
      ready.swap(_m_dOnAllStepDone);
      _m_bIsAllStepDone = true;
    }
  }
  // An action may call back into this counter, for instance doneStep(), which takes lock_ again. A
  // std::mutex must not be locked twice by one thread, so the loop stays outside the block above.
  for (const Action& action : ready) action();
}

void _TirqStepCounter::regAllDoneDelegate(Action _delegate) {
  HOTFIX_VOID(_TirqStepCounter, regAllDoneDelegate, _delegate);
  if (!_delegate) return;
  if (isAllStepDone()) {
    _delegate();
    return;
  }
  _m_dOnAllStepDone.push_back(std::move(_delegate));
}

void _TirqStepCounter::resetStepInfo() {
  HOTFIX_VOID(_TirqStepCounter, resetStepInfo);
  std::lock_guard lock(lock_);
  _m_bIsAllStepDone = false;
  _m_iTotalStepCount = 0;
  _m_iCurDoneStepCount = 0;
}

void _TirqStepCounter::resetAll() {
  HOTFIX_VOID(_TirqStepCounter, resetAll);
  resetStepInfo();
  _m_dOnAllStepDone.clear();
}

bool _TirqStepCounter::isAllStepDone() const {
  HOTFIX_RET(_TirqStepCounter, isAllStepDone);
  std::lock_guard lock(lock_);
  return _m_bIsAllStepDone;
}

int32_t _TirqStepCounter::doneStep() const {
  HOTFIX_RET(_TirqStepCounter, doneStep);
  std::lock_guard lock(lock_);
  return _m_iCurDoneStepCount;
}

}  // namespace TirqFrameWork
