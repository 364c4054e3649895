// The quest book: tab choice, visibility and red points, the return to the last page, and the
// main page's rows (order, progress, rewards).
#include "quest/ui/quest_info_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/charge.pb.h"
#include "proto/function_token.pb.h"
#include "quest/quest_test_support.h"
#include "rune/manager/rune_mgr.h"
#include "store/card/month_card_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

using E = eQuestStatus;
using TT = eQuestTargetType;
using Tab = eQuestInfoUITabType;

// Stands in for the daily tasks, so a test decides with one flag whether a task reward waits.
// Setting the flag tells nobody; the book sees it only when something makes it compute its red
// points again.
class FakeDaily final : public IQuestDailySource {
 public:
  bool IsHaveTaskRedPoint() override { return red; }
  bool red = false;
};

class QuestInfoUITest : public quest_test::QuestTest {
 protected:
  // The screen type is registered before Instance() asks for it, and the managers are up before
  // the book is loaded. The tab container is asserted here because TabOf uses it unchecked in the
  // tests.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<QuestInfoUI>();
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    QuestDailyPorts::Instance().SetDailySource(&daily);
    ui = QuestInfoUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    ASSERT_NE(ui->GetTabContainer(), nullptr);
  }
  // GoogleTest runs this even after a failed assertion in SetUp, so ui may still be null. The book
  // is hidden and three frames pass while the managers still stand; they are then released in the
  // reverse of their start order.
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    clock.StepFrames(3);
    MonthCardMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  // Pushes the state of both functions on each call, so whatever is not named in the list is
  // closed. Functions({21}) sends 21 open and 25 closed, and Functions({}) closes both.
  static void Functions(std::initializer_list<std::int32_t> open) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(true);
    for (std::int32_t f : {21, 25}) {
      pb::FunctionTokenInfo& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(f));
      info.set_isopen(std::find(open.begin(), open.end(), f) != open.end() ? 1u : 0u);
    }
    Push(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Pushes one month card of type 1 together with the two flags of the forever card, so a single
  // call replaces the whole card state a case depends on.
  static void Cards(std::uint32_t leftDay, bool takenToday, bool forever, bool foreverTaken) {
    pb::MsgMonthCardInfoSync sync;
    auto* card = sync.add_monthdiamond();
    card->set_type(1);
    card->set_leftday(leftDay);
    card->set_istodaygetmonthdiamond(takenToday);
    sync.set_havebuyforevercard(forever);
    sync.set_istodaygetforeverdiamond(foreverTaken);
    Push(MSG_MONTHCARD_INFO_SYNC, sync);
  }
  QuestInfoTabWidget* TabOf(Tab t) const { return ui->GetTabContainer()->GetQuestTabWidget(t); }
  // The main page's row names in the grid's order.
  std::vector<std::string> RowOrder() const {
    std::vector<std::string> out;
    engine::UIGrid* grid = ui->GetMainModule()->GetQuestGrid()->GetUIGrid();
    for (engine::Transform* child : grid->GetChildList()) out.push_back(child->gameObject()->name());
    return out;
  }

  QuestInfoUI* ui = nullptr;
  FakeDaily daily;
};

