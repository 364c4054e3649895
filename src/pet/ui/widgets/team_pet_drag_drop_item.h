#pragma once
// The drag of a team slot onto another slot of its row, which asks the server to swap the two
// pets. While dragged the slot draws 100 above its neighbours and moves only sideways. A drop on
// another slot holding a pet sends the swap and keeps the slot where it was dropped until the
// next team sync (107000), which ends the drop before the store redraws the team; when no sync
// comes within the guard time the drop ends anyway. Any other drop puts the slot back at once.
// Lives on the slot's object, made and switched on and off by the slot; main thread only.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "net/net_msg_action.h"

class TeamPetContainer;

class TeamPetDragDropItem : public engine::UIDragDropItem {
 public:
  static constexpr std::int32_t kDragDepth = 100;

  // Which row the slot belongs to: the pet screen's or the storage box's. The slot's own row
  // answers the drop, so the flag only names it.
  bool IsPetNewUI = true;
  engine::Vector3 prevPosition;

  TeamPetDragDropItem() = default;
  TeamPetDragDropItem(const TeamPetDragDropItem& o)
      : engine::UIDragDropItem(o), IsPetNewUI(o.IsPetNewUI), prevPosition(o.prevPosition) {}

  // The template reader's builder for "TeamPetDragDropItem", so a layout can carry the component.
  static void RegisterTemplateComponent();

  void SetRow(TeamPetContainer* _row) { row = _row; }
  // A swap was sent and its team sync has not come yet.
  bool IsWaitingSwitch() const { return waitingSwitch; }
  // Losing focus mid-drag drops nowhere.
  void OnApplicationFocus(bool _focus);

 protected:
  void OnDragDropStart() override;
  void OnDragDropMove(engine::Vector2 delta) override;
  void OnDragDropRelease(engine::GameObject* surface) override;
  void OnDestroy() override;

 private:
  void RaiseDepth(std::int32_t _delta);
  // The toolkit's release, then the grid lays the slot out again.
  void FinishRelease(engine::GameObject* surface);
  void EndWaiting(bool _answered);
  void StopWaiting();

  TeamPetContainer* row = nullptr;
  bool waitingSwitch = false;
  NetMsgAction::Token syncToken{};
  engine::RoutineHandle guard;
  engine::ObjectRef<engine::GameObject> pendingSurface;
};
