#pragma once
// Counts the finished steps of a job whose number of steps is known or grows, and runs the actions
// registered for completion once, when the finished count reaches the total.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>
#include "core/util/hotfix_hook.h"

namespace TirqFrameWork {

class _TirqStepCounter {
 public:
  using Action = std::function<void()>;

  _TirqStepCounter() {
    resetStepInfo();
    HOTFIX_CTOR(_TirqStepCounter, ctor);
  }

  // Adds to the total (may be negative); completion is not tested here.
  void chgTotalStepCount(int32_t _chgStepCount) {
    HOTFIX_VOID(_TirqStepCounter, chgTotalStepCount, _chgStepCount);
    _m_iTotalStepCount += _chgStepCount;
  }
  // Safe from any thread; completion actions run on the thread that finishes the last step,
  // outside the lock.
  void addDoneStepCount();
  // Runs at once when the job is complete, else waits for completion; an empty action is ignored.
  // Register before steps are finished on other threads.
  void regAllDoneDelegate(Action _delegate);
  // Back to counting from zero; waiting actions stay.
  void resetStepInfo();
  // resetStepInfo, then drops the waiting actions.
  void resetAll();

  bool isAllStepDone() const;
  int32_t totalStep() const {
    HOTFIX_RET(_TirqStepCounter, totalStep);
    return _m_iTotalStepCount;
  }
  int32_t doneStep() const;

 private:
  std::vector<Action> _m_dOnAllStepDone;
  int32_t _m_iTotalStepCount = 0;
  int32_t _m_iCurDoneStepCount = 0;
  bool _m_bIsAllStepDone = false;
  mutable std::mutex lock_;
};

}  // namespace TirqFrameWork
