/*
 * Shows one row of the charge table and reports clicks on it. Init finds the controls and wires
 * the buttons once; Refresh then supplies the row and the callback, and may be called again with
 * another row. Until it has both, OnClicked does nothing.
 */
#include "store/ui/store_charge_item_widget.h"

#include <string>

#include "config/tables/charge_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "store/manager/charge_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void StoreChargeItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  firstChargeAddLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FirstChargeContainer/FistGetDiamondLabel");
  getDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "GetDimondContainer/GetDiamondLabel");
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "IconSprite");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BuyButton/NumberLabel");
  ancientGoldLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AncientContainer/AncientGoldLabel");
  ancientSivlerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AncientContainer/AncientSivlerLabel");
  // Both events lead to the same handler. The lambdas hold a bare this, so the widget has to live
  // as long as they can fire.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClicked(); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BuyButton", [this] { OnClicked(); });
}

void StoreChargeItemWidget::Refresh(std::shared_ptr<const ChargeConfig> _chargeConfig, ClickAction _onClickedAction) {
  HOTFIX_VOID(StoreChargeItemWidget, Refresh, _chargeConfig, _onClickedAction);
  // Shared ownership keeps the row alive for later clicks. A null row leaves the old texts in
  // place but turns clicks off.
  chargeConfig = std::move(_chargeConfig);
  onClickedAction = std::move(_onClickedAction);
  if (chargeConfig == nullptr) return;
  if (engine::UILabel* l = titleLabel.Get()) l->SetText(chargeConfig->Name.value_or(""));
  if (engine::UILabel* l = firstChargeAddLabel.Get()) {
    // The bonus equals the package's own diamonds. A row of 60 that was never bought shows 60 in
    // both labels; once its charge count is 1, the whole bonus container is hidden, not just the
    // label.
    const bool first = ChargeMgr::Instance().GetChargeNumber(chargeConfig->ID) == 0;
    if (first) l->SetText(std::to_string(chargeConfig->Diamond));
    if (engine::GameObject* parent = l->gameObject()->parent()) parent->SetActive(first);
  }
  if (engine::UILabel* l = getDiamondLabel.Get()) l->SetText(std::to_string(chargeConfig->Diamond));
  if (engine::UILabel* l = costLabel.Get()) l->SetText(FormatArgToString(FormatArg(chargeConfig->Price)));
  if (engine::UILabel* l = ancientGoldLabel.Get()) l->gameObject()->SetActive(false);
  if (engine::UILabel* l = ancientSivlerLabel.Get()) l->gameObject()->SetActive(false);
  // The grid sorts its items by this name.
  SetName(std::to_string(chargeConfig->ID));
}

void StoreChargeItemWidget::OnClicked() {
  HOTFIX_VOID(StoreChargeItemWidget, OnClicked);
  if (chargeConfig != nullptr && onClickedAction) onClickedAction(*chargeConfig);
}
