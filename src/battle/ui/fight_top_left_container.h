#pragma once
// The battle screen's top-left panel: the battle speed, the auto-battle switch, the attribute
// restraint chart, run away (or surrender after a yes/no box), the surge button (kept hidden) and,
// in PvP rooms, the command countdown on the one-second tick. Speed and auto mode are read back
// from what the widgets show; the device keeps them in the local save. Built by the battle screen
// over its child "TopLeftContainer" and kept as long as the screen. Main thread only.
#include <cstdint>
#include <string>

#include "battle/ui/fight_ui_panels.h"
#include "core/services/time_mgr.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class PetObject;

class FightTopLeftContainer : public IFightTopLeftContainer, public ITimeModule {
 public:
  static constexpr float kSpeedScales[] = {1.5f, 1.9f, 2.3f};
  static constexpr const char* kAutoSprite = "Battle_zidong";
  static constexpr const char* kManualSprite = "Battle_shoudong";

  explicit FightTopLeftContainer(engine::GameObject* _parentGO);
  ~FightTopLeftContainer() override;

  void SetSpeed(std::int32_t _speed, bool _isSave) override;
  void SetAuto(bool _isAuto, bool _isSave) override;
  void SetRunAwayButtonVisible(bool _visible) override;
  void OnSystemFunctionUpdateAction() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Reset() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  // The step a click on the speed button moves to from the label's text; the hint key is set
  // when the move to step 2 should show the month-card reminder.
  static std::int32_t NextSpeedStep(const std::string& _label, bool _hasForeverCard, bool& _showHint);
  // The countdown text for the seconds left (minutes carried past 59 seconds).
  static std::string CountDownText(std::uint32_t _seconds);

  void OnSpeedButtonClicked();
  void OnAutoButtonClicked();
  void OnRestrainButtonClicked();
  void OnRunAwayButtonClicked();
  void OnSurgeButtonClicked();

  engine::UILabel* GetSpeedLabel() const { return speedLabel.Get(); }
  engine::UISprite* GetAutoSprite() const { return autoSprite.Get(); }
  engine::UIButton* GetRunAwayButton() const { return runAwayButton.Get(); }
  engine::GameObject* GetCountDownContainer() const { return countDownGO.Get(); }
  engine::UILabel* GetCountDownLabel() const { return countDownTimeLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> speedButton;
  engine::ObjectRef<engine::UILabel> speedLabel;
  engine::ObjectRef<engine::UIButton> autoButton;
  engine::ObjectRef<engine::UISprite> autoSprite;
  engine::ObjectRef<engine::UILabel> autoLabel;
  engine::ObjectRef<engine::UIButton> runAwayButton;
  engine::ObjectRef<engine::UIButton> restrainButton;
  engine::ObjectRef<engine::UIButton> surgeButton;
  engine::ObjectRef<engine::GameObject> countDownGO;
  engine::ObjectRef<engine::UILabel> countDownTimeLabel;
  bool registered = false;
};

// The auto-battle button of screens whose auto battle can be locked: the owner decides when it is
// locked and what each click does.
class AutoFightButtonWidget {
 public:
  explicit AutoFightButtonWidget(engine::GameObject* _parentGO);
  void SetLock(bool _isLock);
  void SetAutoBtnClickedAction(std::function<void()> _action);
  void SetLockAutoBtnClickedAction(std::function<void()> _action);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> autoFightButton;
  engine::ObjectRef<engine::UIButton> lockAutoFightButton;
};

// Whether the player's current pet may leave the field: a Ghost-type pet always; otherwise not
// against a Shade Snare opponent, nor while it cannot escape or is bound.
bool FightCanPetEscape(const PetObject* _pet);
