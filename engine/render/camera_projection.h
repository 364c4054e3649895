#pragma once
// Where a world point shows on the screen through a camera: pixels from the bottom-left, none
// for a point behind the camera. The one projection every caller uses (picking, HUD placement).
#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;

std::optional<Vector2> ProjectToScreen(const Camera& camera, Vector3 worldPos);

}  // namespace engine
