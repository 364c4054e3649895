/*
 * Shows the current power and fatigue state in two pop-ups and sells refills of each in two
 * dialogs. The pop-ups subscribe to their manager and to the timer only while open, and redraw by
 * reading the manager afresh. The dialogs check a purchase on the client, send the request and
 * close at once; the confirm button then waits for the reply message. Purchase counts and values
 * are read from the managers, which the server's pushes update, so nothing here changes them.
 */
#include "activity/stamina/stamina_screens.h"

#include <vector>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_fly_ui.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Turns PowerInfoUI into VaskPowerInfoUI while that edition runs. Both power screens take their
// resource name through it; the fatigue screens do not.
std::string VaskName(const std::string& name) {
  return UIFrameworkHooks::Instance().VaskLaunchRunning() ? "Vask" + name : name;
}

std::uint64_t Diamonds() { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond); }

const VipConfig* CurVipCfg() { return VipConfigMgr::Instance().GetConfig(MainUIPorts::Instance().GetCurVipType(), false); }

// An empty label reference is skipped, so a layout that lacks one label still draws the rest.
void SetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

void SetColor(const engine::ObjectRef<engine::UILabel>& label, engine::Color color) {
  if (engine::UILabel* l = label.Get()) l->color = color;
}

}  // namespace

// The paths are relative to the pop-up's root, and both pop-ups must lay out their labels alike
// for this to work. Has to run before the setters, which do nothing on unbound labels.
void StaminaInfoLabels::Bind(engine::GameObject* root) {
  buyCntLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/BuyCntTitleLabel/BuyCntLabel");
  nextPointLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/NextPointTitleLabel/NextPointLabel");
  recoverLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/RecoverTitleLabel/RecoverLabel");
  recoverIntervalLabel =
      EngineExtends::GetChildControl<engine::UILabel>(root, "Container/RecoverIntervalTitleLabel/RecoverIntervalLabel");
}

void StaminaInfoLabels::SetBuyCnt(std::uint32_t cnt) { SetText(buyCntLabel, StringFormat("{0}", cnt)); }

void StaminaInfoLabels::SetInterval(std::uint32_t seconds) {
  SetText(recoverIntervalLabel, TimeTool::SecondsToTime_HourMinSec(seconds));
}

void StaminaInfoLabels::SetTimes(std::uint32_t cur, std::uint32_t max, std::uint32_t left, std::uint32_t interval,
                                 const char* fullKey) {
  // Also guards the unsigned subtractions below, which would wrap if cur were above max.
  if (cur < max) {
    const std::string next = TimeTool::SecondsToTime_HourMinSec(left);
    SetText(nextPointLabel, next);
    // left covers the first missing point and each further one takes a full interval. At 117 of
    // 120 with 125 s left and 360 s a point: 125 + 2 * 360 = 845 s, shown as 00:14:05. With one
    // point missing both labels carry the same time.
    SetText(recoverLabel, max - cur == 1 ? next : TimeTool::SecondsToTime_HourMinSec(left + (max - cur - 1) * interval));
    SetColor(nextPointLabel, engine::Color::white());
    SetColor(recoverLabel, engine::Color::white());
    return;
  }
  // A ceiling of 0, as PowerMgr reports without a VIP row, lands here too and reads as full.
  const std::string full = MsgCfgTool::GetMsgCfgFormat(fullKey);
  SetText(nextPointLabel, full);
  SetText(recoverLabel, full);
  SetColor(nextPointLabel, engine::Color::green());
  SetColor(recoverLabel, engine::Color::green());
}

// ---- PowerInfoUI

std::string PowerInfoUI::ResourceName() const { return VaskName("PowerInfoUI"); }

void PowerInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  labels.Bind(parentGO.Get());
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
}

void PowerInfoUI::Show(engine::Vector3) {
  HOTFIX_VOID(PowerInfoUI, Show);
  CheckLoadResource();
  SetVisible(true, false);
}

void PowerInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The registrations here have their counterparts in OnPreClose; add or remove them in pairs,
  // since they hold a pointer to this screen.
  TimeMgr::Instance().RegisterTimeModule(this);
  PowerMgr& mgr = PowerMgr::Instance();
  mgr.OnPowerInfoSyncAction.Add(this, &PowerInfoUI::onPowerInfoUpdateAction);
  mgr.OnPowerTimeFreshAction.Add(this, &PowerInfoUI::onPowerTimeRefreshAction);
  onPowerInfoUpdateAction();
}

void PowerInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  TimeMgr::Instance().UnRegisterTimeModule(this);
  PowerMgr& mgr = PowerMgr::Instance();
  mgr.OnPowerInfoSyncAction.Remove(this, &PowerInfoUI::onPowerInfoUpdateAction);
  mgr.OnPowerTimeFreshAction.Remove(this, &PowerInfoUI::onPowerTimeRefreshAction);
}

void PowerInfoUI::OnTimeEvent(eTimeEventType _eTET) {
  // Only reads the countdown; PowerMgr steps it on its own second event. A redraw that runs before
  // that step shows the older value until the next one.
  if (_eTET == eTimeEventType::eTET_Second) onPowerTimeRefreshAction();
}

// The purchase count and the interval do not change with time, so the second ticks skip them and
// go straight to the times.
void PowerInfoUI::onPowerInfoUpdateAction() {
  labels.SetBuyCnt(PowerMgr::Instance().GetTodayBuyCnt());
  if (const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig()) labels.SetInterval(level->PowerRestoreInterval);
  onPowerTimeRefreshAction();
}

void PowerInfoUI::onPowerTimeRefreshAction() {
  const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig();
  // Without the level's row there is no interval to compute with, so the time labels keep their
  // last text.
  if (level == nullptr) return;
  const PowerMgr& mgr = PowerMgr::Instance();
  labels.SetTimes(mgr.GetCurPowerValue(), mgr.GetMaxPowerValue(), mgr.GetAddPowerLeftTime(), level->PowerRestoreInterval,
                  "PowerInfoUI_PowerFull");
}

// ---- FatigueInfoUI

void FatigueInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  labels.Bind(parentGO.Get());
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BlurButton", [this] { SetVisible(false, false); });
}

void FatigueInfoUI::Show(engine::Vector3) {
  HOTFIX_VOID(FatigueInfoUI, Show);
  CheckLoadResource();
  SetVisible(true, false);
}

void FatigueInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  TimeMgr::Instance().RegisterTimeModule(this);
  FatigueMgr& mgr = FatigueMgr::Instance();
  mgr.OnFatigueInfoAction.Add(this, &FatigueInfoUI::onFatigueInfoAction);
  mgr.OnFatigueTimeFreshAction.Add(this, &FatigueInfoUI::onFatigueTimeFreshAction);
  onFatigueInfoAction();
}

void FatigueInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  TimeMgr::Instance().UnRegisterTimeModule(this);
  FatigueMgr& mgr = FatigueMgr::Instance();
  mgr.OnFatigueInfoAction.Remove(this, &FatigueInfoUI::onFatigueInfoAction);
  mgr.OnFatigueTimeFreshAction.Remove(this, &FatigueInfoUI::onFatigueTimeFreshAction);
}

void FatigueInfoUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second) onFatigueTimeFreshAction();
}

void FatigueInfoUI::onFatigueInfoAction() {
  labels.SetBuyCnt(FatigueMgr::Instance().GetTodayBuyCnt());
  if (const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig()) labels.SetInterval(level->FatigueRestoreInterval);
  onFatigueTimeFreshAction();
}

