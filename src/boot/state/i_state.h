#pragma once
// One start-up step. The machine enters it, polls it once per frame and leaves it when the poll
// reports true; most steps report by setting isFinish from a completion callback.
#include <string>
#include "core/util/hotfix_hook.h"

class StateMechine;

class IState {
 public:
  virtual ~IState() = default;

  StateMechine* stateMechine = nullptr;
  bool isFinish = false;

  void Enter(StateMechine* machine) {
    LogError("Enter Start");
    stateMechine = machine;
    isFinish = false;
    OnEnter();
  }
  void Exit() {
    HOTFIX_VOID(IState, Exit);
    LogError("Enter Exit");
    OnExit();
    LogError("Enter End");
  }
  bool Execute() {
    HOTFIX_RET(IState, Execute);
    return OnExecute();
  }
  void Finish() {
    HOTFIX_VOID(IState, Finish);
    OnFinish();
  }
  // A trace hook; it records nothing.
  void LogError(const std::string&) {}
  // The class name, for logs and for reading a queue.
  virtual const char* Name() const = 0;

 protected:
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual bool OnExecute() = 0;
  virtual void OnFinish() { isFinish = true; }
};
