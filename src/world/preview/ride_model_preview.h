#pragma once
// The preview of a ride (bike or skateboard) of the bike table, turning slowly on its stand. A
// request whose bike has no row, or whose model does not load, leaves the preview empty.
#include "world/preview/model_base_preview.h"

class RideModelPreview : public ModelBasePreview {
 public:
  static constexpr float kTurnDegreesPerSecond = 25.0f;

  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
};
