/*
 * Hooks berry plots into the scene object factory and the main screen. The two callbacks are
 * filled only while empty, so one set earlier stays in place. The push relay is instead removed
 * and added again on every call, which leaves it subscribed once however often the install runs.
 */
#include "modules/client_berry_ports.h"

#include <memory>

#include "mainui/hud/icons/main_icon_ports.h"
#include "modes/berry/berry_mgr.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "world/objects/scene_object_factory.h"

namespace {

// BerryMgr's push event, raised again where the main screen's berry buttons listen.
struct BerryRelay {
  void OnInfo() { MainIconHosts::Instance().OnBerryInfoSyncAction.Invoke(); }
};

}  // namespace

void InstallBerryPorts() {
  SceneObjectFactory& objects = SceneObjectFactory::Instance();
  if (!objects.berrySoftSoil) {
    objects.berrySoftSoil = [](std::uint32_t id, std::shared_ptr<const BerrySoftSoilConfig> row,
                               engine::Vector3 pos) -> std::unique_ptr<SceneObject> {
      return std::make_unique<BerrySoftSoilObject>(id, eGOT_BerrySoftSoil, std::move(row), pos);
    };
  }
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.berryStage) {
    icons.berryStage = [](SceneObject* obj) -> std::optional<std::int32_t> {
      // A null object or one of another class fails the cast and gives nullopt; a plot without
      // synced info gives stage 0, so callers can tell the two apart.
      const auto* plot = dynamic_cast<const BerrySoftSoilObject*>(obj);
      if (plot == nullptr) return std::nullopt;
      const pb::MsgBerrySoftSoilInfoSync* info = plot->GetBerrySoftSoilInfo();
      return static_cast<std::int32_t>(info != nullptr ? info->berrystage() : 0u);
    };
  }
  // Static because the event is handed its address and raises through it long after this call
  // returns.
  static BerryRelay relay;
  BerryMgr& berries = BerryMgr::Instance();
  berries.OnBerryInfoSyncAction.RemoveOwner(&relay);
  berries.OnBerryInfoSyncAction.Add(&relay, &BerryRelay::OnInfo);
}
