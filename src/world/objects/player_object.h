#pragma once
// The local player in the world, built from the server's self-information: named and titled from
// the player profile (the badge follows the worn title as it changes), marked on the minimap
// (kind 1), tagged "Player", counting the steps of its
// model's run clips for the walk manager, and followed by the pet the player chose.
// Made by SceneObjectMgr::CreatePlayerObject; main thread only.
#include <cstdint>

#include "engine/core/object.h"
#include "proto/player.pb.h"
#include "world/objects/player_anim_event.h"
#include "world/objects/player_base_object.h"

class PlayerObject : public PlayerBaseObject {
 public:
  static constexpr std::int32_t kMinimapMarkerKind = 1;
  static constexpr const char* kTag = "Player";

  explicit PlayerObject(const pb::PlayerSelfInfoSync& _info);
  ~PlayerObject() override;

  // Shows the pet of a configuration id alone (a preview pet); 0 shows none.
  void CreateFollowPetByCfgId(std::uint32_t _petCfgId);
  bool IsRobotNavigateEnable() const { return false; }
  void CheckAndUpdateRobotNavigate() {}

  PlayerAnimEvent* GetAnimEvent() const { return animEvt.Get(); }
  std::uint64_t GetLastFollowPetCfgId() const { return lastFollowPetCfgId; }

 protected:
  // Shows the pet chosen to follow the player; keeps a shown pet of the same species as it is.
  void CreateFollowPetImpl() override;

 private:
  void onAddStepNumber(std::uint32_t _count);
  void onPlayerInfoChange();
  void ShowFollowPet(std::unique_ptr<FollowPetInfoAdapter> _adapter, engine::Vector3 _from);

  engine::ObjectRef<PlayerAnimEvent> animEvt;
  std::uint64_t lastFollowPetCfgId = 0;
};
