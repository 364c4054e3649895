#pragma once
// One dressed role model. It swaps the mesh of each body-part child of the model for the mesh of
// the item the avatar record names, then merges every worn part into the one skinned mesh of the
// "CombineMesh" child, with the parts' textures packed into one atlas, so the avatar draws in one
// call. Owned by whoever builds it, who keeps the model object; main thread; loads are synchronous.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_packer.h"
#include "proto/player.pb.h"
#include "world/actor/avatar/avatar_part.h"
#include "world/actor/avatar/avatar_tool.h"

class ActorAvatar {
 public:
  static constexpr std::int32_t kAtlasSize = 1024;
  static constexpr const char* kCombineMeshName = "CombineMesh";

  ActorAvatar(engine::GameObject* _parentGO, ePlayerRoleType _roleType);

  // Dresses the model as the record says and merges it; puts the model on the player layer.
  void Refresh(const pb::MsgPlayerAvatarInfo& _avatarInfo);
  // The steps of Refresh.
  void Reset();
  void changeStylishType(eStylishType _type, std::uint32_t _param);
  void setAvatarPart(AvatarPart* _part, std::uint32_t _param);
  void Combine();
  AvatarPart* getAvatarPart(eAvatarPartType _type);

  // The item worn in that fashion type; 0 when the model has no part of the type.
  std::uint32_t GetStylishParam(eStylishType _type) const;
  const pb::MsgPlayerAvatarInfo& GetAvatarInfo() const { return avatarInfo; }
  engine::GameObject* GetGameObject() const {
    HOTFIX_RET(ActorAvatar, GetGameObject);
    return parentGO.Get();
  }
  ePlayerRoleType GetRoleType() const {
    HOTFIX_RET(ActorAvatar, GetRoleType);
    return playerRoleType;
  }
  engine::SkinnedMeshRenderer* GetCombineSkinnedMeshRenderer() const { return combineSmr.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  // In fashion type order; a type is here only when the model has one of its parts.
  std::map<eStylishType, std::vector<AvatarPart>> avatarPartDict;
  ePlayerRoleType playerRoleType = ePlayerRoleType::ePST_RoleMale;
  // Every active object of the model at construction, the root first, in hierarchy order.
  std::vector<engine::ObjectRef<engine::Transform>> bonesList;
  std::unordered_map<std::string, std::vector<std::size_t>> bonesByName;
  engine::ObjectRef<engine::SkinnedMeshRenderer> combineSmr;
  pb::MsgPlayerAvatarInfo avatarInfo;
  // The last atlas and what it was packed from: a texture's size and pixels never change, so the
  // same textures, each as readable as then, pack into the same atlas again.
  struct PackedFrom {
    std::shared_ptr<engine::Texture2D> texture;
    bool readable = false;
    bool operator==(const PackedFrom&) const = default;
  };
  std::vector<PackedFrom> packedFrom;
  engine::PackedTextures packed;
};
