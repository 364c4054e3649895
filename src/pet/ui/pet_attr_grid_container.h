#pragma once
// A small grid of attribute-type badges (the arena rules list the types allowed each weekday).
// Cells are keyed by type and named by the type number in three digits, so the grid's name order
// is the numeric one.
#include <memory>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class PetAttrGridItemWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(ePetAttributeType _type);

  engine::UISprite* GetPetAttrSprite() const { return petAttrSprite.Get(); }
  engine::UILabel* GetPetAttrLabel() const { return petAttrLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> petAttrSprite;
  engine::ObjectRef<engine::UILabel> petAttrLabel;
};

class PetAttrGridContainer {
 public:
  using Grid = UIGridTemplate<ePetAttributeType, PetAttrGridItemWidget>;

  explicit PetAttrGridContainer(engine::GameObject* _parentGO);

  // Shows exactly the types, laid out at once, with the scroll panel placed as given. An absent or
  // empty list changes nothing.
  void Refresh(const std::vector<ePetAttributeType>* _types, engine::Vector3 _panelPos, engine::Vector2 _clipOffset);
  void SetVisable(bool _visible);

  Grid* GetPetAttrGrid() const { return petAttrGrid.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<Grid> petAttrGrid;
};
