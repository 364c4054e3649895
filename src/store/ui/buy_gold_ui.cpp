/*
 * Sells gold for diamonds, with cost and yield taken from the row that belongs to the number of
 * purchases made today. Refresh draws the labels from the daily total, that count and the diamond
 * balance, and OnConfirm reads the same values again before it sends a request or reports a
 * refusal. CurrencyMgr supplies the count, the balance and both events that the dialog follows
 * from Init to Release. The server's result comes back through one of them and leads to a redraw
 * and a hint.
 */
#include "store/ui/buy_gold_ui.h"

#include <string>

#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_mgr.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

void BuyGoldUI::Init() {
  BaseUI::Init();
  // One flag covers both handlers, so they are added together and removed together.
  if (subscribed) return;
  subscribed = true;
  CurrencyMgr& currency = CurrencyMgr::Instance();
  currency.OnCurrencyBuyGoldResAction.Add(this, &BuyGoldUI::OnCurrencyBuyGoldResAction);
  currency.OnCurrencyInfoUpdateAction.Add(this, &BuyGoldUI::onCountPushed);
}

void BuyGoldUI::Release() {
  // The manager is reached only while it exists; the flag is cleared either way.
  if (subscribed && CurrencyMgr::HasInstance()) {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.OnCurrencyBuyGoldResAction.Remove(this, &BuyGoldUI::OnCurrencyBuyGoldResAction);
    currency.OnCurrencyInfoUpdateAction.Remove(this, &BuyGoldUI::onCountPushed);
  }
  subscribed = false;
  BaseUI::Release();
}

void BuyGoldUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  leftCntLabel = GetChildControl<engine::UILabel>("LeftCntTitleLabel/LeftCntLabel");
  costDiamondLabel = GetChildControl<engine::UILabel>("DiamondContainer/NumberLabel");
  getGoldLabel = GetChildControl<engine::UILabel>("GoldContainer/NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
  // The button is tied to the response's message type, so each path in OnConfirm that does not
  // send must report a refusal.
  tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "ConfirmButton", [this] { OnConfirm(); }, MSG_CURRENCY_BUY_GOLD_RES, nullptr);
}

void BuyGoldUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Refresh();
}

std::uint32_t BuyGoldUI::GetDailyTotal() {
  // Tested first, so in this mode the VIP row has no influence on the total.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return kVaskDailyTotal;
  const VipConfig* row = VipMgr::Instance().GetCurVipCfg();
  return row != nullptr ? row->BuyGoldCnt : 0u;
}

void BuyGoldUI::Refresh() {
  HOTFIX_VOID(BuyGoldUI, Refresh);
  const std::uint32_t total = GetDailyTotal();
  const std::uint32_t made = CurrencyMgr::Instance().GetTodayBuyGoldCnt();
  // Unsigned counts: with 3 made and a total of 2 the subtraction would wrap, so 0 is shown.
  const std::uint32_t left = made > total ? 0u : total - made;
  // Written before the row is looked up, so the allowance stays current even when the price and
  // gold labels are left alone.
  if (engine::UILabel* l = leftCntLabel.Get()) l->SetText(StringFormat("{0}/{1}", left, total));
  // Without any row the labels keep what they showed.
  const GoldBuyConfig* row = GoldBuyConfigTool::GetGoldConfigByTime(made);
  if (row == nullptr) return;
  if (engine::UILabel* l = getGoldLabel.Get()) l->SetText(std::to_string(row->GetGold));
  if (engine::UILabel* l = costDiamondLabel.Get()) {
    l->SetText(std::to_string(row->CostDiamond));
    // The same strict comparison as in OnConfirm: holding exactly the cost stays white and can
    // buy.
    l->color = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < row->CostDiamond ? engine::Color::red()
                                                                                                          : engine::Color::white();
  }
}

void BuyGoldUI::OnConfirm() {
  HOTFIX_VOID(BuyGoldUI, OnConfirm);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const std::uint32_t total = GetDailyTotal();
  const std::uint32_t made = CurrencyMgr::Instance().GetTodayBuyGoldCnt();
  // A total of 0, as without a VIP row, also ends here, before price or diamonds are looked at.
  if (made >= total) {
    tools.MarkRequestRefused();
    // The second edition has no VIP offer.
    const VipConfig* maxRow = VipMsgBoxUITool::GetMaxVipCfg();
    // The conditions are tested left to right, so maxRow is read only when it is not null. If one
    // fails, or the box is not shown, the hint below takes its place.
    const bool offered = !UIFrameworkHooks::Instance().VaskLaunchRunning() && maxRow != nullptr &&
                         VipMsgBoxUITool::ShowVipMsgBox(total, maxRow->BuyGoldCnt, [this] { SetVisible(false, false); });
    if (!offered) tools.RefuseRequest("BuyDiamondUI_NoBuyCnt");
    return;
  }
  const GoldBuyConfig* row = GoldBuyConfigTool::GetGoldConfigByTime(made);
  // Without a row there is no price to check against, so the click is refused without a hint.
  if (row == nullptr) {
    tools.MarkRequestRefused();
    return;
  }
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < row->CostDiamond) {
    tools.RefuseRequest("LackDiamond");
    return;
  }
  // The request names neither price nor amount; the gold received is read from the response.
  NetMgr::Instance().SendMsg(MSG_CURRENCY_BUY_GOLD_REQ, pb::MsgCurrencyBuyGoldReq());
}

void BuyGoldUI::OnCurrencyBuyGoldResAction(const pb::MsgCurrencyBuyGoldRes& _res) {
  // Redrawn before the amount is looked at, so an answer without gold updates the labels too.
  Refresh();
  // No gold is the server's refusal: the button lets go with nothing to tell.
  if (_res.getgold() == 0) return;
  // A critical result fills its text with the multiplier first and the gold second; the normal
  // text takes only the gold.
  const std::string hint = _res.crittimes() != 0 ? MsgCfgTool::GetMsgCfgFormat("BuyDiamondUI_Crit", _res.crittimes(), _res.getgold())
                                                 : MsgCfgTool::GetMsgCfgFormat("BuyDiamondUI_Normal", _res.getgold());
  UIDialogHooks::Instance().ShowHint(hint);
}
