/*
 * Checks clip lengths against WAVE files built in memory, and channel behaviour under a manually
 * stepped clock. Wav builds the bytes that FromBytes parses, so each case picks its own rate and
 * size. The channel test steps game time frame by frame, since that is what releases a completion.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/time/clock.h"

namespace engine {
namespace {

std::string Le32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xffu);
  return s;
}

// A mono 8-bit WAVE file of `dataBytes` samples at `rate` per second.
std::string Wav(std::uint32_t rate, std::uint32_t dataBytes, bool withFmt = true) {
  // The literals hold zero bytes, so their length is passed explicitly; otherwise the string would
  // end at the first zero. With one byte per sample the byte rate equals the sample rate, hence
  // rate twice.
  std::string fmt = withFmt ? "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(rate) + Le32(rate) +
                                  std::string("\x01\x00\x08\x00", 4)
                            : "";
  std::string body = "WAVE" + fmt + "data" + Le32(dataBytes) + std::string(dataBytes, '\x80');
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(AudioClipTest, TheLengthComesFromTheDataChunkOverTheByteRate) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<float> length;
  };
  // 150 bytes at 100 per second is 1.5 s; with 50 cut off, 100 bytes remain and the length is 1.0
  // s, though the header still says 150.
  const std::string full = Wav(100, 150);
  const Case cases[] = {
      {"1.5 s", full, 1.5f},
      {"empty data", Wav(8000, 0), 0.0f},
      {"truncated: what it holds", full.substr(0, full.size() - 50), 1.0f},
      {"no format chunk", Wav(100, 150, false), std::nullopt},
      {"not a wave", "OggS-theme", std::nullopt},
      {"too short", "RIFF", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<AudioClip> clip = AudioClip::FromBytes("clip", c.bytes);
    ASSERT_EQ(clip.has_value(), c.length.has_value()) << c.what;
    if (clip) {
      EXPECT_FLOAT_EQ(clip->length, *c.length) << c.what;
    }
  }
}

TEST(AudioChannelTest, AnEffectCompletesAfterItsLengthOfGameTimeAndMusicLoopsAndPauses) {
  // Each step is 0.25 s, exact in binary, so six steps add up to exactly 1.5.
  ManualClock clock(0.25f);
  int done = 0;
  AudioChannel::Effect().PlayOneShot(AudioClip{"Chime", 1.5f}, [&] { ++done; });
  AudioChannel::Effect().PlayOneShot(AudioClip{"Blip", 0.0f}, [&] { done += 10; });
  EXPECT_EQ(done, 10);  // a clip of no length completes at once
  clock.StepFrames(5);  // 1.25 s
  EXPECT_EQ(done, 10);
  clock.StepFrames(1);  // 1.5 s
  EXPECT_EQ(done, 11);
  clock.StepFrames(8);
  EXPECT_EQ(done, 11);
  EXPECT_EQ(AudioChannel::Effect().played(), (std::vector<std::string>{"Chime", "Blip"}));
  EXPECT_EQ(AudioChannel::Effect().pendingCompletions(), 0u);

  AudioChannel& music = AudioChannel::Music();
  music.Play(AudioClip{"Theme", 30.0f}, true);
  EXPECT_TRUE(music.loop());
  music.Pause();
  EXPECT_TRUE(music.paused());
  EXPECT_EQ(music.current(), "Theme");
  music.UnPause();
  EXPECT_FALSE(music.paused());
  music.Stop();
  EXPECT_EQ(music.current(), "");
}

}  // namespace
}  // namespace engine
