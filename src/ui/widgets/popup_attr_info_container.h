#pragma once
// One column of the attribute pop-up: the attributes met for double, half and no damage, each
// group a grid of eleven badge slots ("Grid2X/AttrSprite1" .. "Grid2X/AttrSprite11", likewise
// "GridHalfX" and "Grid0X").
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_grid.h"
#include "ui/widgets/pet_attr_widget.h"

class PopupAttrInfoContainer {
 public:
  static constexpr std::size_t kSlotCount = 11;
  // Attribute -> damage multiplier, in the order the column lists them.
  using AttrFactorList = std::vector<std::pair<ePetAttributeType, float>>;

  explicit PopupAttrInfoContainer(engine::GameObject* _parentGO);

  // Multipliers of 2, 0.5 and 0 fill the next slot of their group (others are left out); the
  // slots after each group's last are hidden, and the grids lay out at once. A group given more
  // attributes than it has slots keeps its slots and logs the rest.
  void Refresh(const AttrFactorList& _dict);

  const std::vector<std::unique_ptr<PetAttrWidget>>& GetWidget2X() const { return Widget2X; }
  const std::vector<std::unique_ptr<PetAttrWidget>>& GetWidgetHalfX() const { return WidgetHalfX; }
  const std::vector<std::unique_ptr<PetAttrWidget>>& GetWidget0X() const { return Widget0X; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIGrid> grid2X;
  engine::ObjectRef<engine::UIGrid> gridHalfX;
  engine::ObjectRef<engine::UIGrid> grid0X;
  std::vector<std::unique_ptr<PetAttrWidget>> Widget2X;
  std::vector<std::unique_ptr<PetAttrWidget>> WidgetHalfX;
  std::vector<std::unique_ptr<PetAttrWidget>> Widget0X;
};
