#pragma once
// The legacy animation component: a default clip that plays when the object wakes, and clips by
// name that a caller plays and stops. Only the clips' lengths matter headless (how long an effect
// or a machine's motion lasts); what plays is recorded for tests and play files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/animator.h"

namespace engine {

class Animation : public Behaviour {
 public:
  Animation() = default;
  Animation(const Animation&) = default;

  std::optional<AnimationClip> clip;  // the default clip; none is a component with nothing to play
  std::vector<AnimationClip> clips;   // the clips that play by name
  bool playAutomatically = true;

  // The default clip's length in seconds; 0 without a clip.
  float DefaultClipLength() const { return clip ? clip->length : 0.0f; }
  // The named clip (the default clip counts by its name); null for none.
  const AnimationClip* GetClip(std::string_view name) const {
    for (const AnimationClip& c : clips) {
      if (c.name == name) return &c;
    }
    return clip && clip->name == name ? &*clip : nullptr;
  }

  // Plays the default clip from its start; false (nothing plays) without a clip.
  bool Play() {
    if (!clip) return false;
    return StartClip(clip->name);
  }
  // Plays the named clip from its start; false (what played goes on) when there is no such clip
  // or the component is disabled.
  bool Play(std::string_view name) {
    if (!enabled() || GetClip(name) == nullptr) return false;
    return StartClip(name);
  }
  void Stop() {
    playing_ = false;
    playingClip_.clear();
  }
  bool isPlaying() const { return playing_; }
  // How often a clip was started.
  int playCount() const { return playCount_; }
  // The clip last started while it plays; empty when stopped.
  const std::string& playingClip() const { return playingClip_; }

 private:
  bool StartClip(std::string_view name) {
    playing_ = true;
    playingClip_ = std::string(name);
    ++playCount_;
    return true;
  }

  bool playing_ = false;
  int playCount_ = 0;
  std::string playingClip_;
};

}  // namespace engine
