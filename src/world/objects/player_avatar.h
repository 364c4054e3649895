#pragma once
// Dresses the role model of its node with a random outfit from the clothing tables, once after
// start and again on each Refresh (the avatar test scene changes outfits on a timer). Draws from an
// injected random source, or the process-wide one. Lives with its node; main thread only.
#include <cstdint>
#include <memory>

#include "config/tables/store_config.h"
#include "core/util/random_source.h"
#include "engine/core/component.h"
#include "proto/player.pb.h"

class ActorAvatar;

class PlayerAvatar : public engine::Behaviour {
 public:
  PlayerAvatar();
  PlayerAvatar(const PlayerAvatar& other);
  ~PlayerAvatar() override;

  ePlayerRoleType playerRoleType = ePlayerRoleType::ePST_RoleMale;
  // Null draws from RandomSource::Current().
  IRandomSource* randomSource = nullptr;

  void Refresh();
  // A random item number of the slot for this role, from 1 to the slot's count, both included.
  std::uint32_t getRandStylishType(eStylishType _type);

  bool IsRefreshed() const { return refresh; }
  ActorAvatar* GetActorAvatar() const { return actorAvatar.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  // Uniform over [min, max]; min when max is not above it.
  std::int32_t RandomInclusive(std::int32_t _min, std::int32_t _max);

  bool refresh = false;
  std::unique_ptr<ActorAvatar> actorAvatar;
};
