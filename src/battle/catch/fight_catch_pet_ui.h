#pragma once
// The caught-pet screen: the new pet's name, model, level, sex, attribute types, nature and six
// individual values, shown when a battle ends with a catch. Next leads to the battle result
// screen when the end message carries rewards, else out of the battle; the dex button opens the
// species' dex page. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/ui_widget.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class CreateModelPreviewInfo;
class ModelPreviewWidget;

class FightCatchPetUI : public TBaseUI<FightCatchPetUI> {
 public:
  static constexpr float kPreviewScale = 1.2f;
  FightCatchPetUI();
  ~FightCatchPetUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  // Shows the screen; without a pet, or with one the pet table does not know, only the preview
  // is cleared.
  void RefreshUI(const pb::MsgPetInfo* _petInfo, const pb::FightFinished* _msgFinished);
  void OnNextButton();
  void OnPetDexButton();

  const pb::MsgPetInfo* GetCatchPetInfo() const { return catchPetInfo ? &*catchPetInfo : nullptr; }

 private:
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UISprite> petAttr1Sprite;
  engine::ObjectRef<engine::UILabel> petAttr1Label;
  engine::ObjectRef<engine::UISprite> petAttr2Sprite;
  engine::ObjectRef<engine::UILabel> petAttr2Label;
  engine::ObjectRef<engine::UILabel> characteristcLabel;
  // Keyed by ePetValueType 1 to 6, at index key - 1.
  std::array<engine::ObjectRef<engine::UILabel>, 6> individualLabelDict;
  // The preview reads the info until the widget closes it, so the widget goes first.
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::optional<pb::FightFinished> msgFinished;
  std::optional<pb::MsgPetInfo> catchPetInfo;
};
