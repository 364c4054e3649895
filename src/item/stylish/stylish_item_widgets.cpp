/*
 * Binds the grid cells to their controls and fills them from the config tables. Init finds the
 * controls once; Refresh looks up the rows and hands the piece to the shared Draw, which stores
 * the id that the click handler reports later. The derived cells then add their own marks on top,
 * from the worn set or the owned list.
 */
#include "item/stylish/stylish_item_widgets.h"

#include <string>

#include "config/tables/store_config.h"
#include "core/util/engine_extends.h"
#include "item/stylish/stylish_mgr.h"
#include "item/stylish/stylish_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

// A control that was not found or is gone counts as hidden.
bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }

}  // namespace

void StylishItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "IconSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemNameLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemDescLabel");
  // The handler reads id at the time of the click, so this one registration serves whatever row
  // the pooled cell shows later. After Clear the id is 0 and clicks do nothing.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (id != 0 && onClick) onClick(id);
  });
}

// The icon keeps its last sprite until the next Draw replaces it.
void StylishItemWidget::Clear() {
  id = 0;
  SetSelected(false);
  SetText(nameLabel.Get(), "");
  SetText(descLabel.Get(), "");
}

void StylishItemWidget::SetSelected(bool _selected) { SetActive(selectedSprite.Get(), _selected); }

bool StylishItemWidget::IsSelected() const { return Shown(selectedSprite.Get()); }

// _id is the key the cell reports on a click and need not be the piece's own ID. A store cell for
// offer 2 that sells piece 30 keeps id 2 but draws the icon and texts of row 30.
void StylishItemWidget::Draw(const StylishConfig& _piece, std::uint32_t _id) {
  id = _id;
  CommonUITool::SetStylishSprite(iconSprite.Get(), PlayerMgr::Instance().GetRoleType(), static_cast<std::int32_t>(_piece.StylishType),
                                 _piece.Param);
  SetText(nameLabel.Get(), _piece.Name.value_or(""));
  SetText(descLabel.Get(), _piece.Desc.value_or(""));
  SetName(StylishUITool::ItemObjectName(_id));
}

void StylishWearItemWidget::Init(engine::GameObject* _parentGO) {
  StylishItemWidget::Init(_parentGO);
  wearSprite = EngineExtends::FindChildWithPath(_parentGO, "WearSprite");
}

void StylishWearItemWidget::Refresh(std::uint32_t _stylishCfgId) {
  const StylishConfig* piece = StylishConfigMgr::Instance().GetConfig(_stylishCfgId);
  if (piece == nullptr) return;
  Draw(*piece, _stylishCfgId);
  // The worn record holds part numbers, not row ids, so Param is compared: hat row 10 with Param 5
  // is marked when the hat slot reads 5.
  SetActive(wearSprite.Get(), piece->Param == StylishWearMgr::Instance().GetWearStylish(piece->StylishType));
}

bool StylishWearItemWidget::IsWornShown() const { return Shown(wearSprite.Get()); }

void StylishStoreItemWidget::Init(engine::GameObject* _parentGO) {
  StylishItemWidget::Init(_parentGO);
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CostContainer/CostLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CostContainer/DiamondSprite");
  hadBuyTransform = EngineExtends::FindChildWithPath(_parentGO, "HadBuyContainer");
  costTransform = EngineExtends::FindChildWithPath(_parentGO, "CostContainer");
}

void StylishStoreItemWidget::Refresh(std::uint32_t _stylishStoreId) {
  const StylishStoreConfig* offer = StylishStoreConfigMgr::Instance().GetConfig(_stylishStoreId);
  const StylishConfig* piece = offer != nullptr ? StylishConfigMgr::Instance().GetConfig(offer->StylishId) : nullptr;
  if (piece == nullptr) return;
  Draw(*piece, _stylishStoreId);
  // Both marks are reset first because the cell may have shown another offer before.
  SetActive(hadBuyTransform.Get(), false);
  SetActive(costTransform.Get(), false);
  // Ownership is asked by the piece's ID, so two offers for the same piece both turn to owned.
  if (StylishBagMgr::Instance().IsHave(piece->ID)) {
    SetActive(hadBuyTransform.Get(), true);
    return;
  }
  SetText(costLabel.Get(), std::to_string(offer->CostNumber));
  CommonUITool::SetCurrencyType(currencySprite.Get(), offer->CostCurrencyType);
  SetActive(costTransform.Get(), true);
}

bool StylishStoreItemWidget::IsOwnedShown() const { return Shown(hadBuyTransform.Get()); }

bool StylishStoreItemWidget::IsCostShown() const { return Shown(costTransform.Get()); }
