/*
 * Drives the fly-out screen with a stepped clock and checks its queue length, slot index and tag
 * contents. The fixture registers the screen, supplies the reward names and moves time on before
 * the first reward. Tests then queue rewards, step the clock so that Run can start tags, and read
 * the clones below the root. Slots are recognised by the end height of each tag's position tween,
 * from 300 at the top down to 0 in steps of 60.
 */
#include "mainui/reward/reward_fly_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "engine/core/transform.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "ui/dialog/common_ui_tool.h"

namespace {

using T = eRewardItemType;

class RewardFlyUITest : public MainUITest {
 protected:
  // The fixture's constructor runs before SetUp, so the screen is registered by the time Instance
  // is asked for it.
  RewardFlyUITest() { Register<RewardFlyUI>("RewardFlyUI"); }
  void SetUp() override {
    MainUITest::SetUp();
    Messages("RewardName_1\tGold\nRewardName_2\tDiamonds\nRewardName_100\tExperience\n");
    fly = RewardFlyUI::Instance();
    ASSERT_NE(fly, nullptr);
    // The last start time begins at 0, so without this second the first reward would fail the
    // spacing check and not start at once.
    clock.StepSeconds(1.0f);
  }
  // The tags below the root (the template excepted), in creation order.
  std::vector<engine::GameObject*> Tags() const { return Clones(fly->GetParentGO(), "FlyRwdWidget"); }
  static engine::UILabel* Name(engine::GameObject* tag) {
    return tag->transform()->Find("ItemNameLabel")->gameObject()->GetComponent<engine::UILabel>();
  }
  // Each tag's slot height by its text, read as it shows.
  std::map<std::string, float> Slots() const {
    std::map<std::string, float> out;
    // Keyed by text, so tags with equal text would collapse into one entry; the caller gives each
    // reward its own count.
    for (engine::GameObject* t : Tags()) out[Name(t)->text()] = t->GetComponent<engine::TweenPosition>()->to.y;
    return out;
  }

  RewardFlyUI* fly = nullptr;
};

TEST_F(RewardFlyUITest, TenRewardsStartAtTheSpacingInSlotsZeroToFiveThenAgain) {
  std::vector<RewardItem> list;
  // Counts run from 2 to 11 because a count of 1 would drop the number from the text.
  for (uint32_t n = 2; n < 12; ++n) list.emplace_back(T::eRTT_Gold, 0u, n, 0u);
  fly->ShowRewardItemList(list, true);
  EXPECT_TRUE(fly->IsVisible());
  EXPECT_EQ(fly->GetQueuedCount(), 9u) << "the first starts at once";
  clock.StepSeconds(0.3f);
  EXPECT_EQ(fly->GetQueuedCount(), 9u) << "not before 0.35 s";
  // 0.3 + 0.1 = 0.4 s since the first start, which is past the 0.35 s spacing, so one more leaves
  // the queue.
  clock.StepSeconds(0.1f);
  EXPECT_EQ(fly->GetQueuedCount(), 8u);
  std::map<std::string, float> slots = Slots();
  for (int frame = 0; frame < 40; ++frame) {
    clock.Step();
    // merge keeps entries already present, so texts seen earlier survive after their tag has been
    // reused for another reward.
    slots.merge(Slots());
  }
  EXPECT_EQ(fly->GetQueuedCount(), 0u);
  EXPECT_EQ(slots, (std::map<std::string, float>{{"Gold * 2", 300}, {"Gold * 3", 240}, {"Gold * 4", 180}, {"Gold * 5", 120},
                                                  {"Gold * 6", 60}, {"Gold * 7", 0}, {"Gold * 8", 300}, {"Gold * 9", 240},
                                                  {"Gold * 10", 180}, {"Gold * 11", 120}}));
}

TEST_F(RewardFlyUITest, TheTurnStartsAtTheTopAfterTwoAndAHalfQuietSeconds) {
  struct Case {
    float gap;
    std::uint32_t slot;
  };
  // A gap of 1 s keeps the turn, so the second tag takes slot 1 and the index becomes 2; after 3 s
  // it takes slot 0 and the index becomes 1.
  for (const Case c : {Case{1.0f, 1}, Case{3.0f, 0}}) {
    SCOPED_TRACE(c.gap);
    // Five quiet seconds return the index to 0, whatever the previous case left.
    clock.StepSeconds(5.0f);
    fly->ShowRewardItemList({RewardItem(T::eRTT_Gold, 0u, 1u, 0u)}, true);
    EXPECT_EQ(fly->GetIndex(), 1u);
    clock.StepSeconds(c.gap);
    fly->ShowRewardItemList({RewardItem(T::eRTT_Gold, 0u, 1u, 0u)}, true);
    EXPECT_EQ(fly->GetIndex(), c.slot + 1);
  }
}

TEST_F(RewardFlyUITest, TheNameShowsTheCountAboveOneInTheQualityColour) {
  const struct {
    RewardItem reward;
    std::string text;
    // The icon's quality; none where the icon refuses the record and keeps what it showed.
    std::optional<std::uint32_t> quality;
  } cases[] = {
      {RewardItem(T::eRTT_Diamond, 0u, 0u, 0u), "Diamonds", std::nullopt},
      {RewardItem(T::eRTT_Diamond, 0u, 1u, 0u), "Diamonds", RewardItem(T::eRTT_Diamond, 0u, 1u, 0u).GetRank()},
      {RewardItem(T::eRTT_Exp, 0u, 7u, 0u), "Experience * 7", 2u},
  };
  for (const auto& c : cases) {
    clock.StepSeconds(5.0f);
    fly->ShowRewardItemList({c.reward}, true);
    clock.Step();
    engine::UILabel* label = nullptr;
    for (engine::GameObject* t : Tags()) {
      if (t->activeSelf() && Name(t)->text() == c.text) label = Name(t);
    }
    ASSERT_NE(label, nullptr) << c.text;
    if (!c.quality) continue;
    const engine::Color want = CommonUITool::GetQuailtyColor(*c.quality);
    EXPECT_EQ(std::tie(label->color.r, label->color.g, label->color.b), std::tie(want.r, want.g, want.b)) << c.text;
  }
}

TEST_F(RewardFlyUITest, RewardsNotAskedAtOnceWaitForTheMainScene) {
  fly->ShowRewardItemList({RewardItem(T::eRTT_Gold, 0u, 3u, 0u)}, false);
  clock.StepSeconds(1.0f);
  EXPECT_EQ(fly->GetQueuedCount(), 1u);
  // Entering the main scene is enough: Run starts the waiting reward without another call.
  EnterMain();
  clock.StepSeconds(0.4f);
  EXPECT_EQ(fly->GetQueuedCount(), 0u);
  fly->ShowRewardItemList({}, true);
  EXPECT_EQ(fly->GetQueuedCount(), 0u);
}

}  // namespace
