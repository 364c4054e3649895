#pragma once
// The nature tip: a text its caller composes (what the nature raises and lowers), shown as a
// pop-up that hides itself by its "BlurButton" or when the tutorial passes guide step 14.
#include <string>

#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_guide_popup.h"

class CharactersticInfoContainer : public PetAttrGuidePopup {
 public:
  static constexpr std::uint32_t kCloseGuideId = 14;

  explicit CharactersticInfoContainer(engine::GameObject* _parentGO);

  void ShowUI(const std::string& _text);

  engine::UILabel* GetInfoLabel() const { return infoLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> infoLabel;
};
