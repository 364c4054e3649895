/*
 * Keeps one process-wide audio state and turns one-shot plays into timed callbacks. PlayOneShot
 * stores a due time in game seconds, and a handler on the frame driver's update event, added when
 * the state is built, runs the callbacks that have come due. Clip lengths come from FromBytes,
 * which walks the chunks of a RIFF/WAVE buffer.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstring>

#include "engine/core/process_global.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Completion {
  double at = 0.0;
  std::function<void()> action;
};

struct AudioState {
  AudioState() { token = FrameDriver::Instance().update.Add([] { RunDue(); }); }
  ~AudioState() { FrameDriver::Instance().update.Remove(token); }
  AudioState(const AudioState&) = delete;
  AudioState& operator=(const AudioState&) = delete;

  static void RunDue();

  Event<>::Token token = 0;
  float listenerVolume = 1.0f;
  AudioChannel music;
  AudioChannel effect;
  std::vector<Completion> completions;
};

AudioState& State() { return ProcessGlobal<AudioState>(); }

void AudioState::RunDue() {
  AudioState& s = State();
  const double now = Time::timeAsDouble();
  // Due actions are moved out first and run after the erase, because an action may call
  // PlayOneShot, which pushes onto the very list erase_if is walking.
  std::vector<std::function<void()>> due;
  std::erase_if(s.completions, [&](Completion& c) {
    if (c.at > now) return false;
    due.push_back(std::move(c.action));
    return true;
  });
  for (auto& action : due) action();
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::uint32_t Le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  // Going through unsigned char stops bytes of 0x80 and up from sign-extending; the hex bytes 96
  // 00 00 00 give 150.
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::optional<AudioClip> AudioClip::FromBytes(std::string name, std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) byteRate = Le32(bytes, body + 8);
    if (id == "data") {
      // The fmt chunk must come before data: with no byte rate yet there is nothing to divide by.
      if (byteRate == 0) return std::nullopt;
      // A truncated file plays what it holds.
      const std::size_t held = std::min<std::size_t>(size, bytes.size() - body);
      return AudioClip{std::move(name), static_cast<float>(static_cast<double>(held) / byteRate)};
    }
    // body never exceeds bytes.size() here, so the subtraction cannot wrap.
    if (size > bytes.size() - body) break;
    // Chunks are padded to an even length: a size of 5 moves on by 6.
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

float AudioListener::volume() { return State().listenerVolume; }
void AudioListener::SetVolume(float value) { State().listenerVolume = Clamp01(value); }

AudioChannel& AudioChannel::Music() { return State().music; }
AudioChannel& AudioChannel::Effect() { return State().effect; }

void AudioChannel::SetVolume(float value) { volume_ = Clamp01(value); }

void AudioChannel::Play(const std::string& clip, bool loop) {
  current_ = clip;
  loop_ = loop;
  paused_ = false;
  played_.push_back(clip);
}

void AudioChannel::PlayOneShot(const AudioClip& clip, std::function<void()> onComplete) {
  played_.push_back(clip.name);
  if (!onComplete) return;
  if (clip.length <= 0.0f) {
    onComplete();
    return;
  }
  State().completions.push_back({Time::timeAsDouble() + clip.length, std::move(onComplete)});
}

// Both channels queue into one shared list, which is reported as the effect channel's.
std::size_t AudioChannel::pendingCompletions() const { return this == &State().effect ? State().completions.size() : 0; }

void AudioChannel::Stop() {
  current_.clear();
  loop_ = false;
}

}  // namespace engine
