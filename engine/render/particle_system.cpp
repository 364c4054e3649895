/*
 * Runs the play clock that ends or wraps playback at the duration, and copies the live particles
 * in and out, bounded by the sizes given.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ >= duration) {
    if (loop) {
      // Subtracting keeps the overshoot: 1.1 s into a 1 s loop goes on at 0.1.
      time_ -= duration;
    } else {
      playing_ = false;
    }
  }
}

std::int32_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  const std::size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<std::int32_t>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, std::int32_t count) {
  const std::size_t n = count <= 0 ? 0 : std::min(in.size(), static_cast<std::size_t>(count));
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace engine
