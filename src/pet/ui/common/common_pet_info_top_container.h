#pragma once
// The top part of the shared pet information panel: lock, sex, name, rank, star, level, hit
// point and experience bars, stat total, attribute badges, character, ability, held item, share
// and the model preview. Opens and closes itself when its visibility flips; listens to lock
// changes only while open. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"

class ModelPreviewWidget;
class CreateModelPreviewInfo;
class PetConfig;

class CommonPetInfoTopContainer {
 public:
  static constexpr std::uint32_t kModelMaxSize = 350;
  static constexpr float kModelScale = 1.2f;

  explicit CommonPetInfoTopContainer(engine::GameObject* _parentGO);
  ~CommonPetInfoTopContainer();
  CommonPetInfoTopContainer(const CommonPetInfoTopContainer&) = delete;
  CommonPetInfoTopContainer& operator=(const CommonPetInfoTopContainer&) = delete;

  // Only a change of the root's state opens or closes the part.
  void SetVisible(bool _valid);
  bool IsVisible() const;
  void OnPreOpen();
  void OnPreClose();
  // Missing pet or rows leave the controls as they were.
  void Refresh(ePetContainerType _ePCT, std::uint32_t _index);

  void onLockButton();
  void onShareButton();
  void OnPetLockStateAction(ePetContainerType _ePCT, std::uint32_t _index);

  const pb::MsgPetInfo* GetMsgPetInfo() const { return msgPetInfo.get(); }
  std::uint32_t GetModelBuilds() const { return modelBuilds; }
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }

 private:
  void RefreshModel();
  void SetLockSprites(bool _isLock);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> lockButton;
  engine::ObjectRef<engine::UISprite> lockSprite;
  engine::ObjectRef<engine::UISprite> unLockSprite;
  engine::ObjectRef<engine::UISprite> petSexSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UILabel> petLevelLabel;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::UIProgressBar> hpProgressBar;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  engine::ObjectRef<engine::UILabel> speciesLabel;
  engine::ObjectRef<engine::UILabel> petAttr1Label;
  engine::ObjectRef<engine::UISprite> petAttr1Sprite;
  engine::ObjectRef<engine::UILabel> petAttr2Label;
  engine::ObjectRef<engine::UISprite> petAttr2Sprite;
  engine::ObjectRef<engine::UILabel> petCharacterLabel;
  engine::ObjectRef<engine::UILabel> petFeaturesLabel;
  engine::ObjectRef<engine::UILabel> petHoldLabel;
  engine::ObjectRef<engine::UIButton> shareButton;
  // Declared first so it outlives the preview that reads it.
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  const PetConfig* petConfig = nullptr;
  ePetContainerType ePCT = ePCT_NoneContainer;
  std::uint32_t unIndex = 0;
  std::shared_ptr<pb::MsgPetInfo> msgPetInfo;
  bool subscribed = false;
  std::uint32_t modelBuilds = 0;
};