TEST_F(QuestInfoUITest, ATabShowsItsPageAndTheBookReopensOnTheLastOne) {
  Functions({});
  // The quest icon opens the daily page, even while the daily tab is hidden.
  ui->ShowUIByTabType(2);
  clock.StepFrames(2);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetDailyModule()->IsVisible());
  EXPECT_FALSE(ui->GetMainModule()->IsVisible());
  EXPECT_TRUE(TabOf(Tab::eQIUITT_Daily)->IsSelected());
  // Selection and visibility are separate: the hidden tab is still the selected one, because the
  // page was asked for by its type and not by a click.
  EXPECT_FALSE(TabOf(Tab::eQIUITT_Daily)->IsVisible()) << "the daily function is closed";
  EXPECT_FALSE(TabOf(Tab::eQIUITT_Achievement)->IsVisible());
  // A tab click switches the page.
  ASSERT_TRUE(engine::UIDriver::Click(TabOf(Tab::eQIUITT_Main)->GetRoot()));
  EXPECT_TRUE(ui->GetMainModule()->IsVisible());
  EXPECT_FALSE(ui->GetDailyModule()->IsVisible());
  EXPECT_EQ(ui->GetLastTabType(), Tab::eQIUITT_Main);
  // Closed and opened plainly: the page shown last; the function opening shows the daily tab.
  ui->ShowUIByTabType(2);
  ui->SetVisible(false, false);
  clock.StepFrames(2);
  // Hiding puts the current tab back to main, while the last tab keeps the daily page. The plain
  // reopening below depends on that second value.
  EXPECT_EQ(ui->GetTabType(), Tab::eQIUITT_Main);
  EXPECT_EQ(ui->GetLastTabType(), Tab::eQIUITT_Daily);
  Functions({21, 25});
  // No tab is passed here, so the page can come only from the remembered one.
  ui->SetVisible(true, false);
  clock.StepFrames(2);
  EXPECT_TRUE(ui->GetDailyModule()->IsVisible());
  EXPECT_TRUE(TabOf(Tab::eQIUITT_Daily)->IsSelected());
  EXPECT_TRUE(TabOf(Tab::eQIUITT_Daily)->IsVisible());
  EXPECT_TRUE(TabOf(Tab::eQIUITT_Achievement)->IsVisible()) << "the achievement function is open";
}

TEST_F(QuestInfoUITest, TheDailyRedPointAsksTheFunctionThenTheCardsThenTheDailyTasks) {
  // One row is the pushed state and the expected answer: the function, the month card's days and
  // whether it was taken today, the forever card and whether it was taken, a waiting task, then
  // red.
  struct Case {
    const char* why;
    bool functionOpen;
    std::uint32_t leftDay;
    bool takenToday, forever, foreverTaken, tasks;
    bool red;
  };
  // The first case has everything waiting (30 days untaken, the forever card untaken, a task) and
  // still expects false, so the closed function wins over the rest. In the later cases any one
  // open reason is enough. The last case must end with the red point off, since the check after
  // the loop starts from there.
  const std::vector<Case> cases = {
      {"function closed: off whatever waits", false, 30, false, true, false, true, false},
      {"a month card's diamonds not taken", true, 30, false, false, false, false, true},
      {"taken today", true, 30, true, false, false, false, false},
      {"an expired card", true, 0, false, false, false, false, false},
      {"the forever card's diamonds not taken", true, 0, false, true, false, false, true},
      {"a task's reward waits", true, 0, false, true, true, true, true},
      {"nothing waits", true, 0, false, true, true, false, false},
  };
  ui->ShowUIByTabType(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.functionOpen) Functions({21});
    else Functions({});
    // Set before the card push, because that push is the last event of a case and has to find the
    // new flag when the red points are computed.
    daily.red = c.tasks;
    Cards(c.leftDay, c.takenToday, c.forever, c.foreverTaken);
    EXPECT_EQ(ui->GetDailyModule()->IsHaveRedPoint(), c.red);
    EXPECT_EQ(TabOf(Tab::eQIUITT_Daily)->IsRed(), c.red);
    EXPECT_EQ(ui->IsHaveRedPoint(), c.red);
    // The book's own red point follows the daily tab here, but the main tab must not light up with
    // it.
    EXPECT_FALSE(TabOf(Tab::eQIUITT_Main)->IsRed());
  }
  // The pet screen's close recomputes them.
  daily.red = true;
  // The flag has changed but no push followed, so the tab still shows the result of the last case.
  EXPECT_FALSE(TabOf(Tab::eQIUITT_Daily)->IsRed());
  ui->RefreshPetInfoRedPoint();
  EXPECT_TRUE(TabOf(Tab::eQIUITT_Daily)->IsRed());
}

