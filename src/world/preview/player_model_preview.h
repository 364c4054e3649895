#pragma once
// The player in an outfit: the role model of the request's role type (param1), facing the camera,
// dressed with the request's look record.
#include <memory>

#include "world/actor/avatar/actor_avatar.h"
#include "world/preview/model_base_preview.h"

class PlayerModelPreview : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
  ActorAvatar* GetActorAvatar() const { return actorAvatar.get(); }

  // A copy of the role model of the type under `_parent`, or none when it does not load.
  static engine::GameObject* LoadRole(std::int32_t _roleType, engine::GameObject* _parent);

 private:
  std::unique_ptr<ActorAvatar> actorAvatar;
};
