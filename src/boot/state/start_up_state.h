#pragma once
// The base of the start-up states: OnExecute reports isFinish, and completions that arrive after
// the state was dropped (a cleared machine) are ignored.
#include <functional>
#include <memory>
#include <utility>

#include "boot/state/i_state.h"

class StartUpState : public IState {
 protected:
  bool OnExecute() override { return isFinish; }
  void OnExit() override {}

  // Wraps a completion so that it runs only while this state is alive.
  template <class F>
  auto Guarded(F f) {
    return [alive = std::weak_ptr<int>(life), f = std::move(f)](auto&&... args) mutable {
      if (alive.expired()) return;
      f(std::forward<decltype(args)>(args)...);
    };
  }
  // Shows the retry box; its retry calls `resend` 1.5 seconds later.
  void ShowRetry(std::function<void()> resend);

 private:
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
