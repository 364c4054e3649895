#pragma once
// The drag of a line-up icon of the formation screen onto another icon. Every step does nothing
// while the toolkit's interactable switch is off. While dragged the icon draws 100 above its
// neighbours and moves only sideways; what a drop means is the owner's, through the callbacks.
// Lives on the icon's object; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/ui/ui_drag_drop_item.h"

class CommonPetDragDropItem : public engine::UIDragDropItem {
 public:
  static constexpr std::int32_t kDragDepth = 100;

  std::function<void(engine::GameObject*)> OnDragStarAction;
  std::function<void(engine::GameObject*)> OnDragMoveAction;
  // The surface dropped on (null: empty space), then the dragged object.
  std::function<void(engine::GameObject*, engine::GameObject*)> OnDragEndAction;
  engine::Vector3 prevPosition;

  CommonPetDragDropItem() = default;
  CommonPetDragDropItem(const CommonPetDragDropItem& o)
      : engine::UIDragDropItem(o), OnDragStarAction(o.OnDragStarAction), OnDragMoveAction(o.OnDragMoveAction),
        OnDragEndAction(o.OnDragEndAction), prevPosition(o.prevPosition) {}

  // Losing focus mid-drag drops nowhere.
  void OnApplicationFocus(bool _focus);

 protected:
  void OnDragDropStart() override;
  void OnDragDropMove(engine::Vector2 delta) override;
  void OnDragDropRelease(engine::GameObject* surface) override;

 private:
  void RaiseDepth(std::int32_t _delta);

  bool raised = false;
};
