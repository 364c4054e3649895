#pragma once
// The single-clip animation component of older effects: one default clip that plays when the
// object wakes. Only its clip's length matters headless (how long an effect lasts).
#include <optional>

#include "engine/core/component.h"
#include "engine/render/animator.h"

namespace engine {

class Animation : public Behaviour {
 public:
  Animation() = default;
  Animation(const Animation&) = default;

  std::optional<AnimationClip> clip;  // the default clip; none is a component with nothing to play
  bool playAutomatically = true;

  // The default clip's length in seconds; 0 without a clip.
  float DefaultClipLength() const { return clip ? clip->length : 0.0f; }

  // Plays the default clip from its start; false (nothing plays) without a clip.
  bool Play() {
    if (!clip) return false;
    playing_ = true;
    ++playCount_;
    return true;
  }
  bool isPlaying() const { return playing_; }
  // How often the default clip was started.
  int playCount() const { return playCount_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace engine
