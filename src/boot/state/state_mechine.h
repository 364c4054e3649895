#pragma once
// The start-up queue: states run one after another, each entered when it reaches the head and
// left on the frame its Execute reports true. The machine owns its states.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "boot/state/i_state.h"
#include "core/util/hotfix_hook.h"

class StateMechine {
 public:
  // A null state is ignored. Into an idle machine the state is entered at once.
  void RegisterState(std::unique_ptr<IState> state);
  // Puts the state at the head of the queue, so it runs next.
  void InsertState(std::unique_ptr<IState> state);
  void Next();
  // Throws std::invalid_argument for a null state.
  void ChangeState(std::unique_ptr<IState> state);
  void Execute();
  // Drops the queue and the current state without exiting it.
  void Clear();

  IState* state() const {
    HOTFIX_RET(StateMechine, state);
    return current.get();
  }
  // The current state's name first (when there is one), then the queue in order.
  std::vector<std::string> StateNames() const;

 private:
  std::unique_ptr<IState> current;
  std::deque<std::unique_ptr<IState>> stateQueue;
  // A state left inside its own Execute is kept alive until that call has returned.
  std::unique_ptr<IState> leaving;
};
