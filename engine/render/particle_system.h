#pragma once
// Particle systems as data: how long they run and whether they are playing. Playing ends by
// itself after the duration unless looping. The live particles are data too: code that steers
// them reads them out, changes them and writes them back.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
};

enum class ParticleSystemSimulationSpace { Local, World, Custom };

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  float duration = 1.0f;
  // Seconds before the first particle and how long each particle lives; an effect lasts at most
  // delay + lifetime + duration.
  float startDelay = 0.0f;
  float startLifetime = 0.0f;
  // Scales the start delay (how the curve of a real system is scaled); delays add to it.
  float startDelayMultiplier = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;

  std::int32_t particleCount() const { return static_cast<std::int32_t>(particles_.size()); }
  // Copies up to out.size() live particles into out; the number copied.
  std::int32_t GetParticles(std::vector<Particle>& out) const;
  // The first `count` of the given particles become the live ones.
  void SetParticles(const std::vector<Particle>& in, std::int32_t count);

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
  std::vector<Particle> particles_;
};

}  // namespace engine
