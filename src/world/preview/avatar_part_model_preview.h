#pragma once
// One fashion item alone (fashion type param2, item param3, for role type param1): each body part
// the type is drawn with, in the effects' unlit outline look, facing the camera.
#include "world/preview/model_base_preview.h"

class AvatarPartModelPreview : public ModelBasePreview {
 public:
  static constexpr const char* kUnlitOutlineShader = "Vorla/Effect/UnlitOutline";

  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};