void FatigueInfoUI::onFatigueTimeFreshAction() {
  const CharacterConfig* level = PlayerMgr::Instance().GetCharacterConfig();
  if (level == nullptr) return;
  const FatigueMgr& mgr = FatigueMgr::Instance();
  // With 47 of 50, 125 s left and 600 s a point, the full time is 125 + 2 * 600 = 1325 s, or
  // 00:22:05.
  labels.SetTimes(mgr.GetCurFatigueValue(), mgr.GetMaxFatigueValue(), mgr.GetAddFatigueLeftTime(), level->FatigueRestoreInterval,
                  "FatigueInfoUI_FatigueFull");
}

// ---- BuyPowerUI

std::string BuyPowerUI::ResourceName() const { return VaskName("BuyPowerUI"); }

void BuyPowerUI::Init() {
  BaseUI::Init();
  // A repeated Init must not add the handler twice, or one reply would run it twice.
  if (subscribed) return;
  subscribed = true;
  PowerMgr::Instance().OnBuyPowerResAction.Add(this, &BuyPowerUI::onBuyPowerRes);
}

void BuyPowerUI::Release() {
  // Asks for the manager only if it still exists, as it may be gone first at shutdown. Clearing
  // subscribed lets a later Init subscribe anew.
  if (subscribed && PowerMgr::HasInstance()) PowerMgr::Instance().OnBuyPowerResAction.Remove(this, &BuyPowerUI::onBuyPowerRes);
  subscribed = false;
  BaseUI::Release();
}

void BuyPowerUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftCntLabel = GetChildControl<engine::UILabel>("LeftCntTitleLabel/LeftCntLabel");
  diamondLabel = GetChildControl<engine::UILabel>("DiamondContainer/NumberLabel");
  powerLabel = GetChildControl<engine::UILabel>("PowerContainer/NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  // After a press the button stays disabled until MSG_POWER_BUY_RES arrives. A path in
  // onBuyBtnClick that sends nothing must therefore report a refusal, or the button stays locked.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "ConfirmButton", [this] { onBuyBtnClick(); }, MSG_POWER_BUY_RES, nullptr);
}

void BuyPowerUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refreshUI();
}

void BuyPowerUI::onBuyPowerRes(const pb::MsgPowerBuyRes&) { refreshUI(); }

void BuyPowerUI::refreshUI() {
  HOTFIX_VOID(BuyPowerUI, refreshUI);
  const PowerMgr& mgr = PowerMgr::Instance();
  const VipConfig* vip = CurVipCfg();
  const std::uint32_t allowance = vip != nullptr ? vip->BuyPowerCnt : 0u;
  const std::uint32_t bought = mgr.GetTodayBuyCnt();
  // Shows purchases left of the allowance. The comparison keeps the unsigned difference from
  // wrapping: 7 bought of 5 gives 0/5.
  SetText(leftCntLabel, StringFormat("{0}/{1}", allowance >= bought ? allowance - bought : 0u, allowance));
  // The count of purchases made picks the price of the next one. Without a row the count is
  // already drawn and the price labels keep their text.
  const PowerBuyConfig* row = PowerBuyConfigTool::GetPowerConfigByTime(bought);
  if (row == nullptr) return;
  SetText(diamondLabel, StringFormat("{0}", row->CostDiamond));
  SetColor(diamondLabel, Diamonds() < row->CostDiamond ? engine::Color::red() : engine::Color::white());
  SetText(powerLabel, StringFormat("{0}", row->GetPower));
}

// The checks run in this order: top limit, purchases left, price row, diamonds. The first that
// fails decides the hint.
void BuyPowerUI::onBuyBtnClick() {
  HOTFIX_VOID(BuyPowerUI, onBuyBtnClick);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Every refusal here sends nothing, so no reply will come to release the button.
  if (!PowerTool::CheckPlayerPowerLimit()) {
    tools.MarkRequestRefused();
    return;
  }
  const PowerMgr& mgr = PowerMgr::Instance();
  const VipConfig* vip = CurVipCfg();
  if (vip != nullptr && mgr.GetTodayBuyCnt() < vip->BuyPowerCnt) {
    const PowerBuyConfig* row = PowerBuyConfigTool::GetPowerConfigByTime(mgr.GetTodayBuyCnt());
    if (row == nullptr) {
      tools.MarkRequestRefused();
      return;
    }
    if (Diamonds() < row->CostDiamond) {
      tools.RefuseRequest("LackDiamond");
      return;
    }
    NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
    SetVisible(false, false);
    return;
  }
  // Reached with the allowance used up, and also without a VIP row.
  tools.RefuseRequest("BuyPowerUI_NoBuyCnt");
}

