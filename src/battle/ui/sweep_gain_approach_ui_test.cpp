/*
 * Plays sweep reveals on a stepped test clock and checks which blocks and icons are visible at
 * given moments. The fixture supplies the title texts, reward lists of a chosen length and clicks
 * on the real button paths. The tests then follow the timing of a full reveal, the skip that a
 * press causes while the screen is locked, the growth of the block pool, closing in mid-reveal and
 * the showing of a single fight. Expected times come from 0.11 s of layout wait, 0.1 s per icon
 * and 0.5 s of tail per block.
 */
#include "battle/ui/sweep_gain_approach_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"

namespace {

class SweepGainApproachUITest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SweepGainApproachUI>();
    DialogTest::SetUp();
    // The two texts enclose the fight number, so the first block reads "Fight #1!".
    Messages("PHPChannelDownloadUrl_0\tFight #\nSweepGainApproachItemWidget_1\t!\n");
    ui = SweepGainApproachUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // The rewards are all alike, since the tests look only at how many icons show.
  static std::vector<RewardItem> Fight(std::size_t n) {
    return std::vector<RewardItem>(n, RewardItem(eRewardItemType::eRTT_Gold, 0u, 100u, 0u));
  }
  // The index must name an existing block; it is not checked.
  std::size_t VisibleIcons(std::size_t b) {
    std::size_t n = 0;
    for (const auto& icon : ui->GetBlocks()[b]->GetIcons()) n += icon->IsVisible() ? 1 : 0;
    return n;
  }
  std::size_t VisibleBlocks() {
    std::size_t n = 0;
    for (const auto& b : ui->GetBlocks()) n += b->IsVisible() ? 1 : 0;
    return n;
  }
  bool Tap(const std::string& path) { return engine::UIDriver::Click("UI Root/SweepGainApproachUI/" + path); }
  float Now() { return engine::Time::time(); }

  SweepGainApproachUI* ui = nullptr;
  int confirmed = 0;
};

