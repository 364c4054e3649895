#pragma once
// The hatch selection screen's toggled detail panel: the six stats (without the rune bonus, which
// shows apart; the stat the nature raises and the one it lowers in their colours) and up to four
// skills. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "pet/pet_define.h"
#include "pet/ui/attr/pet_base_info_attr.h"
#include "proto/pet.pb.h"

class PetAttrMoreInfoContainer;

class HatchSelectPetDetailAttrContainer {
 public:
  explicit HatchSelectPetDetailAttrContainer(engine::GameObject* _parentGO);
  ~HatchSelectPetDetailAttrContainer();
  HatchSelectPetDetailAttrContainer(const HatchSelectPetDetailAttrContainer&) = delete;
  HatchSelectPetDetailAttrContainer& operator=(const HatchSelectPetDetailAttrContainer&) = delete;
  void Refresh(const pb::MsgPetInfo& _pet);
  void Clear();
  // Stat 1 to 6.
  const PetBaseInfoAttr& GetAttrRow(std::size_t _stat) const { return attrLabelDict.at(_stat - 1); }
  // The stat pop-up (species, individual and effort values), filled for the shown pet.
  void OnAttrInfoClick();
  PetAttrMoreInfoContainer* GetAttrMoreInfoContainer() const { return attrMoreInfoContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  // Stat n at n - 1.
  std::vector<PetBaseInfoAttr> attrLabelDict;
  std::unique_ptr<PetAttrMoreInfoContainer> attrMoreInfoContainer;
  bool attrFilled = false;
};

class HatchSelectPetDetailSkillWidget {
 public:
  explicit HatchSelectPetDetailSkillWidget(engine::GameObject* _parentGO);
  // Nothing new without the record or its skill row.
  void Refresh(const pb::MsgPetSkillInfo* _skill);
  // The type's name and its two background sprites.
  void SetAttributeType(ePetAttributeType _type);
  void SetPPValue(std::uint32_t _current, std::uint32_t _max);
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> categorySprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> attributeLabel;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> attrBgSprite;
  engine::ObjectRef<engine::UILabel> ppLabel;
  engine::ObjectRef<engine::UILabel> powerLabel;
  engine::ObjectRef<engine::UILabel> hitRateLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
};

class HatchSelectPetDetailSkillContainer {
 public:
  static constexpr std::size_t kSkillWidgets = 4;

  explicit HatchSelectPetDetailSkillContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgPetInfo& _pet);
  // Hides every skill.
  void Clear();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<HatchSelectPetDetailSkillWidget>> skillWidgetList;
  engine::ObjectRef<engine::GameObject> scrollView;
};

class HatchSelectPetDetailContainer {
 public:
  explicit HatchSelectPetDetailContainer(engine::GameObject* _parentGO);
  ~HatchSelectPetDetailContainer();
  HatchSelectPetDetailContainer(const HatchSelectPetDetailContainer&) = delete;
  HatchSelectPetDetailContainer& operator=(const HatchSelectPetDetailContainer&) = delete;
  void Refresh(const pb::MsgPetInfo& _pet);
  void Clear();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  HatchSelectPetDetailAttrContainer* GetAttrContainer() const { return attrContainer.get(); }
  HatchSelectPetDetailSkillContainer* GetSkillContainer() const { return skillContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<HatchSelectPetDetailAttrContainer> attrContainer;
  std::unique_ptr<HatchSelectPetDetailSkillContainer> skillContainer;
};
