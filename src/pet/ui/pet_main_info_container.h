#pragma once
// The left half of the pet screen: the selected pet's model, name, level, star and rank,
// characteristic, fight power, the held item and berry slots, and the lock, follow, rename and
// reset buttons. Every change goes to the server through PetMgr; the panel shows the result when
// the next pet sync has the screen select the pet again. Created once on "PetMainContainer".
#include <array>
#include <cstdint>
#include <memory>

#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"

class ModelPreviewWidget;
class CreateModelPreviewInfo;
class CharactersticInfoContainer;

class PetMainInfoRenameContainer {
 public:
  PetMainInfoRenameContainer(engine::GameObject* _parentGO, engine::GameObject* _renameButton);

  void Show(std::shared_ptr<const pb::MsgPetInfo> _petInfo);
  void Clear();
  void SetBoxVisible(bool _visible);
  bool IsBoxVisible() const;
  engine::UIInput* GetNameInput() const { return nameInput.Get(); }
  bool IsRenameButtonVisible() const;

 private:
  void onRename();
  void onCertain();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> renameButton;
  engine::ObjectRef<engine::UIInput> nameInput;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
};

class PetMainInfoContainer {
 public:
  static constexpr std::uint32_t kModelMaxSize = 650;

  explicit PetMainInfoContainer(engine::GameObject* _parentGO);
  ~PetMainInfoContainer();

  void Refresh(ePetContainerType _ePCT, std::uint32_t _index, std::shared_ptr<const pb::MsgPetInfo> _petInfo);
  void Clear();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void OnTimeEvent(std::int32_t _tickType);
  void OnSystemFunctionUpdateAction();
  void PlayPetEffect(engine::GameObject* _effect);

  // The buttons' actions, also reached by taps.
  void OnLock();
  void OnFollow();
  void OnReset();

  // How many times the model was built (a new pet id or species rebuilds it).
  std::uint32_t GetModelBuildCount() const { return modelBuilds; }
  PetMainInfoRenameContainer* GetRenameContainer() const { return renameContainer.get(); }
  const pb::MsgPetInfo* GetPetInfo() const { return msgPetInfo.get(); }

 private:
  void OnPreOpen();
  void OnPreClose();
  void BuildModel();
  void OnFollowPetChangeAction();
  void OnResetInfoAction(const pb::MsgPetResetInfoRes& _answer);
  void OnResetResAction(const pb::MsgPetResetRes& _answer);
  void RefreshSlot(std::size_t _slot, std::uint32_t _itemId);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> lvLabel;
  // The preview reads the info until the widget closes it, so the widget goes first.
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::array<engine::ObjectRef<engine::GameObject>, 2> carryButtonList;
  std::array<engine::ObjectRef<engine::GameObject>, 2> carryBgItemSpriteList;
  std::array<engine::ObjectRef<engine::GameObject>, 2> carryItemWidgetList;
  engine::ObjectRef<engine::UISprite> sexSprite;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::GameObject> petInfoButton;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UILabel> characterLabel;
  engine::ObjectRef<engine::GameObject> petEggTimeContainer;
  engine::ObjectRef<engine::UILabel> petEggTimeLabel;
  std::unique_ptr<CharactersticInfoContainer> charactersticInfoContainer;
  engine::ObjectRef<engine::GameObject> fightPowerContainer;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  engine::ObjectRef<engine::GameObject> lockButton;
  engine::ObjectRef<engine::GameObject> newLockButton;
  engine::ObjectRef<engine::GameObject> newLockCheckSprite;
  engine::ObjectRef<engine::GameObject> resetButton;
  engine::ObjectRef<engine::GameObject> followBtn;
  engine::ObjectRef<engine::GameObject> followCheck;
  std::unique_ptr<PetMainInfoRenameContainer> renameContainer;
  ePetContainerType petContainerType = ePCT_NoneContainer;
  std::uint32_t unPetIndex = 0;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
  std::uint64_t lastPetObjId = 0;
  std::uint32_t lastPetCfgId = 0;
  std::uint32_t modelBuilds = 0;
};
