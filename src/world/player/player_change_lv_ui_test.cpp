/*
 * Sends level-change messages to the level-up screen and reads back its label texts, its entries
 * in the open queue and whether it is visible. The fixture fills a small table for levels 5 to 7
 * and one VIP row, then starts the player manager before the screen. Change() passes a message
 * through Receive(), after which a test can check both the manager's level and the screen's
 * labels. Row() and Queued() condense what the screen did into one string and one number.
 */
#include "world/player/player_change_lv_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_ui_test_support.h"
#include "proto/player.pb.h"
#include "world/player/player_mgr.h"

namespace {

// Supplies the VIP type a test picks. It starts at 0, for which the table below has no row; the
// extra stamina needs type 2.
class FakeVip : public IMainUIVipPort {
 public:
  std::uint32_t vip = 0;
  std::uint32_t GetCurVipType() override { return vip; }
};

class PlayerChangeLvUITest : public MainUITest {
 protected:
  void SetUp() override {
    standIns.emplace_back("PlayerChangeLvUI", [] { return std::unique_ptr<BaseUI>(new PlayerChangeLvUI()); });
    MainUITest::SetUp();
    MainUIPorts::Instance().vip = vip;
    // Lv Exp MaxPower AddPower PowerRestoreInterval PowerTopLimit MaxFatigue AddFatigue FatigueRestoreInterval SpriteMaxLv
    ConfigUtility::FilleConfig<std::uint32_t, CharacterConfig>(
        "n\nLv\tExp\tMaxPower\tAddPower\tPowerRestoreInterval\tPowerTopLimit\tMaxFatigue\tAddFatigue\t"
        "FatigueRestoreInterval\tSpriteMaxLv\n"
        "5\t10\t60\t1\t1\t1\t30\t1\t1\t15\n"
        "6\t10\t64\t1\t1\t1\t30\t1\t1\t16\n"
        "7\t10\t70\t1\t1\t1\t26\t1\t1\t18\n",
        CharacterConfigMgr::Instance().config, "Character");
    // VIP 2 raises the stamina maximum by 20; its other columns read 0.
    std::string head = "n\nVIPType\tCostRMB\tPowerUpLimit", row = "2\t6\t20";
    // Header and row grow together, one tab and one cell for each column, so every zero stays
    // under its own name.
    for (const char* column : {"BuyPowerCnt", "BuyGoldCnt", "ResetEliteNpcCnt", "BuyArenaCnt", "FreeRefreshStore", "DetectiveCnt",
                               "SnatchCnt", "AttrConquestCnt", "TownPatrol", "HuntingQuickCnt", "HuntingCnt", "ExpeditionBuyBoxCnt"}) {
      head += std::string("\t") + column;
      row += "\t0";
    }
    ConfigUtility::FilleConfig<std::uint32_t, VipConfig>(head + "\n" + row + "\n", VipConfigMgr::Instance().config, "Vip");
    PlayerMgr::Instance().Init();
    ui = PlayerChangeLvUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Loaded here because Label() goes through the parent object even in tests that never show the
    // screen.
    ui->CheckLoadResource();
    ui->Init();
  }
  // The screen is released before the manager, the reverse of SetUp, and the shared tables are
  // emptied so that no row reaches the next test.
  void TearDown() override {
    ui->Release();
    PlayerMgr::Instance().Release();
    CharacterConfigMgr::Instance().Clear();
    VipConfigMgr::Instance().Clear();
    MainUITest::TearDown();
  }
  static void Change(std::uint32_t from, std::uint32_t to, std::uint32_t p0 = 0, std::uint32_t p1 = 0, std::uint32_t f0 = 0,
                     std::uint32_t f1 = 0) {
    pb::MsgPlayerChangeLvSync m;
    m.set_fromlv(from);
    m.set_tolv(to);
    m.set_frompower(p0);
    m.set_topower(p1);
    m.set_fromfatigue(f0);
    m.set_tofatigue(f1);
    Receive(MSG_PLAYER_CHANGE_LV_SYNC, m);
  }
  // A path with no object yields a text naming that path, so a renamed control shows up in the
  // failed comparison.
  std::string Label(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<engine::UILabel>()->text() : "<missing " + path + ">";
  }
  // The row's before, after and gain labels as one string.
  std::string Row(const std::string& group) const {
    return Label(group + "/FromLabel") + " " + Label(group + "/ToLabel") + " " + Label(group + "/AddValLabel");
  }
  // Counts matches instead of looking for one, so a screen queued twice gives 2.
  std::size_t Queued() const {
    const auto& list = MainSceneOpenUIMgr::Instance().GetReadyOpenUIList();
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), ui));
  }

  PlayerChangeLvUI* ui = nullptr;
  std::shared_ptr<FakeVip> vip = std::make_shared<FakeVip>();
};

// Level 8 has no row, so the screen has no maximums to show: its label stays empty and it is not
// queued, yet the manager takes the new level.
TEST_F(PlayerChangeLvUITest, ALevelMissingFromTheTableQueuesNothingWhileTheLevelStillChanges) {
  Change(7, 8);
  EXPECT_EQ(Queued(), 0u);
  EXPECT_EQ(PlayerMgr::Instance().GetLevel(), 8);
  EXPECT_EQ(Label("ChangeLv/ToLabel"), "");
}

// No frames pass between the two messages, so the screen is still waiting when the second arrives.
// The row must then hold only the change from 6 to 7: stamina 50 to 58, and maximums of 64 + 20 =
// 84 and 70 + 20 = 90.
TEST_F(PlayerChangeLvUITest, TwoChangesInARowShowTheSecondAndQueueTheScreenOnce) {
  vip->vip = 2;
  Change(5, 6, 40, 50, 10, 12);
  Change(6, 7, 50, 58, 12, 12);
  EXPECT_EQ(Queued(), 1u);
  EXPECT_EQ(ui->GetOpenPrority(), 100);
  EXPECT_EQ(Label("ChangeLv/ToLabel"), "7");
  EXPECT_EQ(Row("CurrentPower"), "50 58 +8");
  EXPECT_EQ(Row("MaxPower"), "84 90 +6");  // the VIP row's extra 20 on both sides
  EXPECT_EQ(Row("MaxPetLv"), "16 18 +2");
  EXPECT_EQ(Row("MaxFatigue"), "30 26 -4");  // a lowered value is a signed difference
  EXPECT_EQ(Row("CurrentFatigue"), "12 12 +0");
}

// Unsigned subtraction would turn 10 to 6 into 4294967292 instead of -4. The two largest cases do
// not fit a signed 32-bit difference either, so they pin down the full range.
TEST_F(PlayerChangeLvUITest, GainsAreSignedAndNeverWrap) {
  struct Case {
    std::uint32_t from, to;
    const char* gain;
  };
  for (const Case c : {Case{3, 3, "+0"}, Case{3, 10, "+7"}, Case{10, 6, "-4"}, Case{0, 4294967295u, "+4294967295"},
                       Case{4294967295u, 0, "-4294967295"}}) {
    EXPECT_EQ(PlayerChangeLvUI::Gain(c.from, c.to), c.gain) << c.from << " to " << c.to;
  }
}

TEST_F(PlayerChangeLvUITest, TheBlurButtonClosesTheScreen) {
  ui->SetVisible(true, false);
  clock.StepFrames(5);
  ASSERT_TRUE(ui->IsVisible());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PlayerChangeLvUI/BlurButton"));
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
