/*
 * Walks the groups in order inside one coroutine, switching each object in after the previous one
 * is switched out. The position is kept in the group itself, so a later run of the same group
 * picks up the object left on. SwitchAround builds the routine and DoSwitchAround hands it to
 * CoDelegator.
 */
#include "ui/widgets/switch_around_tool.h"
#include "core/util/hotfix_hook.h"

#include "core/services/co_delegator.h"

// The parameters are taken by value because the coroutine keeps its own copies across waits, when
// the caller's may be gone.
engine::Routine SwitchAroundTool::SwitchAround(Groups _SwitchAroundList, std::function<void()> _onEachStart,
                                               std::function<void()> _onFinish) {
  for (std::size_t p = 0; p < _SwitchAroundList.size(); ++p) {
    // The group is held here, so its objects outlive the run whatever the caller drops.
    const std::shared_ptr<ISwitchAround> group = _SwitchAroundList[p];
    // A null group gets no start callback but still uses up its position p.
    if (group == nullptr) continue;
    const auto n = static_cast<std::int32_t>(group->objectList.size());
    if (_onEachStart) _onEachStart();
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t last = group->isLastSwitchInIndex;
      if (last >= 0 && last < n) {
        if (ISwitchObject* out = group->objectList[static_cast<std::size_t>(last)].get()) out->OnSwitchOut();
      }
      if (ISwitchObject* in = group->objectList[static_cast<std::size_t>(k)].get()) in->OnSwitchIn();
      group->isLastSwitchInIndex = k;
      // This wait also follows the last object, so onFinish comes one interval after it. At zero
      // or below the loop goes on without suspending.
      if (group->interval() > 0.0f) co_await engine::WaitSeconds(group->interval());
    }
    if (group->onFinish) {
      // An empty group still finishes and reports a null object.
      ISwitchObject* lastObject = n > 0 ? group->objectList[static_cast<std::size_t>(n - 1)].get() : nullptr;
      group->onFinish(static_cast<std::int32_t>(p), lastObject);
    }
    if (group->finishHoldTime > 0.0f) co_await engine::WaitSeconds(group->finishHoldTime);
  }
  if (_onFinish) _onFinish();
}

engine::RoutineHandle SwitchAroundTool::DoSwitchAround(Groups _SwitchAroundList, std::function<void()> _onEachStart,
                                                       std::function<void()> _onFinish) {
  // The hook reads the arguments, so it must come before the moves below.
  HOTFIX_STATIC_RET(SwitchAroundTool, DoSwitchAround, _SwitchAroundList, _onEachStart, _onFinish);
  return CoDelegator::Coroutine(SwitchAround(std::move(_SwitchAroundList), std::move(_onEachStart), std::move(_onFinish)));
}
