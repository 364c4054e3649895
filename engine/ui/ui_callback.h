#pragma once
// The handlers of a widget's events. A copied widget (a template instantiated) starts with no
// handlers: they belong to the code that bound the original.
#include "engine/core/event.h"

namespace engine {

template <class... Args>
class UICallback : public Event<Args...> {
 public:
  UICallback() = default;
  UICallback(const UICallback&) : Event<Args...>() {}
  UICallback& operator=(const UICallback&) { return *this; }
};

}  // namespace engine
