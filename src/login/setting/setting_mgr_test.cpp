/*
 * Checks the settings manager from both of its inputs: records that arrive as server messages, and
 * values kept in the local save. The fixture initialises the shared manager, subscribes two
 * counters to its events and releases it after each test. Records enter through the network
 * manager as encoded frames, so the message registration and decoding are exercised along with the
 * handling. The tests then read the results from the audio channels, the engine quality level, the
 * local save and the manager's getters.
 */
#include "login/setting/setting_mgr.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/loop/loop_ports.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/setting.pb.h"

namespace {

// Varies the two volumes and the quality and fixes the rest. The personal note stays unset, and
// bike sound is false so that a test can tell a synced flag from the true that is read without a
// record.
pb::MsgSettingInfo Info(std::uint32_t music, std::uint32_t effect, std::uint32_t quality) {
  pb::MsgSettingInfo info;
  info.set_musicvolume(music);
  info.set_effectvolume(effect);
  info.set_showplayercnt(10);
  info.set_graphicsquality(quality);
  info.set_isnotify(true);
  info.set_isshowotherplayerpet(true);
  info.set_isplaybikesound(false);
  return info;
}

class SettingMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is a singleton shared by the tests, so each one pairs this Init with the Release
    // in TearDown.
    mgr.Init();
    mgr.OnSettingAction.Add(this, &SettingMgrTest::CountSetting);
    mgr.OnChangeGraphicsAction.Add(this, &SettingMgrTest::CountGraphics);
  }
  void TearDown() override { mgr.Release(); }

  static void Sync(const pb::MsgSettingInfo& info) {
    pb::MsgSettingSync sync;
    *sync.mutable_msgsettinginfo() = info;
    // Feeding a whole frame to the network manager means the sync reaches the settings manager
    // only if its Init has registered for this message type.
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_SETTING_SYNC, ProtocolTools::Encode(sync)));
  }
  void CountSetting() { ++settingEvents; }
  void CountGraphics() { ++graphicsEvents; }

  SettingMgr& mgr = SettingMgr::Instance();
  int settingEvents = 0;
  int graphicsEvents = 0;
};

TEST_F(SettingMgrTest, StoredQualityMapsToEngineLevels) {
  const struct {
    std::optional<std::int32_t> stored;
    // Stored qualities 1, 2 and 3 map to engine levels 0, 2 and 5. A missing key gives 2, while
    // out-of-range values such as 0 and -1 give the top level 5.
    std::int32_t level;
  } cases[] = {{std::nullopt, 2}, {1, 0}, {2, 2}, {3, 5}, {0, 5}, {-1, 5}};
  for (const auto& c : cases) {
    if (c.stored) {
      LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, *c.stored);
    } else {
      // The missing-key case needs a real delete, because a stored 0 is a different case that
      // gives level 5.
      LocalSave::DeleteKey(LocalSaveDef::GRAPHICS_QUALITY);
    }
    // The -99 only labels the missing-key case in a failure message.
    EXPECT_EQ(mgr.GetQualityLevel(), c.level) << (c.stored ? *c.stored : -99);
  }
}

TEST_F(SettingMgrTest, ScreenManagerReadsTheQualityThroughTheLoopPort) {
  LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, 1);
  // The port must have been filled before the quality can be read through it; the stored 1 then
  // comes back as engine level 0.
  ASSERT_NE(LoopPorts::Get().quality, nullptr);
  EXPECT_EQ(LoopPorts::Get().quality->GetQualityLevel(), 0);
}

TEST_F(SettingMgrTest, WithoutRecordFlagsReadTrueAndNoteEmpty) {
  EXPECT_EQ(mgr.GetSettingInfo(), nullptr);
  EXPECT_TRUE(mgr.IsPlayBikeSound());
  EXPECT_TRUE(mgr.IsOtherShowPlayerPet());
  EXPECT_EQ(mgr.GetPersonalNote(), "");
  // With no record there is nothing to compare against, so even a plausible record counts as
  // different.
  EXPECT_FALSE(mgr.IsEqualCurrentSettinf(Info(50, 50, 2)));
}

TEST_F(SettingMgrTest, FirstSyncRaisesOnlyTheSettingEventLaterQualityChangeRaisesBoth) {
  // The first record has no earlier quality to differ from, so it raises no graphics event.
  Sync(Info(70, 30, 1));
  EXPECT_EQ(settingEvents, 1);
  EXPECT_EQ(graphicsEvents, 0);
  Sync(Info(70, 30, 1));  // same quality
  EXPECT_EQ(settingEvents, 2);
  EXPECT_EQ(graphicsEvents, 0);
  // Quality goes from 1 to 3, which raises the second event, stores 3 and moves the engine to
  // level 5.
  Sync(Info(70, 30, 3));
  EXPECT_EQ(settingEvents, 3);
  EXPECT_EQ(graphicsEvents, 1);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY, 0), 3);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
}

TEST_F(SettingMgrTest, SyncAppliesAndStoresVolumesAndQuality) {
  Sync(Info(70, 30, 1));
  EXPECT_FLOAT_EQ(engine::AudioChannel::Effect().volume(), 0.3f);
  // The effect volume drives the listener as well as the effect channel: 30 percent gives 0.3 on
  // both.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
  EXPECT_FLOAT_EQ(engine::AudioChannel::Music().volume(), 0.7f);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME, 0), 30);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, 0), 70);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  ASSERT_NE(mgr.GetSettingInfo(), nullptr);
  EXPECT_FALSE(mgr.IsPlayBikeSound());
}

TEST_F(SettingMgrTest, StageSwitchAppliesTheSavedSoundWithDefaults) {
  // Both channels start at full volume, so the 0.5 read below can only come from the stage switch
  // and its default of 50 percent.
  engine::AudioChannel::Music().SetVolume(1.0f);
  engine::AudioChannel::Effect().SetVolume(1.0f);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Login, eGS_Login);
  EXPECT_FLOAT_EQ(engine::AudioChannel::Music().volume(), 0.5f);
  EXPECT_FLOAT_EQ(engine::AudioChannel::Effect().volume(), 0.5f);
  LocalSave::SetInt(LocalSaveDef::SFX_VOLUME, 20);
  // The event fires even though the stage stays the same, and it reads the save again: the stored
  // 20 gives 0.2.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Login, eGS_Login);
  EXPECT_FLOAT_EQ(engine::AudioChannel::Effect().volume(), 0.2f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.2f);
}

TEST_F(SettingMgrTest, EqualityIgnoresThePersonalNoteOnly) {
  pb::MsgSettingInfo stored = Info(70, 30, 1);
  stored.set_personalnote("hello");
  Sync(stored);
  EXPECT_EQ(mgr.GetPersonalNote(), "hello");
  // Differs from the stored record in the note alone, so it still counts as equal; the two records
  // after it each flip one flag and do not.
  pb::MsgSettingInfo other = Info(70, 30, 1);
  other.set_personalnote("different");
  EXPECT_TRUE(mgr.IsEqualCurrentSettinf(other));
  pb::MsgSettingInfo bike = Info(70, 30, 1);
  bike.set_isplaybikesound(true);
  EXPECT_FALSE(mgr.IsEqualCurrentSettinf(bike));
  pb::MsgSettingInfo notify = Info(70, 30, 1);
  notify.set_isnotify(false);
  EXPECT_FALSE(mgr.IsEqualCurrentSettinf(notify));
}

}  // namespace
