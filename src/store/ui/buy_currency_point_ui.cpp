/*
 * Lets the player pick a number of points and passes it to the caller's action, without sending
 * anything itself. Show stores the currency, rate and action and resets the choice; the step
 * buttons then go through Calc, which takes a step only if the diamonds held cover its whole cost.
 * The number and its cost change together, so the labels drawn by RefreshDisplay agree. OnConfirm
 * makes the last checks, calls the action and closes.
 */
#include "store/ui/buy_currency_point_ui.h"

#include <algorithm>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void BuyCurrencyPointUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  currencyTypeSprite = GetChildControl<engine::UISprite>("ConvertBody/Currency/CurrencyType");
  currencyLabel = GetChildControl<engine::UILabel>("ConvertBody/Currency/Value");
  diamondLabel = GetChildControl<engine::UILabel>("ConvertBody/Cost/Value");
  currentValueLabel = GetChildControl<engine::UILabel>("ConvertBody/Current/Label");
  confirmButton = GetChildControl<engine::UIButton>("OkButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  engine::GameObject* root = parentGO.Get();
  tools.SetButtonEvent(root, "ConvertBody/Currency/Plus/One", [this] { Calc(1); });
  tools.SetButtonEvent(root, "ConvertBody/Currency/Plus/Ten", [this] { Calc(10); });
  tools.SetButtonEvent(root, "ConvertBody/Currency/Minus/One", [this] { Calc(-1); });
  tools.SetButtonEvent(root, "ConvertBody/Currency/Minus/Ten", [this] { Calc(-10); });
  tools.SetButtonEvent(root, "CloseButton", [this] { SetVisible(false, false); });
}

void BuyCurrencyPointUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  RefreshDisplay();
}

void BuyCurrencyPointUI::Show(eCurrencyType _currencyType, std::uint32_t _convertRate, std::function<void(std::uint32_t)> _confirmAction) {
  HOTFIX_VOID(BuyCurrencyPointUI, Show, _currencyType, _convertRate, _confirmAction);
  CheckLoadResource();
  currencyType = _currencyType;
  convertRate = _convertRate;
  confirmAction = std::move(_confirmAction);
  currentValue = 0;
  costDiamond = 0;
  // Shown again while open: no new opening, so the display is refreshed here.
  const bool wasOpen = IsVisible();
  // The fields above must be set by now, because opening runs OnPreOpen, which draws from them.
  SetVisible(true, false);
  if (wasOpen) RefreshDisplay();
}

void BuyCurrencyPointUI::Calc(std::int32_t _step) {
  HOTFIX_VOID(BuyCurrencyPointUI, Calc, _step);
  // From 0, minus one gives 1 and plus ten gives 10; from 995, plus ten gives 999. After an
  // accepted step the number is never 0 again until the next Show.
  const std::int32_t value = std::clamp(currentValue + _step, 1, kMaxValue);
  // The cast comes before the multiplication, so the product itself is formed in 64 bits. With
  // value at least 1 it is never negative, which the unsigned comparison below relies on.
  const std::int64_t cost = static_cast<std::int64_t>(value) * convertRate;
  const std::uint64_t held = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
  if (held >= static_cast<std::uint64_t>(cost)) {
    currentValue = value;
    costDiamond = cost;
    RefreshDisplay();
    return;
  }
  // A refused step leaves number and cost as they were and is not cut down to what is affordable:
  // with 30 diamonds at rate 10, plus ten from 0 would cost 100 and asks to charge, though 3
  // points could be paid.
  if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("BuyCurrencyPointUI_3", convertRate),
                      [] { VipBuyUITool::ShowCharge(); }, nullptr, true);
  }
}

void BuyCurrencyPointUI::RefreshDisplay() {
  CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), currencyType);
  if (engine::UILabel* l = diamondLabel.Get()) l->SetText(std::to_string(costDiamond));
  if (engine::UILabel* l = currencyLabel.Get()) l->SetText(std::to_string(currentValue));
  if (engine::UIButton* button = confirmButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(button, [this] { OnConfirm(); });
  if (engine::UILabel* l = currentValueLabel.Get()) {
    // The balance of the bought currency is read at each redraw, not kept from Show.
    l->SetText(MsgCfgTool::GetMsgByMsgId("BuyCurrencyPointUI_2") + std::to_string(CurrencyMgr::Instance().GetCurrencyNumber(currencyType)));
  }
}

void BuyCurrencyPointUI::OnConfirm() {
  HOTFIX_VOID(BuyCurrencyPointUI, OnConfirm);
  // Only the state right after Show, before an accepted step, gets here with 0.
  if (currentValue < 1) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("BuyCurrencyPointUI_0"));
    return;
  }
  // The limit looks at the points already held, not at the sum: 998 held with 999 chosen still
  // passes, 999 held does not.
  if (CurrencyMgr::Instance().GetCurrencyNumber(currencyType) >= static_cast<std::uint64_t>(kMaxValue)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("BuyCurrencyPointUI_1"));
    return;
  }
  // The action runs while the dialog is still open; with no action set, the confirm just closes
  // it.
  if (confirmAction) confirmAction(static_cast<std::uint32_t>(currentValue));
  SetVisible(false, false);
}
