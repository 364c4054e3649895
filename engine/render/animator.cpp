/*
 * Runs a state machine described by a shared, read-only controller. Each update moves the current
 * state's time on, fires the clip events passed on the way and then takes at most one transition.
 * Parameter values live in the animator, seeded when a controller is set, so the controller comes
 * first: names it does not declare are ignored by the setters and read as zero or false. Time is
 * kept in clip lengths and keeps growing past 1 as a clip repeats.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {

// The first match wins, null for none. The pointer is into the controller's own list, so it is
// good only while that list lives unchanged.
const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
  for (const auto& c : animationClips) {
    if (c.name == clipName) return &c;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const auto& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const auto& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

// Drops all values and the state of the previous controller, then starts in the first state
// listed. A null controller leaves the animator empty, and the trigger log is kept either way.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  parameterIds_.clear();
  state_.clear();
  normalizedTime_ = 0.0f;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    values_[p.name] = Value{p.defaultFloat, p.defaultInt, p.defaultBool};
    // Lets callers set triggers by hash. If two names share a hash, the first one declared keeps
    // it.
    parameterIds_.emplace(StringToHash(p.name), p.name);
  }
  if (!controller_->states.empty()) state_ = controller_->states.front().name;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (auto it = values_.find(name); it != values_.end()) it->second.f = value;
}
void Animator::SetInteger(const std::string& name, std::int32_t value) {
  if (auto it = values_.find(name); it != values_.end()) it->second.i = value;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (auto it = values_.find(name); it != values_.end()) it->second.b = value;
}
// Bounded, as a follow pet's animator is set a trigger many times a minute for the whole run.
constexpr std::size_t kTriggerLogSize = 64;

void Animator::SetTrigger(const std::string& name) {
  if (triggerLog_.size() >= kTriggerLogSize) triggerLog_.erase(triggerLog_.begin());
  // Logged even when the controller has no such parameter; only the value below depends on the
  // declaration.
  triggerLog_.push_back({name, Time::time()});
  SetBool(name, true);
}
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

// An id that matches no parameter does nothing and, unlike an unknown name, is not logged.
void Animator::SetTrigger(std::int32_t id) {
  if (const auto it = parameterIds_.find(id); it != parameterIds_.end()) SetTrigger(it->second);
}
void Animator::ResetTrigger(std::int32_t id) {
  if (const auto it = parameterIds_.find(id); it != parameterIds_.end()) SetBool(it->second, false);
}
float Animator::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0.0f : it->second.f;
}
std::int32_t Animator::GetInteger(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second.i;
}
bool Animator::GetBool(const std::string& name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second.b;
}

// Jumps without looking at transitions, leaving parameters as they are. Naming the current state
// restarts it at the given time; an unknown one leaves what plays.
void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!controller_ || controller_->FindState(stateName) == nullptr) {
    ELOG_WARN("animator: no state {} on {}", stateName, gameObject() != nullptr ? name() : std::string("?"));
    return;
  }
  state_ = stateName;
  normalizedTime_ = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(std::int32_t layerIndex) const {
  AnimatorStateInfo info;
  // Only layer 0 is tracked; other layers get the default info.
  if (layerIndex != 0) return info;
  info.name = state_;
  info.shortNameHash = state_.empty() ? 0 : StringToHash(state_);
  info.normalizedTime = normalizedTime_;
  if (controller_) {
    if (const AnimatorState* s = controller_->FindState(state_)) {
      if (const AnimationClip* c = controller_->FindClip(s->clip)) info.length = c->length;
    }
  }
  return info;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  auto it = values_.find(c.parameter);
  // A condition on an unknown parameter fails in every mode, the negated ones included.
  if (it == values_.end() || !controller_) return false;
  const AnimatorParameter* p = controller_->FindParameter(c.parameter);
  const float number = p != nullptr && p->type == AnimatorParameterType::Int ? static_cast<float>(it->second.i) : it->second.f;
  switch (c.mode) {
    case AnimatorCondition::Mode::If: return it->second.b;
    case AnimatorCondition::Mode::IfNot: return !it->second.b;
    case AnimatorCondition::Mode::Greater: return number > c.threshold;
    case AnimatorCondition::Mode::Less: return number < c.threshold;
    case AnimatorCondition::Mode::Equals: return number == c.threshold;
    case AnimatorCondition::Mode::NotEqual: return number != c.threshold;
  }
  return false;
}

// List order is priority: the first transition that passes is taken and the rest wait for the next
// call.
void Animator::FollowTransitions() {
  if (!controller_) return;
  for (const auto& t : controller_->transitions) {
    if (!t.from.empty() && t.from != state_) continue;
    // An empty source means any state. Without this check such a transition would restart its own
    // target on each call while its conditions hold.
    if (t.from.empty() && t.to == state_) continue;
    // The time is not wrapped, so an exit time of 0.75 is also met at 1.2, in the second loop.
    if (t.exitTime && normalizedTime_ < *t.exitTime) continue;
    // With neither condition nor exit time it would be taken at once, so it is ignored.
    if (t.conditions.empty() && !t.exitTime) continue;
    bool all = true;
    for (const auto& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Triggers are used up only once the whole transition passes; one whose other conditions fail
    // leaves them set for later.
    for (const auto& c : t.conditions) {
      const AnimatorParameter* p = controller_->FindParameter(c.parameter);
      if (p != nullptr && p->type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
    }
    state_ = t.to;
    normalizedTime_ = 0.0f;
    return;
  }
}

// Fires events after from and up to and including to, so one on the border of two steps fires
// once. For a looping clip of 2 seconds with an event at 0.5, a step from 0.9 to 1.3 fires it at
// 1.25.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  if (clip.events.empty() || !(to > from) || gameObject() == nullptr) return;
  // A huge step (a long pause) would otherwise call a loop's events thousands of times.
  constexpr std::int64_t kMaxLoops = 64;
  const auto first = static_cast<std::int64_t>(std::floor(from));
  std::int64_t last = static_cast<std::int64_t>(std::floor(to));
  // A clip that does not loop has only pass 0, so once its time is past 1 no event fires again.
  if (!clip.loop) last = std::min<std::int64_t>(last, 0);
  last = std::min(last, first + kMaxLoops);
  // Receivers may destroy components while they run: the list is taken once, the calls checked.
  std::vector<ObjectRef<AnimationEventReceiver>> receivers;
  for (AnimationEventReceiver* r : gameObject()->GetComponents<AnimationEventReceiver>()) receivers.emplace_back(r);
  if (receivers.empty()) return;
  for (std::int64_t loop = std::max<std::int64_t>(first, 0); loop <= last; ++loop) {
    for (const AnimationEvent& e : clip.events) {
      // The caller has checked that the length is above zero.
      const float at = static_cast<float>(loop) + e.time / clip.length;
      if (!(at > from && at <= to)) continue;
      for (auto& ref : receivers) {
        if (AnimationEventReceiver* r = ref.Get()) r->ReceiveAnimationEvent(e.functionName);
      }
    }
  }
}

void Animator::Advance(float seconds) {
  if (!controller_ || state_.empty()) return;
  const AnimatorState* s = controller_->FindState(state_);
  const AnimationClip* clip = s != nullptr ? controller_->FindClip(s->clip) : nullptr;
  // Without a clip of some length the time stands still, which also avoids dividing by zero, but
  // transitions are still followed below.
  if (clip != nullptr && clip->length > 0.0f) {
    const float from = normalizedTime_;
    // For example 0.1 seconds at speed 1 and state speed 2, in a clip of 0.5 seconds, adds 0.4.
    normalizedTime_ += seconds * speed * s->speed / clip->length;
    // Events come before transitions, so those reached in this step still fire when the state is
    // then left. A receiver may change the state, and the transitions then start from the new one.
    FireEvents(*clip, from, normalizedTime_);
  }
  FollowTransitions();
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
