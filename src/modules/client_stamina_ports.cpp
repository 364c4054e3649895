/*
 * Connects the stamina managers to the screens and rules that depend on them. ItemUsePower and the
 * lambdas fill empty slots of host singletons and fetch what they need at the moment of the call,
 * so they stay valid when a manager is replaced. Pushes travel the other way: PowerMgr and
 * FatigueMgr fire their actions, and CurrencyBarRelay passes them on to the currency bar's own
 * actions.
 */
#include "modules/client_stamina_ports.h"

#include <memory>
#include <utility>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "activity/stamina/stamina_screens.h"
#include "item/use/item_use_ports.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "store/ui/currency_bar_hosts.h"
#include "world/walk/walk_hosts.h"

namespace {

class ItemUsePower : public IItemUsePowerPort {
 public:
  bool CheckPlayerPowerLimit() override { return PowerTool::CheckPlayerPowerLimit(); }
};

// The stamina pushes reach the currency bar.
struct CurrencyBarRelay {
  void OnPowerInfoSync() { CurrencyBarHosts::Instance().OnPowerInfoSyncAction.Invoke(); }
  void OnFatigueInfo() { CurrencyBarHosts::Instance().OnFatigueInfoAction.Invoke(); }
};

}  // namespace

// A slot already filled is left alone, so a test can set its own fake before the call, or clear a
// slot to get the real function. Only the relay's subscriptions are renewed on each call.
void InstallStaminaPorts() {
  ItemUsePorts& itemUse = ItemUsePorts::Instance();
  if (itemUse.power == nullptr) itemUse.power = std::make_shared<ItemUsePower>();
  WalkHosts& walk = WalkHosts::Instance();
  if (!walk.getCurFatigueValue) walk.getCurFatigueValue = [] { return FatigueMgr::Instance().GetCurFatigueValue(); };
  RewardFlyEventRoutes& fly = RewardFlyEventRoutes::Instance();
  if (!fly.buyPower) {
    fly.buyPower.subscribe = [](RewardFlyEventMgr& m) { PowerMgr::Instance().OnBuyPowerResAction.Add(&m, &RewardFlyEventMgr::OnBuyPowerResAction); };
    fly.buyPower.unsubscribe = [](RewardFlyEventMgr& m) {
      // With PowerMgr gone there is no subscription left to undo, so HasInstance is asked before
      // Instance() is used.
      if (PowerMgr::HasInstance()) PowerMgr::Instance().OnBuyPowerResAction.Remove(&m, &RewardFlyEventMgr::OnBuyPowerResAction);
    };
  }
  if (!fly.fatigue) {
    fly.fatigue.subscribe = [](RewardFlyEventMgr& m) { FatigueMgr::Instance().OnGetFatigueAction.Add(&m, &RewardFlyEventMgr::OnGetFatigueAction); };
    fly.fatigue.unsubscribe = [](RewardFlyEventMgr& m) {
      if (FatigueMgr::HasInstance()) FatigueMgr::Instance().OnGetFatigueAction.Remove(&m, &RewardFlyEventMgr::OnGetFatigueAction);
    };
  }
  CurrencyBarHosts& bar = CurrencyBarHosts::Instance();
  if (!bar.getPower) {
    bar.getPower = [] {
      const PowerMgr& power = PowerMgr::Instance();
      // Current value first, maximum second, for example 40 and 100.
      return std::pair{power.GetCurPowerValue(), power.GetMaxPowerValue()};
    };
  }
  if (!bar.showPowerInfo) {
    bar.showPowerInfo = [](engine::Vector3 pos) {
      if (PowerInfoUI* info = PowerInfoUI::Instance()) info->Show(pos);
    };
  }
  if (!bar.showFatigueInfo) {
    bar.showFatigueInfo = [](engine::Vector3 pos) {
      if (FatigueInfoUI* info = FatigueInfoUI::Instance()) info->Show(pos);
    };
  }
  if (!bar.showBuyPower) {
    bar.showBuyPower = [] {
      if (BuyPowerUI* buy = BuyPowerUI::Instance()) buy->SetVisible(true, false);
    };
  }
  // Added again after a reset of the managers, never twice.
  static CurrencyBarRelay relay;
  // The relay is static because the managers keep its address after this function returns.
  PowerMgr::Instance().OnPowerInfoSyncAction.Remove(&relay, &CurrencyBarRelay::OnPowerInfoSync);
  PowerMgr::Instance().OnPowerInfoSyncAction.Add(&relay, &CurrencyBarRelay::OnPowerInfoSync);
  FatigueMgr::Instance().OnFatigueInfoAction.Remove(&relay, &CurrencyBarRelay::OnFatigueInfo);
  FatigueMgr::Instance().OnFatigueInfoAction.Add(&relay, &CurrencyBarRelay::OnFatigueInfo);
}
