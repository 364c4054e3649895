/*
 * Sorts a list of attributes by damage multiplier into three groups of badge slots. The
 * constructor looks up the grids and wraps their slots once; each Refresh fills the groups from
 * their first slot, hides what is left over and lays the grids out again. Nothing carries over
 * between calls except the widgets themselves.
 */
#include "ui/widgets/popup_attr_info_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"
#include "engine/log/log.h"

namespace {

void FindSlots(engine::GameObject* parent, const std::string& gridName,
               std::vector<std::unique_ptr<PetAttrWidget>>& out) {
  out.clear();
  for (std::size_t i = 1; i <= PopupAttrInfoContainer::kSlotCount; ++i) {
    const std::string path = gridName + "/AttrSprite" + std::to_string(i);
    // A widget is added for each slot whether or not its object was found, so position i - 1 in
    // the vector matches AttrSprite number i.
    out.push_back(std::make_unique<PetAttrWidget>(EngineExtends::FindChildWithPath(parent, path)));
  }
}

// Fills the group's next slot; past the last slot the attribute is dropped with a log line.
void Put(std::vector<std::unique_ptr<PetAttrWidget>>& slots, std::size_t& used, ePetAttributeType type,
         const char* group) {
  if (used >= slots.size()) {
    ELOG_WARN("PopupAttrInfoContainer: no slot left in group {} for attribute {}", group, static_cast<int>(type));
    return;
  }
  // The counter moves only when a slot is filled, so it never passes the slot count and HideFrom
  // can start from it directly.
  slots[used++]->Refresh(type);
}

void HideFrom(std::vector<std::unique_ptr<PetAttrWidget>>& slots, std::size_t used) {
  for (std::size_t i = used; i < slots.size(); ++i) slots[i]->SetVisible(false);
}

}  // namespace

PopupAttrInfoContainer::PopupAttrInfoContainer(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      grid2X(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid2X")),
      gridHalfX(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "GridHalfX")),
      grid0X(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid0X")) {
  FindSlots(_parentGO, "Grid2X", Widget2X);
  FindSlots(_parentGO, "GridHalfX", WidgetHalfX);
  FindSlots(_parentGO, "Grid0X", Widget0X);
  HOTFIX_CTOR(PopupAttrInfoContainer, ctor, _parentGO);
}

void PopupAttrInfoContainer::Refresh(const AttrFactorList& _dict) {
  HOTFIX_VOID(PopupAttrInfoContainer, Refresh);
  std::size_t used2X = 0;
  std::size_t usedHalfX = 0;
  std::size_t used0X = 0;
  // Factors 2, 2, 0.5 and 1 end with two slots used in the double group, one in the half group and
  // none in the last; the 1 matches no branch.
  for (const auto& [type, factor] : _dict) {
    if (engine::Mathf::Approximately(factor, 2.0f)) {
      Put(Widget2X, used2X, type, "2X");
    } else if (engine::Mathf::Approximately(factor, 0.0f)) {
      Put(Widget0X, used0X, type, "0X");
    } else if (engine::Mathf::Approximately(factor, 0.5f)) {
      Put(WidgetHalfX, usedHalfX, type, "HalfX");
    }
  }
  // Spare slots are hidden before the grids are repositioned, so the layout runs on the final
  // visibility. An empty list hides every slot.
  HideFrom(Widget2X, used2X);
  HideFrom(WidgetHalfX, usedHalfX);
  HideFrom(Widget0X, used0X);
  if (engine::UIGrid* g = grid2X.Get()) g->Reposition();
  if (engine::UIGrid* g = gridHalfX.Get()) g->Reposition();
  if (engine::UIGrid* g = grid0X.Get()) g->Reposition();
}
