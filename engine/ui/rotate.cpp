/*
 * Scales each frame's turn by its duration, so speed does not follow frame rate.
 */
#include "engine/ui/rotate.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace engine {

void Rotate::Update() { Step(Time::deltaTime()); }

void Rotate::Step(float dt) { transform()->Rotate(axis * (dt * rate)); }

}  // namespace engine
