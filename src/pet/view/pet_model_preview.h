#pragma once
// The model preview of one pet (preview type 6): the species' model for its sex and shininess,
// standing still in the preview's place, and the shiny sparkle the first time a shiny species is
// shown on this preview. A failure while building is logged with the species and the preview
// shows what was built. Made and owned by the model-preview manager; main thread only.
#include <cstdint>

#include "world/preview/model_base_preview.h"

class PetModelPreview : public ModelBasePreview {
 public:
  // The effect row of the shiny sparkle.
  static constexpr std::int32_t kShinyEffectId = 19200;

  using ModelBasePreview::ModelBasePreview;

  // The request's param1 is the species, param2 the sex, a non-zero param3 a shiny pet.
  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
  // Under the model's "EffectPos/Origin", else under the model; none without a model.
  engine::GameObject* AddEffect(const engine::GameObject& _template) override;

  std::uint32_t lastShinyPetCfgId = 0;

 private:
  void BuildModel(std::uint32_t _petCfgId, std::int32_t _sex, bool _isShiny);
};
