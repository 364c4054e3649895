#pragma once
// The radar drawing of a pet's six stats (preview type 10): the "AbilityPlane" template in front
// of the preview camera, its scale from the request and its colour passed to the drawing. Made and
// owned by the model-preview manager; main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "world/preview/model_base_preview.h"

class UIAbilityEffect;
namespace engine {
class UITexture;
}

class AbilityPlanePreview : public ModelBasePreview {
 public:
  static constexpr float kManagerScale = 0.0025f;
  static constexpr engine::Color kRadarColor{0.6745098f, 0.9215686f, 1.0f, 0.75f};

  using ModelBasePreview::ModelBasePreview;

  // A request of type 10 whose param1 is the drawing's scale.
  static CreateModelPreviewInfo GetCreateModelPreviewInfo(engine::UITexture* _texture, std::uint32_t _size, float _scale);
  // Asks the manager for a radar preview in the radar colour; none when it makes none or another
  // kind. The preview keeps its own request, so nothing the caller holds has to outlive it.
  static AbilityPlanePreview* GetAbilityPlanePreview(engine::UITexture* _texture, std::uint32_t _size, float _scale);

  void CreateModelPreview(CreateModelPreviewInfo& _info) override;
  void SetColor(engine::Color _color) override;
  UIAbilityEffect* GetAbilityEffect() const { return abilityEffect.Get(); }

 private:
  engine::ObjectRef<UIAbilityEffect> abilityEffect;
  std::unique_ptr<CreateModelPreviewInfo> ownInfo;
};
