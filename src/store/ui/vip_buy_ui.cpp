/*
 * Draws the charge screen from VipMgr's state and the VIP table, and sends the box claim through
 * VipMgr. Opening subscribes to three manager events, selects the diamond tab and draws at once;
 * after that a VIP or charge push runs Refresh, which reads the state again instead of taking
 * values from the event. A click on the box requests the lowest unclaimed level, and the answer
 * returns through VipMgr to onBoxClaimed, which opens the reward screen. The subscribed flag pairs
 * the adds with the removes.
 */
#include "store/ui/vip_buy_ui.h"

#include <string>

#include "config/tables/charge_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/msg_types.h"
#include "store/manager/charge_mgr.h"
#include "store/ui/store_card_info_ui_module.h"
#include "store/ui/store_charge_info_ui_module.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/common_tab_container.h"

// Defined here because the header only forward-declares the tab and module classes, and their
// unique_ptr members need the complete types.
VipBuyUI::VipBuyUI() = default;

// Covers a screen destroyed while still open; after OnPreClose the flag is already false and
// nothing is left to remove. HasInstance is asked first because a manager may be gone before the
// screen.
VipBuyUI::~VipBuyUI() {
  if (!subscribed) return;
  if (VipMgr::HasInstance()) {
    VipMgr::Instance().OnVipChangeAction.Remove(this, &VipBuyUI::Refresh);
    VipMgr::Instance().OnGetBoxRwdAction.Remove(this, &VipBuyUI::onBoxClaimed);
  }
  if (ChargeMgr::HasInstance()) ChargeMgr::Instance().OnChargeInfoAction.Remove(this, &VipBuyUI::Refresh);
}

void VipBuyUI::OnInitUICtrl() {
  HOTFIX_VOID(VipBuyUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  vipLevelLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "VipContainer/VipLevelLabel");
  payTotalLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "VipContainer/PayTotalLabel");
  nextCostLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "VipContainer/NextCostLabel");
  boxButton = EngineExtends::FindChildWithPath(root, "VipContainer/BoxButton");
  boxLevelLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "VipContainer/BoxButton/LevelLabel");
  // Both modules are built before the tab container, so its callback finds them when it runs
  // ShowTab.
  chargeInfoUIModule = std::make_unique<StoreChargeInfoUIModule>(EngineExtends::FindChildWithPath(root, "ChargeInfoContainer"));
  cardInfoUIModule = std::make_unique<StoreCardInfoUIModule>(EngineExtends::FindChildWithPath(root, "CardInfoContainer"));
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](std::int32_t index) { ShowTab(index); });
  // One claim at a time: the button comes back with the server's answer.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(root, "VipContainer/BoxButton", [this] { onBoxClicked(); },
                                                                    MSG_VIP_GETBOXRWD_RES, nullptr);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BackButton", [this] { SetVisible(false, false); });
}

