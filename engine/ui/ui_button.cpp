/*
 * Turns press and click events into looks and callbacks, and keeps grouped toggles exclusive. A
 * button captures its target's colour and sprite once, before the first change of look, and
 * SetState paints from those defaults afterwards. Enabled toggles sit in one shared list; Set
 * switches the others of the group off before switching its own toggle on, and both go through
 * Change, which updates the look and then tells the handlers.
 */
#include "engine/ui/ui_button.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace engine {

UIButton* UIButton::current = nullptr;
UIToggle* UIToggle::current = nullptr;

namespace {

std::vector<UIToggle*>* liveToggles = nullptr;

// Live toggles, for group exclusivity; dropped with the other engine globals between tests.
std::vector<UIToggle*>& LiveToggles() {
  if (liveToggles == nullptr) {
    liveToggles = new std::vector<UIToggle*>();
    // The cleanup also nulls the pointer, so the next use builds a new list and records its
    // cleanup again.
    InstanceRegistry::Record([] {
      delete liveToggles;
      liveToggles = nullptr;
      UIToggle::current = nullptr;
      UIButton::current = nullptr;
    });
  }
  return *liveToggles;
}

GameObject* FindBelow(const Component* c, const std::string& path) {
  if (path.empty()) return c->gameObject();
  Transform* t = c->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}

}  // namespace

bool UIButton::isEnabled() const {
  if (!enabled()) return false;
  const auto* collider = GetComponent<UICollider>();
  return collider == nullptr || collider->enabled();
}

void UIButton::SetIsEnabled(bool value) {
  if (auto* collider = GetComponent<UICollider>()) collider->SetEnabled(value);
  SetState(value ? State::Normal : State::Disabled);
}

UIWidget* UIButton::tweenTarget() const {
  GameObject* go = FindBelow(this, tweenTargetPath);
  return go != nullptr ? go->GetComponent<UIWidget>() : nullptr;
}

void UIButton::CaptureDefaults() {
  // Once only: a capture after a state change would take a tint for the default colour.
  if (captured_) return;
  captured_ = true;
  if (UIWidget* w = tweenTarget()) {
    defaultColor_ = w->color;
    if (auto* s = dynamic_cast<UISprite*>(w); s != nullptr && normalSprite.empty()) normalSprite = s->spriteName;
  }
}

void UIButton::Awake() { CaptureDefaults(); }

void UIButton::SetState(State s) {
  // SetState may run before Awake, so the defaults are taken before the colour is overwritten.
  CaptureDefaults();
  state_ = s;
  UIWidget* w = tweenTarget();
  if (w == nullptr) return;
  const float a = w->color.a;
  switch (s) {
    case State::Normal: w->color = defaultColor_; break;
    case State::Hover: w->color = hover; break;
    case State::Pressed: w->color = pressed; break;
    case State::Disabled: w->color = disabledColor; break;
  }
  w->color.a = a;  // the state tints; fades belong to the tweens
  if (auto* sprite = dynamic_cast<UISprite*>(w)) {
    // Hover, and a state without a sprite name of its own, use the normal sprite, which also
    // brings it back after a press.
    const std::string* name = &normalSprite;
    if (s == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
    if (s == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
    if (!name->empty()) sprite->spriteName = *name;
  }
}

void UIButton::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  SetState(isPressed ? State::Pressed : State::Normal);
}

void UIButton::OnClick() {
  if (!isEnabled() || current != nullptr) return;  // a click handler clicking its own button again is ignored
  current = this;
  // Clears current on every way out, even when a handler throws; left set, it would block the
  // clicks that follow.
  struct Reset {
    ~Reset() { UIButton::current = nullptr; }
  } reset;
  onClick.Invoke();
}

void UIToggle::Awake() {
  // Written directly instead of through Set, so the starting value raises no onChange.
  value_ = startsActive;
  ApplyLook();
}

void UIToggle::OnEnable() { LiveToggles().push_back(this); }

void UIToggle::OnDisable() {
  auto& list = LiveToggles();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

UIToggle* UIToggle::GetActiveToggle(std::int32_t group) {
  for (UIToggle* t : LiveToggles()) {
    if (t->group == group && t->value_) return t;
  }
  return nullptr;
}

void UIToggle::OnClick() {
  const auto* collider = GetComponent<UICollider>();
  if (!enabled() || (collider != nullptr && !collider->enabled())) return;
  Set(!value_);
}

void UIToggle::Set(bool state, bool notify) {
  if (state == value_) return;
  if (!state && group != 0 && !optionCanBeNone) return;  // the one on stays on until another takes over
  if (state && group != 0) {
    // A copy, because handlers run by Change may enable or disable toggles and so alter the live
    // list during the loop.
    const std::vector<UIToggle*> others = LiveToggles();
    for (UIToggle* t : others) {
      // Change, not Set: Set would refuse to turn off the one that is on.
      if (t != this && t->group == group && t->value_) t->Change(false, notify);
    }
  }
  Change(state, notify);
}

void UIToggle::Change(bool state, bool notify) {
  // Value and look come first, so handlers see the new state.
  value_ = state;
  ApplyLook();
  if (!notify) return;
  // Put back rather than cleared: a handler may set another toggle, and after that nested change
  // current must name this one again.
  UIToggle* previous = current;
  current = this;
  onChange.Invoke();
  current = previous;
}

void UIToggle::ApplyLook() {
  if (activeSpritePath.empty()) return;
  Transform* t = transform()->Find(activeSpritePath);
  if (t == nullptr) return;
  if (auto* w = t->gameObject()->GetComponent<UIWidget>()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine
