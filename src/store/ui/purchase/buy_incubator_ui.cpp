/*
 * Gives three buttons the same closing handler and rewrites the fixed price text at each opening.
 * The label is looked up once and held by reference, so it is tested before use.
 */
#include "store/ui/purchase/buy_incubator_ui.h"

#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void BuyIncubatorUI::OnInitUICtrl() {
  HOTFIX_VOID(BuyIncubatorUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  diamondsLabel = GetChildControl<engine::UILabel>("BuyContainer/ValueLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton", "BuyButton"}) {
    tools.SetButtonEvent(parentGO.Get(), path, [this] { SetVisible(false, false); });
  }
}

void BuyIncubatorUI::OnPreOpen() {
  HOTFIX_VOID(BuyIncubatorUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (engine::UILabel* label = diamondsLabel.Get()) label->SetText(kPriceText);
}