void VipBuyUI::OnPreOpen() {
  HOTFIX_VOID(VipBuyUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Without this test, a second open with no close between would add the handlers twice.
  if (!subscribed) {
    VipMgr::Instance().OnVipChangeAction.Add(this, &VipBuyUI::Refresh);
    VipMgr::Instance().OnGetBoxRwdAction.Add(this, &VipBuyUI::onBoxClaimed);
    ChargeMgr::Instance().OnChargeInfoAction.Add(this, &VipBuyUI::Refresh);
    subscribed = true;
  }
  // Each opening starts on the diamond tab, whichever tab was left selected.
  if (tabContainer) tabContainer->Select(kChargeTab, true);
  Refresh();
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void VipBuyUI::OnPreClose() {
  HOTFIX_VOID(VipBuyUI, OnPreClose);
  BaseUI::OnPreClose();
  if (chargeInfoUIModule) chargeInfoUIModule->SetVisible(false);
  if (cardInfoUIModule) cardInfoUIModule->SetVisible(false);
  // A repeated close ends here. Once the handlers are removed, a claim answer that arrives late no
  // longer reaches onBoxClaimed.
  if (!subscribed) return;
  subscribed = false;
  if (VipMgr::HasInstance()) {
    VipMgr::Instance().OnVipChangeAction.Remove(this, &VipBuyUI::Refresh);
    VipMgr::Instance().OnGetBoxRwdAction.Remove(this, &VipBuyUI::onBoxClaimed);
  }
  if (ChargeMgr::HasInstance()) ChargeMgr::Instance().OnChargeInfoAction.Remove(this, &VipBuyUI::Refresh);
}

void VipBuyUI::ShowTab(std::int32_t _tab) {
  HOTFIX_VOID(VipBuyUI, ShowTab, _tab);
  // Any index but kCardTab falls back to the charge tab, so 7 is stored as 0 and GetTab only
  // returns one of the two constants.
  tab = _tab == kCardTab ? kCardTab : kChargeTab;
  IStoreInfoUIModule* panels[] = {chargeInfoUIModule.get(), cardInfoUIModule.get()};
  SwitchPanel(panels, tab == kCardTab ? panels[1] : panels[0]);
}

std::optional<std::uint32_t> VipBuyUI::GetClaimableBoxLevel() {
  const VipMgr& vip = VipMgr::Instance();
  // Level 0 has no box, so the search starts at 1. With level 3 reached and boxes 1 and 3 claimed,
  // it returns 2. A level with no row in the table is passed over.
  for (std::uint32_t level = 1; level <= vip.GetCurVipType(); ++level) {
    if (!vip.IsGetBoxRwd(level) && VipConfigMgr::Instance().GetConfig(level) != nullptr) return level;
  }
  return std::nullopt;
}

void VipBuyUI::Refresh() {
  HOTFIX_VOID(VipBuyUI, Refresh);
  const VipMgr& vip = VipMgr::Instance();
  if (engine::UILabel* l = vipLevelLabel.Get()) l->SetText(std::to_string(vip.GetCurVipType()));
  // The total is a float: 15.98 shows as "15.98" here, where std::to_string would give
  // "15.980000".
  if (engine::UILabel* l = payTotalLabel.Get()) l->SetText(FormatArgToString(FormatArg(vip.GetTotalPayNumber())));
  if (engine::UILabel* l = nextCostLabel.Get()) {
    // At the top level there is no next one to show.
    const VipConfig* next = VipConfigMgr::Instance().GetConfig(vip.GetCurVipType() + 1);
    // Set both ways, since the level can also drop to 0 after a disconnect and the label must then
    // come back.
    l->gameObject()->SetActive(next != nullptr);
    if (next != nullptr) l->SetText(FormatArgToString(FormatArg(next->CostRMB)));
  }
  const std::optional<std::uint32_t> box = GetClaimableBoxLevel();
  if (engine::GameObject* go = boxButton.Get()) go->SetActive(box.has_value());
  if (engine::UILabel* l = boxLevelLabel.Get(); l != nullptr && box) l->SetText(std::to_string(*box));
  if (chargeInfoUIModule && chargeInfoUIModule->IsVisible()) chargeInfoUIModule->Refresh();
}

void VipBuyUI::onBoxClicked() {
  // Worked out again at the click, because a push may have changed the claimed list since the
  // button was drawn.
  const std::optional<std::uint32_t> box = GetClaimableBoxLevel();
  if (!box) {
    // The button waits for the claim's answer. No request goes out here, so no answer would come
    // to bring it back.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  VipMgr::Instance().GetBoxRwdReq(*box);
}

// The player pressed the box here: its rewards show at once, over this screen.
void VipBuyUI::onBoxClaimed(std::uint32_t _level) {
  // The row is that of the level in the answer, not of the level held: at level 2, an answer for
  // box 1 shows the rewards of level 1.
  const VipConfig* row = VipConfigMgr::Instance().GetConfig(_level);
  RewardUI* ui = RewardUI::Instance();
  if (row == nullptr || ui == nullptr) return;
  ui->ShowRewardUI(row->rwdCfgMgr.GetRewardItemList(), true, nullptr);
}
