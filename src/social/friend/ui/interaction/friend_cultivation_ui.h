/*
 * Declares the cultivation window and its left and middle containers; the right one is the shared
 * interaction container under another name. The window owns all three and the left container
 * points back to it, so a chosen pet travels from the slot through the window to the middle
 * container.
 */
#pragma once
// Friend cultivation: training's sibling with an egg to collect in place of the operations and
// the progress bar. It sends nothing either. Main thread only.
#include <cstdint>
#include <memory>

#include "social/friend/ui/interaction/friend_interact_panels.h"
#include "social/friend/ui/interaction/interact_chat_info_container.h"
#include "social/friend/ui/interaction/friend_train_ui.h"
#include "ui/base_ui.h"

class FriendCultivationUI;

class FriendCultivationLeftContainer {
 public:
  FriendCultivationLeftContainer(engine::GameObject* _root, FriendCultivationUI* _owner);
  void OnPreOpen();
  void OnPreClose() {}
  // Id 0 empties the slot and offers the add button; an id such as 7 becomes Refresh(false, true,
  // 7) and shows that pet.
  void SetPetId(std::uint32_t _petCfgId) { petInfoContainer.Refresh(_petCfgId == 0, true, _petCfgId); }
  void SetState(eFriendInteractStateType _state) { stateInfoContainer.Refresh(_state); }
  void SetVisable(bool _flag) { widget.SetVisable(_flag); }

 private:
  InteractPanelBase widget;
  // Not owned. The window holds this container in a unique_ptr, so it outlives the pointer.
  FriendCultivationUI* owner;
  InteractPlayerInfoContainer playerInfoContainer;
  InteractPetInfoContainer petInfoContainer;
  InteractStateInfoContainer stateInfoContainer;
};

class FriendCultivationMiddleContainer : public FriendInteractMiddleContainer {
 public:
  explicit FriendCultivationMiddleContainer(engine::GameObject* _root);
  void SetIsFinishEgg(bool _flag) { eggInfoContainer.SetIsFinish(_flag); }

 private:
  InteractEggInfoContainer eggInfoContainer;
};

using FriendCultivationRightContainer = FriendInteractRightContainer;

class FriendCultivationUI : public TBaseUI<FriendCultivationUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void SetLeftTrainPet(std::uint32_t _petCfgId);

 private:
  // Empty until OnInitUICtrl. Heap allocation keeps the container's address fixed, which the
  // callbacks that captured it depend on.
  std::unique_ptr<FriendCultivationLeftContainer> leftContainer;
  std::unique_ptr<FriendCultivationMiddleContainer> middleContainer;
  std::unique_ptr<FriendCultivationRightContainer> rightContainer;
};
