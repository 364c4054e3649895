/*
 * Fills one row of the bike list and reports clicks on it. Init finds the controls and binds the
 * click, Refresh then gives the row its ride, and the click handler passes that ride's id to the
 * list's action. The handler captures this, so it must be removed before the item dies.
 */
#include "world/actor/bike_grid_item.h"

#include "config/tables/world_map_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_event_receiver.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/actor/bike_mgr.h"

namespace {

using widget_tools::SetActive;

}  // namespace

std::string BikeGridItem::SortName(std::uint32_t _bikeCfgId) {
  // Ids 25 and 30 give "9999975" and "9999970", so 30 sorts first. Text order matches number order
  // while the results have equal length, seven digits for ids 1 to 9000000. The signed 64-bit
  // subtraction keeps larger ids from wrapping around.
  return std::to_string(10000000LL - static_cast<long long>(_bikeCfgId));
}

void BikeGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite");
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "IconSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemNameLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemDescLabel");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CostContainer/CostLabel");
  costTransform = EngineExtends::FindChildWithPath(_parentGO, "CostContainer");
  hadBuyTransofrm = EngineExtends::FindChildWithPath(_parentGO, "HadBuySprite");
  // Drops the binding of an earlier Init; otherwise one click would run two handlers.
  unbindClick();
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  clickListener = listener;
  clickToken = listener->onClick.Add([this](engine::GameObject*) {
    // The id is 0 until the first successful Refresh, so clicks before that do nothing.
    if (bikeCfgId != 0 && onSelect) onSelect(bikeCfgId);
  });
}

BikeGridItem::~BikeGridItem() { unbindClick(); }

void BikeGridItem::unbindClick() {
  if (engine::UIEventListener* listener = clickListener.Get()) listener->onClick.Remove(clickToken);
  clickListener = nullptr;
  clickToken = 0;
}

void BikeGridItem::Refresh(std::uint32_t _bikeCfgId) {
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_bikeCfgId);
  // Returning before bikeCfgId is assigned keeps the previous ride both on display and as the
  // click's target.
  if (row == nullptr) {
    ELOG_ERROR("bike list: bike {} is not in the bike table", _bikeCfgId);
    return;
  }
  bikeCfgId = _bikeCfgId;
  if (engine::UISprite* icon = iconSprite.Get()) UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(icon, row->Atlas);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(row->Name.value_or(""));
  if (engine::UILabel* l = descLabel.Get()) l->SetText(row->Description.value_or(""));
  if (engine::UILabel* l = costLabel.Get()) l->SetText(std::to_string(row->CostDiamond));
  // Both marks are hidden first because a reused row may still show the other one.
  SetActive(costTransform, false);
  SetActive(hadBuyTransofrm, false);
  SetActive(BikeMgr::Instance().IsHaveBike(_bikeCfgId) ? hadBuyTransofrm : costTransform, true);
  SetName(SortName(_bikeCfgId));
}

void BikeGridItem::SetSelected(bool _selected) {
  if (engine::UISprite* s = selectedSprite.Get()) s->gameObject()->SetActive(_selected);
}
