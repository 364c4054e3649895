#pragma once
// The guide's pointing hand on the "HandContainer" object. With exactly two positions it glides
// from the first to the second in 2 s, rests 1 s and starts again; otherwise it stays at the first.
// Owned by GuideUI; main thread only.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class GuideConfig;
namespace engine {
class GameObject;
}

class GuideHandContainer {
 public:
  static constexpr float kCycleSeconds = 3.0f;
  static constexpr float kGlideSpeed = 0.5f;

  explicit GuideHandContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {}

  void ShowUI(const GuideConfig& _config);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Run();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::Vector3> HandPositionList;
  float handPosSetTime = 0.0f;
};
