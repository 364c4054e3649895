/*
 * Models playback as a flag and an elapsed time, advanced by Update while playing. Enabling may
 * start it, and disabling rewinds it.
 */
#include "engine/render/video_player.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace engine {

void VideoPlayer::Play() {
  // Calling Play during playback does not restart the clip.
  if (playing_) return;
  playing_ = true;
  time_ = 0.0f;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void VideoPlayer::SetTargetAudioSource(std::uint16_t track, GameObject* source) { audioTargets_[track] = source; }

GameObject* VideoPlayer::GetTargetAudioSource(std::uint16_t track) const {
  const auto it = audioTargets_.find(track);
  return it == audioTargets_.end() ? nullptr : it->second.Get();
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
  if (!playing_) return;
  // Video runs on the wall clock, whatever the game's time scale.
  time_ += Time::unscaledDeltaTime();
  // The time is kept at the end, unlike in Stop; a zero length ends on the first update.
  if (time_ >= length) playing_ = false;
}

}  // namespace engine
