#pragma once
// An item cell of the conversion screens: the item's icon and a number text, bound to a cell
// object with "IconSprite" and "NumLabel". The screen owns it and the object. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"

class ConvertItemWidget : public IGridItemValue {
 public:
  ConvertItemWidget() = default;
  explicit ConvertItemWidget(engine::GameObject* _parentGO) { Init(_parentGO); }

  void Init(engine::GameObject* _parentGO) override;
  // An item without a row shows no icon but keeps its id and number.
  void Refresh(std::uint32_t _itemId, const std::string& _numberText);
  void Clear() override;

  std::uint32_t GetItemId() const { return itemId; }
  engine::UILabel* GetNumLabel() const { return numLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> numLabel;
  std::uint32_t itemId = 0;
};
