#include "engine/core/instance_registry.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Actions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
}  // namespace

void InstanceRegistry::Record(std::function<void()> destroy) { Actions().push_back(std::move(destroy)); }

void InstanceRegistry::ResetAll() {
  auto& actions = Actions();
  // A destructor may create or record again; keep draining until nothing is left.
  while (!actions.empty()) {
    auto action = std::move(actions.back());
    actions.pop_back();
    action();
  }
}

}  // namespace engine
