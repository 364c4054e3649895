/*
 * Turns the world point into the camera's axes, scales it so the view spans -1 to 1, then maps
 * that to pixels. Points beside the view still get coordinates, beyond the screen's edges.
 */
#include "engine/render/camera_projection.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<Vector2> ProjectToScreen(const Camera& camera, Vector3 worldPos) {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const float aspect = w / h;
  const Transform* t = camera.transform();
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (worldPos - t->position());
  // Zero depth is refused too, as the perspective branch divides by it.
  if (local.z <= 0.0f) return std::nullopt;
  float nx = 0.0f;
  float ny = 0.0f;
  if (camera.orthographic) {
    nx = local.x / (camera.orthographicSize * aspect);
    ny = local.y / camera.orthographicSize;
  } else {
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    nx = local.x / (local.z * tanHalf * aspect);
    ny = local.y / (local.z * tanHalf);
  }
  // On a 640 by 360 screen, nx = 0.5 and ny = 0 give (480, 180).
  return Vector2((nx + 1.0f) * 0.5f * w, (ny + 1.0f) * 0.5f * h);
}

}  // namespace engine
