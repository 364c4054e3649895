#pragma once
// Friend training: the own pet and the operations on the left, the shared activity in the middle
// and the invited friend on the right. No message of an interaction exists in this client, so the
// screen shows the two players and their pets and sends nothing. Every opening empties the slots;
// the encourage cool-down keeps its end time across openings. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "social/friend/ui/interaction/friend_interact_panels.h"
#include "social/friend/ui/interaction/interact_chat_info_container.h"
#include "ui/base_ui.h"

class FriendTrainUI;

// Lets the player pick one of his bag's pets; the callback gets its configuration id.
void FriendInteractChooseOwnPet(std::function<void(std::uint32_t)> _onChosen);
// Opens the select-friend dialog; a chosen friend shows the tip of `_tipKey`.
void FriendInteractInviteFriend(const std::string& _tipKey);

class FriendTrainLeftContainer {
 public:
  FriendTrainLeftContainer(engine::GameObject* _root, FriendTrainUI* _owner);
  void OnPreOpen();
  void OnPreClose();
  void SetPetId(std::uint32_t _petCfgId);
  void SetState(eFriendInteractStateType _state) { stateInfoContainer.Refresh(_state); }
  void SetEncourageLeftTime(std::uint32_t _endTime) { opetionInfoContainer.setEncourageLeftTime(_endTime); }
  void SetVisable(bool _flag) { widget.SetVisable(_flag); }
  InteractOpetionInfoContainer& GetOpetion() { return opetionInfoContainer; }
  InteractPetInfoContainer& GetPet() { return petInfoContainer; }

  // Encourage holds off the next one for this many server seconds.
  static constexpr std::uint32_t kEncourageSeconds = 5;

 private:
  void OnAddPet();
  void OnEncourage();
  InteractPanelBase widget;
  FriendTrainUI* owner;
  InteractPlayerInfoContainer playerInfoContainer;
  InteractPetInfoContainer petInfoContainer;
  InteractOpetionInfoContainer opetionInfoContainer;
  InteractStateInfoContainer stateInfoContainer;
};

// The shared activity in the middle of training and cultivation: the two pets' dex entries, the
// chat and the system lines; each screen adds its own part.
class FriendInteractMiddleContainer {
 public:
  explicit FriendInteractMiddleContainer(engine::GameObject* _root);
  void OnPreOpen() {
    petDexInfoContainer.OnPreOpen();
    chatInfoContainer.OnPreOpen();
    systemInfoContainer.OnPreOpen();
  }
  void OnPreClose() {
    chatInfoContainer.OnPreClose();
    systemInfoContainer.onPreClose();
  }
  void SetChatUserId(std::uint64_t _userId) { chatInfoContainer.Refresh(_userId); }
  InteractChatInfoContainer& GetChat() { return chatInfoContainer; }
  void SetPetDex1Info(std::uint32_t _petCfgId) { petDexInfoContainer.SetPetDex1Info(_petCfgId); }
  void SetPetDex2Info(std::uint32_t _petCfgId) { petDexInfoContainer.SetPetDex2Info(_petCfgId); }

 private:
  InteractPetDexInfoContainer petDexInfoContainer;
  InteractChatInfoContainer chatInfoContainer;
  InteractSystemInfoContainer systemInfoContainer;
};

class FriendTrainMiddleContainer : public FriendInteractMiddleContainer {
 public:
  explicit FriendTrainMiddleContainer(engine::GameObject* _root);
  void SetProgressValue(float _value) { progressInfoContainer.SetProgress(_value); }

 private:
  InteractProgressInfoContainer progressInfoContainer;
};

// The friend's side; shared by training and cultivation, which differ only in the tip.
class FriendInteractRightContainer {
 public:
  FriendInteractRightContainer(engine::GameObject* _root, std::string _tipKey);
  void OnPreOpen();
  void setPlayerInfo(std::uint32_t _headId, const std::string& _name, std::uint32_t _lv, std::uint32_t _friendValue) {
    playerInfoContainer.RefreshFriendInfo(_headId, _name, _lv, _friendValue);
  }
  void SetPetId(std::uint32_t _petCfgId) { petInfoContainer.Refresh(_petCfgId == 0, false, _petCfgId); }
  void AddFriendValue(const std::string& _text) { friendValueContainer.Add(_text); }
  void SetState(eFriendInteractStateType _state) { stateInfoContainer.Refresh(_state); }
  void SetVisable(bool _flag) { widget.SetVisable(_flag); }

 private:
  InteractPanelBase widget;
  std::string tipKey;
  InteractPlayerInfoContainer playerInfoContainer;
  InteractPetInfoContainer petInfoContainer;
  InteractFriendValueContainer friendValueContainer;
  InteractStateInfoContainer stateInfoContainer;
};
using FriendTrainRightContainer = FriendInteractRightContainer;

class FriendTrainUI : public TBaseUI<FriendTrainUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void SetLeftTrainPet(std::uint32_t _petCfgId);
  FriendTrainLeftContainer* GetLeft() const { return leftContainer.get(); }
  FriendTrainMiddleContainer* GetMiddle() const { return middleContainer.get(); }

 private:
  std::unique_ptr<FriendTrainLeftContainer> leftContainer;
  std::unique_ptr<FriendTrainMiddleContainer> middleContainer;
  std::unique_ptr<FriendTrainRightContainer> rightContainer;
};
