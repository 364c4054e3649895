#pragma once
// One body part of one avatar: the part's child object in the role model, its skinned mesh
// renderer and the item whose mesh it holds. Owned by its ActorAvatar; main thread.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "world/actor/avatar/avatar_define.h"

class AvatarPart {
 public:
  // Adds the skinned mesh renderer to the child when it has none.
  AvatarPart(engine::GameObject* _parentGO, eAvatarPartType _type);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::SkinnedMeshRenderer* GetSkinnedMeshRenderer() const { return skinnedMeshRenderer.Get(); }
  eAvatarPartType GetAvatarPartType() const { return avatarPartType; }
  std::uint32_t GetParam1() const { return param1; }
  void SetParam1(std::uint32_t _param1) { param1 = _param1; }
  // The child object is active.
  bool IsVisible() const;
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  eAvatarPartType avatarPartType = eAvatarPartType::eAPT_None;
  std::uint32_t param1 = 0;
};
