#include "boot/state/state_mechine.h"
#include "core/util/hotfix_hook.h"

#include <stdexcept>

void StateMechine::RegisterState(std::unique_ptr<IState> state) {
  HOTFIX_VOID(StateMechine, RegisterState, state);
  if (state == nullptr) return;
  stateQueue.push_back(std::move(state));
  if (current == nullptr) Next();
}

void StateMechine::InsertState(std::unique_ptr<IState> state) {
  HOTFIX_VOID(StateMechine, InsertState, state);
  if (state == nullptr) return;
  stateQueue.push_front(std::move(state));
  if (current == nullptr) Next();
}

void StateMechine::Next() {
  HOTFIX_VOID(StateMechine, Next);
  if (stateQueue.empty()) {
    leaving = std::move(current);
    return;
  }
  std::unique_ptr<IState> next = std::move(stateQueue.front());
  stateQueue.pop_front();
  ChangeState(std::move(next));
}

void StateMechine::ChangeState(std::unique_ptr<IState> state) {
  HOTFIX_VOID(StateMechine, ChangeState, state);
  if (state == nullptr) throw std::invalid_argument("could not change the state to nil");
  if (current != nullptr) current->Exit();
  leaving = std::move(current);
  current = std::move(state);
  current->Enter(this);
}

void StateMechine::Execute() {
  HOTFIX_VOID(StateMechine, Execute);
  if (current == nullptr) return;
  IState* running = current.get();
  if (running->Execute() && current.get() == running) Next();
  leaving.reset();
}

void StateMechine::Clear() {
  HOTFIX_VOID(StateMechine, Clear);
  stateQueue.clear();
  leaving = std::move(current);
}

std::vector<std::string> StateMechine::StateNames() const {
  HOTFIX_RET(StateMechine, StateNames);
  std::vector<std::string> names;
  if (current != nullptr) names.emplace_back(current->Name());
  for (const auto& queued : stateQueue) names.emplace_back(queued->Name());
  return names;
}
