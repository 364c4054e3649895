/*
 * Advances a factor each frame and writes the resulting value to a transform, panel or widget.
 * Update moves the factor, Sample shapes it by method and then curve, and the subclass's OnUpdate
 * blends its two end values. The static Begin functions reuse or add the tween on an object, take
 * its present value as the start and launch it. A tween that plays once disables itself at its end
 * and then runs its callbacks.
 */
#include "engine/ui/ui_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"

namespace engine {

UITweener* UITweener::current = nullptr;

TweenCurve::TweenCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys of equal time in the order given, so two keys at 0.5 with values 0
  // and 1 make a jump there.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  // Evaluate reads the first and last key unchecked, so the list must never be empty; the straight
  // line from 0 to 1 stands in.
  if (keys_.empty()) keys_ = {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

float TweenCurve::Evaluate(float t) const {
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& b = keys_[i];
    if (t > b.time) continue;
    const Key& a = keys_[i - 1];
    const float span = b.time - a.time;
    // With keys (0, 0) and (0.5, 1), a time of 0.25 is halfway through the span and gives 0.5. The
    // test on the span keeps the division from zero.
    return span > 0.0f ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
  }
  return keys_.back().value;
}

// A copy keeps the settings, position and direction, but not the finished callbacks or the state
// of the delay, so it waits out its full delay again.
UITweener::UITweener(const UITweener& o)
    : Behaviour(o),
      method(o.method),
      style(o.style),
      animationCurve(o.animationCurve),
      ignoreTimeScale(o.ignoreTimeScale),
      delay(o.delay),
      duration(o.duration),
      tweenGroup(o.tweenGroup),
      factor_(o.factor_),
      amountPerDelta_(o.amountPerDelta_) {}

float UITweener::amountPerDelta() const {
  // Factor per second: a duration of 2 gives 0.5. A duration of zero or less gets a large finite
  // rate instead of a division by zero.
  const float size = duration > 0.0f ? 1.0f / duration : 1000.0f;
  return amountPerDelta_ < 0.0f ? -size : size;
}

void UITweener::Play(bool forward) {
  amountPerDelta_ = forward ? 1.0f : -1.0f;
  // Only a disabled tween starts its delay again; one already running just changes direction.
  if (!enabled()) {
    started_ = false;
    SetEnabled(true);
  }
  Sample(factor_, false);
}

void UITweener::ResetToBeginning() {
  // Makes the next Update load the delay again. The tween is not enabled here; that takes Play.
  started_ = false;
  factor_ = isForward() ? 0.0f : 1.0f;
  Sample(factor_, false);
}

void UITweener::Update() {
  const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  float step = delta;
  if (delayLeft_ > 0.0f) {
    // With a delay of 0.25 and frames of 0.1, the third frame leaves -0.05, so the tween moves by
    // 0.05 in that frame and loses no time.
    delayLeft_ -= delta;
    if (delayLeft_ > 0.0f) return;
    step = -delayLeft_;  // the part of the frame after the delay
    delayLeft_ = 0.0f;
  }
  factor_ += amountPerDelta() * step;
  if (style == Style::Loop) {
    if (factor_ > 1.0f) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1.0f) {
      // Reflects the overshoot: 1.2 becomes 0.8 and the direction turns back, just as -0.3 below
      // becomes 0.3 and turns forward.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      amountPerDelta_ = -1.0f;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      amountPerDelta_ = 1.0f;
    }
  }
  if (style == Style::Once && (duration <= 0.0f || factor_ >= 1.0f || factor_ <= 0.0f)) {
    factor_ = Mathf::Clamp01(factor_);
    Sample(factor_, true);
    // Disabled before the callbacks run, so that a callback calling Play can start the tween again
    // without this line undoing it.
    SetEnabled(false);
    RunFinished();
  } else {
    Sample(factor_, false);
  }
}

void UITweener::RunFinished() {
  if (finished_.empty()) return;
  // The loop runs over a copy, so callbacks may add or remove others meanwhile. One added now
  // waits for the next finish; one removed now still runs this time.
  const std::vector<Finished> snapshot = finished_;
  std::erase_if(finished_, [](const Finished& f) { return f.oneShot; });
  UITweener* previous = current;
  current = this;
  // Put back by a destructor, so `current` is right again after a nested finish or a callback that
  // throws.
  struct Restore {
    UITweener* previous;
    ~Restore() { UITweener::current = previous; }
  } restore{previous};
  for (const Finished& f : snapshot) {
    if (f.fn) f.fn();
  }
}

void UITweener::Sample(float factor, bool isFinished) {
  // At a factor of 0.5, EaseIn gives about 0.29 and EaseOut about 0.71. Only the input is clamped:
  // a curve may return values outside 0..1 and so overshoot the ends.
  float val = Mathf::Clamp01(factor);
  constexpr float halfPi = Mathf::PI * 0.5f;
  constexpr float twoPi = Mathf::PI * 2.0f;
  switch (method) {
    case Method::Linear: break;
    case Method::EaseIn: val = 1.0f - std::sin(halfPi * (1.0f - val)); break;
    case Method::EaseOut: val = std::sin(halfPi * val); break;
    case Method::EaseInOut: val = val - std::sin(val * twoPi) / twoPi; break;
  }
  OnUpdate(animationCurve.Evaluate(val), isFinished);
}

