#pragma once
// Remembers the last value given and calls back only when a different value arrives.
#include <functional>
#include <utility>

template <class T>
class ChangeValueTrigger {
 public:
  explicit ChangeValueTrigger(std::function<void(const T&)> _action) : OnValueChangeAction(std::move(_action)) {}

  void SetVal(const T& _val) {
    if (_val == lastVal) return;
    auto action = OnValueChangeAction;
    lastVal = _val;
    if (action) action(_val);
  }

  const T& LastVal() const { return lastVal; }

 private:
  T lastVal{};
  std::function<void(const T&)> OnValueChangeAction;
};
