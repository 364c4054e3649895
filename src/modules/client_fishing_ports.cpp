/*
 * Links the fishing manager with the main screen, the grass hint and the battle tools in both
 * directions. Requests and questions go down through slots that are filled only while empty, and
 * the manager's events come back up through one relay object. The relay is removed and added again
 * on each install, so a repeat leaves a single set of listeners.
 */
#include "modules/client_fishing_ports.h"

#include <cstdint>

#include "battle/tools/fight_tool_ports.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "modes/fishing/fish_mgr.h"
#include "world/pets/hint/grass_hint_ui.h"

namespace {

// FishMgr's events, raised again where the main screen and the grass hint listen.
struct FishingRelay {
  void OnEnter() { MainIconHosts::Instance().OnEnterFishAreaAction.Invoke(); }
  void OnExit() { MainIconHosts::Instance().OnExitFishAreaAction.Invoke(); }
  void OnRod() {
    MainIconHosts::Instance().OnChangeFishInfoAction.Invoke();
    // The hint is told the selected rod itself, while the main screen only hears that something
    // changed; without a hint screen this half is skipped.
    if (GrassHintUI* hint = GrassHintUI::Instance()) hint->onChangeRod(static_cast<std::int32_t>(FishMgr::Instance().GetSelectRod()));
  }
  void OnState(eFishingState state) { MainIconHosts::Instance().OnChangeFishingStateAction.Invoke(static_cast<std::int32_t>(state)); }
};

}  // namespace

void InstallFishingPorts() {
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.fishReq) icons.fishReq = [] { FishMgr::Instance().FishReq(); };
  if (!icons.fishActionReq) icons.fishActionReq = [] { FishMgr::Instance().ActionReq(); };
  if (!icons.getSelectRod) icons.getSelectRod = [] { return FishMgr::Instance().GetSelectRod(); };
  FightToolPorts& fight = FightToolPorts::Instance();
  if (!fight.fishAreaCfgId) fight.fishAreaCfgId = [] { return FishMgr::Instance().GetFishAreaCfgId(); };
  // Static because the events keep its address after this function returns.
  static FishingRelay relay;
  FishMgr& fish = FishMgr::Instance();
  // Removal has to come before the adds below, or it would take the fresh listeners away as well.
  fish.OnEnterFishAreaAction.RemoveOwner(&relay);
  fish.OnExitFishAreaAction.RemoveOwner(&relay);
  fish.OnChangeFishInfoAction.RemoveOwner(&relay);
  fish.OnChangeFishingStateAction.RemoveOwner(&relay);
  fish.OnEnterFishAreaAction.Add(&relay, &FishingRelay::OnEnter);
  fish.OnExitFishAreaAction.Add(&relay, &FishingRelay::OnExit);
  fish.OnChangeFishInfoAction.Add(&relay, &FishingRelay::OnRod);
  fish.OnChangeFishingStateAction.Add(&relay, &FishingRelay::OnState);
}