TEST_F(SweepGainApproachUITest, SeveralFightsRevealBlockByBlockWithIconsPoppingATenthApart) {
  // The blocks last 1.21, 0.81 and 0.71 s, so the whole reveal takes about 2.73 s.
  ui->ShowUI(std::vector<std::vector<RewardItem>>{Fight(6), Fight(2), Fight(1)}, [this] { ++confirmed; });
  ASSERT_EQ(ui->GetBlocks().size(), SweepGainApproachUI::kBlocksAtSetUp);
  EXPECT_TRUE(ui->IsLocked());
  // Block 0 shows at once; its icons hide after 0.11 s and come back one each 0.1 s.
  ASSERT_TRUE(ui->GetBlocks()[0]->IsVisible());
  const float shown = Now();
  // (visible icons, seconds since the block showed) at each change.
  std::vector<std::pair<std::size_t, float>> changes;
  float secondBlock = -1.0f;
  std::size_t last = VisibleIcons(0);
  // Frames of 1/128 s add up exactly, so the waits end on the frame they name.
  while (Now() - shown < 1.4f) {
    clock.Step(1.0f / 128.0f);
    const std::size_t icons = VisibleIcons(0);
    if (icons != last) changes.emplace_back(icons, Now() - shown);
    last = icons;
    if (secondBlock < 0.0f && ui->GetBlocks()[1]->IsVisible()) secondBlock = Now() - shown;
  }
  std::vector<float> pops;
  for (std::size_t k = 0; k < changes.size(); ++k) {
    // Hiding the icons and popping the first one fall in the same frame, so the count goes from 6
    // straight to 1 and zero is not seen.
    EXPECT_EQ(changes[k].first, k + 1);
    pops.push_back(changes[k].second);
  }
  ASSERT_EQ(pops.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(pops[k], 0.11f + 0.1f * static_cast<float>(k), 0.03f) << k;
  // 0.11 + 6 * 0.1 + 0.5 = 1.21 s, which the 1.4 s loop just covers.
  EXPECT_NEAR(secondBlock, 1.21f, 0.03f);
  EXPECT_EQ(ui->GetBlocks()[0]->GetTimeLabel()->text(), "Fight #1!");
  EXPECT_EQ(ui->GetBlocks()[1]->GetTimeLabel()->text(), "Fight #2!");
  // The second block holds the reveal until about 2.02 s.
  EXPECT_TRUE(ui->IsLocked());
  clock.StepSeconds(3.0f);
  EXPECT_FALSE(ui->IsLocked());
  EXPECT_EQ(VisibleBlocks(), 3u);
  EXPECT_FALSE(ui->GetBlocks()[1]->IsFinishShown());
  EXPECT_TRUE(ui->GetBlocks()[2]->IsFinishShown());
  EXPECT_FLOAT_EQ(ui->GetScrollBarValue(), 1.0f);
  EXPECT_EQ(confirmed, 0);
}

TEST_F(SweepGainApproachUITest, AnyButtonFirstSkipsToTheEndThenConfirmRunsTheActionAndKeepsTheScreen) {
  ui->ShowUI(std::vector<std::vector<RewardItem>>{Fight(3), Fight(3), Fight(3), Fight(3)}, [this] { ++confirmed; });
  // 0.03 s is still inside the first block's layout wait.
  clock.StepFrames(3, 0.01f);
  ASSERT_EQ(VisibleBlocks(), 1u);
  ASSERT_TRUE(Tap("GetButton"));
  EXPECT_EQ(VisibleBlocks(), 4u);
  EXPECT_EQ(confirmed, 0);
  // The skip fills the blocks within the click, but the lock and the scroll bar follow a frame
  // later.
  EXPECT_TRUE(ui->IsLocked());
  clock.StepFrames(2, 0.01f);
  EXPECT_FALSE(ui->IsLocked());
  EXPECT_FLOAT_EQ(ui->GetScrollBarValue(), 1.0f);
  // No further block is revealed after the skip.
  clock.StepSeconds(5.0f);
  EXPECT_EQ(VisibleBlocks(), 4u);

  ASSERT_TRUE(Tap("GetButton"));
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(ui->IsVisible());
  // This action only counts and starts no new showing, so the blocks stay cleared.
  EXPECT_EQ(VisibleBlocks(), 0u);

  // A close while locked also skips first; the second one closes.
  ui->ShowUI(std::vector<std::vector<RewardItem>>{Fight(3), Fight(3)}, [this] { ++confirmed; });
  clock.StepFrames(2, 0.01f);
  ASSERT_TRUE(Tap("BgContainer/CloseButton"));
  clock.StepFrames(3, 0.01f);
  EXPECT_TRUE(ui->IsVisible());
  ASSERT_TRUE(Tap("BgContainer/CloseButton"));
  clock.StepFrames(3, 0.01f);
  EXPECT_FALSE(ui->IsVisible());
  // Still the one from before: neither skipping nor closing runs the action.
  EXPECT_EQ(confirmed, 1);
}

TEST_F(SweepGainApproachUITest, AnEleventhFightMakesABlockAndClosingStopsTheRevealAndEmptiesTheBlocks) {
  std::vector<std::vector<RewardItem>> fights(11, Fight(1));
  ui->ShowUI(fights, nullptr);
  // A fight with one reward lasts 0.71 s, so the reveal is still on its first block and the skip
  // has to make the eleventh.
  clock.StepSeconds(0.3f);
  ASSERT_TRUE(Tap("GetButton"));
  EXPECT_EQ(ui->GetBlocks().size(), 11u);
  EXPECT_EQ(VisibleBlocks(), 11u);
  clock.StepFrames(2, 0.01f);

  ui->ShowUI(std::vector<std::vector<RewardItem>>{Fight(4), Fight(4)}, nullptr);
  // Past the layout wait and before the second icon at 0.21 s, so the close interrupts both the
  // reveal and a pop.
  clock.StepSeconds(0.2f);
  ui->SetVisible(false, false);
  clock.StepFrames(3, 0.01f);
  ASSERT_FALSE(ui->IsVisible());
  EXPECT_EQ(VisibleBlocks(), 0u);
  // Nothing of the stopped reveal runs on.
  clock.StepSeconds(3.0f);
  EXPECT_EQ(VisibleBlocks(), 0u);
  EXPECT_FALSE(ui->IsLocked());
}

TEST_F(SweepGainApproachUITest, OneFightPopsItsIconsAFifthApartAndASkipShowsThatFight) {
  ui->ShowUI(std::vector<std::vector<RewardItem>>{Fight(2), Fight(2)}, nullptr);
  // The earlier sweep needs only 1.62 s, so it has ended and left two blocks visible.
  clock.StepSeconds(3.0f);
  ui->ShowUI(Fight(3), [this] { ++confirmed; });
  EXPECT_TRUE(ui->IsLocked());
  clock.StepFrames(3, 0.01f);
  // One fight unlocks as soon as its pop starts, here with only the first icon shown.
  EXPECT_FALSE(ui->IsLocked());
  EXPECT_EQ(VisibleBlocks(), 1u);
  EXPECT_TRUE(ui->GetBlocks()[0]->IsFinishShown());
  EXPECT_EQ(VisibleIcons(0), 1u);
  // Slightly more than one 0.2 s step, so the second icon is due and the third is not.
  clock.StepSeconds(0.21f);
  EXPECT_EQ(VisibleIcons(0), 2u);
  clock.StepSeconds(0.2f);
  EXPECT_EQ(VisibleIcons(0), 3u);

  // A skip right after the opening shows this one fight, not the earlier sweep's two.
  ui->ShowUI(Fight(2), nullptr);
  ASSERT_TRUE(Tap("GetButton"));
  EXPECT_EQ(VisibleBlocks(), 1u);
  // The block still owns three icons from the showing before; the third must be hidden.
  EXPECT_EQ(VisibleIcons(0), 2u);
}

}  // namespace
