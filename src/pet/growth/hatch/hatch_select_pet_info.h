#pragma once
// The hatch selection screen's main information about the chosen pet: level, model, held item,
// sex, name and nature in the top half; hit points, experience, egg groups, types and ability in
// the bottom half. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "proto/pet.pb.h"
#include "world/preview/model_preview_widget.h"

class CharactersticInfoContainer;
class PetAbilityMoreInfoContainer;
class RewardItemWidget;

class HatchSelectPetTopMainInfoContainer {
 public:
  static constexpr std::uint32_t kModelMaxSize = 280;
  static constexpr float kModelScale = 1.2f;

  explicit HatchSelectPetTopMainInfoContainer(engine::GameObject* _parentGO);
  ~HatchSelectPetTopMainInfoContainer();
  HatchSelectPetTopMainInfoContainer(const HatchSelectPetTopMainInfoContainer&) = delete;
  HatchSelectPetTopMainInfoContainer& operator=(const HatchSelectPetTopMainInfoContainer&) = delete;
  void Refresh(const pb::MsgPetInfo& _pet);
  void Clear();
  void OnPreOpen();
  void OnPreClose();
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }
  // A long press on the held-item button explains the item in the press pop-up; the release hides it.
  void OnCarryPress(bool _pressed);
  // The nature pop-up: what the shown pet's nature raises and lowers.
  void OnCharacterInfoClick();
  CharactersticInfoContainer* GetCharactersticInfoContainer() const { return charactersticInfoContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> lvLabel;
  std::vector<engine::ObjectRef<engine::GameObject>> starSpriteList;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  engine::ObjectRef<engine::GameObject> carryButton;
  engine::ObjectRef<engine::GameObject> carryBgItemSprite;
  std::unique_ptr<RewardItemWidget> carryItemWidget;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> characterLabel;
  std::unique_ptr<CharactersticInfoContainer> charactersticInfoContainer;
  // The nature and the held item of the pet shown (0: none).
  std::uint32_t shownNature = 0;
  std::uint32_t carryItemId = 0;
  // Bumped on every press, release and clear, so a pending long press that is stale does nothing.
  std::shared_ptr<std::uint32_t> pressSerial = std::make_shared<std::uint32_t>(0);
};

class HatchSelectPetDownMainInfoContainer {
 public:
  explicit HatchSelectPetDownMainInfoContainer(engine::GameObject* _parentGO);
  ~HatchSelectPetDownMainInfoContainer();
  HatchSelectPetDownMainInfoContainer(const HatchSelectPetDownMainInfoContainer&) = delete;
  HatchSelectPetDownMainInfoContainer& operator=(const HatchSelectPetDownMainInfoContainer&) = delete;
  void Refresh(const pb::MsgPetInfo& _pet);
  void Clear();
  // The ability pop-up, filled for the shown pet.
  void OnAbilityInfoClick();
  PetAbilityMoreInfoContainer* GetAbilityMoreInfoContainer() const { return abilityMoreInfoContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIProgressBar> hpProgressBar;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::UILabel> eggGroupLabel;
  engine::ObjectRef<engine::UISprite> petAttr1Sprite;
  engine::ObjectRef<engine::UILabel> petAttr1Label;
  engine::ObjectRef<engine::UISprite> petAttr2Sprite;
  engine::ObjectRef<engine::UILabel> petAttr2Label;
  engine::ObjectRef<engine::UILabel> abilityLabel;
  std::unique_ptr<PetAbilityMoreInfoContainer> abilityMoreInfoContainer;
  // Whether the ability pop-up holds the shown pet's ability.
  bool abilityFilled = false;
};

// The two halves with the detail and rule buttons.
class HatchSelectPetMainInfoContainer {
 public:
  HatchSelectPetMainInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onDetailClick);
  ~HatchSelectPetMainInfoContainer();
  HatchSelectPetMainInfoContainer(const HatchSelectPetMainInfoContainer&) = delete;
  HatchSelectPetMainInfoContainer& operator=(const HatchSelectPetMainInfoContainer&) = delete;
  void Refresh(const pb::MsgPetInfo& _pet);
  void Clear();
  void OnPreOpen();
  void OnPreClose();
  HatchSelectPetTopMainInfoContainer* GetTopInfoContainer() const { return topInfoContainer.get(); }
  HatchSelectPetDownMainInfoContainer* GetDownInfoContainer() const { return downInfoContainer.get(); }

 private:
  std::unique_ptr<HatchSelectPetTopMainInfoContainer> topInfoContainer;
  std::unique_ptr<HatchSelectPetDownMainInfoContainer> downInfoContainer;
  std::function<void()> onDetailClick;
};