// ---- BuyFatigueUI

void BuyFatigueUI::Init() {
  BaseUI::Init();
  if (subscribed) return;
  subscribed = true;
  // Held from Init to Release rather than while open: a sent purchase closes the dialog, and the
  // reply that starts the fly-out comes after that.
  FatigueMgr::Instance().OnBuyFatigueResAction.Add(this, &BuyFatigueUI::onBuyFatigueRes);
}

void BuyFatigueUI::Release() {
  if (subscribed && FatigueMgr::HasInstance()) FatigueMgr::Instance().OnBuyFatigueResAction.Remove(this, &BuyFatigueUI::onBuyFatigueRes);
  subscribed = false;
  BaseUI::Release();
}

void BuyFatigueUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftCntLabel = GetChildControl<engine::UILabel>("LeftCntTitleLabel/LeftCntLabel");
  diamondLabel = GetChildControl<engine::UILabel>("DiamondContainer/NumberLabel");
  fatigueLabel = GetChildControl<engine::UILabel>("FatigueContainer/NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "ConfirmButton", [this] { onBuyBtnClick(); }, MSG_FATIGUE_BUY_RES, nullptr);
}

void BuyFatigueUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refreshUI();
}

void BuyFatigueUI::refreshUI() {
  HOTFIX_VOID(BuyFatigueUI, refreshUI);
  // Counts upwards, purchases made of the daily maximum: after two of three it reads 2/3, where
  // the power dialog shows what is left.
  SetText(leftCntLabel, StringFormat("{0}/{1}", FatigueMgr::Instance().GetTodayBuyCnt(), FatigueMgr::DayBuyFatigueMaxNumber()));
  const std::uint32_t cost = FatigueMgr::BuyFatigueCostDiamond();
  SetText(diamondLabel, StringFormat("{0}", cost));
  SetColor(diamondLabel, Diamonds() < cost ? engine::Color::red() : engine::Color::white());
  SetText(fatigueLabel, StringFormat("{0}", FatigueMgr::BuyAddFatigue()));
}

void BuyFatigueUI::onBuyBtnClick() {
  HOTFIX_VOID(BuyFatigueUI, onBuyBtnClick);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // With a maximum of 3, a count of 2 still passes and 3 is refused. This comes before the diamond
  // check, so its hint wins when both fail.
  if (FatigueMgr::Instance().GetTodayBuyCnt() >= FatigueMgr::DayBuyFatigueMaxNumber()) {
    tools.RefuseRequest("BuyFatigueUI_NoBuyCnt");
    return;
  }
  if (Diamonds() < FatigueMgr::BuyFatigueCostDiamond()) {
    tools.RefuseRequest("LackDiamond");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_FATIGUE_BUY_REQ, pb::MsgFatigueBuyReq());
  SetVisible(false, false);
}

// Shows the amount the server reports, not the configured one; without a fly-out instance the
// reply passes unshown.
void BuyFatigueUI::onBuyFatigueRes(const pb::MsgFatigueBuyRes& _res) {
  // The fly-out waits until the main scene shows.
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) {
    fly->ShowRewardItemList({RewardItem(eRewardItemType::eRTT_Fatigue, 0, _res.getfatigue(), 0)}, false);
  }
}

void RegisterStaminaScreens(UIMgr& _mgr) {
  _mgr.RegisterUIType<PowerInfoUI>();
  _mgr.RegisterUIType<BuyPowerUI>();
  _mgr.RegisterUIType<FatigueInfoUI>();
  _mgr.RegisterUIType<BuyFatigueUI>();
}
