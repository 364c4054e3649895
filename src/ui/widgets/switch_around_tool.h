#pragma once
// Lights the objects of one or more groups one after another (a lottery wheel's running light,
// traits lit in turn): each group switches its objects in at an interval, holds after its last,
// and the next group follows.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/routine/routine.h"

class ISwitchObject {
 public:
  virtual ~ISwitchObject() = default;
  virtual void OnSwitchIn() = 0;
  virtual void OnSwitchOut() = 0;
};

class ISwitchAround {
 public:
  // (group position in the run, the group's last object).
  using OnFinish = std::function<void(std::int32_t, ISwitchObject*)>;

  ISwitchAround(std::vector<std::shared_ptr<ISwitchObject>> _objectList, OnFinish _onFinish, float _interval = 0.5f,
                float _finishHoldTime = 1.0f)
      : objectList(std::move(_objectList)),
        getInterval([_interval] { return _interval; }),
        finishHoldTime(_finishHoldTime),
        onFinish(std::move(_onFinish)) {
          HOTFIX_CTOR(ISwitchAround, ctor_0, _objectList, _onFinish, _interval, _finishHoldTime);
        }
  // The interval asked anew at every step.
  ISwitchAround(std::vector<std::shared_ptr<ISwitchObject>> _objectList, OnFinish _onFinish,
                std::function<float()> _getInterval, float _finishHoldTime = 1.0f)
      : objectList(std::move(_objectList)),
        getInterval(std::move(_getInterval)),
        finishHoldTime(_finishHoldTime),
        onFinish(std::move(_onFinish)) {
          HOTFIX_CTOR(ISwitchAround, ctor_1, _objectList, _onFinish, _getInterval, _finishHoldTime);
        }

  float interval() const {
    HOTFIX_RET(ISwitchAround, interval);
    return getInterval ? getInterval() : 0.0f;
  }

  std::vector<std::shared_ptr<ISwitchObject>> objectList;
  std::function<float()> getInterval;
  float finishHoldTime = 1.0f;
  // The object switched in last; -1 until one was. It stays in after the group ends and is
  // switched out first when the same group runs again.
  std::int32_t isLastSwitchInIndex = -1;
  OnFinish onFinish;
};

class SwitchAroundTool {
 public:
  using Groups = std::vector<std::shared_ptr<ISwitchAround>>;

  // The routine for the groups, not started.
  static engine::Routine SwitchAround(Groups _SwitchAroundList, std::function<void()> _onEachStart,
                                      std::function<void()> _onFinish);
  // Started on the global routine runner.
  static engine::RoutineHandle DoSwitchAround(Groups _SwitchAroundList, std::function<void()> _onEachStart,
                                              std::function<void()> _onFinish);
};
