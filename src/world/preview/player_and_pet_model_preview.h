#pragma once
// The player beside a pet, placed by the pet's preview row (or the default row): the role model of
// role type param4 in the request's look, and the pet param1 (sex param2, shiny when param3 is not
// 0) standing still. A pet that cannot be made leaves the player alone.
#include <memory>

#include "world/actor/avatar/actor_avatar.h"
#include "world/preview/model_base_preview.h"

class PlayerAndPetModelPreview : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
  ActorAvatar* GetActorAvatar() const { return actorAvatar.get(); }

 private:
  std::unique_ptr<ActorAvatar> actorAvatar;
};
