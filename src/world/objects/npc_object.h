#pragma once
// The base of NPC scene objects: the NPC row it was made from. The NPC layer derives its NPC
// object from it (model from the pool, name widget, wandering); the world picks NPCs out by it.
#include <cstdint>
#include <memory>

#include "config/tables/npc_config.h"
#include "world/objects/scene_object.h"

class NpcObject : public SceneObject {
 public:
  NpcObject(std::uint32_t _objectId, std::shared_ptr<const NpcConfig> _npcCfg)
      : SceneObject(_objectId, eGOT_Npc), npcCfg(std::move(_npcCfg)) {}

  const NpcConfig* GetNpcConfig() const { return npcCfg.get(); }

 protected:
  std::shared_ptr<const NpcConfig> npcCfg;
};
