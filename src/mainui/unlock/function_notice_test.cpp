/*
 * Drives the notice strip, its details page and the function-open screen through token messages,
 * button clicks and a stepped clock. The fixture loads three notices, starts the managers and
 * records their events; the tests then push open or closed functions and check list, labels and
 * visibility.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/unlock/function_notice_mgr.h"
#include "mainui/unlock/function_notice_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/function_token.pb.h"

namespace {

using F = eFunctionTokenType;

class FunctionNoticeTest : public MainUITest {
 protected:
  FunctionNoticeTest() {
    Register<FunctionNoticeUI>("FunctionNoticeUI");
    Register<FunctionNoticeDetailsUI>("FunctionNoticeDetailsUI");
    Register<FuncOpenUI>("FuncOpenUI");
  }
  // The managers start before the strip does, and the recording handlers are added before
  // EnterMain, so the tests see every event that follows. The table's rows are deliberately out of
  // key order.
  void SetUp() override {
    MainUITest::SetUp();
    // Functions 5, 9 and 12 under keys 30, 10 and 20.
    ConfigUtility::FilleConfig<std::uint32_t, FunctionNoticeConfig>(
        "n\nID\tFunctionID\tAtlasName\tSpriteName\tFunctionName\tUnlockShowWords\tIsPrompt\tPromptTime\tPromptParameter\t"
        "DelayTime\tPromptText\n"
        "30\t5\tUI1Atlas\tfn_c\tC\tWords C\t0\t0\t0\t0\tPrompt C\n"
        "10\t9\tUI1Atlas\tfn_a\tA\tWords A\t0\t0\t0\t0\tPrompt A\n"
        "20\t12\tUI1Atlas\tfn_b\tB\tWords B\t0\t0\t0\t0\tPrompt B\n",
        FunctionNoticeConfigMgr::Instance().config, "FunctionNotice");
    Messages("FuncOpenUI_1\tFriends are open\n");
    FunctionTokenMgr::Instance().Init();
    FunctionNoticeMgr::Instance().Init();
    MainSceneOpenUIMgr::Instance().Init();
    // Runs the open queue with each frame update, so a queued screen can open when a test steps
    // the clock.
    engine::FrameDriver::Instance().update.Add([] { MainSceneOpenUIMgr::Instance().Run(); });
    strip = FunctionNoticeUI::Instance();
    ASSERT_NE(strip, nullptr);
    strip->CheckLoadResource();
    strip->Init();
    FunctionNoticeMgr::Instance().OnNextOpenFunctionAction.Add([this](const FunctionNoticeConfig* c) {
      // Null, meaning no notice is left, is recorded as 0, which none of the table's keys uses.
      nextEvents.push_back(c == nullptr ? 0u : c->ID);
    });
    FunctionNoticeMgr::Instance().onFunctionNoticeChangeAction.Add([this] { ++changes; });
    EnterMain();
  }
  void TearDown() override {
    strip->Release();
    // Only one test calls Init on this screen, but it is released after each of them.
    if (FuncOpenUI* open = FuncOpenUI::Instance()) open->Release();
    MainSceneOpenUIMgr::Instance().Release();
    FunctionNoticeMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Builds one sync message from pairs of function type and open state and delivers it as if
  // received. An empty list still sends a message.
  static void Push(bool change, std::initializer_list<std::pair<std::int32_t, bool>> records) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(change);
    for (const auto& [type, open] : records) {
      pb::FunctionTokenInfo& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(type));
      info.set_isopen(open ? 1u : 0u);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Returns the table keys, not the function ids: key 10 stands for function 9, 20 for 12 and 30
  // for 5.
  static std::vector<std::uint32_t> Keys() {
    std::vector<std::uint32_t> out;
    for (const auto& n : FunctionNoticeMgr::Instance().FunctionNoticeList()) out.push_back(n->ID);
    return out;
  }
  static std::string Text(BaseUI* ui, const char* path) {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return label != nullptr ? label->text() : "<none>";
  }
  static void Click(BaseUI* ui, const char* path) {
    auto* button = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
    // A fatal assertion leaves only this helper; the calling test records the failure and runs on.
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }

  FunctionNoticeUI* strip = nullptr;
  std::vector<std::uint32_t> nextEvents;
  int changes = 0;
};

TEST_F(FunctionNoticeTest, TheListRunsByKeyAndShrinksAsFunctionsOpen) {
  // All three stay closed, so the whole list remains and key 10, the smallest, becomes the next
  // notice.
  Push(false, {{5, false}, {9, false}, {12, false}});
  EXPECT_EQ(Keys(), (std::vector<std::uint32_t>{10, 20, 30}));
  EXPECT_EQ(nextEvents, std::vector<std::uint32_t>{10});
  EXPECT_TRUE(strip->isHaveNextFunction());
  EXPECT_TRUE(strip->IsVisible());
  EXPECT_EQ(Text(strip, "Container/Container/FuncContainer/FunctionConditionLabel"), "Words A");
  // Opening a notice that is not first keeps the next one and raises no next event.
  Push(true, {{12, true}});
  // Function 12 belongs to key 20, the middle entry, so the front of the list stays the same.
  EXPECT_EQ(Keys(), (std::vector<std::uint32_t>{10, 30}));
  EXPECT_EQ(nextEvents, std::vector<std::uint32_t>{10});
  Push(true, {{9, true}});
  // Function 9 was the front entry; with key 20 already gone, key 30 follows.
  EXPECT_EQ(nextEvents, (std::vector<std::uint32_t>{10, 30}));
  EXPECT_EQ(Text(strip, "Container/Container/FuncContainer/FunctionConditionLabel"), "Words C");
  // The last one: none, exactly once; later pushes raise no next event but still the change.
  Push(true, {{5, true}});
  Push(false, {{5, true}, {9, false}});
  // The closing 0 appears once although two pushes found the list empty, because the manager
  // raises it only while it still holds a next notice.
  EXPECT_EQ(nextEvents, (std::vector<std::uint32_t>{10, 30, 0}));
  // One change for each of the five pushes, including those that left the next notice as it was.
  EXPECT_EQ(changes, 5);
  EXPECT_FALSE(strip->isHaveNextFunction());
  // Time has to pass before the strip counts as hidden.
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(strip->IsVisible());
  // A function closed again does not come back.
  EXPECT_TRUE(Keys().empty());
}

TEST_F(FunctionNoticeTest, TheStripShowsItsWordsOnlyAfterExpandingAndHidesThemBeforeCollapsing) {
  // No record is needed: the update alone makes the manager build its list, and no function in it
  // is open.
  Push(false, {});
  engine::GameObject* words = strip->GetFuncContainer();
  ASSERT_NE(words, nullptr);
  EXPECT_FALSE(words->activeSelf());
  Click(strip, "Container/Container/FunctionNoticeButton");
  EXPECT_TRUE(strip->IsExpand());
  EXPECT_FALSE(words->activeSelf()) << "shown before the movement ended";
  clock.StepSeconds(0.5f);
  EXPECT_TRUE(words->activeSelf());
  Click(strip, "Container/Container/FunctionNoticeButton");
  EXPECT_FALSE(strip->IsExpand());
  EXPECT_FALSE(words->activeSelf());
  clock.StepSeconds(0.5f);
  // Checked again after the movement, so an end-of-movement callback that showed the words after a
  // collapse would be caught.
  EXPECT_FALSE(words->activeSelf());
}

TEST_F(FunctionNoticeTest, TheDetailsPageWrapsBothWaysAndOneNoticeHidesTheButtons) {
  Push(false, {});
  Click(strip, "Container/Container/FunctionNoticeButton");
  clock.StepSeconds(0.5f);
  Click(strip, "Container/Container/FuncContainer/DetailsButton");
  FunctionNoticeDetailsUI* details = FunctionNoticeDetailsUI::Instance();
  ASSERT_NE(details, nullptr);
  clock.StepSeconds(0.5f);
  ASSERT_TRUE(details->IsVisible());
  // Opening the details has collapsed the strip that was expanded above.
  EXPECT_FALSE(strip->IsExpand());
  EXPECT_EQ(details->GetTotal(), 3);
  const char* label = "ContentContainer/FunctionConditionLabel";
  // Holds the page shown on opening, followed by one text per click. Three steps right from A give
  // B, C and A again, and one step left from A wraps to C.
  std::vector<std::string> pages{Text(details, label)};
  for (int i = 0; i < 3; ++i) {
    Click(details, "ContentContainer/RightButton");
    pages.push_back(Text(details, label));
  }
  Click(details, "ContentContainer/LeftButton");
  pages.push_back(Text(details, label));
  EXPECT_EQ(pages, (std::vector<std::string>{"Prompt A", "Prompt B", "Prompt C", "Prompt A", "Prompt C"}));
  // Two open while the screen shows: one left, the paging buttons go.
  Push(true, {{9, true}, {12, true}});
  // Functions 9 and 12 take keys 10 and 20 with them, leaving only key 30.
  EXPECT_EQ(details->GetTotal(), 1);
  EXPECT_FALSE(details->GetParentGO()->transform()->Find("ContentContainer/LeftButton")->gameObject()->activeSelf());
  EXPECT_FALSE(details->GetParentGO()->transform()->Find("ContentContainer/RightButton")->gameObject()->activeSelf());
  // The last one closes the screen.
  Push(true, {{5, true}});
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(details->IsVisible());
}

TEST_F(FunctionNoticeTest, TheOpenScreenIsQueuedForItsFiveFunctionsOnly) {
  FuncOpenUI* open = FuncOpenUI::Instance();
  ASSERT_NE(open, nullptr);
  // The fixture does not start this screen, so the test does it before the first push.
  open->Init();
  Push(false, {});
  const struct {
    F type;
    bool queued;
  } cases[] = {{F::eFTT_Consortia, true}, {F::eFTT_Friend, true},  {F::eFTT_PvpLeague, true},
               {F::eFTT_Hunter, true},    {F::eFTT_FightNpc, true}, {F::eFTT_Store, false}};
  // Each case opens one function and looks for the screen in the queue straight after the push,
  // before a clock step can open it. Store comes last as the case that must not be queued.
  for (const auto& c : cases) {
    Push(true, {{static_cast<std::int32_t>(c.type), true}});
    const auto& queue = MainSceneOpenUIMgr::Instance().GetReadyOpenUIList();
    const bool queued = std::find(queue.begin(), queue.end(), open) != queue.end();
    EXPECT_EQ(queued, c.queued) << static_cast<int>(c.type);
    if (!queued) continue;
    EXPECT_EQ(open->GetFuncTokenType(), c.type);
    clock.StepSeconds(0.5f);
    ASSERT_TRUE(open->IsVisible());
    if (c.type == F::eFTT_Friend) {
      EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(open->GetParentGO(), "FuncIcon")->spriteName, "MainIcon4");
      EXPECT_EQ(Text(open, "TitleBody/Label"), "Friends are open");
    }
    // Closed before the next case, so that a screen left open cannot affect its result.
    Click(open, "BgContainer/BlurButton");
    clock.StepSeconds(0.5f);
    EXPECT_FALSE(open->IsVisible());
  }
}

}  // namespace
