#pragma once
// Animation as data: a controller holds clips, parameters, states and transitions; an animator
// plays its states, advancing normalized time with the scaled frame time, and follows the first
// transition whose condition holds. Triggers are consumed by the transition they fire.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// A named call at a time of a clip: the animator playing the clip calls the receivers' method of
// that name when its play time passes `time`, once per loop.
struct AnimationEvent {
  std::string functionName;
  float time = 0.0f;  // seconds from the clip's start
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  std::int32_t defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; none: leaves at exit time
  std::optional<float> exitTime;              // normalized time after which it may fire
};

struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1.0f;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimationClip> animationClips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;  // the first is the default state
  std::vector<AnimatorTransition> transitions;

  const AnimationClip* FindClip(const std::string& clipName) const;
  const AnimatorState* FindState(const std::string& stateName) const;
  const AnimatorParameter* FindParameter(const std::string& parameterName) const;
};

struct AnimatorStateInfo {
  std::string name;
  std::int32_t shortNameHash = 0;  // Animator::StringToHash(name)
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of the state's clip, 0 without one
};

// A component that takes the animation events of the animators on its node by method name.
class AnimationEventReceiver : public Behaviour {
 public:
  // Runs the method of that name; false when the receiver has none.
  virtual bool ReceiveAnimationEvent(const std::string& functionName) = 0;

 protected:
  AnimationEventReceiver() = default;
  AnimationEventReceiver(const AnimationEventReceiver&) = default;
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator&) = default;

  std::shared_ptr<const AnimatorController> runtimeAnimatorController() const { return controller_; }
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed = 1.0f;

  // The latest triggers set on this animator (a few dozen), by name and the game time each was set
  // (known or not to the controller), oldest first: what a performance asked of a model or camera.
  struct TriggerRecord {
    std::string name;
    float time = 0.0f;
  };
  const std::vector<TriggerRecord>& triggerLog() const { return triggerLog_; }
  void ClearTriggerLog() { triggerLog_.clear(); }

  // The id of a state or parameter name: the same name gives the same id in every run, so callers
  // hash their names once and compare or set by id.
  static constexpr std::int32_t StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
  }

  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, std::int32_t value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // By parameter id; an id no parameter of the controller has is ignored.
  void SetTrigger(std::int32_t id);
  void ResetTrigger(std::int32_t id);
  float GetFloat(const std::string& name) const;
  std::int32_t GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;

  // Starts a state from the given normalized time; an unknown state is ignored (logged).
  void Play(const std::string& stateName, float normalizedTime = 0.0f);
  // The animator has one layer, 0; any other layer gives an empty state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(std::int32_t layerIndex = 0) const;
  // Advances by seconds of game time, calling the receivers on this node for each clip event the
  // play time passes; Update calls it with the frame's delta.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  struct Value {
    float f = 0.0f;
    std::int32_t i = 0;
    bool b = false;
  };
  bool Holds(const AnimatorCondition& c) const;
  void FollowTransitions();
  void FireEvents(const AnimationClip& clip, float from, float to);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, Value> values_;
  std::unordered_map<std::int32_t, std::string> parameterIds_;
  std::string state_;
  float normalizedTime_ = 0.0f;
  std::vector<TriggerRecord> triggerLog_;
};

}  // namespace engine
