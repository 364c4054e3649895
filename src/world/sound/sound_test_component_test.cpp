#include "world/sound/sound_test_component.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

// The battle effect test scene as it ships: its sound test object plays the route's music in a
// loop once it starts.
TEST(SoundTestComponent, TheTestScenesClipPlaysAsLoopingMusicWhenItStarts) {
  Sound_Test::RegisterSceneType();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  engine::ManualClock clock{0.1f};
  engine::AudioChannel::Music().Play("snd_town");
  const auto load = engine::SceneManager::LoadSceneAsync("BattleEffectTest");
  for (int i = 0; i < 20 && !load->isDone(); ++i) clock.Step();
  ASSERT_TRUE(load->isDone());
  ASSERT_FALSE(load->failed());
  clock.Step();
  EXPECT_EQ(engine::AudioChannel::Music().current(), "snd_route");
  EXPECT_TRUE(engine::AudioChannel::Music().loop());
  // Nothing more after its start: music changed later stays changed.
  engine::AudioChannel::Music().Play("snd_town");
  for (int i = 0; i < 3; ++i) clock.Step();
  EXPECT_EQ(engine::AudioChannel::Music().current(), "snd_town");
  engine::SceneManager::SetSceneSource(nullptr);
}

}  // namespace
