#pragma once
// The headless audio output: the listener's master volume, clips, and the music and effect
// channels. Nothing is heard; each channel records its volume and what it was asked to play, so
// the client and its tests can see the result. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioListener {
 public:
  // 0..1; values outside are clamped.
  static float volume();
  static void SetVolume(float value);
};

// A clip by name with its length in seconds. The length comes from the encoded bytes: a RIFF/WAVE
// file's data chunk over its byte rate; bytes of any other form give none.
struct AudioClip {
  std::string name;
  float length = 0.0f;
  static std::optional<AudioClip> FromBytes(std::string name, std::string_view bytes);
};

class AudioChannel {
 public:
  static AudioChannel& Music();
  static AudioChannel& Effect();

  float volume() const { return volume_; }
  // 0..1; values outside are clamped.
  void SetVolume(float value);
  // Music: the clip replaces the current one (looping when asked) and plays unpaused.
  void Play(const std::string& clip, bool loop = false);
  void Play(const AudioClip& clip, bool loop = false) { Play(clip.name, loop); }
  // Effects: one play of the clip beside the others; `onComplete` runs once the clip's length of
  // game time has passed (at the first frame at or after it), or at once for a clip of length 0.
  void PlayOneShot(const AudioClip& clip, std::function<void()> onComplete = nullptr);
  // Music keeps one clip; effects come and go, so only the record remains.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  bool paused() const { return paused_; }
  bool loop() const { return loop_; }
  const std::string& current() const { return current_; }
  const std::vector<std::string>& played() const { return played_; }
  // Effect completions still waiting.
  std::size_t pendingCompletions() const;

 private:
  float volume_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
  std::string current_;
  std::vector<std::string> played_;
};

}  // namespace engine
