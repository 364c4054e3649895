#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/process_global.h"

namespace engine {
namespace {

struct AudioState {
  float listenerVolume = 1.0f;
  AudioChannel music;
  AudioChannel effect;
};

AudioState& State() { return ProcessGlobal<AudioState>(); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

float AudioListener::volume() { return State().listenerVolume; }
void AudioListener::SetVolume(float value) { State().listenerVolume = Clamp01(value); }

AudioChannel& AudioChannel::Music() { return State().music; }
AudioChannel& AudioChannel::Effect() { return State().effect; }

void AudioChannel::SetVolume(float value) { volume_ = Clamp01(value); }

void AudioChannel::Play(const std::string& clip) {
  current_ = clip;
  played_.push_back(clip);
}

void AudioChannel::Stop() { current_.clear(); }

}  // namespace engine
