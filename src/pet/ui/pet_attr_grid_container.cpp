/*
 * Fills a scrollable grid with one badge per attribute type and keeps its cells in step with a
 * list of types. The container finds the grid and its item template once; each refresh then drops
 * cells no longer listed, reuses or adds the others, lets every cell draw itself, and lays the
 * grid out last.
 */
#include "pet/ui/pet_attr_grid_container.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"

void PetAttrGridItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petAttrSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetAttrSprite");
  petAttrLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetAttrSprite/PetAttrLabel");
}

void PetAttrGridItemWidget::Refresh(ePetAttributeType _type) {
  HOTFIX_VOID(PetAttrGridItemWidget, Refresh, _type);
  const std::string number = std::to_string(static_cast<std::int32_t>(_type));
  if (engine::UISprite* s = petAttrSprite.Get()) s->spriteName = "Pet" + number;
  if (engine::UILabel* l = petAttrLabel.Get()) l->SetText(MsgCfgTool::GetMsgByMsgId("SingleAttributeNameType_" + number));
  // The name is the sort key of the alphabetic grid, so it must be set before Reposition: type 2
  // becomes "002" and sorts ahead of "010".
  SetName(FormatValue(FormatArg(static_cast<std::int32_t>(_type)), "000"));
}

PetAttrGridContainer::PetAttrGridContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "AttrScrollView/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(_parentGO, "AttrScrollView/petAttrItem");
  // Without both parts petAttrGrid stays null, and Refresh then does nothing.
  if (grid != nullptr && item != nullptr) {
    petAttrGrid = std::make_unique<Grid>(grid, item, engine::UISorting::Alphabetic);
  } else if (_parentGO != nullptr) {
    ELOG_WARN("PetAttrGridContainer: {} has no AttrScrollView/Grid or item template", _parentGO->name());
  }
}

void PetAttrGridContainer::Refresh(const std::vector<ePetAttributeType>* _types, engine::Vector3 _panelPos,
                                   engine::Vector2 _clipOffset) {
  if (_types == nullptr || _types->empty() || !petAttrGrid) return;
  // Removing first leaves the cells of types that stay, which GetValue finds again below.
  petAttrGrid->DeleteNoInList(_types);
  for (const ePetAttributeType type : *_types) {
    PetAttrGridItemWidget* item = petAttrGrid->GetValue(type);
    if (item == nullptr) item = petAttrGrid->Add(type, std::make_unique<PetAttrGridItemWidget>());
    if (item != nullptr) item->Refresh(type);
  }
  if (engine::UIGrid* grid = petAttrGrid->GetUIGrid()) grid->Reposition();
  petAttrGrid->ScrollToPos(_panelPos, _clipOffset);
}

void PetAttrGridContainer::SetVisable(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}
