/*
 * Keeps a fixed table of seam names with the subsystem each one waits for, and probes the live
 * hosts to tell which of those names have been filled. The two functions share no data: they are
 * tied only by the spelling of the names, so a renamed or removed entry has to change in both.
 */
#include "modules/world_waiting_seams.h"

#include "world/actor/actor_view_host.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/fight_stage_events.h"
#include "world/objects/scene_object_factory.h"

const std::vector<WorldWaitingSeam>& WorldWaitingSeams() {
  // Built on the first call and kept for the life of the program, so callers may hold the
  // reference; the views point at string literals.
  static const std::vector<WorldWaitingSeam> list{
      {"ActorViewHost.factory", "player and actors (ActorView, subsystem 10)"},
      {"SceneObjectFactory.player", "world layer (local player object)"},
      {"SceneObjectFactory.proxyPlayer", "world layer (other-player objects)"},
      {"SceneObjectFactory.npc", "NPCs (NpcObject, subsystem 18)"},
      {"SceneObjectFactory.scenePet", "world layer (scene pets)"},
      {"SceneObjectFactory.dropItem", "items and bag (DropItemObject, subsystem 17)"},
      {"SceneObjectFactory.berrySoftSoil", "challenge modes (BerrySoftSoilObject, subsystem 28)"},
      {"CurrentSceneHost.getSceneConfig", "world layer (walk manager's current scene)"},
      {"FightStageEvents.OnEnterFightStageAction", "battle core (FightStartProcessMgr raises it, subsystem 13)"},
      {"SceneObjectTouchPort.OnTouchSceneObjectAction", "player and actors (input manager's scene touches, subsystem 10)"},
  };
  return list;
}

std::vector<std::string> FilledWorldWaitingSeams() {
  std::vector<std::string> filled;
  const auto& f = SceneObjectFactory::Instance();
  // A snapshot taken anew on each call. The two event entries, OnEnterFightStageAction and
  // OnTouchSceneObjectAction, have no row here, so the result never names them.
  const std::pair<const char*, bool> states[] = {
      {"ActorViewHost.factory", ActorViewHost::Instance().HasFactory()},
      {"SceneObjectFactory.player", static_cast<bool>(f.player)},
      {"SceneObjectFactory.proxyPlayer", static_cast<bool>(f.proxyPlayer)},
      {"SceneObjectFactory.npc", static_cast<bool>(f.npc)},
      {"SceneObjectFactory.scenePet", static_cast<bool>(f.scenePet)},
      {"SceneObjectFactory.dropItem", static_cast<bool>(f.dropItem)},
      {"SceneObjectFactory.berrySoftSoil", static_cast<bool>(f.berrySoftSoil)},
      {"CurrentSceneHost.getSceneConfig", static_cast<bool>(CurrentSceneHost::Instance().getSceneConfig)},
  };
  for (const auto& [name, isFilled] : states) {
    if (isFilled) filled.emplace_back(name);
  }
  return filled;
}
