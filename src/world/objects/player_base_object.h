#pragma once
// The common base of every player standing in the world, the local one and the others: the role
// model (kept across scene loads, on the "Player" layer), its dress, blob shadow, navigation agent
// and head widgets, and the optional following pet. The navigation agent follows the object's
// position, speed and stop state. Owned by SceneObjectMgr like every scene object; it owns its
// node (with the shadow and the pet's mount point), its navigation wrapper and its pet.
// Main thread only.
#include <cstdint>
#include <memory>

#include "config/tables/store_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "proto/player.pb.h"
#include "world/actor/actor_nav_mesh.h"
#include "world/actor/follow_pet_object.h"
#include "world/actor/i_follow_pet_owner.h"
#include "world/actor/i_followed_player.h"
#include "world/objects/scene_object.h"

class ActorAvatar;

class PlayerBaseObject : public SceneObject, public IFollowedPlayer, public IFollowPetOwner {
 public:
  static constexpr const char* kPetMountPointName = "PetMountPoint";
  static constexpr engine::Vector3 kBlobShadowPosition{0.0f, 0.2f, 0.0f};
  static constexpr engine::Vector3 kBlobShadowScale{0.7f, 1.0f, 0.7f};

  PlayerBaseObject(std::uint32_t _objectId, std::uint64_t _dbid, ePlayerRoleType _roleType,
                   const pb::MsgPlayerAvatarInfo& _avatarInfo);
  ~PlayerBaseObject() override;

  void StopWalk() override;
  void SetSpeed(float _speed) override;
  void Release() override;
  void SetPosition(engine::Vector3 _pos) override;
  void Run() override;

  virtual bool IsStopWalk() const;
  // The point a following pet walks to: the model's "PetMountPoint", made 2.5 units behind the
  // player on first use when the model has none.
  engine::Vector3 GetFollowPoint() override;
  virtual void CreateFollowPet() { CreateFollowPetImpl(); }
  virtual void CloseFollowPet();

  void SetFollowPetVisible(bool _visible);
  std::uint64_t GetDBID() const { return dbid; }
  ActorAvatar* GetActorAvatar() const { return actorAvatar.get(); }
  ActorNavMesh* GetActorNavMesh() const { return actorNavMesh.get(); }
  FollowPetObject* GetFollowPet() const override { return followPet.get(); }
  engine::GameObject* GetBlobShadow() const { return blobGO.Get(); }

  // What a following pet reads of its player.
  engine::Vector3 GetPosition() const override { return SceneObject::GetPosition(); }
  engine::Vector3 GetForward() const override;
  float GetSpeed() const override { return SceneObject::GetSpeed(); }

 protected:
  virtual void CreateFollowPetImpl() {}
  // Releases the pet shown and gives where it stood (zero without one).
  engine::Vector3 ReleaseFollowPet();

  std::uint64_t dbid = 0;
  std::unique_ptr<ActorAvatar> actorAvatar;
  std::unique_ptr<FollowPetObject> followPet;
  engine::ObjectRef<engine::GameObject> followPetMountPoint;
  std::unique_ptr<ActorNavMesh> actorNavMesh;
  engine::ObjectRef<engine::GameObject> blobGO;
};
