#pragma once
// The middle part of the shared pet information panel: the six stat values, the button to the
// detailed stat breakdown and up to four skills. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"

class PetAttrMoreInfoContainer;

class CommonPetInfoMiddleContainer {
 public:
  static constexpr std::size_t kSkills = 4;

  explicit CommonPetInfoMiddleContainer(engine::GameObject* _parentGO);
  ~CommonPetInfoMiddleContainer();
  CommonPetInfoMiddleContainer(const CommonPetInfoMiddleContainer&) = delete;
  CommonPetInfoMiddleContainer& operator=(const CommonPetInfoMiddleContainer&) = delete;

  void SetVisible(bool _valid);
  void OnPreOpen();
  void OnPreClose();
  void Refresh(ePetContainerType _ePCT, std::uint32_t _index);
  // The detailed stat breakdown, for a pet that is not an egg.
  void onAttrInfoButton();

  engine::UILabel* GetAttrLabel(ePetValueType _type) const;
  PetAttrMoreInfoContainer* GetAttrMoreInfoContainer() const { return petAttrMoreInfoContainer.get(); }

 private:
  void RefreshSkill(const pb::MsgPetSkillInfo* _skill, std::size_t _slot);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::pair<ePetValueType, engine::ObjectRef<engine::UILabel>>> attrLabelDict;
  engine::ObjectRef<engine::UIButton> attrInfoButton;
  std::array<engine::ObjectRef<engine::UILabel>, kSkills> skillLabels;
  std::array<engine::ObjectRef<engine::UISprite>, kSkills> skillSprites;
  std::unique_ptr<PetAttrMoreInfoContainer> petAttrMoreInfoContainer;
  std::shared_ptr<pb::MsgPetInfo> msgPetInfo;
};
