#pragma once
// The large preview of the ride selected in the bike purchase screen, in its texture
// "BikeTexture". Owned by the screen; the preview it holds is closed by Clear.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"

class BikeInfoContainer {
 public:
  static constexpr float kPreviewScale = 1.3f;

  explicit BikeInfoContainer(engine::GameObject* _parentGO);
  ~BikeInfoContainer();
  BikeInfoContainer(const BikeInfoContainer&) = delete;
  BikeInfoContainer& operator=(const BikeInfoContainer&) = delete;

  // Shows the ride; empty for an id the bike table lacks.
  void Refresh(std::uint32_t _bikeCfgId);
  void Clear();
  ModelBasePreview* GetModelPreview() const { return modelPreview; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UITexture> bikeTexture;
  ModelBasePreview* modelPreview = nullptr;
  // The preview refers to its request until it is closed.
  CreateModelPreviewInfo request{eMPT_Ride};
};
