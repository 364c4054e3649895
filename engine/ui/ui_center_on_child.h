#pragma once
// Keeps one child of a scroll view's content centred in the view: after a drag that left no
// spring running it springs the panel so the nearest child sits at the clip centre, and whenever
// the panel's spring settles it names the child now centred and raises onFinished.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_callback.h"

namespace engine {

class GameObject;
class SpringPanel;
class UIPanel;
class UIScrollView;

class UICenterOnChild : public Behaviour {
 public:
  float springStrength = 8.0f;
  UICallback<> onFinished;

  UICenterOnChild() = default;
  UICenterOnChild(const UICenterOnChild& o) : Behaviour(o), springStrength(o.springStrength) {}

  GameObject* centeredObject() const { return centered_.Get(); }
  // Springs the panel to the active child nearest the clip centre; nothing without one.
  void Recenter();
  // The active child nearest the clip centre now, or null.
  GameObject* FindNearest() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDragFinished();
  void OnSpringFinished();
  ObjectRef<UIScrollView> view_;
  ObjectRef<SpringPanel> spring_;
  ObjectRef<GameObject> centered_;
  std::uint64_t dragToken_ = 0;
  std::uint64_t springToken_ = 0;
};

}  // namespace engine
