/*
 * Subscribes to the end of drags on the scroll view above and to the finish of its spring. A
 * finished drag leads to Recenter, which springs the view towards the nearest active child; when
 * the spring finishes, the nearest child is looked up again and onFinished is raised. Awake makes
 * both subscriptions and OnDestroy removes them by token.
 */
#include "engine/ui/ui_center_on_child.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace engine {

void UICenterOnChild::Awake() {
  UIScrollView* view = GetComponentInParent<UIScrollView>();
  if (view == nullptr) return;
  view_ = view;
  // The callbacks hold a reference instead of `this`, so one that runs after this component is
  // gone does nothing.
  ObjectRef<UICenterOnChild> self(this);
  dragToken_ = view->onDragFinished.Add([self] {
    if (UICenterOnChild* c = self.Get()) c->OnDragFinished();
  });
  // A spring added here must not move the panel before anyone asks it to.
  SpringPanel* sp = view->GetComponent<SpringPanel>();
  if (sp == nullptr) {
    sp = view->gameObject()->AddComponent<SpringPanel>();
    sp->target = view->transform()->localPosition();
    sp->SetEnabled(false);
  }
  spring_ = sp;
  springToken_ = sp->onFinished.Add([self] {
    if (UICenterOnChild* c = self.Get()) c->OnSpringFinished();
  });
}

void UICenterOnChild::OnDestroy() {
  if (UIScrollView* view = view_.Get()) view->onDragFinished.Remove(dragToken_);
  if (SpringPanel* sp = spring_.Get()) sp->onFinished.Remove(springToken_);
}

GameObject* UICenterOnChild::FindNearest() const {
  UIScrollView* view = view_.Get();
  UIPanel* panel = view != nullptr ? view->panel() : nullptr;
  if (panel == nullptr) return nullptr;
  const Vector2 centre = panel->finalClipRegion().center();
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    const Vector3 p = panel->transform()->InverseTransformPoint(child->position());
    const float d = (Vector2(p.x, p.y) - centre).sqrMagnitude();
    // The strict comparison keeps the earlier child when two are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = child->gameObject();
    }
  }
  return best;
}

void UICenterOnChild::Recenter() {
  UIScrollView* view = view_.Get();
  GameObject* nearest = FindNearest();
  if (view == nullptr || nearest == nullptr) return;
  UIPanel* panel = view->panel();
  const Vector2 centre = panel->finalClipRegion().center();
  const Vector3 p = panel->transform()->InverseTransformPoint(nearest->transform()->position());
  // With the panel at x -420, the clip centre at 420 and the child at 300, the offset is 120 and
  // the spring's target is -300.
  Vector3 offset(centre.x - p.x, centre.y - p.y, 0.0f);
  if (view->movement == UIScrollView::Movement::Horizontal) offset.y = 0.0f;
  if (view->movement == UIScrollView::Movement::Vertical) offset.x = 0.0f;
  centered_ = nearest;
  SpringPanel::Begin(view->gameObject(), view->transform()->localPosition() + offset, springStrength);
}

void UICenterOnChild::OnDragFinished() {
  if (!isActiveAndEnabled()) return;
  // A spring already under way (a page turn) decides where the view comes to rest.
  SpringPanel* sp = spring_.Get();
  if (sp != nullptr && sp->enabled()) return;
  Recenter();
}

void UICenterOnChild::OnSpringFinished() {
  if (!isActiveAndEnabled()) return;
  // Looked up anew because other code may have started the spring towards a different child;
  // stored before the callback so handlers can read it.
  centered_ = FindNearest();
  onFinished.Invoke();
}

}  // namespace engine
