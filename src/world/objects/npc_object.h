#pragma once
// The base of NPC scene objects: the NPC row it was made from. The NPC layer derives its NPC
// object from it (model from the pool, name widget, wandering); the world picks NPCs out by it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/tables/npc_config.h"
#include "world/objects/npc_parts.h"
#include "world/objects/scene_object.h"

class NpcObject : public SceneObject {
 public:
  NpcObject(std::uint32_t _objectId, std::shared_ptr<const NpcConfig> _npcCfg)
      : SceneObject(_objectId, eGOT_Npc), npcCfg(std::move(_npcCfg)) {}

  const NpcConfig* GetNpcConfig() const { return npcCfg.get(); }
  // The row's model is the empty placeholder: a talk point with no body, never within reach.
  bool IsEmptyNpc() const { return npcCfg != nullptr && npcCfg->Model && npcCfg->Model->find("Empty_NPC") != std::string::npos; }
  // The row's talk range when set above 0.1, else 2.5; an empty NPC is never within reach.
  std::optional<float> GetNearestReach() const override {
    if (IsEmptyNpc()) return std::nullopt;
    const float range = npcCfg != nullptr ? npcCfg->TalkRange : 0.0f;
    return range > 0.1f ? range : 2.5f;
  }
  // Turns only when the row lets the NPC turn to whoever talks to it.
  void FaceTo(engine::Vector3 _point) override {
    if (npcCfg != nullptr && npcCfg->IsTalkRotation) SceneObject::FaceTo(_point);
  }
  // The NPC layer's parts; none on an NPC that has them not.
  virtual INpcInTheWay* GetNpcInTheWay() { return nullptr; }
  virtual INpcWalkAround* GetNpcWalkAround() { return nullptr; }

 protected:
  std::shared_ptr<const NpcConfig> npcCfg;
};
