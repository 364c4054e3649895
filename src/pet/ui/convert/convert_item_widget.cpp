/*
 * Fills one grid cell with an item's icon and a number text. The number is written before the icon
 * is looked at, so it appears even where the icon or the item's row is missing.
 */
#include "pet/ui/convert/convert_item_widget.h"

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void ConvertItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "IconSprite");
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumLabel");
}

void ConvertItemWidget::Refresh(std::uint32_t _itemId, const std::string& _numberText) {
  itemId = _itemId;
  if (engine::UILabel* label = numLabel.Get()) label->SetText(_numberText);
  engine::UISprite* icon = iconSprite.Get();
  if (icon == nullptr) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId);
  // Set both ways, because a reused cell may have had its icon hidden by an earlier item.
  EngineExtends::SetActive(icon, row != nullptr);
  if (row == nullptr) return;
  UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(icon, row->AtlasId);
  // A row without a name clears the previous item's sprite name.
  icon->spriteName = row->IconName.value_or(std::string());
}

void ConvertItemWidget::Clear() {
  itemId = 0;
  if (engine::UILabel* label = numLabel.Get()) label->SetText("");
  EngineExtends::SetActive(iconSprite.Get(), false);
}
