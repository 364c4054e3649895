#pragma once
// Value controls: progress bar, slider (a progress bar the pointer drags) and text input.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class UIWidget;
class UILabel;

class UIProgressBar : public Behaviour, public UIEventReceiver {
 public:
  // The fill widget below this object ("" = none). A filled sprite shows the value as its fill
  // amount; any other widget as its width against the width it had when the bar woke.
  std::string foregroundPath;
  // 0 or 1: continuous; otherwise the value snaps to that many evenly spaced steps.
  std::int32_t numberOfSteps = 0;

  UICallback<> onChange;
  static UIProgressBar* current;

  float value() const { return value_; }
  // Clamped to 0..1 and snapped to the steps; onChange runs when the shown value changes.
  void SetValue(float v);
  UIWidget* foregroundWidget() const;

 protected:
  void Awake() override;
  void ApplyForeground();

 private:
  float value_ = 1.0f;
  std::int32_t fullWidth_ = 0;
};

class UISlider : public UIProgressBar {
 public:
  // What the two ends stand for: the slider reads minValue at 0 and maxValue at 1.
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float rangeValue() const { return minValue + (maxValue - minValue) * value(); }
  bool WantsDrag() const override { return true; }
  // A horizontal drag across the slider's own widget width moves the value from 0 to 1.
  void OnDrag(Vector2 delta) override;
};

class UIInput : public Behaviour, public UIEventReceiver {
 public:
  enum class Validation : std::uint8_t { None, Integer, Alphanumeric };
  // Characters (Unicode code points) kept at most; 0 = no limit.
  std::int32_t characterLimit = 0;
  Validation validation = Validation::None;
  // Line breaks are kept (multi-line) or submit the input (single-line).
  bool multiLine = false;
  // The label showing the value (or defaultText while empty), below this object.
  std::string labelPath;
  std::string defaultText;

  UICallback<> onChange;
  UICallback<> onSubmit;
  // Runs when the input gains (true) or loses (false) the focus.
  UICallback<bool> onSelect;
  static UIInput* current;

  const std::string& value() const { return value_; }
  // Sets the text, validated and cut to the limit; onChange runs when it changed.
  void SetValue(std::string text);
  bool isSelected() const { return selected_; }
  void SetSelected(bool s);
  // Typing into a selected input (from the terminal or a test); a line break in a single-line
  // input submits it and leaves it.
  void Insert(const std::string& typed);
  void Submit();

  void OnClick() override { SetSelected(true); }

 protected:
  void Awake() override { UpdateLabel(); }

 private:
  std::string Validate(const std::string& text) const;
  void UpdateLabel();
  std::string value_;
  bool selected_ = false;
};

}  // namespace engine
