/*
 * Links a camera to a texture widget through one pooled render texture. Start finds the camera,
 * takes the texture and gives it to both sides; OnDestroy takes it back from both and releases it.
 * An empty renderTexture_ means Start gave up, so there is nothing to undo.
 */
#include "ui/widgets/ui_texture_target_texture.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

namespace {
constexpr std::int32_t kDepthBits = 16;
}

void UITextureTargetTextureTest::Start() {
  // A camera set directly wins over the path, which is searched from the root of this object's
  // hierarchy.
  if (!targetTextureCamera && !targetTextureCameraPath.empty()) {
    if (engine::Transform* t = transform()->root()->Find(targetTextureCameraPath)) {
      targetTextureCamera = t->gameObject()->GetComponent<engine::Camera>();
    }
  }
  engine::Camera* camera = targetTextureCamera.Get();
  engine::UITexture* texture = GetComponent<engine::UITexture>();
  if (camera == nullptr || texture == nullptr) return;
  renderTexture_ = engine::RenderTexturePool::Instance().Get(texture->width(), texture->height(), kDepthBits);
  camera->targetTexture = renderTexture_;
  texture->renderTexture = renderTexture_;
}

void UITextureTargetTextureTest::OnDestroy() {
  if (!renderTexture_) return;
  // Cleared only if it still holds our texture, so one assigned later by other code stays in
  // place.
  if (engine::Camera* camera = targetTextureCamera.Get();
      camera != nullptr && camera->targetTexture == renderTexture_) {
    camera->targetTexture.reset();
  }
  if (auto* texture = GetComponent<engine::UITexture>();
      texture != nullptr && texture->renderTexture == renderTexture_) {
    texture->renderTexture.reset();
  }
  engine::RenderTexturePool::Instance().Release(renderTexture_);
  renderTexture_.reset();
}

void UITextureTargetTextureTest::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(UITextureTargetTextureTest, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent(
      "UITextureTargetTextureTest", [](engine::GameObject* go, engine::UITemplateFields& f) {
        // The template field of this name holds a path, which Start resolves to a camera.
        f.String("targetTextureCamera", go->AddComponent<UITextureTargetTextureTest>()->targetTextureCameraPath);
      });
}
