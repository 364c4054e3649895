/*
 * Drives the settings screen through its real template: tests click, move sliders and step frames,
 * then look at the controls, the audio volumes, the local save and the frames sent to the server.
 * The fixture adds the settings manager and a recorder for the follow-pet hook to the networked
 * screen fixture. A typical test syncs a record, opens the screen, changes something, closes it
 * and reads the sent changes. No sync answers a request by itself, so the manager's record stays
 * as the test last set it.
 */
#include "login/setting/setting_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "login/setting/report_bug_ui.h"
#include "login/setting/setting_mgr.h"
#include "proto/setting.pb.h"

namespace {

// The choice panel's root; the Slider, Label and Shown helpers take paths below it.
constexpr const char* kPanel = "UI Root/SettingUI/InfoContainer/SettingContainer/";

class SettingUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    // The base fixture comes up before the manager and goes down after it.
    NetScreenFixture::SetUp();
    SettingMgr::Instance().Init();
    // Records each call in place of switching pets, so tests can check both the value and that it
    // ran once.
    SettingHooks::Instance().enableFollowPet = [this](bool on) { followSwitches.push_back(on); };
  }
  void TearDown() override {
    SettingMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // The values differ from the defaults of 50 percent, so a control showing 0.6 or 0.4 must have
  // been filled from this record.
  void SyncRecord(bool showOtherPets = true, bool bikeSound = true) {
    pb::MsgSettingSync sync;
    pb::MsgSettingInfo* info = sync.mutable_msgsettinginfo();
    info->set_musicvolume(40);
    info->set_effectvolume(60);
    info->set_showplayercnt(12);
    info->set_graphicsquality(2);
    info->set_isnotify(true);
    info->set_isshowotherplayerpet(showOtherPets);
    info->set_isplaybikesound(bikeSound);
    Receive(MSG_SETTING_SYNC, sync);
  }
  void Open() {
    SettingUI::Instance()->SetVisible(true, false);
    // Gives the screen time to finish opening before the visibility check; Close waits the same
    // way.
    clock.StepFrames(20);
    ASSERT_TRUE(SettingUI::Instance()->IsVisible());
  }
  void Close() {
    // Uses the real close button, so the button binding is tested along with the panel's close
    // step.
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/SettingUI/BgContainer/CloseButton"));
    clock.StepFrames(20);
  }
  static engine::UISlider* Slider(const std::string& path) {
    engine::GameObject* go = engine::UIDriver::Find(kPanel + path);
    return go != nullptr ? go->GetComponent<engine::UISlider>() : nullptr;
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = engine::UIDriver::Find(kPanel + path);
    // A wrong path yields a visible text in the failure message instead of a null access.
    return go != nullptr ? go->GetComponent<engine::UILabel>()->text() : "<missing>";
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::UIDriver::Find(kPanel + path);
    // Looks at the object's own switch and ignores its parents, so a check mark can be read even
    // while its panel is hidden.
    return go != nullptr && go->activeSelf();
  }
  // Takes the frames sent since the last call, so a second call reports only newer ones. A frame
  // of another type fails the test but is left out of the result.
  std::vector<pb::MsgSettingInfo> SentChanges() {
    std::vector<pb::MsgSettingInfo> out;
    for (const SentFrame& f : TakeSent()) {
      EXPECT_EQ(f.type, MSG_SETTING_CHANGE_REQ);
      if (f.type == MSG_SETTING_CHANGE_REQ) out.push_back(Parse<pb::MsgSettingChangeReq>(f).msgsettinginfo());
    }
    return out;
  }

  static constexpr const char* kFollowSlider = "ProxyPlayerFollowPetCntWidget/FollowPetCntSlider";
  std::vector<bool> followSwitches;
};

