#pragma once
// The dex sharing card's pet details: level, one or two attribute badges, ability and nature.
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"

namespace pb {
class MsgPetInfo;
}

class PetDetailInfoContainer : public PetAttrPanel {
 public:
  explicit PetDetailInfoContainer(engine::GameObject* _parentGO);

  // Parts whose row is missing (species, ability) keep what they showed.
  void Refresh(const pb::MsgPetInfo& _petInfo);

  engine::UILabel* GetPetLevel() const { return petLevel.Get(); }
  engine::UISprite* GetAttr1Sprite() const { return attr1Sprite.Get(); }
  engine::UILabel* GetAttr1Label() const { return attr1Label.Get(); }
  engine::UISprite* GetAttr2Sprite() const { return attr2Sprite.Get(); }
  engine::UILabel* GetAttr2Label() const { return attr2Label.Get(); }
  engine::UILabel* GetCharacteristicLabel() const { return characteristicLabel.Get(); }
  engine::UILabel* GetCharacterLabel() const { return characterLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> petLevel;
  engine::ObjectRef<engine::UISprite> attr1Sprite;
  engine::ObjectRef<engine::UILabel> attr1Label;
  engine::ObjectRef<engine::UISprite> attr2Sprite;
  engine::ObjectRef<engine::UILabel> attr2Label;
  // The ability's name.
  engine::ObjectRef<engine::UILabel> characteristicLabel;
  // The nature's name.
  engine::ObjectRef<engine::UILabel> characterLabel;
};
