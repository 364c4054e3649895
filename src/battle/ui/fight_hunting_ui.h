#pragma once
// The battle screen of hunting-zone battles (room type 4): the trainer faces one wild pet and can
// throw mud, throw bait or run away; the screen shows the wild pet's plate, a speed button with
// the hunting speeds (1.3, 1.7, 2.2) and a ball button that sends nothing. It reacts only to
// hunting rooms, as the battle screen reacts only to the others. A screen of the UI framework, one
// instance through the typed accessor, loaded when the game is entered. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class FightPetInfoContainer;
class PetObject;

class FightHuntingTopLeftWidget {
 public:
  static constexpr float kSpeedScales[] = {1.3f, 1.7f, 2.2f};
  explicit FightHuntingTopLeftWidget(engine::GameObject* _parentGO);

  void SetSpeed(std::int32_t _step, bool _isSave);
  void Reset();
  void OnSystemFunctionUpdateAction();
  void OnSpeedClicked();
  // The step after the one the picture names, with or without the permanent month card.
  static std::int32_t NextSpeedStep(const std::string& _picture, bool _haveForeverCard);
  engine::UISprite* GetSpeedSprite() const { return speedSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> speedButton;
  engine::ObjectRef<engine::UISprite> speedSprite;
};

class FightHuntingBottomWidget {
 public:
  explicit FightHuntingBottomWidget(engine::GameObject* _parentGO);
  void SetVisible(bool _visible);
  void SetRunAwayButtonVisible(bool _visible);
  bool IsVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> ballNameLabel;
  engine::ObjectRef<engine::UILabel> leftZoneBall;
  engine::ObjectRef<engine::UIButton> runAwayButton;
};

class FightHuntingUI : public TBaseUI<FightHuntingUI> {
 public:
  FightHuntingUI();
  ~FightHuntingUI() override;
  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;

  void SetPetInfoVisible(bool _value);
  void SetExcepPetInfoVisible(bool _value);
  void SetBallBackButtonVisible(bool _value);
  void RefreshUI();

  void OnPreStartFightAction();
  void OnReadyUseCommandAction();
  void OnSwitchRoomState(eFightRoomState _state);
  void OnEndFightAction();

  FightHuntingTopLeftWidget* GetTopLeft() const { return topLeftContainer.get(); }
  FightHuntingBottomWidget* GetBottom() const { return bottomContainer.get(); }
  FightPetInfoContainer* GetPetInfo() const { return petInfoContainer.get(); }
  engine::UIButton* GetBallBackButton() const { return ballBackButton.Get(); }
  engine::UISprite* GetIsCatchedSprite() const { return isCatchedSprite.Get(); }

 private:
  void OnBallBackClicked();

  std::unique_ptr<FightHuntingTopLeftWidget> topLeftContainer;
  std::unique_ptr<FightHuntingBottomWidget> bottomContainer;
  engine::ObjectRef<engine::UIButton> ballBackButton;
  std::unique_ptr<FightPetInfoContainer> petInfoContainer;
  std::vector<engine::ObjectRef<engine::GameObject>> exceptPetInfoList;
  engine::ObjectRef<engine::UISprite> isCatchedSprite;
  bool subscribed = false;
};