TEST_F(SettingUITest, OpeningFillsTheControlsFromTheRecordAndSendsNothing) {
  // Bike sound is off in this record, so its hidden check mark shows that the flag was loaded and
  // not left at its default of true.
  SyncRecord(true, false);
  LocalSave::SetInt(LocalSaveDef::FOLLOW_PET_CNT, 7);
  Open();
  EXPECT_FLOAT_EQ(Slider("SfxWidget/SfxSlider")->value(), 0.6f);
  EXPECT_FLOAT_EQ(Slider("BgWidget/BgSlider")->value(), 0.4f);
  EXPECT_EQ(Label("PlayerCntWidget/PlayerCntLabel"), "12");
  EXPECT_EQ(Label("ProxyPlayerFollowPetCntWidget/FollowPetCntLabel"), "7");
  EXPECT_FALSE(Shown("OtherWidget/Container/RideBikeMusic/CheckMark"));
  EXPECT_TRUE(Shown("OtherWidget/Container/ProxyPlayerFollowPet/CheckMark"));
  Close();
  // Filling the sliders runs their change handlers; an empty list shows that this does not count
  // as a user's change.
  EXPECT_TRUE(SentChanges().empty());
  EXPECT_TRUE(followSwitches.empty());
}

TEST_F(SettingUITest, FollowPetSliderAloneStoresTheCountAndSendsNothing) {
  SyncRecord();
  Open();
  // 0.3 times 10 gives 3, which goes to the label and the save at once, before the screen closes.
  Slider(kFollowSlider)->SetValue(0.3f);
  EXPECT_EQ(Label("ProxyPlayerFollowPetCntWidget/FollowPetCntLabel"), "3");
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT, 0), 3);
  Close();
  EXPECT_TRUE(SentChanges().empty());
}

TEST_F(SettingUITest, FlippingBikeSoundTwiceSendsNothingOnceSendsTheFlag) {
  SyncRecord();
  Open();
  const std::string bike = std::string(kPanel) + "OtherWidget/Container/RideBikeMusic";
  ASSERT_TRUE(engine::UIDriver::Click(bike));
  EXPECT_FALSE(Shown("OtherWidget/Container/RideBikeMusic/CheckMark"));
  // The second click brings the flag back to the record's value, so closing finds no difference.
  ASSERT_TRUE(engine::UIDriver::Click(bike));
  Close();
  EXPECT_TRUE(SentChanges().empty());
  Open();
  ASSERT_TRUE(engine::UIDriver::Click(bike));
  Close();
  const auto sent = SentChanges();
  ASSERT_EQ(sent.size(), 1u);
  // The single flip sends false. Notify is sent as true, and the note stays unset because the
  // screen does not edit it.
  EXPECT_FALSE(sent[0].isplaybikesound());
  EXPECT_TRUE(sent[0].isnotify());
  EXPECT_FALSE(sent[0].has_personalnote());
}

TEST_F(SettingUITest, ClosingAfterASliderMoveSendsTheWholeRecordWithVolumesRounded) {
  SyncRecord();
  Open();
  // A drag leaves the volume sliders between whole percents: 56.6 goes up, 29.4 down.
  Slider("SfxWidget/SfxSlider")->SetValue(0.566f);
  // The live volume follows the slider exactly; rounding to whole percents applies only to the
  // request.
  EXPECT_FLOAT_EQ(engine::AudioChannel::Effect().volume(), 0.566f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.566f);
  Slider("BgWidget/BgSlider")->SetValue(0.294f);
  EXPECT_FLOAT_EQ(engine::AudioChannel::Music().volume(), 0.294f);
  // A stepped position for 7 of 30 players, whose float product could fall just short of 7; the
  // label and the request must both say 7.
  Slider("PlayerCntWidget/PlayerCntSlider")->SetValue(7.0f / 30.0f);
  EXPECT_EQ(Label("PlayerCntWidget/PlayerCntLabel"), "7");
  Close();
  const auto sent = SentChanges();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].effectvolume(), 57u);
  EXPECT_EQ(sent[0].musicvolume(), 29u);
  EXPECT_EQ(sent[0].showplayercnt(), 7u);
  // Controls that were not touched are sent with the record's values.
  EXPECT_EQ(sent[0].graphicsquality(), 2u);
  EXPECT_TRUE(sent[0].isplaybikesound());
  EXPECT_TRUE(sent[0].isshowotherplayerpet());
  // The record changes only with the server's next sync.
  EXPECT_EQ(SettingMgr::Instance().GetSettingInfo()->effectvolume(), 60u);
}

