#pragma once
// Lights a row of star objects one after another: SetLevel(n) hides them all, shows the first on
// the next frame and each further one `delay` seconds later, until n are shown. Reset (also on
// creation and when disabled) hides every star. The stars and the delay come from the template
// ("stars": child paths under the component's object, "delay": seconds). With the developer
// tools present the keys A, S and D show 1, 2 and 3 stars. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class StarShowCtrl : public engine::Behaviour {
 public:
  void SetLevel(std::int32_t _level);
  void Reset();
  bool IsEnd() const { return isEnd; }
  std::int32_t GetCurrentLevel() const { return currentLevel; }

  // Registers the template component "StarShowCtrl". Idempotent.
  static void RegisterTemplateComponent();
  // Whether the developer tools are present; unset, the keys do nothing.
  static void SetDebugKeysQuery(std::function<bool()> _query);

  std::vector<engine::ObjectRef<engine::GameObject>> stars;
  // Child paths of the stars as the template names them, looked up once the object is complete.
  std::vector<std::string> starPaths;
  float delay = 0.3f;

 protected:
  void Awake() override { Reset(); }
  void Start() override;
  void Update() override;
  void OnDisable() override { Reset(); }

 private:
  void ResolveStars();

  std::int32_t level = 0;
  std::int32_t currentLevel = 0;
  float currentDelay = 0.0f;
  bool isEnd = false;
};
