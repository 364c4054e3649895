#pragma once
// The per-frame follow decision of one pet: stop close behind the player, run after it faster the
// further it falls behind, and warp to the player's follow point when too far away, too far above
// or below, or after a scene load. Owned by its FollowPetObject. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_manager.h"
#include "core/loop/singleton.h"
#include "world/actor/actor_nav_mesh.h"
#include "hotfix/adaptor/feature_interfaces/i_follow_view.h"

class FollowPetObject;
class IFollowedPlayer;

// Where the follow logic gets the pet's ground motion view (the pet layer makes it); without one
// the pet follows without changing its motion triggers.
class FollowViewHost : public Singleton<FollowViewHost> {
 public:
  std::function<std::unique_ptr<IFollowView>(FollowPetObject& pet, engine::Animator* animator)> create;
};

class FollowLogic {
 public:
  static inline float FLASH_DISTANCE = 20.0f;
  static inline float Y_FLASH_DISTANCE = 6.0f;
  static inline float FOLLOW_BACK_DISTANCE = -2.5f;
  static inline float HOLD_DISTANCE = 2.5f;
  static inline float STOP_DISTANCE = 1.5f;
  static inline float STANDARD_DISTANCE = 10.0f;
  static inline float SPEED_MAX = 0.95f;
  static inline float SPEED_MIN = 0.9f;
  // How far behind the player the pet aims.
  static constexpr float kAimBack = 2.0f;
  static constexpr float kSendSpeed = 9.0f;

  FollowLogic(IFollowedPlayer* _target, FollowPetObject* _followPet);
  virtual ~FollowLogic();
  FollowLogic(const FollowLogic&) = delete;
  FollowLogic& operator=(const FollowLogic&) = delete;

  virtual void Init();
  virtual void Run();
  virtual void OnSceneLoaded(const engine::Scene& _scene, engine::LoadSceneMode _mode);
  virtual void Release();

  // Sends the pet running to a point.
  void SetDestination(engine::Vector3 _point);
  void FlashToNearby();
  void OnReachDestination();

  FollowNavMesh* GetNavMesh() const { return navMesh.get(); }
  IFollowView* GetFollowView() const { return followerView.get(); }

 private:
  void FacePlayer();
  void DoRun();
  void DoIdle();

  IFollowedPlayer* target;
  FollowPetObject* followPet;
  engine::ObjectRef<engine::Animator> animator;
  std::unique_ptr<IFollowView> followerView;
  std::unique_ptr<FollowNavMesh> navMesh;
  std::uint64_t sceneLoadedToken = 0;
};
