#pragma once
// The small views the friend training and cultivation screens compose their columns from. Each
// binds the children of one layout sub-tree by relative path at construction (a null root binds
// nothing) and shows only what its owner hands it; none sends anything. The owner keeps a panel
// for the life of the loaded layout. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class TweenPosition;
class UIProgressBar;
class UISprite;
}  // namespace engine

enum class eFriendInteractStateType : std::int32_t {
  eFIST_NONE = 0,
  eFIST_Ready = 1,
  eFIST_GetBack = 2,
  eFIST_ReadyNow = 3,
};

using InteractAction = std::function<void()>;

// The three tier labels of the friend value between two players under `_prefix` of a root;
// exactly one or none shows.
class FriendValueBadge {
 public:
  void Bind(engine::GameObject* _root, const std::string& _prefix = "");
  void Show(std::uint32_t _value);
  // 0 for none, else 1 to 3.
  static int Tier(std::uint32_t _value);

 private:
  std::array<engine::ObjectRef<engine::UILabel>, 3> tierLabels;
};

class InteractPanelBase {
 public:
  explicit InteractPanelBase(engine::GameObject* _root);
  void SetVisable(bool _flag);
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 protected:
  engine::GameObject* Child(const std::string& _path) const;
  engine::ObjectRef<engine::GameObject> parentGO;
};

class InteractPlayerInfoContainer : public InteractPanelBase {
 public:
  explicit InteractPlayerInfoContainer(engine::GameObject* _root, InteractAction _onInvite = nullptr);
  void RefreshFriendInfo(std::uint32_t _headId, const std::string& _name, std::uint32_t _lv, std::uint32_t _friendValue);
  void RefreshSelfInfo();
  void RefreshEmpty();

 private:
  void ShowCard(bool _filled);
  engine::ObjectRef<engine::GameObject> inviteButton;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> roleNameLabel;
  engine::ObjectRef<engine::UILabel> roleLvLabel;
  FriendValueBadge badge;
  InteractAction onInviteButtonAction;
};

class InteractPetInfoContainer : public InteractPanelBase {
 public:
  InteractPetInfoContainer(engine::GameObject* _root, InteractAction _onAddPet);
  void Refresh(bool _isEmpty, bool _showAdd, std::uint32_t _petCfgId);
  std::uint32_t GetPetCfgId() const { return petCfgId; }

 private:
  engine::ObjectRef<engine::GameObject> addPetButton;
  engine::ObjectRef<engine::GameObject> petButton;
  engine::ObjectRef<engine::UISprite> petSprite;
  std::uint32_t petCfgId = 0;
  InteractAction onAddPetButtonAction;
};

class InteractEggInfoContainer : public InteractPanelBase {
 public:
  InteractEggInfoContainer(engine::GameObject* _root, InteractAction _onEgg);
  void SetIsFinish(bool _flag);

 private:
  engine::ObjectRef<engine::UISprite> egg1Sprite;
  engine::ObjectRef<engine::UISprite> egg2Sprite;
  engine::ObjectRef<engine::GameObject> getEggWidget;
  InteractAction onEggButtonAction;
};

class InteractStateInfoContainer : public InteractPanelBase {
 public:
  InteractStateInfoContainer(engine::GameObject* _root, InteractAction _onReady = nullptr, InteractAction _onGetBack = nullptr);
  void Refresh(eFriendInteractStateType _state);

 private:
  engine::ObjectRef<engine::GameObject> readyButton;
  engine::ObjectRef<engine::GameObject> getBackButton;
  engine::ObjectRef<engine::GameObject> readyNowWidget;
  InteractAction onReadyButtonAction;
  InteractAction onGetBackButtonAction;
};

class InteractProgressInfoContainer : public InteractPanelBase {
 public:
  InteractProgressInfoContainer(engine::GameObject* _root, InteractAction _onFinish);
  void SetProgress(float _value);

 private:
  InteractAction onFinishAction;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::GameObject> finishButton;
};

// The own side's item and encourage buttons; the encourage cool-down counts in server seconds
// and its end time outlives a close, so a reopened screen keeps counting.
class InteractOpetionInfoContainer : public InteractPanelBase, public ITimeModule {
 public:
  InteractOpetionInfoContainer(engine::GameObject* _root, InteractAction _onItem, InteractAction _onEncourage);
  ~InteractOpetionInfoContainer() override;
  void setEncourageLeftTime(std::uint32_t _endTime) { leftEndTime = _endTime; }
  std::uint32_t GetEncourageLeftTime() const { return leftEndTime; }
  void OnPreOpen();
  void OnPreClose();
  void OnTimeEvent(eTimeEventType _eTET) override;

 private:
  engine::ObjectRef<engine::GameObject> itemButton;
  engine::ObjectRef<engine::GameObject> encourageButton;
  engine::ObjectRef<engine::UILabel> encourageLeftTimeLabel;
  std::uint32_t leftEndTime = 0;
  bool registered = false;
  InteractAction onItemButtonAction;
  InteractAction onEncourageButtonAction;
};

class InteractFriendValueItem : public InteractPanelBase {
 public:
  explicit InteractFriendValueItem(engine::GameObject* _root);
  void Refresh(const std::string& _text);

 private:
  engine::ObjectRef<engine::UILabel> contentLabel;
};

// Up to four notices; later ones are dropped until the next Clear.
class InteractFriendValueContainer : public InteractPanelBase {
 public:
  static constexpr int kRows = 4;
  explicit InteractFriendValueContainer(engine::GameObject* _root);
  void Add(const std::string& _text);
  void Clear();

 private:
  std::vector<InteractFriendValueItem> itemList;
  std::int32_t index = 0;
};

// The two pet-dex entries of the shared activity.
class InteractPetDexInfoContainer : public InteractPanelBase {
 public:
  explicit InteractPetDexInfoContainer(engine::GameObject* _root);
  void SetPetDex1Info(std::uint32_t _petCfgId) { SetPetDexInfo(0, _petCfgId); }
  void SetPetDex2Info(std::uint32_t _petCfgId) { SetPetDexInfo(1, _petCfgId); }
  // "EXP+{0}" floats up over the entry and hides when its tween ends.
  void SetPetDex1Exp(std::int32_t _value) { SetPetDexExp(0, _value); }
  void SetPetDex2Exp(std::int32_t _value) { SetPetDexExp(1, _value); }
  void SetVisablePetDex1(bool _flag);
  void SetVisablePetDex2(bool _flag);
  void OnPreOpen();

 private:
  void SetPetDexInfo(std::size_t _entry, std::uint32_t _petCfgId);
  void SetPetDexExp(std::size_t _entry, std::int32_t _value);
  std::array<engine::ObjectRef<engine::UISprite>, 2> petDexSprites;
  std::array<engine::ObjectRef<engine::TweenPosition>, 2> petDexExpTweens;
  std::array<engine::ObjectRef<engine::UILabel>, 2> petDexExpLabels;
};
