#include "pet/ui/pet_gift_bag_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "core/services/time_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

// Half a second past a whole one, so each whole second moved on crosses one boundary.
constexpr std::int64_t kStartMillis = 1'700'000'000'500;
constexpr std::uint32_t kStart = 1'700'000'000;

class PetGiftBagUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    Messages("PetGiftBagUI_0\t{0} bundle\n");
    TimeMgr::SetClockSource([this] { return reading; });
    ServerTimeMgr::Instance().SetClockSource([this] { return reading; });
    TimeMgr::Instance().Init();
    ConfigUtility::FilleConfig<std::int32_t, PetExclusiveItemConfig>(
        "n\nID\tPetID\tTotalValue\tItem\tItemNumber\tPrice\n1\t4\t100\t5;7;9\t2;3\t10\n2\t8\t100\t5\t1\t10\n",
        PetExclusiveItemConfigMgr::Instance().config, "petexclusiveitem");
    auto pet = std::make_shared<PetConfig>();
    pet->ID = 4;
    pet->Name = "Mossling";
    PetConfigMgr::Instance().config.Add(4, pet);
    ui = PetGiftBagUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  void TearDown() override {
    ui->Release();
    PetConfigMgr::Instance().config.Clear();
    PetExclusiveItemConfigMgr::Instance().config.Clear();
    PetScreenPorts::Instance().showActivityTab = nullptr;
    PetScreenPorts::Instance().showStoreGiftBag = nullptr;
    PetScreenPorts::Instance().isActivityOpen = nullptr;
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    TimeMgr::SetClockSource(nullptr);
    DialogTest::TearDown();
  }
  // Moves the device (and so the server) clock on and lets the time manager raise its seconds.
  void Advance(std::int64_t seconds) {
    reading.unixMillis += seconds * 1000;
    TimeMgr::Instance().Run();
    Frames();
  }
  // Open and close requests are queued; a few frames let them run.
  void Frames() {
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
  std::string Text(const char* path) const {
    return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path)->text();
  }

  LocalClockReading reading{.unixMillis = kStartMillis, .utcOffsetSeconds = 0};
  PetGiftBagUI* ui = nullptr;
};

TEST(PetGiftBagFormat, HoursWrapAtADay) {
  const struct {
    std::uint32_t seconds;
    const char* text;
  } cases[] = {{1, "00:00:01"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}};
  for (const auto& c : cases) EXPECT_EQ(PetGiftBagUI::FormatLeftTime(c.seconds), c.text) << c.seconds;
}

TEST_F(PetGiftBagUITest, ShowsNamesItemsWithDefaultCountAndCountsDown) {
  ui->ShowUI(4, kStart + 3725);
  Frames();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Text("PetNameLabel"), "Mossling");
  EXPECT_EQ(Text("GiftBagNameLabel"), "Mossling bundle");
  EXPECT_EQ(Text("TimeLabel"), "01:02:05");
  auto* grid = ui->GetGrid();
  ASSERT_EQ(grid->GetCount(), 3);
  const struct {
    std::uint32_t id, count;
  } items[] = {{5, 2}, {7, 3}, {9, 1}};
  for (const auto& it : items) {
    ASSERT_NE(grid->GetValue(it.id), nullptr) << it.id;
    const auto& reward = grid->GetValue(it.id)->GetRwdItemWidget()->GetRewardItem();
    ASSERT_TRUE(reward.has_value()) << it.id;
    EXPECT_EQ(reward->rwdType, eRewardItemType::eRTT_Item);
    EXPECT_EQ(reward->number, it.count) << it.id;
  }
  Advance(5);
  EXPECT_EQ(Text("TimeLabel"), "01:02:00");
}

TEST_F(PetGiftBagUITest, ClosesItselfWhenTheOfferEnds) {
  ui->ShowUI(4, kStart + 2);
  Frames();
  ASSERT_TRUE(ui->IsVisible());
  Advance(1);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(Text("TimeLabel"), "00:00:01");
  Advance(1);
  EXPECT_FALSE(ui->IsVisible());
  // An offer already over shows once and closes on the next tick.
  ui->ShowUI(4, kStart);
  Frames();
  EXPECT_TRUE(ui->IsVisible());
  Advance(1);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(PetGiftBagUITest, MissingRowsShowNothingAndTheGridKeepsOnlyTheBagsItems) {
  ui->ShowUI(99, kStart + 100);  // no bag for this species
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  ui->ShowUI(8, kStart + 100);  // a bag whose species has no row
  Frames();
  EXPECT_FALSE(ui->IsVisible());
  ui->ShowUI(4, kStart + 100);
  Frames();
  ASSERT_EQ(ui->GetGrid()->GetCount(), 3);
  PetExclusiveItemConfigMgr::Instance().config.Clear();
  ConfigUtility::FilleConfig<std::int32_t, PetExclusiveItemConfig>(
      "n\nID\tPetID\tTotalValue\tItem\tItemNumber\tPrice\n1\t4\t100\t7\t6\t10\n",
      PetExclusiveItemConfigMgr::Instance().config, "petexclusiveitem");
  ui->ShowUI(4, kStart + 100);
  ASSERT_EQ(ui->GetGrid()->GetCount(), 1);
  EXPECT_EQ(ui->GetGrid()->GetValue(7)->GetRwdItemWidget()->GetRewardItem()->number, 6u);
}

// The buy button opens the activity screen's all-server gift bag tab while that activity runs,
// whatever store bag sells the offer; only while none runs does it go to the store's bag that
// sells the offer, and an offer without one, or whose bag the store does not sell, still goes to
// the activity tab.
TEST_F(PetGiftBagUITest, BuyGoesToTheAllServerGiftBagTabAndToTheStoresBagOnlyWithoutTheActivity) {
  const struct {
    bool activityRuns;
    std::uint32_t bag;
    std::uint32_t store, activity;
  } cases[] = {{true, 0, 0, 16}, {true, 6, 0, 16}, {false, 0, 0, 16}, {false, 6, 6, 0}, {false, 7, 7, 16}};
  for (const auto& c : cases) {
    std::uint32_t store = 0, activity = 0;
    std::int32_t asked = 0;
    PetScreenPorts::Instance().isActivityOpen = [&](std::int32_t type) {
      asked = type;
      return c.activityRuns;
    };
    PetScreenPorts::Instance().showActivityTab = [&](std::int32_t tab) { activity = static_cast<std::uint32_t>(tab); };
    PetScreenPorts::Instance().showStoreGiftBag = [&](std::uint32_t bag) {
      store = bag;
      return bag == 6;
    };
    ui->ShowUI(4, kStart + 100, c.bag);
    Frames();
    ASSERT_TRUE(ui->IsVisible()) << c.bag;
    EngineExtends::FindChildWithPath(ui->GetParentGO(), "BuyButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames();
    EXPECT_EQ(asked, 16) << c.bag;
    EXPECT_EQ(store, c.store) << c.activityRuns << " " << c.bag;
    EXPECT_EQ(activity, c.activity) << c.activityRuns << " " << c.bag;
    EXPECT_FALSE(ui->IsVisible()) << c.bag;
  }
}

}  // namespace
