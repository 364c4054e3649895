#pragma once
// The headless audio output: the listener's master volume and the music and effect channels.
// Nothing is heard; each channel records its volume and what it was asked to play, so the client
// and its tests can see the result.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioListener {
 public:
  // 0..1; values outside are clamped.
  static float volume();
  static void SetVolume(float value);
};


class AudioChannel {
 public:
  static AudioChannel& Music();
  static AudioChannel& Effect();

  float volume() const { return volume_; }
  // 0..1; values outside are clamped.
  void SetVolume(float value);
  void Play(const std::string& clip);
  // Music keeps one clip; effects come and go, so only the record remains.
  void Stop();
  const std::string& current() const { return current_; }
  const std::vector<std::string>& played() const { return played_; }

 private:
  float volume_ = 1.0f;
  std::string current_;
  std::vector<std::string> played_;
};

}  // namespace engine
