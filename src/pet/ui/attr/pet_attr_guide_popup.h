#pragma once
// An attribute pop-up the tutorial closes: hidden by its "BlurButton" and when the guide step it
// names is passed. It listens to the guide for its whole life.
#include <cstdint>

#include "pet/ui/attr/pet_attr_panel.h"

class GuideConfig;

class PetAttrGuidePopup : public PetAttrPanel {
 public:
  PetAttrGuidePopup(engine::GameObject* _parentGO, std::uint32_t _closeGuideId);
  ~PetAttrGuidePopup() override;

  void OnPassedGuideConfig(const GuideConfig& _guideCfg);

 private:
  std::uint32_t closeGuideId;
};
