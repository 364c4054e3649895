#pragma once
// Buttons and toggles: pointer events turned into clicks, the look of their states on a target
// widget, and the collider that decides whether they can be hit at all.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class UIWidget;
class UICollider;

class UIButton : public Behaviour, public UIEventReceiver {
 public:
  enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

  // The object whose widget shows the states, below this one ("" = this object).
  std::string tweenTargetPath;
  Color hover = Color(0.88f, 0.78f, 0.59f, 1.0f);
  Color pressed = Color(0.72f, 0.64f, 0.47f, 1.0f);
  Color disabledColor = Color::gray();
  // Sprite names of the states on a sprite target; empty keeps the sprite as it is.
  std::string normalSprite;
  std::string pressedSprite;
  std::string disabledSprite;

  UICallback<> onClick;
  // The button being clicked while onClick runs.
  static UIButton* current;

  // Enabled and its collider (when it has one) enabled.
  bool isEnabled() const;
  // Switches the collider and shows the enabled or the disabled look.
  void SetIsEnabled(bool value);
  State state() const { return state_; }
  void SetState(State s);
  UIWidget* tweenTarget() const;
  Color defaultColor() const { return defaultColor_; }

  void OnPress(bool isPressed) override;
  void OnClick() override;

 protected:
  void Awake() override;

 private:
  void CaptureDefaults();
  State state_ = State::Normal;
  bool captured_ = false;
  Color defaultColor_ = Color::white();
};

// An on/off switch; toggles sharing a non-zero group are exclusive (one on at a time).
class UIToggle : public Behaviour, public UIEventReceiver {
 public:
  std::int32_t group = 0;
  bool startsActive = false;
  // A group may have none on (clicking the one on turns it off).
  bool optionCanBeNone = false;
  // The mark shown when on (its widget's alpha is 1 on, 0 off), below this object.
  std::string activeSpritePath;

  UICallback<> onChange;
  static UIToggle* current;

  bool value() const { return value_; }
  void Set(bool state, bool notify = true);
  // The toggle of the group that is on, or null.
  static UIToggle* GetActiveToggle(std::int32_t group);

  void OnClick() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Change(bool state, bool notify);
  void ApplyLook();
  bool value_ = false;
};

}  // namespace engine
