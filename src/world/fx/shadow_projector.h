#pragma once
// A blob shadow: a camera on the projector's object renders the model with the shadow
// replacement shader into a screen-sized texture, which the projector throws onto the ground.
// The render texture lives as long as the object. Attached by the art templates; main thread.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"

class ShadowProjector : public engine::Behaviour {
 public:
  static constexpr const char* kReplaceTag = "RenderType";

  std::string shadowReplaceShader;
  engine::ObjectRef<engine::Projector> projector;
  engine::ObjectRef<engine::Camera> projectorCamera;
  std::shared_ptr<engine::RenderTexture> renderTex;
  bool isShader = false;

 protected:
  void Start() override;
  void Update() override;
};