TEST_F(QuestInfoUITest, MainRowsOrderByTypeThenStatusAndShowProgressAndRewards) {
  // Target 31 needs a count of two, so the progress of 1 pushed below leaves it open. The two talk
  // targets share one NPC and differ only in their completed flag.
  auto a = Target(31, TT::eQTT_CatchPet, 0, 0, 2);
  auto b = Target(32, TT::eQTT_TalkWithNpc, 1001);
  auto c = Target(33, TT::eQTT_TalkWithNpc, 1001);
  auto reward = std::make_shared<QuestRewardConfig>();
  reward->ID = 7;
  reward->Gold = 500;
  reward->Diamond = 20;
  reward->ItemId = {2001};
  reward->ItemNumber = {3};
  auto item = std::make_shared<ItemConfig>();
  item->ID = 2001;
  ItemConfigMgr::Instance().config.Set(2001, item);
  Quest(5, eQuestType::eQT_MainLine, {a, b, c});
  // The table hands out its config as const, so the cast is what lets the reward be attached to
  // quest 5. It has to happen after Quest(5, ...) has made the entry and before the page builds
  // its rows.
  std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(5))->QuestReward = reward;
  Quest(6, eQuestType::eQT_MainLine, {a});
  Quest(4, eQuestType::eQT_Branch, {a});
  // The quests are sent in the order 5, 6, 4, which is not the expected row order, so the rows
  // cannot pass by keeping the order of the push.
  Full({Info(Base(5, E::eQS_InComplete), {{31, 1, false}, {32, 0, true}, {33, 0, false}}),
        Info(Base(6, E::eQS_Complete), {{31, 2, true}}), Info(Base(4, E::eQS_Complete), {{31, 2, true}})});
  ui->ShowUIByTabType(1);
  clock.StepFrames(2);
  // The names carry the sort order: 101000006 reads as type 1, status 01, quest 6. The completed
  // main quest 6 therefore precedes the open quest 5 (102000005), and branch quest 4 comes last
  // although it is complete.
  EXPECT_EQ(RowOrder(), (std::vector<std::string>{"101000006", "102000005", "201000004"}));
  MainQuestInfoWidget* row = ui->GetMainModule()->GetQuestGrid()->GetValue(5);
  ASSERT_NE(row, nullptr);
  engine::GameObject* go = row->GetGameObject();
  // Counts finished targets, not the progress within one: only 32 is done, which gives 1/3 and a
  // bar of one third. The 1 of 2 on target 31 adds nothing.
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(go, "TitleContainer/TargetProgressBar/NumberLabel")->text(), "1/3");
  EXPECT_NEAR(EngineExtends::GetChildControl<engine::UIProgressBar>(go, "TitleContainer/TargetProgressBar")->value(), 1.0f / 3, 1e-4f);
  EXPECT_FALSE(row->IsFinished()) << "the first target is short of its count";
  EXPECT_TRUE(EngineExtends::FindChildWithPath(go, "ButtonContainer/GoButton", false)->activeSelf());
  // Three rewards, then empty frames up to the fifth cell, hidden beyond.
  for (std::size_t i = 0; i < MainQuestInfoWidget::kRewardCells; ++i) {
    SCOPED_TRACE(i);
    // Gold, diamonds and the item fill one cell each; the item's number of 3 does not take three
    // cells.
    EXPECT_EQ(row->GetRewardCell(i)->GetRewardItem().has_value(), i < 3);
    EXPECT_EQ(row->GetRewardCell(i)->IsVisible(), i < MainQuestInfoWidget::kShownCells);
  }
  // A count pushed while the page is open refreshes the row; the finished quest shows done.
  TargetSync(5, 0, {31, 2, true});
  // The same row pointer is read again, so the push must refresh the row in place. The row counts
  // as finished at 2/3, with only the talk of target 33 left.
  EXPECT_TRUE(row->IsFinished());
  EXPECT_TRUE(EngineExtends::FindChildWithPath(go, "ButtonContainer/DoneButton", false)->activeSelf());
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(go, "TitleContainer/TargetProgressBar/NumberLabel")->text(), "2/3");
}

}  // namespace
