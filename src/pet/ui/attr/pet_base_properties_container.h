#pragma once
// The item-use preview of a team pet: six attributes with what the items would add, HP and
// experience bars, friendship hearts and level. Built over a child of its owner's template;
// Refresh takes the preview record (the kept record with the items applied) and compares it with
// the team's kept record of the same pet. Main thread.
#include <array>
#include <map>

#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/attr/pet_common_info_attr.h"

namespace pb {
class MsgPetInfo;
}

class PetBasePropertiesContainer : public PetAttrPanel {
 public:
  static constexpr int kHeartCount = 5;

  explicit PetBasePropertiesContainer(engine::GameObject* _parentGO);

  // Shows nothing new when the pet is not in the team (the preview is only offered for team pets).
  void Refresh(const pb::MsgPetInfo& _petInfo);

  const PetCommonInfoAttr* GetAttr(ePetValueType _type) const;
  const PetCommonInfoAttr& GetHpInfoAttr() const { return hpInfoAttr; }
  const PetCommonInfoAttr& GetExpInfoAttr() const { return expInfoAttr; }
  engine::UISprite* GetHeart(int _index) const { return friendshipHeartSpriteList[_index].Get(); }
  engine::UILabel* GetFriendshipLabel() const { return friendshipLabel.Get(); }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }

 private:
  std::map<ePetValueType, PetCommonInfoAttr> attrLabelDict;
  PetCommonInfoAttr hpInfoAttr;
  PetCommonInfoAttr expInfoAttr;
  std::array<engine::ObjectRef<engine::UISprite>, kHeartCount> friendshipHeartSpriteList;
  engine::ObjectRef<engine::UILabel> friendshipLabel;
  engine::ObjectRef<engine::UILabel> levelLabel;
};
