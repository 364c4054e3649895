/*
 * Closes in on a target by many small lerps and finishes with an exact snap, since lerping alone
 * only gets nearer. Begin sets the target and enables the component; Update runs until it disables
 * itself.
 */
#include "engine/ui/spring_position.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace engine {

Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
  // Caps the loop at 1000 steps after a long frame.
  if (deltaTime > 1.0f) deltaTime = 1.0f;
  const std::int32_t ms = Mathf::RoundToInt(deltaTime * 1000.0f);
  const float step = 0.001f * strength;
  for (std::int32_t i = 0; i < ms; ++i) from = Vector3::Lerp(from, to, step);
  return from;
}

SpringPosition* SpringPosition::Begin(GameObject* go, Vector3 pos, float strength) {
  if (go == nullptr) return nullptr;
  auto* sp = go->GetComponent<SpringPosition>();
  if (sp == nullptr) sp = go->AddComponent<SpringPosition>();
  sp->target = pos;
  sp->strength = strength;
  sp->SetEnabled(true);
  return sp;
}

void SpringPosition::Update() {
  Vector3 after = SpringLerp(transform()->localPosition(), target, strength, Time::deltaTime());
  // Squared length: 0.01 means closer than 0.1 unit.
  const bool done = (after - target).sqrMagnitude() < 0.01f;
  if (done) after = target;
  transform()->SetLocalPosition(after);
  if (!done) return;
  // Disabled before the handlers run, so one that calls Begin again leaves the spring enabled.
  SetEnabled(false);
  onFinished.Invoke();
}

}  // namespace engine
