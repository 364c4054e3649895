/*
 * Sells arena invitations for diamonds and settles on the client whether a purchase request may go
 * out. Opening the dialog and the relayed purchase event both end in Refresh, which recomputes the
 * labels from the VIP row, the arena port, the diamond balance and the constants. The confirm
 * button runs OnConfirm, which reads those sources again instead of trusting the labels, then
 * either sends one request or reports a refusal to UILogicToolMgr.
 */
#include "store/ui/buy_arena_invite_ui.h"

#include <string>

#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "proto/arena.pb.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/arena_invite_ports.h"
#include "store/vip/vip_mgr.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
std::uint32_t InvitePrice() { return ConstValueTool::GetUInValue("Arena_BuyArenaInviteCostDiamond"); }
std::uint32_t InviteGain() { return ConstValueTool::GetUInValue("Arena_BuyArenaInviteGetNumber"); }
}  // namespace

void BuyArenaInviteUI::Init() {
  BaseUI::Init();
  // The flag keeps a repeated Init from adding the handler a second time; Release clears it, so a
  // later Init subscribes again.
  if (subscribed) return;
  subscribed = true;
  ArenaInvitePorts::Instance().OnBuyArenaInviteAction.Add(this, &BuyArenaInviteUI::OnBuyArenaInviteAction);
}

void BuyArenaInviteUI::Release() {
  if (subscribed && ArenaInvitePorts::HasInstance()) {
    ArenaInvitePorts::Instance().OnBuyArenaInviteAction.Remove(this, &BuyArenaInviteUI::OnBuyArenaInviteAction);
  }
  subscribed = false;
  BaseUI::Release();
}

void BuyArenaInviteUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  leftCntLabel = GetChildControl<engine::UILabel>("LeftCntTitleLabel/LeftCntLabel");
  costDiamondLabel = GetChildControl<engine::UILabel>("DiamondContainer/NumberLabel");
  getArenaInviteNumberLabel = GetChildControl<engine::UILabel>("TicketContainer/NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
  // The button is tied to the answer's message type, so a click that sends nothing has to be
  // reported as refused in OnConfirm.
  tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO.Get(), "ConfirmButton", [this] { OnConfirm(); }, MSG_ARENA_BUY_ARENAINVITE_RES,
                                               nullptr);
}

void BuyArenaInviteUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Refresh();
}

std::uint32_t BuyArenaInviteUI::GetDailyTotal() {
  // A missing row counts as an allowance of 0, which OnConfirm treats as used up, so nothing is
  // sent without a VIP row.
  const VipConfig* row = VipMgr::Instance().GetCurVipCfg();
  return row != nullptr ? row->BuyArenaCnt : 0u;
}

void BuyArenaInviteUI::Refresh() {
  HOTFIX_VOID(BuyArenaInviteUI, Refresh);
  const std::uint32_t total = GetDailyTotal();
  const std::uint32_t made = ArenaInvitePorts::Instance().GetTodayBuyInviteCnt();
  // Both counts are unsigned: 3 made against a total of 2 would wrap to a huge number, so that
  // case shows 0.
  const std::uint32_t left = made > total ? 0u : total - made;
  if (engine::UILabel* l = leftCntLabel.Get()) l->SetText(StringFormat("{0}/{1}", left, total));
  if (engine::UILabel* l = getArenaInviteNumberLabel.Get()) l->SetText(std::to_string(InviteGain()));
  if (engine::UILabel* l = costDiamondLabel.Get()) {
    const std::uint32_t price = InvitePrice();
    l->SetText(std::to_string(price));
    // Strictly less, as in OnConfirm: 20 diamonds at a price of 20 stay white and can buy.
    l->color = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < price ? engine::Color::red() : engine::Color::white();
  }
}

void BuyArenaInviteUI::OnConfirm() {
  HOTFIX_VOID(BuyArenaInviteUI, OnConfirm);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const std::uint32_t total = GetDailyTotal();
  // The allowance is tested before the diamonds, so a player short of both hears about the
  // allowance.
  if (ArenaInvitePorts::Instance().GetTodayBuyInviteCnt() >= total) {
    tools.MarkRequestRefused();
    const VipConfig* maxRow = VipMsgBoxUITool::GetMaxVipCfg();
    // The offer depends on today's total and the highest level's: 2 against 4 opens the box, while
    // 4 against 4 falls through to the hint.
    const bool offered = maxRow != nullptr && VipMsgBoxUITool::ShowVipMsgBox(total, maxRow->BuyArenaCnt, [this] { SetVisible(false, false); });
    if (!offered) tools.RefuseRequest("BuyArenaInviteUI_NoBuyCnt");
    return;
  }
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < InvitePrice()) {
    tools.RefuseRequest("LackDiamond");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_ARENA_BUY_ARENAINVITE_REQ, pb::MsgArenaBuyArenaInviteReq());
}

void BuyArenaInviteUI::OnBuyArenaInviteAction() {
  // The event carries no count, so the port must already return the new one when it is raised.
  Refresh();
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("BuyArenaInviteUI_Success"));
}