TEST_F(SettingUITest, ChoosingAQualityToggleCountsAsAChange) {
  SyncRecord();
  Open();
  // The toggle's number is the quality value that is sent: Toggle3 gives 3.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kPanel) + "QualityWidget/Container/Toggle3"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SettingUI/TabContainer/TabButton2"));  // the other tab closes the panel
  const auto sent = SentChanges();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].graphicsquality(), 3u);
  Close();  // the panel is no longer open: nothing more
  EXPECT_TRUE(SentChanges().empty());
}

// The follow-pet switch uses the label's factor of ten: any pet count shown above 0 switches the
// following pets on.
TEST_F(SettingUITest, FollowPetSwitchFollowsTheCountShownAndTheFlag) {
  // The flag column says whether the pet flag ends up on; the slider column is the pet count
  // position, where 0.1 stands for one pet.
  const struct {
    bool flagOn;
    float slider;
    bool expected;
  } cases[] = {{true, 0.0f, false}, {true, 0.1f, true}, {true, 0.2f, true}, {true, 1.0f, true}, {false, 0.5f, false}};
  // Synced once with the flag off. Requests do not alter the record, so every round opens with the
  // flag off again.
  SyncRecord(false);
  for (const auto& c : cases) {
    followSwitches.clear();
    Open();
    Slider(kFollowSlider)->SetValue(c.slider);
    if (c.flagOn) {
      // One click turns the flag on, which is in itself the change that makes closing send.
      ASSERT_TRUE(engine::UIDriver::Click(std::string(kPanel) + "OtherWidget/Container/ProxyPlayerFollowPet"));
    } else {
      // With the flag left off, something else must change, or the hook would not be called at
      // all. The pet slider alone would not do it.
      Slider("SfxWidget/SfxSlider")->SetValue(0.1f);
    }
    Close();
    ASSERT_EQ(SentChanges().size(), 1u) << c.slider;
    // Comparing the whole vector also proves that the hook ran exactly once for this close.
    EXPECT_EQ(followSwitches, std::vector<bool>{c.expected}) << c.flagOn << " " << c.slider;
  }
}

TEST_F(SettingUITest, TabsSwitchPanelsAndTheOtherTabOpensTheBugReport) {
  // Opened without a record, so the controls are filled from the local save and its defaults.
  Open();
  engine::GameObject* other = engine::UIDriver::Find("UI Root/SettingUI/InfoContainer/OtherContainer");
  engine::GameObject* choose = engine::UIDriver::Find("UI Root/SettingUI/InfoContainer/SettingContainer");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(choose->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SettingUI/TabContainer/TabButton2"));
  // Each panel's own switch is checked in both directions, since showing one has to hide the
  // other.
  EXPECT_FALSE(choose->activeSelf());
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(engine::UIDriver::Find("UI Root/SettingUI/TabContainer/TabButton2/SelectedLabel")->activeSelf());
  EXPECT_FALSE(engine::UIDriver::Find("UI Root/SettingUI/TabContainer/TabButton1/SelectedLabel")->activeSelf());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SettingUI/InfoContainer/OtherContainer/ReportBugContainer/ReportBugButton"));
  clock.StepFrames(20);
  EXPECT_TRUE(ReportBugUI::Instance()->IsVisible());
  EXPECT_TRUE(SentChanges().empty());  // no record yet and nothing changed
}

}  // namespace
