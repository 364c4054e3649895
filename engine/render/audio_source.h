#pragma once
// A sound source on an object: the clip it holds and whether it plays when the object wakes.
// Nothing is heard; every play is recorded by clip name and game time, so the client and its tests
// see what was asked. Playing a clip cuts off the one playing before. Main thread only.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = default;

  std::string clip;  // empty: no clip
  bool playOnAwake = true;

  struct PlayRecord {
    std::string clip;
    float time = 0.0f;
  };
  // Plays the current clip; nothing without one.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  const std::vector<PlayRecord>& played() const { return played_; }

 protected:
  void Awake() override {
    if (playOnAwake) Play();
  }

 private:
  bool playing_ = false;
  std::vector<PlayRecord> played_;
};

}  // namespace engine
