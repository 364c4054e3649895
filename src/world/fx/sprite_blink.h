#pragma once
// Eye blinking on a pet model, driven by its animation state: idle eyes blink now and then, a
// hurt or dying model shows its hurt or closed rows. The eye texture stacks four rows of
// expressions; a row is chosen by moving the texture offset down by quarters. Attached by the
// art templates; main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"

class SpriteBlink : public engine::Behaviour {
 public:
  static constexpr const char* kIdleState = "Idle1";
  static constexpr const char* kDamageState = "Damage";
  static constexpr const char* kDieState = "Die";

  std::vector<engine::ObjectRef<engine::GameObject>> eyes;
  // Scene content names the eyes by path below the object; they are looked up when the
  // component starts, a path that names nothing giving an empty entry.
  std::vector<std::string> eyePaths;
  bool isOpen = false;
  float speed = 5.0f;
  float interval = 3.0f;
  float curTime = 0.0f;
  float countTime = 0.0f;
  bool isCount = false;
  bool isInit = true;
  engine::Vector2 offset;
  std::vector<std::shared_ptr<engine::Material>> eyeMats;
  engine::Vector2 originOffset;
  engine::ObjectRef<engine::Animator> animator;
  std::int32_t curState = 0;
  std::int32_t preState = 0;
  std::int32_t idleState = 0;
  std::int32_t damageState = 0;
  std::int32_t dieState = 0;
  std::int32_t eyeCount = 0;
  bool isValid = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::int32_t CurrentHash() const;
  void ResetBlink();
  void IdleStep(float dt, float unscaledDt);
  void DamageStep(float dt);
  void DieStep(float dt);
  void ApplyOffset();
  engine::Vector2 Row(float dy) const { return {originOffset.x, originOffset.y + dy}; }
};
