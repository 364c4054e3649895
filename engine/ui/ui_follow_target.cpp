/*
 * Following projects the target into screen pixels, turns those into a point under the UI camera
 * and moves this node there; ScreenPointOf goes the other way, from a HUD node back to pixels.
 * Whether the point is on the screen decides the call to SetChildrenVisible, and hidden_ carries
 * from a hiding to the next showing which children were switched off here.
 */
#include "engine/ui/ui_follow_target.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_projection.h"
#include "engine/ui/ui_camera.h"

namespace engine {

Vector2 UIFollowTarget::ScreenPointOf(const GameObject& hudNode) {
  const Vector3 p = hudNode.transform()->position();
  const UICamera* ui = UICamera::main();
  if (ui == nullptr) return {p.x, p.y};
  const Vector3 s = ui->transform()->lossyScale();
  const Vector3 origin = ui->transform()->position();
  // Undoes the camera's origin and scale, then counts from the corner instead of the centre: on a
  // 1000-pixel screen at scale 0.5, a node 125 to the right gives 125 / 0.5 + 500 = 750.
  return {(p.x - origin.x) / s.x + static_cast<float>(Screen::width()) * 0.5f,
          (p.y - origin.y) / s.y + static_cast<float>(Screen::height()) * 0.5f};
}

void UIFollowTarget::Follow() {
  const Transform* followed = target.Get();
  const Camera* camera = gameCamera.Get();
  if (camera == nullptr) camera = Camera::main();
  // With nothing to follow or to see through, the node and its children stay as they are.
  if (followed == nullptr || camera == nullptr) return;
  const std::optional<Vector2> at = ProjectToScreen(*camera, followed->position());
  const bool onScreen = at.has_value() && at->x >= 0.0f && at->y >= 0.0f && at->x <= static_cast<float>(Screen::width()) &&
                        at->y <= static_cast<float>(Screen::height());
  if (onScreen) {
    const UICamera* ui = UICamera::main();
    const Vector3 place = ui != nullptr ? ui->ScreenToWorld(*at) : Vector3(at->x, at->y, 0.0f);
    Transform* own = transform();
    own->SetPosition({place.x, place.y, own->position().z});
    // The position was just set afresh, so the offset does not add up from one placement to the
    // next.
    if (offset.x != 0.0f || offset.y != 0.0f) own->SetLocalPosition(own->localPosition() + Vector3(offset.x, offset.y, 0.0f));
  }
  // Off the screen, a child switched on meanwhile is hidden too.
  if (!onScreen || !visible_) SetChildrenVisible(onScreen);
}

void UIFollowTarget::SetChildrenVisible(bool visible) {
  visible_ = visible;
  if (visible) {
    // Only what this hid comes back: a child its owner switched off stays off.
    for (const ObjectRef<GameObject>& child : hidden_) {
      if (GameObject* go = child.Get()) go->SetActive(true);
    }
    hidden_.clear();
    return;
  }
  Transform* own = transform();
  for (int i = 0; i < own->childCount(); ++i) {
    GameObject* go = own->GetChild(i)->gameObject();
    // Skipping inactive children keeps repeated calls from listing a child twice.
    if (!go->activeSelf()) continue;
    go->SetActive(false);
    hidden_.emplace_back(go);
  }
}

}  // namespace engine
