/*
 * Finds cameras by scanning the engine's camera list, maps world positions into the UI root's
 * space, and answers small questions about buttons and the pointer. The two cameras are cached in
 * file-level references shared by all callers, and a scan runs only while the matching reference
 * is empty. Each function first passes through its hotfix hook.
 */
#include "ui/dialog/ui_tool.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"

namespace {
engine::ObjectRef<engine::Camera> uiCamera;
engine::ObjectRef<engine::Camera> mainCamera;
}  // namespace

engine::Camera* UITool::GetUICamera() {
  HOTFIX_STATIC_RET(UITool, GetUICamera);
  if (!uiCamera) {
    for (engine::Camera* c : engine::Camera::allCameras()) {
      // Both tests must hold: a camera that draws the UI layer but sits on another layer is passed
      // over. With layer 5 the mask bit would be 32.
      if ((c->cullingMask & (1 << BaseUI::UILayer)) != 0 && c->gameObject()->layer() == BaseUI::UILayer) {
        uiCamera = c;
        break;
      }
    }
  }
  return uiCamera.Get();
}

engine::Camera* UITool::GetMainCamera() {
  HOTFIX_STATIC_RET(UITool, GetMainCamera);
  if (!mainCamera) {
    for (engine::Camera* c : engine::Camera::allCameras()) {
      if (c->gameObject()->CompareTag("MainCamera")) {
        mainCamera = c;
        break;
      }
    }
  }
  return mainCamera.Get();
}

engine::Vector3 UITool::GetUIRootPos(engine::Vector3 worldPos) {
  HOTFIX_STATIC_RET(UITool, GetUIRootPos, worldPos);
  engine::GameObject* root = UIMgr::Instance().GetUIRoot();
  if (root == nullptr) return worldPos;
  const engine::Vector3 p = root->transform()->position();
  const engine::Vector3 s = root->transform()->localScale();
  // With the root at (10, 20) and scale (0.5, 0.5), world (15, 30) gives (10, 20, 0). The root's x
  // and y scale must not be zero.
  return {(worldPos.x - p.x) / s.x, (worldPos.y - p.y) / s.y, 0.0f};
}

void UITool::SetUIButton(engine::UIButton* button, bool isNormal) {
  HOTFIX_STATIC_VOID(UITool, SetUIButton, button, isNormal);
  if (button != nullptr) button->SetIsEnabled(isNormal);
}

bool UITool::IsPointerOverUIObject() {
  HOTFIX_STATIC_RET(UITool, IsPointerOverUIObject);
  return engine::UICamera::hoveredObject() != nullptr || engine::UICamera::isOverUI();
}
