#pragma once
// The one-key catch screen of the hunting zone: every pet of the zone scene on the left; on the
// right the met pets (five slots that pop in one after another), the three catch balls with what
// the set needs of each, the ticket and the one-key catches left today, and the meet and catch
// buttons. The server decides who is met and what is caught; the screen only checks what it can
// see before it asks, and guards each request against repeated taps. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/stage_mgr.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/hunting.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIGrid;
class UIPanel;
}  // namespace engine
class HuntingQuickCatchConfig;
class ItemConfig;
class MainUIBackWidget;
class PetAreaPetConfig;
class PetIconWidget;

class HZCatchTabPetItem {
 public:
  explicit HZCatchTabPetItem(engine::GameObject* _parentGO);
  ~HZCatchTabPetItem();
  void Refresh(const PetAreaPetConfig& _row);
  void SetVisible(bool _visible);
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> attr1;
  engine::ObjectRef<engine::UISprite> attr2;
  std::unique_ptr<PetIconWidget> petIconWidget;
};

class HuntingZoneCatchLeftContainer {
 public:
  static constexpr std::int32_t kHuntingSceneId = 210;

  explicit HuntingZoneCatchLeftContainer(engine::GameObject* _parentGO);
  ~HuntingZoneCatchLeftContainer();
  void Refresh(bool _repos);
  // Entries that show a pet now.
  std::size_t ShownCount() const;
  const std::vector<std::unique_ptr<HZCatchTabPetItem>>& GetItems() const { return catchPetItemList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> itemPanel;
  engine::ObjectRef<engine::GameObject> itemGrid;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  std::vector<std::unique_ptr<HZCatchTabPetItem>> catchPetItemList;
  std::size_t shown = 0;
};

class HZCatchPetWidget {
 public:
  // Plays a named screen effect once on the slot and returns its length in seconds; a negative
  // length (the effect could not be made) counts as none.
  using EffectPlayer = std::function<float(engine::GameObject*, const std::string&)>;

  explicit HZCatchPetWidget(engine::GameObject* _parentGO);
  ~HZCatchPetWidget();
  void Refresh(const pb::MsgHuntingOneKeyMeetPetInfo& _info);
  void Clear();
  void OnClick();
  bool IsEpicPet() const;
  bool IsLegendaryPet() const;
  float EnableLegendEffect(const EffectPlayer& _play);
  float EnableEpicEffect(const EffectPlayer& _play);
  void ScaleAnimation(float _scale, float _duration);
  void SetScale(float _scale);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  const pb::MsgHuntingOneKeyMeetPetInfo* GetInfo() const { return msgHuntingOneKeyMeetPetInfo ? &*msgHuntingOneKeyMeetPetInfo : nullptr; }
  bool IsKilledShown() const;
  bool IsCatchedShown() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> iconWidget;
  engine::ObjectRef<engine::GameObject> killedObject;
  engine::ObjectRef<engine::GameObject> catchedObject;
  std::optional<pb::MsgHuntingOneKeyMeetPetInfo> msgHuntingOneKeyMeetPetInfo;
  std::function<void()> fightAction;
};

class HZCatchBallWidget {
 public:
  explicit HZCatchBallWidget(engine::GameObject* _parentGO);
  void SetItemId(std::uint32_t _itemId);
  void Refresh();
  void OnPlusButton();
  // Balls of this slot the current set asks for.
  std::uint32_t NeedNumber() const;
  engine::UILabel* GetNumberLabel() const { return itemNumberLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> itemNumberLabel;
  engine::ObjectRef<engine::GameObject> plusButon;
  std::uint32_t itemId = 0;
  bool bound = false;
};

class HuntingZoneCatchRightContainer {
 public:
  static constexpr std::uint32_t kTicketItemId = 300000;
  static constexpr std::uint32_t kBallItemIds[3] = {100001, 100002, 100003};
  static constexpr std::size_t kPetSlots = 5;
  static constexpr float kMeetBlockSeconds = 0.2f;
  static constexpr float kCatchBlockSeconds = 0.2f;
  static constexpr float kFightBlockSeconds = 1.0f;
  static constexpr float kSpeedFactor = 0.5f;

  explicit HuntingZoneCatchRightContainer(engine::GameObject* _parentGO);
  ~HuntingZoneCatchRightContainer();
  void PreOpen();
  void Refresh(bool _playerAnim);
  void OnOneKeyMeetButton();
  void OnOneKeyCatchButton();
  void StopAnimation();
  bool IsAnimating() const { return animation.has_value() && animation->IsRunning(); }

  const std::vector<std::unique_ptr<HZCatchPetWidget>>& GetPetSlots() const { return catchPetList; }
  const std::vector<std::unique_ptr<HZCatchBallWidget>>& GetBallSlots() const { return catchBallList; }
  engine::GameObject* GetMeetHint() const { return onekeyMeetHint.Get(); }
  engine::UILabel* GetTicketLabel() const { return couponCount.Get(); }
  engine::UILabel* GetRemainLabel() const { return remainCountLabel.Get(); }
  // Tests give the effects a length; the screen plays them through EffectTool.
  void SetEffectPlayer(HZCatchPetWidget::EffectPlayer _play) { effectPlayer = std::move(_play); }
  // Called when the charge screen opens from the VIP offer.
  std::function<void()> onVipCharge;

 private:
  engine::Routine popIn();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<HZCatchPetWidget>> catchPetList;
  std::vector<std::unique_ptr<HZCatchBallWidget>> catchBallList;
  engine::ObjectRef<engine::GameObject> onekeyMeetHint;
  engine::ObjectRef<engine::GameObject> onekeyMeetButton;
  engine::ObjectRef<engine::GameObject> onekeyCatchButton;
  engine::ObjectRef<engine::UILabel> couponCount;
  engine::ObjectRef<engine::UILabel> remainCountLabel;
  std::function<void()> meetAction;
  std::function<void()> catchAction;
  HZCatchPetWidget::EffectPlayer effectPlayer;
  std::optional<engine::RoutineHandle> animation;
};

class HuntingZoneCatchUI : public TBaseUI<HuntingZoneCatchUI> {
 public:
  HuntingZoneCatchUI();
  ~HuntingZoneCatchUI() override;

  static void ShowUI();

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void OnAfterOpen() override;
  void Release() override;

  void Refresh(bool _reposition);
  void OnOneKeyMeetPetAction();
  void OnOneKeyCatchAction();
  void OnFightPetAction(std::uint32_t _index);

  HuntingZoneCatchLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  HuntingZoneCatchRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  void unsubscribeOpen();
  void unsubscribeFight();
  void onStageSwitched(eGameStage _current, eGameStage _last);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<HuntingZoneCatchLeftContainer> leftContainer;
  std::unique_ptr<HuntingZoneCatchRightContainer> rightContainer;
  bool openSubscribed = false;
  bool fightSubscribed = false;
  // A fight against a met pet began: the screen comes back with the world.
  bool fightReturnPending = false;
};
