#include "modules/client_stamina_ports.h"

#include <memory>

#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "item/use/item_use_ports.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

class ItemUsePower : public IItemUsePowerPort {
 public:
  bool CheckPlayerPowerLimit() override { return PowerTool::CheckPlayerPowerLimit(); }
};

}  // namespace

void InstallStaminaPorts() {
  ItemUsePorts& itemUse = ItemUsePorts::Instance();
  if (itemUse.power == nullptr) itemUse.power = std::make_shared<ItemUsePower>();
  WalkHosts& walk = WalkHosts::Instance();
  if (!walk.getCurFatigueValue) walk.getCurFatigueValue = [] { return FatigueMgr::Instance().GetCurFatigueValue(); };
  RewardFlyEventRoutes& fly = RewardFlyEventRoutes::Instance();
  if (!fly.buyPower) {
    fly.buyPower.subscribe = [](RewardFlyEventMgr& m) { PowerMgr::Instance().OnBuyPowerResAction.Add(&m, &RewardFlyEventMgr::OnBuyPowerResAction); };
    fly.buyPower.unsubscribe = [](RewardFlyEventMgr& m) {
      if (PowerMgr::HasInstance()) PowerMgr::Instance().OnBuyPowerResAction.Remove(&m, &RewardFlyEventMgr::OnBuyPowerResAction);
    };
  }
  if (!fly.fatigue) {
    fly.fatigue.subscribe = [](RewardFlyEventMgr& m) { FatigueMgr::Instance().OnGetFatigueAction.Add(&m, &RewardFlyEventMgr::OnGetFatigueAction); };
    fly.fatigue.unsubscribe = [](RewardFlyEventMgr& m) {
      if (FatigueMgr::HasInstance()) FatigueMgr::Instance().OnGetFatigueAction.Remove(&m, &RewardFlyEventMgr::OnGetFatigueAction);
    };
  }
}
