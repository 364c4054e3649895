/*
 * Extends the item icon with a tap that reports the cell's item id and two sprites that mark it
 * selected.
 */
#include "pet/ui/convert/sandbag_item_widget.h"

#include "core/util/engine_extends.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void SandbagItemWidget::Init(engine::GameObject* _parentGO) {
  ConvertItemWidget::Init(_parentGO);
  selectSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectSprite");
  maskingSprite = EngineExtends::FindChildWithPath(_parentGO, "MaskingSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    // The id is read at the time of the tap, so a reused cell reports its current item.
    if (onItemClick) onItemClick(GetItemId());
  });
}

void SandbagItemWidget::Refresh(std::uint32_t _itemId) {
  ConvertItemWidget::Refresh(_itemId, "");
  EngineExtends::SetActive(GetNumLabel(), false);
}

void SandbagItemWidget::SetSelect(bool _select) {
  if (engine::GameObject* s = selectSprite.Get()) s->SetActive(_select);
  if (engine::GameObject* m = maskingSprite.Get()) m->SetActive(_select);
}

// The sprite's active state is the only record of selection; without that sprite the cell always
// reads as unselected.
bool SandbagItemWidget::IsSelect() const {
  const engine::GameObject* s = selectSprite.Get();
  return s != nullptr && s->activeSelf();
}

void SandbagItemWidget::Clear() {
  ConvertItemWidget::Clear();
  SetSelect(false);
}
