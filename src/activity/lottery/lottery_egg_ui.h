#pragma once
// The egg lottery's screen: a row of egg machines of which the middle one draws, once or ten
// times, paid in lottery egg points (the pet egg's first one-draw of the day is free), the point
// balance with its purchase, the featured reward, and the ways to the line card, the store, the
// token conversion, the reward preview and the rules. A draw plays the machine's animation and
// sends its request at the animation's end; the reply reaches the reward screen through
// LotterySceneMgr, and this screen only refreshes. While a machine switch slides, switches and
// draws are refused. One instance, kept across closes; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "proto/lottery.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/common_button_widget.h"

namespace engine {
class Animation;
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class LotteryEggUI;
class MainUIBackWidget;
class RewardItemWidget;

class LotteryEggMechine {
 public:
  using SendAction = std::function<void()>;
  LotteryEggMechine(LotteryEggUI& _ui, engine::GameObject* _parentGO, std::uint32_t _lotteryEggType);
  void Refresh();
  void SecondChange();
  void SetPosition(float _x, float _y, float _z);
  engine::Vector3 GetPosition() const;
  void GoLotteryEgg(bool _isTen);
  std::uint32_t GetLotteryEggType() const { return lotteryEggType; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  void playDrawAnimation(SendAction _send);
  void setFreeState();

  LotteryEggUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::uint32_t lotteryEggType = 0;
  engine::ObjectRef<engine::UIButton> oneButton, tenButton;
  engine::ObjectRef<engine::UILabel> oneCoin, tenCoin, remainTime;
  engine::ObjectRef<engine::GameObject> freeLabel, freeBody, blurButton;
  engine::ObjectRef<engine::Animation> openAnimation, ballAnimation;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

class LotteryEggMechineContainer {
 public:
  LotteryEggMechineContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _eggType);
  void SecondChange();
  void SwitchLotteryEggMechine(std::uint32_t _eggType, std::function<void(std::uint32_t)> _finish);
  void OnClose();
  LotteryEggMechine* GetMechine(std::size_t _i) const;
  bool IsMoving() const { return motionCoroutine.has_value(); }

 private:
  engine::Routine motion(std::uint32_t _target, std::function<void(std::uint32_t)> _finish);

  LotteryEggUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<LotteryEggMechine>> lotteryEggMechineList;
  std::optional<engine::RoutineHandle> motionCoroutine;
};

class LotteryEggBottomContainer {
 public:
  LotteryEggBottomContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _eggType);
  void SecondChange();
  void SwitchLotteryEggMechine(std::uint32_t _eggType);
  void OnButtonClick(engine::GameObject* _clicked);
  CommonButtonWidget<engine::GameObject*>* GetButton(std::size_t _i) const;

 private:
  void refreshRedPoint();

  LotteryEggUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<CommonButtonWidget<engine::GameObject*>>> buttonList;
};

class LotteryEggTopContainer {
 public:
  LotteryEggTopContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO);
  ~LotteryEggTopContainer();
  void Refresh(std::uint32_t _eggType);
  void OnConvertRes(std::uint32_t _unused);
  // The rarity sprite of rank 1 to 5; none outside.
  static std::optional<const char*> RaritySprite(std::int32_t _rank);

 private:
  void refreshBalance();

  LotteryEggUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> lotteryCoinLabel, limitTitle, limitTimeLabel, itemNameLabel;
  engine::ObjectRef<engine::GameObject> limitObject, switchButton;
  engine::ObjectRef<engine::UISprite> rareSprite;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  std::uint32_t previewType = 0;
};

class LotteryEggUI : public TBaseUI<LotteryEggUI>, public ITimeModule {
 public:
  static constexpr std::array<std::uint32_t, 4> eggTypeList{30, 31, 32, 33};
  static constexpr float kSlotWidth = 950.0f;
  static constexpr float kMoveSeconds = 1.5f;

  LotteryEggUI();
  ~LotteryEggUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  void Refresh();
  void AutoChooseType();
  void OnDrawRes(const pb::MsgLotteryEggDrawRes& _reply);
  void OnConvertLotteryTokenSuccess(std::uint32_t _diamonds);
  std::uint32_t GetLotteryEggType() const { return curLotteryEggType; }
  float GetMoveDistance(std::uint32_t _target) const;
  void SwitchLotteryEggMechine(std::uint32_t _eggType);
  void LotteryEggReq(std::uint32_t _eggType, bool _isTen, std::function<void(std::function<void()>)> _drawAnimation);
  void BuyLotteryEggCoin(std::uint64_t _current, std::uint32_t _needed);
  bool IsAnimated() const { return isAnimated; }
  // The position of an egg type in eggTypeList; -1 when absent.
  static int IndexOf(std::uint32_t _eggType);

  LotteryEggMechineContainer* GetMechineContainer() const { return mechineContainer.get(); }
  LotteryEggBottomContainer* GetBottomContainer() const { return bottomContainer.get(); }

 private:
  void OnAnimFinish(std::uint32_t _eggType);

  std::uint32_t curLotteryEggType = 30;
  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<LotteryEggMechineContainer> mechineContainer;
  std::unique_ptr<LotteryEggBottomContainer> bottomContainer;
  std::unique_ptr<LotteryEggTopContainer> topContainer;
  bool isAnimated = false;
  bool subscribed = false;
};
