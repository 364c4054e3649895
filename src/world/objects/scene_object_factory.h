#pragma once
// How the kind-specific scene objects are made: each feature that owns a kind (players, NPCs,
// scene pets, drop items, soft-soil plots) installs its maker at start-up. A kind without a maker
// gets no object, and its create operation answers none.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "engine/core/math.h"

namespace pb {
class PlayerSelfInfoSync;
class ProxyPlayerObject;
class MsgScenePetObject;
}  // namespace pb
class NpcConfig;
class DropItemConfig;
class BerrySoftSoilConfig;
class NpcObject;
class SceneObject;

class SceneObjectFactory : public Singleton<SceneObjectFactory> {
 public:
  template <class... Args>
  using Maker = std::function<std::unique_ptr<SceneObject>(Args...)>;

  Maker<const pb::PlayerSelfInfoSync&> player;
  Maker<const pb::ProxyPlayerObject&> proxyPlayer;
  std::function<std::unique_ptr<NpcObject>(std::uint32_t, std::shared_ptr<const NpcConfig>, engine::Vector3)> npc;
  Maker<std::uint32_t, const pb::MsgScenePetObject&> scenePet;
  Maker<std::uint32_t, std::shared_ptr<const DropItemConfig>, engine::Vector3> dropItem;
  Maker<std::uint32_t, std::shared_ptr<const BerrySoftSoilConfig>, engine::Vector3> berrySoftSoil;
};
