#pragma once
// The base data tab of the pet information screen: a species' attributes, first ability, kind,
// base stats with bars against fixed maxima and their total, the radar of the base stats and the
// egg groups. Built on its root by the screen; the chart, ability and detail taps open pop-ups
// or hot-loaded screens. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "pet/ui/attr/pet_common_info_attr.h"

class AbilityPlanePreview;
class PetAbilityMoreInfoContainer;
class PetAttrMoreInfoContainer;

class PetInfoContainer : public IPetInfoContainer {
 public:
  static constexpr float kRadarDivisor = 150.0f;
  static constexpr std::uint32_t kRadarTextureSize = 276;
  static constexpr float kRadarScale = 1.3f;
  static constexpr engine::Color kRadarColor{1.0f, 0.9686274f, 0.1843137f, 0.9019607f};

  explicit PetInfoContainer(engine::GameObject* _parentGO);
  ~PetInfoContainer() override;

  // The bar's full value of a base stat (255 for a type outside 1 to 6).
  static float GetBarMax(ePetValueType _type);
  // The six radar values: HP, special defense, special attack, speed, defense, attack, each / 150.
  static std::vector<float> GetRadarValues(const PetConfig& _cfg, ePetType _type);
  // Every group's name followed by "."; a group without a message shows its key, an unknown one
  // nothing.
  static std::string GetEggGroupText(const PetConfig& _cfg);

  void SetVisible(bool _isVisible) override;
  bool IsVisible() const;
  bool IsVaild(const PetInfoContainerData&) override { return true; }
  void Refresh(const PetInfoContainerData& _data) override;
  void Clear() override;

  void OnClickInfo1Button();
  void OnClickInfo2Button();
  void OnClickHiddenInfoButton();
  void OnClickAttrButton();

  const PetCommonInfoAttr& GetAttr(std::int32_t _type) const { return attrLabelDict.at(_type); }
  engine::UILabel* GetTotalLabel() const { return totalAttrLabel.Get(); }
  engine::UILabel* GetAbilityLabel() const { return abilityLabel.Get(); }
  engine::UILabel* GetEggGroupLabel() const { return eggGroupLabel.Get(); }
  engine::UILabel* GetPetTypeLabel() const { return petTypeLabel.Get(); }
  engine::UISprite* GetAttrSprite(int _n) const { return _n == 1 ? petAttr1Sprite.Get() : petAttr2Sprite.Get(); }
  engine::UISprite* GetAttrButtonSprite() const { return attrButtonSprite.Get(); }
  AbilityPlanePreview* GetAbilityPlanePreview() const { return abilityPlanePreview; }
  PetAbilityMoreInfoContainer* GetAbilityMoreInfoContainer() const { return abilityMoreInfoContainer.get(); }

 private:
  void SetAbilityText(std::size_t _index);
  void PlaceAttrButton(const engine::UISprite* _beside);
  void CloseRadar();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> petAttr1Sprite;
  engine::ObjectRef<engine::UILabel> petAttr1Label;
  engine::ObjectRef<engine::UISprite> petAttr2Sprite;
  engine::ObjectRef<engine::UILabel> petAttr2Label;
  engine::ObjectRef<engine::GameObject> attrButton;
  engine::ObjectRef<engine::UISprite> attrButtonSprite;
  std::int32_t defaultAttrButtonSpriteWidget = 0;
  engine::ObjectRef<engine::UILabel> abilityLabel;
  engine::ObjectRef<engine::UILabel> ability2Label;
  engine::ObjectRef<engine::GameObject> hiddenContainer;
  engine::ObjectRef<engine::UILabel> hiddenAbilityLabel;
  engine::ObjectRef<engine::GameObject> eggGroupInfoPanel;
  engine::ObjectRef<engine::GameObject> eggContainer;
  engine::ObjectRef<engine::UILabel> eggGroupLabel;
  engine::ObjectRef<engine::GameObject> petTypeContainer;
  engine::ObjectRef<engine::UILabel> petTypeLabel;
  std::map<std::int32_t, PetCommonInfoAttr> attrLabelDict;
  engine::ObjectRef<engine::UILabel> totalAttrLabel;
  std::unique_ptr<PetAbilityMoreInfoContainer> abilityMoreInfoContainer;
  std::unique_ptr<PetAttrMoreInfoContainer> attrMoreInfoContainer;
  engine::ObjectRef<engine::UITexture> abilityPlaneTexture;
  AbilityPlanePreview* abilityPlanePreview = nullptr;
  PetInfoContainerData containerData;
};
