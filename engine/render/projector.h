#pragma once
// A projector throws its material's texture onto what lies in its frustum (blob shadows, marks
// on the ground); headless it keeps the frustum and the material.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Projector : public Behaviour {
 public:
  Projector() = default;
  Projector(const Projector&) = default;

  bool orthographic = true;
  float orthographicSize = 1.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  std::shared_ptr<Material> material;
};

}  // namespace engine
