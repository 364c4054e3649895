/*
 * Subscribes to the guide event in the constructor and removes the same object and method pair in
 * the destructor, so the event does not call into a destroyed pop-up.
 */
#include "pet/ui/attr/pet_attr_guide_popup.h"

#include "ui/guide_pass_events.h"

PetAttrGuidePopup::PetAttrGuidePopup(engine::GameObject* _parentGO, std::uint32_t _closeGuideId)
    : PetAttrPanel(_parentGO), closeGuideId(_closeGuideId) {
  HideOnBlurButton();
  GuidePassEvents::Instance().OnPassedGuideConfig.Add(this, &PetAttrGuidePopup::OnPassedGuideConfig);
}

PetAttrGuidePopup::~PetAttrGuidePopup() {
  GuidePassEvents::Instance().OnPassedGuideConfig.Remove(this, &PetAttrGuidePopup::OnPassedGuideConfig);
}

void PetAttrGuidePopup::OnPassedGuideConfig(const GuideConfig& _guideCfg) {
  if (_guideCfg.ID == closeGuideId) SetVisible(false);
}