UITweener::Token UITweener::AddOnFinished(std::function<void()> fn, bool oneShot) {
  finished_.push_back({++lastToken_, std::move(fn), oneShot});
  return lastToken_;
}

void UITweener::RemoveOnFinished(Token token) {
  std::erase_if(finished_, [token](const Finished& f) { return f.token == token; });
}

void UITweener::SetOnFinished(std::function<void()> fn) {
  // lastToken_ keeps counting, so a token of a cleared callback can't remove the new one.
  finished_.clear();
  AddOnFinished(std::move(fn));
}

void UITweener::ClearOnFinished() { finished_.clear(); }

namespace {

// Settings other than the duration and start value, such as method, style, delay and callbacks,
// stay as an earlier use of the component left them.
template <class T>
T* BeginTween(GameObject* go, float duration) {
  if (go == nullptr) return nullptr;
  T* t = go->GetComponent<T>();
  if (t == nullptr) t = go->AddComponent<T>();
  t->duration = duration;
  t->from = t->value();
  return t;
}

template <class T>
T* Launch(T* t) {
  t->SetTweenFactor(0.0f);
  t->Play(true);
  // With no duration the end value is applied at once instead of on the next frame. Finished
  // callbacks don't run on this path, as only Update calls them.
  if (t->duration <= 0.0f) {
    t->Sample(1.0f, true);
    t->SetEnabled(false);
  }
  return t;
}

}  // namespace

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }
void TweenPosition::SetValue(Vector3 v) {
  if (worldSpace) {
    transform()->SetPosition(v);
  } else {
    transform()->SetLocalPosition(v);
  }
}
void TweenPosition::OnUpdate(float f, bool) { SetValue(from * (1.0f - f) + to * f); }
TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos) {
  TweenPosition* t = BeginTween<TweenPosition>(go, duration);
  if (t == nullptr) return nullptr;
  t->to = pos;
  return Launch(t);
}

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(Vector3 v) { transform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(from * (1.0f - f) + to * f); }
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
  TweenScale* t = BeginTween<TweenScale>(go, duration);
  if (t == nullptr) return nullptr;
  t->to = scale;
  return Launch(t);
}

// The panel comes first here and in SetValue; both must choose alike, or a fade would start from
// one component's alpha and write to the other.
float TweenAlpha::value() const {
  if (const auto* p = GetComponent<UIPanel>()) return p->alpha();
  if (const auto* w = GetComponent<UIWidget>()) return w->alpha();
  return 1.0f;
}
void TweenAlpha::SetValue(float v) {
  if (auto* p = GetComponent<UIPanel>()) {
    p->SetAlpha(v);
  } else if (auto* w = GetComponent<UIWidget>()) {
    w->SetAlpha(v);
  }
}
void TweenAlpha::OnUpdate(float f, bool) { SetValue(Mathf::LerpUnclamped(from, to, f)); }
TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
  TweenAlpha* t = BeginTween<TweenAlpha>(go, duration);
  if (t == nullptr) return nullptr;
  t->to = alpha;
  return Launch(t);
}

Color TweenColor::value() const {
  const auto* w = GetComponent<UIWidget>();
  return w != nullptr ? w->color : Color::white();
}
void TweenColor::SetValue(Color c) {
  if (auto* w = GetComponent<UIWidget>()) w->color = c;
}
void TweenColor::OnUpdate(float f, bool) { SetValue(Color::LerpUnclamped(from, to, f)); }
TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
  TweenColor* t = BeginTween<TweenColor>(go, duration);
  if (t == nullptr) return nullptr;
  t->to = color;
  return Launch(t);
}

Quaternion TweenRotation::value() const { return transform()->localRotation(); }
void TweenRotation::SetValue(Quaternion q) { transform()->SetLocalRotation(q); }
// Blends angles, not quaternions, so it doesn't seek the shorter way: from 350 to 10 degrees it
// passes 180.
void TweenRotation::OnUpdate(float f, bool) { SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, f))); }
TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Quaternion rot) {
  // BeginTween doesn't fit here: value() is a quaternion, while the ends are Euler angles.
  if (go == nullptr) return nullptr;
  TweenRotation* t = go->GetComponent<TweenRotation>();
  if (t == nullptr) t = go->AddComponent<TweenRotation>();
  t->duration = duration;
  t->from = t->value().eulerAngles();
  t->to = rot.eulerAngles();
  return Launch(t);
}

TweenRotation* TweenRotation::RotateBy(GameObject* go, float duration, Vector3 revolutions) {
  if (go == nullptr) return nullptr;
  TweenRotation* t = go->GetComponent<TweenRotation>();
  if (t == nullptr) t = go->AddComponent<TweenRotation>();
  t->duration = duration;
  t->ignoreTimeScale = false;
  t->from = t->transform()->localEulerAngles();
  // The end may pass 360: half a turn from 30 gives 210, a full turn 390, which still turns
  // because the angles are blended as numbers.
  t->to = t->from + revolutions * 360.0f;
  return Launch(t);
}

}  // namespace engine
