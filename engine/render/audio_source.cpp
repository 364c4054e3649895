/*
 * Appends a record for each play with a clip, even while already playing.
 */
#include "engine/render/audio_source.h"

#include "engine/time/time.h"

namespace engine {

void AudioSource::Play() {
  if (clip.empty()) return;
  playing_ = true;
  played_.push_back({clip, Time::time()});
}

}  // namespace engine
