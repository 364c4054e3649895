/*
 * Lets a team slot be dragged sideways and asks the store to swap two pets when it is dropped on
 * another filled slot. After the request the slot stays where it was dropped, and the release is
 * finished later by either the next team sync or a time guard. Both end in EndWaiting, which
 * removes the hook and the guard before it completes the release. A drop that cannot swap finishes
 * at once.
 */
#include "pet/ui/widgets/team_pet_drag_drop_item.h"

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_msg_callcack_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void ForEachWidget(engine::GameObject* go, std::int32_t delta) {
  if (go == nullptr) return;
  // The same amount is added to each widget in the tree, so their order among themselves is kept
  // and the negative amount undoes it exactly.
  for (engine::UIWidget* w : go->GetComponents<engine::UIWidget>()) w->depth += delta;
  for (engine::Transform* child : go->transform()->children()) ForEachWidget(child->gameObject(), delta);
}

}  // namespace

void TeamPetDragDropItem::RegisterTemplateComponent() {
  engine::UITemplate::RegisterComponent("TeamPetDragDropItem", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* item = go->GetComponent<TeamPetDragDropItem>();
    // An existing component is reused, so the slot does not end up with two.
    if (item == nullptr) item = go->AddComponent<TeamPetDragDropItem>();
    f.Bool("IsPetNewUI", item->IsPetNewUI);
  });
}

void TeamPetDragDropItem::OnApplicationFocus(bool _focus) {
  // A null surface matches no slot, so the release puts the slot back without a request.
  if (!_focus && isDragging()) StopDragging(nullptr);
}

void TeamPetDragDropItem::OnDragDropStart() {
  RaiseDepth(kDragDepth);
  // Noted before the base class starts the drag, so it is the slot's place in the row.
  prevPosition = transform()->localPosition();
  engine::UIDragDropItem::OnDragDropStart();
}

void TeamPetDragDropItem::OnDragDropMove(engine::Vector2 delta) {
  // Sideways only: the height stays that of the start, whatever the pointer does.
  engine::GameObject* moved = draggedObject();
  if (moved == nullptr) return;
  const engine::Vector3 p = moved->transform()->localPosition();
  moved->transform()->SetLocalPosition(engine::Vector3(p.x + delta.x, prevPosition.y, p.z));
}

void TeamPetDragDropItem::OnDragDropRelease(engine::GameObject* surface) {
  // Done before any of the exits below, so each of them leaves the depth as it was before the
  // drag.
  RaiseDepth(-kDragDepth);
  TeamPetWidgetWrapper* source = row != nullptr ? row->GetByGameObject(gameObject()) : nullptr;
  TeamPetWidgetWrapper* target = row != nullptr && surface != gameObject() ? row->GetByGameObject(surface) : nullptr;
  if (source != nullptr && source->GetTeamPosIndex() != 0 && target != nullptr) {
    const std::uint32_t from = source->GetTeamPosIndex();
    const std::uint32_t to = target->GetTeamPosIndex();
    PetMgr& store = PetMgr::Instance();
    // The store sends only when it holds both positions; a stale row's drop just returns.
    if (to != 0 && !waitingSwitch && store.GetTeamPetInfo(from) != nullptr && store.GetTeamPetInfo(to) != nullptr) {
      store.SwitchPet(ePCT_TeamContainer, from, ePCT_TeamContainer, to);
      waitingSwitch = true;
      pendingSurface = surface;
      engine::ObjectRef<TeamPetDragDropItem> self(this);
      // The hook runs ahead of the store's own handling of the sync, so the slot is back in its
      // cell when the row is redrawn.
      syncToken = NetMsgCallcackMgr::Instance().AddPreMsgAction(MSG_PET_TEAM_INFO_SYNC, [self](NetMsgData) {
        if (TeamPetDragDropItem* item = self.Get()) item->EndWaiting(true);
      });
      guard = CoDelegator::DelaySecondsAction(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME, [self] {
        if (TeamPetDragDropItem* item = self.Get()) {
          item->guard = {};  // this routine is ending on its own
          item->EndWaiting(false);
        }
      });
      // The base class release has not run yet on this path; EndWaiting makes up for it.
      return;
    }
    // An empty slot is no partner for a swap. The layout in FinishRelease moves the dragged slot
    // back to its cell.
    if (to == 0) {
      FinishRelease(surface);
      return;
    }
  }
  transform()->SetLocalPosition(prevPosition);
  FinishRelease(surface);
}

void TeamPetDragDropItem::OnDestroy() {
  // Takes out the hook and the guard, so neither stays registered for a destroyed component.
  StopWaiting();
  engine::UIDragDropItem::OnDestroy();
}

void TeamPetDragDropItem::RaiseDepth(std::int32_t _delta) { ForEachWidget(gameObject(), _delta); }

void TeamPetDragDropItem::FinishRelease(engine::GameObject* surface) {
  engine::UIDragDropItem::OnDragDropRelease(surface);
  engine::GameObject* parent = gameObject()->parent();
  if (auto* grid = parent != nullptr ? parent->GetComponent<engine::UIGrid>() : nullptr) grid->Reposition();
}

void TeamPetDragDropItem::EndWaiting(bool _answered) {
  if (!waitingSwitch) return;
  // Read before StopWaiting, which clears it.
  engine::GameObject* surface = pendingSurface.Get();
  StopWaiting();
  // Without an answer the slot goes back where it started.
  if (!_answered) transform()->SetLocalPosition(prevPosition);
  FinishRelease(surface);
}

void TeamPetDragDropItem::StopWaiting() {
  if (!waitingSwitch) return;
  waitingSwitch = false;
  pendingSurface = nullptr;
  // The pre-hook list empties itself on the sync; an early end takes the hook out by its token.
  NetMsgCallcackMgr::Instance().RemovePreMsgAction(MSG_PET_TEAM_INFO_SYNC, syncToken);
  engine::StopRoutine(guard);
  guard = {};
}
