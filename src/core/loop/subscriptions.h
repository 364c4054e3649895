#pragma once
// The handlers one object (a screen, a panel) added to singleton managers' events, removed
// together: Add while opening, Clear while closing, and whatever is left goes with the object.
// A removal skips a manager that is gone already (a test's reset destroys managers before the
// screens). Adding twice without a Clear adds twice, as the events do. Main thread only.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  // The owner's member function on the event of the singleton manager S.
  template <class S, class O, class C, class... Args>
  void Add(engine::Event<Args...> S::*_event, O* _owner, void (C::*_method)(Args...)) {
    C* owner = _owner;
    (S::Instance().*_event).Add(owner, _method);
    removers.push_back([_event, owner, _method] {
      if (S::HasInstance()) (S::Instance().*_event).Remove(owner, _method);
    });
  }

  // A handler without an owner (a lambda), removed by its token.
  template <class S, class F, class... Args>
  void Add(engine::Event<Args...> S::*_event, F&& _handler) {
    const auto token = (S::Instance().*_event).Add(typename engine::Event<Args...>::Handler(std::forward<F>(_handler)));
    removers.push_back([_event, token] {
      if (S::HasInstance()) (S::Instance().*_event).Remove(token);
    });
  }

  bool Empty() const { return removers.empty(); }

  // Removes every handler added, the last added first.
  void Clear() {
    std::vector<std::function<void()>> removing = std::move(removers);
    removers.clear();
    for (auto it = removing.rbegin(); it != removing.rend(); ++it) (*it)();
  }

 private:
  std::vector<std::function<void()>> removers;
};
