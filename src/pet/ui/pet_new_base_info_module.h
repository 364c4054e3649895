#pragma once
// The base info tab of the pet screen: hit points, experience, elemental types, ability,
// friendship hearts, the six stats coloured by the pet's characteristic, the species' stat sum,
// the kind, and the buttons to the detail boxes and the script screens. Sends nothing itself.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_base_info_attr.h"
#include "pet/ui/i_pet_info_module.h"

class PetAbilityMoreInfoContainer;
class PetAttrMoreInfoContainer;
class CharactersticInfoContainer;
class PetChangeBtnContainer;
enum class ePetValueType : std::int32_t;

class PetNewBaseInfoModule : public IPetInfoModule {
 public:
  static constexpr std::size_t kHearts = 5;
  // One heart per 51 points of friendship, at most five.
  static std::uint32_t HeartCount(std::uint32_t _friendShip);
  // The friendship text's x in its parent for that many hearts.
  static float FriendshipLabelX(std::uint32_t _hearts) { return 30.0f * static_cast<float>(_hearts) - 195.0f; }
  // Value and title colours of a stat under a characteristic row (raised wins over lowered).
  struct StatColors {
    engine::Color value;
    engine::Color title;
  };
  static StatColors GetStatColors(std::int32_t _stat, std::int32_t _addValueType, std::int32_t _delValueType);

  explicit PetNewBaseInfoModule(engine::GameObject* _parentGO);
  ~PetNewBaseInfoModule() override;

  void OnPreOpen() override;
  void Clear() override;
  // The item use row's red point.
  bool IsHaveRedPoint() override;
  void OnSystemFunctionUpdateAction() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;

 private:
  bool IsSelectedEgg() const;
  void showScript(const char* _type, const char* _method, bool _withPet);

  engine::ObjectRef<engine::UIProgressBar> hpProgressBar;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::GameObject> upButtonRedSprite;
  engine::ObjectRef<engine::UISprite> petAttr1Sprite;
  engine::ObjectRef<engine::UILabel> petAttr1Label;
  engine::ObjectRef<engine::UISprite> petAttr2Sprite;
  engine::ObjectRef<engine::UILabel> petAttr2Label;
  engine::ObjectRef<engine::UILabel> abilityLabel;
  std::array<engine::ObjectRef<engine::GameObject>, kHearts> friendshipHeartSpriteList;
  engine::ObjectRef<engine::UILabel> friendshipLabel;
  engine::ObjectRef<engine::GameObject> petInfoButton;
  std::map<std::int32_t, PetBaseInfoAttr> attrLabelDict;
  engine::ObjectRef<engine::UILabel> attrSumValueLabel;
  std::unique_ptr<PetAbilityMoreInfoContainer> abilityMoreInfoContainer;
  std::unique_ptr<PetAttrMoreInfoContainer> attrMoreInfoContainer;
  std::unique_ptr<PetChangeBtnContainer> changeBtnContainer;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UILabel> characterLabel;
  std::unique_ptr<CharactersticInfoContainer> charactersticInfoContainer;
  engine::ObjectRef<engine::UILabel> petTypeLabel;
};
