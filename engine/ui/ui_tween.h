#pragma once
// Tweens: a factor driven from 0 to 1 (or back) over a duration each frame, shaped by a method
// and a curve, applied to one property of the object. Finished callbacks run when a one-shot
// tween reaches its end; one-shot callbacks are dropped before they run, so each runs once.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
class UIWidget;
class UIPanel;

// A curve of linearly joined keys; outside the keys it holds the end values.
class TweenCurve {
 public:
  struct Key {
    float time;
    float value;
  };
  TweenCurve() : keys_{{0.0f, 0.0f}, {1.0f, 1.0f}} {}
  explicit TweenCurve(std::vector<Key> keys);
  static TweenCurve Linear() { return {}; }
  float Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // sorted by time
};

class UITweener : public Behaviour {
 public:
  enum class Method : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut };
  enum class Style : std::uint8_t { Once, Loop, PingPong };
  using Token = std::uint64_t;

  Method method = Method::Linear;
  Style style = Style::Once;
  TweenCurve animationCurve;
  bool ignoreTimeScale = true;
  float delay = 0.0f;
  float duration = 1.0f;
  std::int32_t tweenGroup = 0;

  // The tweener whose finished callbacks are running.
  static UITweener* current;

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float f) { factor_ = Mathf::Clamp01(f); }
  bool isForward() const { return amountPerDelta_ >= 0.0f; }
  float amountPerDelta() const;

  // Starts (enables) the tween toward its end (forward) or its start; the factor goes on from
  // where it is.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // The factor back to the beginning of the current direction, sampled at once.
  void ResetToBeginning();
  // Applies the property at a factor (shaped by method and curve).
  void Sample(float factor, bool isFinished);

  Token AddOnFinished(std::function<void()> fn, bool oneShot = false);
  void RemoveOnFinished(Token token);
  // Replaces every finished callback with this one.
  void SetOnFinished(std::function<void()> fn);
  void ClearOnFinished();

  UITweener() = default;
  UITweener(const UITweener& o);

 protected:
  void Update() override;
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  struct Finished {
    Token token;
    std::function<void()> fn;
    bool oneShot;
  };
  void RunFinished();

  float factor_ = 0.0f;
  float amountPerDelta_ = 1.0f;  // only its sign matters; the size follows the duration
  float delayLeft_ = 0.0f;
  bool started_ = false;
  std::vector<Finished> finished_;
  Token lastToken_ = 0;
};

class TweenPosition : public UITweener {
 public:
  Vector3 from;
  Vector3 to;
  bool worldSpace = false;
  Vector3 value() const;
  void SetValue(Vector3 v);
  static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public UITweener {
 public:
  Vector3 from = Vector3::one();
  Vector3 to = Vector3::one();
  Vector3 value() const;
  void SetValue(Vector3 v);
  static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Fades the panel on its object, or else the widget.
class TweenAlpha : public UITweener {
 public:
  float from = 1.0f;
  float to = 1.0f;
  float value() const;
  void SetValue(float v);
  static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public UITweener {
 public:
  Color from = Color::white();
  Color to = Color::white();
  Color value() const;
  void SetValue(Color c);
  static TweenColor* Begin(GameObject* go, float duration, Color color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Euler angles from `from` to `to`, interpolated per axis.
class TweenRotation : public UITweener {
 public:
  Vector3 from;
  Vector3 to;
  Quaternion value() const;
  void SetValue(Quaternion q);
  static TweenRotation* Begin(GameObject* go, float duration, Quaternion rot);
  // Turns by `revolutions` (whole turns per axis) from the object's present angles over the time,
  // on game time; (0, 1, 0) is one full turn about the vertical axis.
  static TweenRotation* RotateBy(GameObject* go, float duration, Vector3 revolutions);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
