#pragma once
// Process-wide single instances (the client's singletons, the engine's own globals) record how to
// destroy themselves here in creation order. A run never destroys them; tests call ResetAll after
// each test so the next one starts clean.
#include <functional>

namespace engine {

class InstanceRegistry {
 public:
  // Records a destroy action; actions run in reverse order of recording.
  static void Record(std::function<void()> destroy);
  // Runs every recorded action, newest first, and forgets them. Test-only.
  static void ResetAll();
};

}  // namespace engine
