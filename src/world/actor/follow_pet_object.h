#pragma once
// The pet that follows a player: a carrier made from the local template "FollowObject" (its
// navigation agent and the mount points "Sky", "Sea", "Ground" and "None"), the pet's model on the
// mount point of its follow type, and the follow logic. Hidden from the start to the end of every
// battle. Owned by its player object, which steps it every frame and releases it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/animator.h"
#include "world/actor/follow_logic.h"
#include "world/actor/follow_pet_info_adapter.h"

class IFollowedPlayer;

class FollowPetObject {
 public:
  FollowPetObject(std::unique_ptr<FollowPetInfoAdapter> _adapter, IFollowedPlayer* _followedPlayer);
  virtual ~FollowPetObject();
  FollowPetObject(const FollowPetObject&) = delete;
  FollowPetObject& operator=(const FollowPetObject&) = delete;

  // The mount point a follow type names: Sky before Sea before Ground.
  static const char* MountName(std::int32_t _followType);

  virtual void Run();
  // Builds the pet (the position of the pet it replaces is not where it starts: the follow logic
  // or SetPosition places it). Nothing without an adapter or a pet row.
  virtual void Init(engine::Vector3 _lastPosition);
  virtual void Release();
  // 1 idle, 2 running: the model sits at its idle or run height.
  virtual void OnMotionStateChanged(std::int32_t _state);

  void SetPosition(engine::Vector3 _position);
  engine::Vector3 GetPosition() const;
  // Every renderer of the carrier and the model, inactive ones included.
  void SetVisible(bool _visible);
  void OnEnterFight() { SetVisible(false); }
  void OnExitFight() { SetVisible(true); }
  // Rebuilds the pet for another configuration id at its current position.
  void SetPetCfgId(std::uint32_t _petCfgId);

  engine::GameObject* GetMounter() const { return petMounter.Get(); }
  engine::GameObject* GetPetMounter() const { return petMounter.Get(); }
  engine::GameObject* GetPetEntity() const { return petEntity.Get(); }
  engine::Transform* GetMountedPosTransform() const;
  engine::Animator* GetAnimator() const { return petAnimator.Get(); }
  engine::NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent.Get(); }
  IFollowedPlayer* GetPlayer() const { return followedPlayer; }
  FollowPetInfoAdapter* GetPetInfo() const { return petInfoAdapter.get(); }
  FollowLogic* GetFollowLogic() const { return followController.get(); }

 private:
  // Drops what Init built: the carrier (and the model with it), the follow logic, the battle
  // subscriptions.
  void ReleaseBuilt();

  engine::ObjectRef<engine::GameObject> petMounter;
  engine::ObjectRef<engine::GameObject> petEntity;
  engine::ObjectRef<engine::GameObject> mountedPosTrans;
  engine::ObjectRef<engine::Animator> petAnimator;
  engine::ObjectRef<engine::NavMeshAgent> navMeshAgent;
  IFollowedPlayer* followedPlayer;
  std::unique_ptr<FollowPetInfoAdapter> petInfoAdapter;
  std::unique_ptr<FollowLogic> followController;
  float firstY = 0.0f;
  bool subscribed = false;
};
