#pragma once
// Particle systems as data: how long they run and whether they are playing. Playing ends by
// itself after the duration unless looping.
#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  float duration = 1.0f;
  // Seconds before the first particle and how long each particle lives; an effect lasts at most
  // delay + lifetime + duration.
  float startDelay = 0.0f;
  float startLifetime = 0.0f;
  bool loop = false;
  bool playOnAwake = true;

  void Play() {
    playing_ = true;
    time_ = 0.0f;
  }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

 protected:
  void Awake() override {
    if (playOnAwake) Play();
  }
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace engine
