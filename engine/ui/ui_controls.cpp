/*
 * Keeps the value of a progress bar, slider or text input in step with the widget that shows it. A
 * new value is first normalised (clamped and snapped, or filtered and cut) and then compared with
 * the old one; only a difference stores it, updates the widget and raises onChange. While a
 * callback runs, the static `current` names the control that raised it.
 */
#include "engine/ui/ui_controls.h"

#include <cctype>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace engine {

UIProgressBar* UIProgressBar::current = nullptr;
UIInput* UIInput::current = nullptr;

namespace {

template <class T>
T* Below(const Component* c, const std::string& path) {
  if (path.empty()) return nullptr;
  Transform* t = c->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Byte length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  // Bytes of 0xF8 and above fail this test and give 1 in the next; continuation bytes, 0x80 to
  // 0xBF, fall through to the last return.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

UIWidget* UIProgressBar::foregroundWidget() const { return Below<UIWidget>(this, foregroundPath); }

void UIProgressBar::Awake() {
  // Read before ApplyForeground changes the width, since later widths are computed from this one.
  if (UIWidget* w = foregroundWidget()) fullWidth_ = w->width();
  ApplyForeground();
}

void UIProgressBar::SetValue(float v) {
  if (!std::isfinite(v)) return;
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) {
    const auto steps = static_cast<float>(numberOfSteps - 1);
    // With 5 steps the factor is 4: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    v = std::round(v * steps) / steps;
  }
  if (v == value_) return;
  value_ = v;
  ApplyForeground();
  // Restored afterwards, so a handler that changes another bar still finds its own in `current`.
  UIProgressBar* previous = current;
  current = this;
  onChange.Invoke();
  current = previous;
}

void UIProgressBar::ApplyForeground() {
  UIWidget* w = foregroundWidget();
  if (w == nullptr) return;
  if (auto* s = dynamic_cast<UISprite*>(w); s != nullptr && s->type == UISprite::Type::Filled) {
    s->fillAmount = value_;
    return;
  }
  // fullWidth_ is 0 until Awake, so a value set earlier leaves the width alone until Awake applies
  // it.
  if (fullWidth_ > 0) w->SetWidth(Mathf::RoundToInt(static_cast<float>(fullWidth_) * value_));
}

void UISlider::OnDrag(Vector2 delta) {
  const auto* w = GetComponent<UIWidget>();
  // The width is scaled to match the drag delta: 200 units at scale 0.5 span 100, so a delta of 25
  // adds 0.25.
  const float span = w != nullptr ? static_cast<float>(w->width()) * transform()->lossyScale().x : 0.0f;
  if (span <= 0.0f) return;
  SetValue(value() + delta.x / span);
}

std::string UIInput::Validate(const std::string& text) const {
  std::string out;
  std::int32_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = SequenceLength(lead);
    if (i + n > text.size()) break;  // a cut sequence at the end is dropped
    bool keep = true;
    if (validation == Validation::Integer) {
      // A minus counts as leading when nothing has been kept before it: "a-5" gives "-5", while
      // "5-3" gives "53".
      keep = n == 1 && (std::isdigit(lead) != 0 || (lead == '-' && out.empty()));
    } else if (validation == Validation::Alphanumeric) {
      keep = n == 1 && std::isalnum(lead) != 0;
    }
    if (!multiLine && (lead == '\n' || lead == '\r')) keep = false;
    if (keep) {
      // Only kept characters count: with Integer and a limit of 2, "1a23" gives "12".
      if (characterLimit > 0 && count >= characterLimit) break;
      out.append(text, i, n);
      ++count;
    }
    i += n;
  }
  return out;
}

void UIInput::SetValue(std::string text) {
  std::string v = Validate(text);
  if (v == value_) return;
  value_ = std::move(v);
  UpdateLabel();
  UIInput* previous = current;
  current = this;
  onChange.Invoke();
  current = previous;
}

void UIInput::Insert(const std::string& typed) {
  if (!selected_) return;
  if (!multiLine) {
    const std::size_t br = typed.find_first_of("\r\n");
    if (br != std::string::npos) {
      // The value is set before submitting so that onSubmit handlers see it; text after the break
      // is dropped.
      SetValue(value_ + typed.substr(0, br));
      Submit();
      SetSelected(false);
      return;
    }
  }
  SetValue(value_ + typed);
}

void UIInput::SetSelected(bool s) {
  if (s == selected_) return;
  selected_ = s;
  UIInput* previous = current;
  current = this;
  onSelect.Invoke(s);
  current = previous;
}

void UIInput::Submit() {
  UIInput* previous = current;
  current = this;
  onSubmit.Invoke();
  current = previous;
}

void UIInput::UpdateLabel() {
  if (auto* label = Below<UILabel>(this, labelPath)) label->SetText(value_.empty() ? defaultText : value_);
}

}  // namespace engine
