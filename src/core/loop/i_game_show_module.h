#pragma once
#include "core/util/hotfix_hook.h"
// A full-screen show (an evolution, a hatch) that the show queue starts when the screen is free.
class IGameShowModule {
 public:
  virtual ~IGameShowModule() = default;
  bool IsHandling() const {
    HOTFIX_RET(IGameShowModule, IsHandling);
    return isHandling;
  }

  virtual void Init() = 0;
  virtual void Release() = 0;
  // The running show's per-frame step.
  virtual void Run() = 0;
  // Starts the oldest waiting show, sets isHandling and answers true; false when none waits.
  virtual bool CheckHandle() = 0;

 protected:
  bool isHandling = false;
};
