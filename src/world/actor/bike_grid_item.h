#pragma once
// One ride in the bike purchase list: icon, name, description and price, or the owned mark for a
// ride already owned. Its object is named so that the list, sorted by name, shows higher ids first.
// A click selects the ride through the action its list gives it. Owned by the list's grid.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"

class BikeGridItem : public IGridItemValue {
 public:
  using SelectAction = std::function<void(std::uint32_t)>;

  BikeGridItem() = default;
  explicit BikeGridItem(SelectAction _onSelect) : onSelect(std::move(_onSelect)) {}
  // The root object outlives the item in the grid's pool: the click goes with the item.
  ~BikeGridItem() override;
  BikeGridItem(const BikeGridItem&) = delete;
  BikeGridItem& operator=(const BikeGridItem&) = delete;

  void Init(engine::GameObject* _parentGO) override;
  // Shows the ride; nothing changes for an id the bike table lacks.
  void Refresh(std::uint32_t _bikeCfgId);
  void SetSelected(bool _selected);
  std::uint32_t GetBikeCfgId() const { return bikeCfgId; }
  // The object name that sorts the ride: 10000000 - id in decimal.
  static std::string SortName(std::uint32_t _bikeCfgId);

 private:
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::GameObject> costTransform;
  engine::ObjectRef<engine::GameObject> hadBuyTransofrm;
  std::uint32_t bikeCfgId = 0;
  SelectAction onSelect;
  engine::ObjectRef<engine::UIEventListener> clickListener;
  std::uint64_t clickToken = 0;
  void unbindClick();
};
