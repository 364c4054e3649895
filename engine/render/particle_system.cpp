#include "engine/render/particle_system.h"

#include "engine/time/time.h"

namespace engine {

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ >= duration) {
    if (loop) {
      time_ -= duration;
    } else {
      playing_ = false;
    }
  }
}

}  // namespace engine
