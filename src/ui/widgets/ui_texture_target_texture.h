#pragma once
// UITextureTargetTextureTest: a texture widget that shows what a camera renders. At start the
// camera renders into a temporary texture of the widget's size in pixels (16-bit depth), which
// the widget shows; the texture goes back to the pool with the component. (The file drops the
// class name's last word: a name ending in "_test" would be taken for a test.)
#include <memory>
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

class UITextureTargetTextureTest : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::Camera> targetTextureCamera;
  // From the template: the camera's object as a path below the template's root.
  std::string targetTextureCameraPath;

  UITextureTargetTextureTest() = default;
  UITextureTargetTextureTest(const UITextureTargetTextureTest& o)
      : engine::Behaviour(o),
        targetTextureCamera(o.targetTextureCamera),
        targetTextureCameraPath(o.targetTextureCameraPath) {
          HOTFIX_CTOR(UITextureTargetTextureTest, ctor_1, o);
        }

  const std::shared_ptr<engine::RenderTexture>& GetRenderTexture() const { return renderTexture_; }

  // The template reader's builder for "UITextureTargetTextureTest".
  static void RegisterTemplateComponent();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::RenderTexture> renderTexture_;
};
