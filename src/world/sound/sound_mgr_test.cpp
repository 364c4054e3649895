/*
 * Checks music, effects and reward names against real sound files written to a temporary folder.
 * The fixture builds small WAV clips, points the bundle manager at them and switches storage to
 * memory, while a manual clock lets effect lengths pass without waiting. Results are read from the
 * audio channels' play history, volume and loop state, and from captured log lines. The rank tests
 * need none of this and run without the fixture.
 */
#include "world/sound/sound_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "assets/path/asset_bundles_utility.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first, as RIFF sizes need: 258 gives the bytes 2, 1, 0, 0.
std::string Le32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xffu);
  return s;
}

// A mono 8-bit clip of that many seconds at 100 samples a second.
std::string Wav(float seconds) {
  // One byte per sample, so 1.5 seconds become 150 samples and 150 data bytes.
  const auto n = static_cast<std::uint32_t>(seconds * 100.0f);
  // The explicit length of 4 keeps the zero bytes inside these literals; without it the string
  // would end at the first zero.
  const std::string fmt = "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(100) + Le32(100) +
                          std::string("\x01\x00\x08\x00", 4);
  // In unsigned 8-bit sound 0x80 is the middle level, so the clip is silent.
  const std::string body = "WAVE" + fmt + "data" + Le32(n) + std::string(n, '\x80');
  // The RIFF size leaves out its own eight-byte header: for 150 samples it is 4 + 24 + 8 + 150 =
  // 186.
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// Sound bundles read from a content folder of their own.
class SoundMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side out of each other's files.
    root = fs::temp_directory_path() / ("sound_mgr_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    for (const char* name : {"Theme", "Field", "bg_music_battle_normal_trainer_1"}) Write("sound/" + std::string(name) + ".wav", Wav(20));
    Write("sound/Chime.wav", Wav(1.5f));
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(root.string());
    engine::storage::Storage::UseMemory();
  }
  void TearDown() override {
    // The override is taken back before the folder goes, so no later test is pointed at a deleted
    // path.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& bytes) const {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << bytes;
  }

  fs::path root;
  // Each frame is a quarter of a second, so the 1.5-second chime ends on exactly the sixth.
  engine::ManualClock clock{0.25f};
};

TEST_F(SoundMgrTest, MusicStartsOncePerNameAtTheSavedVolumeAndTheTrainerThemeTakesItsFirstClip) {
  SoundMgr& sound = SoundMgr::Instance();
  engine::AudioChannel& music = engine::AudioChannel::Music();
  engine::log::Capture log;
  sound.PlaySound("BG_Music_Battle_Normal_Trainer");
  EXPECT_EQ(music.current(), "bg_music_battle_normal_trainer_1");
  EXPECT_TRUE(music.loop());
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);  // nothing saved
  EXPECT_TRUE(log.Contains("sound: music bg_music_battle_normal_trainer_1"));

  // Saved after the trainer theme began, so the 0.8 below shows that the volume is read when the
  // next track starts.
  LocalSave::SetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, 80);
  sound.PlaySound("Theme");
  // Neither the repeat nor the empty name may reach the channel, so the play history holds two
  // entries, not four.
  sound.PlaySound("Theme");
  sound.PlaySound("");
  EXPECT_EQ(music.played(), (std::vector<std::string>{"bg_music_battle_normal_trainer_1", "Theme"}));
  EXPECT_FLOAT_EQ(music.volume(), 0.8f);
  EXPECT_EQ(sound.GetLastPlaySoundName(), "Theme");
}

TEST_F(SoundMgrTest, AMissingClipLeavesTheMusicAndTheLastNameAsTheyWere) {
  SoundMgr& sound = SoundMgr::Instance();
  sound.PlaySound("Theme");
  engine::log::Capture log;
  sound.PlaySound("NoSuchSong");
  EXPECT_TRUE(log.Contains("no clip NoSuchSong"));
  // Had the failed name been remembered, this request would restart the theme and the history
  // would show it twice.
  sound.PlaySound("Theme");
  EXPECT_EQ(engine::AudioChannel::Music().played(), std::vector<std::string>{"Theme"});
  EXPECT_EQ(engine::AudioChannel::Music().current(), "Theme");
  EXPECT_EQ(sound.GetLastPlaySoundName(), "Theme");
  sound.PlaySound("Field");
  EXPECT_EQ(engine::AudioChannel::Music().current(), "Field");
}

TEST_F(SoundMgrTest, AnEffectsActionRunsAfterTheClipsLengthOrAtOnceWithoutAClip) {
  SoundMgr& sound = SoundMgr::Instance();
  int missing = 0;
  sound.PlaySFX("NoSuchEffect", [&] { ++missing; });
  // Counted before the clock has moved at all: the action ran inside the call.
  EXPECT_EQ(missing, 1);
  int chimed = 0;
  sound.PlaySFX("Chime", [&] { ++chimed; });
  clock.StepFrames(5);  // 1.25 s
  EXPECT_EQ(chimed, 0);
  clock.StepFrames(1);  // 1.5 s
  EXPECT_EQ(chimed, 1);
  sound.PlaySFX("Chime");  // no action: a plain play
  EXPECT_EQ(engine::AudioChannel::Effect().played(), (std::vector<std::string>{"Chime", "Chime"}));
  sound.Pause();
  EXPECT_TRUE(engine::AudioChannel::Music().paused());
  sound.UnPause();
  EXPECT_FALSE(engine::AudioChannel::Music().paused());
}

TEST(MusicResToolTest, RanksOneToFiveHaveJinglesAndOthersNone) {
  EXPECT_EQ(MusicResTool::BuyCardSoundNameByRank(1), "BuyCardCommon");
  EXPECT_EQ(MusicResTool::BuyCardSoundNameByRank(5), "BuyCardEpic");
  EXPECT_EQ(MusicResTool::GetNewCardSoundNameByRank(3), "OpenChestRare");
  EXPECT_EQ(MusicResTool::GetNewCardSoundNameByRank(4), "OpenChestLegendary");
  // 0 and 6 are the nearest ranks outside the range; -1 covers negative input.
  for (int rank : {0, 6, -1}) {
    EXPECT_EQ(MusicResTool::BuyCardSoundNameByRank(rank), "") << rank;
    EXPECT_EQ(MusicResTool::GetNewCardSoundNameByRank(rank), "") << rank;
  }
}

}  // namespace
