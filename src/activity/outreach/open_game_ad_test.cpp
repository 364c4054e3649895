// The opening pages: the pushed queue kept by the player's open functions, the one-way hand-out,
// the window's five layouts with the jump by page type, and the pages of a login's first push
// handed to the main-scene open queue one window at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "activity/activity_test_support.h"
#include "activity/daily/daily_goto_actions.h"
#include "activity/outreach/open_game_ad_mgr.h"
#include "activity/outreach/open_game_ad_ui.h"
#include "engine/ui/ui_button.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "proto/open_serv.pb.h"
#include "ui/ui_mgr.h"

namespace {

// Function ids that Functions() opens or locks: type 1 pages hinge on the first, types 2 and 3 on
// the second, type 4 on the third.
constexpr std::int32_t kAdStoreFunc = 13;
constexpr std::int32_t kAdActivityFunc = 22;
constexpr std::int32_t kAdLotteryEggFunc = 44;

// The jumps a page's button asks for, one text each.
class AdJumpRecorder final : public IDailyGotoActions {
 public:
  bool CheckFuncIsOpen(eFunctionTokenType) override { return true; }
  bool ShowScreen(const std::string& typeName) override { return Did("show " + typeName); }
  bool ShowAtTab(const std::string& typeName, std::int32_t tab) override { return Did("tab " + typeName + " " + std::to_string(tab)); }
  std::optional<bool> IsJoinedConsortia() override { return std::nullopt; }
  bool OpenFunctionScreen(eFunctionTokenType) override { return Did("script"); }
  bool ShowConsortiaScreen(eConsortiaScreen) override { return false; }
  // Runs the action at once, so a jump that asks for a frame's delay is already in calls when the
  // test looks.
  void DelayFrame(std::function<void()> action) override { action(); }
  bool WalkToScenePos(std::int32_t, engine::Vector3) override { return Did("walk"); }
  bool HasTeamPet(std::uint32_t) override { return true; }
  void Hint(const std::string& key) override { Did("hint " + key); }
  // Returns true so that a recorded jump also counts as done. ShowAtTab("StoreUI", 2) is kept as
  // "tab StoreUI 2".
  bool Did(std::string call) {
    calls.push_back(std::move(call));
    return true;
  }
  // In call order and never emptied here; a test with several cases clears it before each one.
  std::vector<std::string> calls;
};

// Whether the main scene may show its screens, as the test says.
class AdMainSceneVeto final : public IMainSceneUICheck {
 public:
  // Starts closed, so a push in a test does not show its pages until the test sets this.
  bool open = false;
  bool IsCanOpenMainSceneUI() override { return open; }
};

// The main screen, a plain screen under its name.
class AdMainScreen final : public BaseUI {
 public:
  // The resource name differs from "MainIconUI", the name SetUp registers this screen under and
  // the tests look it up by.
  std::string ResourceName() const override { return "BrocastUI"; }
};

// The layout goes into the record's index field and the tab into param1: AdPage(3, 4, 23) is an
// activity page in layout 4 that jumps to tab 23.
pb::MsgOpenGameADInfo AdPage(std::uint32_t type, std::uint32_t layout = 1, std::uint32_t param1 = 0, bool button = true) {
  pb::MsgOpenGameADInfo page;
  page.set_index(layout);
  page.set_isshowbutton(button);
  page.set_type(type);
  page.set_param1(param1);
  page.set_param2(0);
  return page;
}

// Runs the real managers on messages fed in as if from the server; only the jumps and the main
// scene's permission are replaced.
class OpenGameADTest : public ActivityMgrTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<OpenGameADUI>();
    UIMgr::Instance().RegisterUIType("MainIconUI", [] { return std::unique_ptr<BaseUI>(new AdMainScreen()); });
    ActivityMgrTest::SetUp();
    // The manager is given the address of a fixture member, so TearDown has to take it back before
    // the fixture is destroyed.
    MainSceneUIMgr::Instance().RegMainSceneUICheck(&mainScene);
    MainSceneOpenUIMgr::Instance().Init();
    OpenGameADMgr::Instance().Init();
    OpenGameADMgr::Instance().OnAdNotifyAction.Add(this, &OpenGameADTest::OnAdNotify);
    DailyGotoActions::SetCurrent(&jumps);
  }
  // Undoes SetUp in reverse order. The managers are singletons that outlive the fixture, so no
  // pointer to it, its jumps or its main-scene check may stay behind.
  void TearDown() override {
    DailyGotoActions::SetCurrent(nullptr);
    OpenGameADMgr::Instance().OnAdNotifyAction.Remove(this, &OpenGameADTest::OnAdNotify);
    OpenGameADMgr::Instance().Release();
    MainSceneOpenUIMgr::Instance().Release();
    MainSceneUIMgr::Instance().UnRegMainSceneUICheck(&mainScene);
    ActivityMgrTest::TearDown();
  }
  // Keeps the size alone, which is enough to tell the whole pushed list from the filtered queue:
  // three pushed pages with one locked give 3 here and 2 in the queue.
  void OnAdNotify(const std::vector<pb::MsgOpenGameADInfo>& pushed) { notified.push_back(pushed.size()); }
  static void Functions(std::initializer_list<std::pair<std::int32_t, bool>> functions) {
    pb::FunctionTokenSync sync;
    for (const auto& [func, open] : functions) {
      auto* info = sync.add_functiontokens();
      info->set_functype(func);
      info->set_isopen(open ? 1 : 0);
    }
    sync.set_ischange(false);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Goes in as a network message, so parsing, the filter by open function and the event all run as
  // they do for a server push.
  static void Push(const std::vector<pb::MsgOpenGameADInfo>& pages) {
    pb::MsgOpenGameADSync sync;
    for (const auto& p : pages) *sync.add_adinfos() = p;
    Receive(MSG_OPEN_GAMEAD_SYNC, sync);
  }
  // Lists the whole queue in order, including pages already handed out, because handing out moves
  // an index and removes nothing.
  static std::vector<std::uint32_t> KeptTypes() {
    std::vector<std::uint32_t> types;
    for (const auto& p : OpenGameADMgr::Instance().GetOpenGameAdInfoList()) types.push_back(p.type());
    return types;
  }

  AdJumpRecorder jumps;
  // One entry for each push that carried pages; an empty push adds none.
  std::vector<std::size_t> notified;
  AdMainSceneVeto mainScene;
};

// The event reports what was pushed and the queue holds what is open, so the two counts may
// differ: a single locked egg page gives one notification of 1 and an empty queue.
TEST_F(OpenGameADTest, APushKeepsThePagesWhoseFunctionIsOpenAndReplacesTheQueue) {
  const struct {
    const char* name;
    std::vector<pb::MsgOpenGameADInfo> pushed;
    std::vector<std::uint32_t> kept;
    std::vector<std::size_t> notified;
  } cases[] = {
      {"store open, egg locked", {AdPage(1), AdPage(4), AdPage(7)}, {1, 7}, {3}},
      {"activity pages with the activities open", {AdPage(2), AdPage(3, 1, 23)}, {2, 3}, {2}},
      {"every page locked", {AdPage(4)}, {}, {1}},
      {"an empty push", {}, {}, {}},
  };
  // The egg lottery alone is locked, so type 4 is the one type the cases lose; type 7 has no
  // function to wait for.
  Functions({{kAdStoreFunc, true}, {kAdActivityFunc, true}, {kAdLotteryEggFunc, false}});
  for (const auto& c : cases) {
    // Each case starts from a queue of two type 9 pages with one handed out, so a page left over
    // from the old queue would show among the kept types, even after an empty push.
    Push({AdPage(9), AdPage(9)});
    OpenGameADMgr::Instance().GetCurAdInfo();
    // Drops the entry made by the preparing push, leaving just what the case's own push reports.
    notified.clear();
    Push(c.pushed);
    EXPECT_EQ(KeptTypes(), c.kept) << c.name;
    EXPECT_EQ(notified, c.notified) << c.name;
    EXPECT_EQ(OpenGameADMgr::Instance().IsHaveAdHandle(), !c.kept.empty()) << c.name;
  }
}

// Covers the queue's index from start to end: it moves on with each page taken, starts over with a
// push, and goes with the list on a disconnect.
TEST_F(OpenGameADTest, PagesAreHandedOutOnceEachUntilTheNextPushAndADisconnectEmptiesTheQueue) {
  Functions({{kAdStoreFunc, true}});
  Push({AdPage(1, 1), AdPage(8, 2)});
  OpenGameADMgr& mgr = OpenGameADMgr::Instance();
  const pb::MsgOpenGameADInfo* first = mgr.GetCurAdInfo();
  const pb::MsgOpenGameADInfo* second = mgr.GetCurAdInfo();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->type(), 1u);
  EXPECT_EQ(second->type(), 8u);
  // Both pages are out, so the index is 2 and no longer below the list size of 2.
  EXPECT_FALSE(mgr.IsHaveAdHandle());
  EXPECT_EQ(mgr.GetCurAdInfo(), nullptr);
  // The handed-out pages stay in the list; having none left to hand out is not the same as an
  // empty list.
  EXPECT_EQ(mgr.GetOpenGameAdInfoList().size(), 2u);
  Push({AdPage(8)});
  EXPECT_TRUE(mgr.IsHaveAdHandle());
  // The page pushed just before has not been handed out, so the disconnect has something to throw
  // away.
  Disconnect();
  EXPECT_FALSE(mgr.IsHaveAdHandle());
  EXPECT_TRUE(mgr.GetOpenGameAdInfoList().empty());
}

// A push that cannot be parsed must be dropped before the old queue is cleared, or the player
// would lose pages that are still good.
TEST_F(OpenGameADTest, AnUnreadablePushKeepsTheQueue) {
  Push({AdPage(8), AdPage(8)});
  const std::vector<std::uint8_t> broken{0x0a, 0x05, 0x08};
  // Framed by hand, since Push can only send well-formed messages.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_OPEN_GAMEAD_SYNC, broken));
  EXPECT_EQ(KeptTypes(), (std::vector<std::uint32_t>{8, 8}));
}

// Adds the window itself. It is fetched after the base SetUp, which registers its type.
class OpenGameADUITest : public OpenGameADTest {
 protected:
  void SetUp() override {
    OpenGameADTest::SetUp();
    ui = OpenGameADUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  // Finds the button by the layout's name in the window, so it also works for a layout that is
  // hidden; null when there is no such object.
  engine::UIButton* JumpButton(std::uint32_t layout) const {
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), "ADPage" + std::to_string(layout) + "/OpenFuncButton");
    return go != nullptr ? go->GetComponent<engine::UIButton>() : nullptr;
  }

  OpenGameADUI* ui = nullptr;
};

// One window serves all the cases in turn, so each case also shows that the layout and record of
// the case before are gone.
TEST_F(OpenGameADUITest, EachPageShowsInItsLayoutAndItsButtonJumpsByType) {
  const struct {
    const char* name;
    pb::MsgOpenGameADInfo page;
    std::vector<std::string> jumps;
  } cases[] = {
      {"a store page", AdPage(1, 1, 2), {"tab StoreUI 2"}},
      {"an activity tab page", AdPage(3, 4, 23), {"tab ActivityUI 23"}},
      {"the egg page", AdPage(4, 5), {"show LotteryEggUI"}},
      {"a page of no known type", AdPage(7, 2), {}},
  };
  for (const auto& c : cases) {
    jumps.calls.clear();
    ui->ShowUI(&c.page);
    // A few frames let the opening finish before the window is examined.
    clock.StepFrames(3);
    ASSERT_TRUE(ui->IsVisible()) << c.name;
    ASSERT_NE(ui->GetShownPage(), nullptr) << c.name;
    EXPECT_EQ(ui->GetShownPage()->GetIndex(), c.page.index()) << c.name;
    engine::UIButton* button = JumpButton(c.page.index());
    ASSERT_NE(button, nullptr) << c.name;
    // Checks the button together with its parents, so a button switched on inside a hidden layout
    // would fail.
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << c.name;
    button->onClick.Invoke();
    clock.StepFrames(3);
    // The click closes the window whatever the type; a type without a target, such as 7, closes it
    // and records no jump.
    EXPECT_FALSE(ui->IsVisible()) << c.name;
    EXPECT_EQ(jumps.calls, c.jumps) << c.name;
  }
}

TEST_F(OpenGameADUITest, APageWithoutItsButtonOrWithoutALayout) {
  const pb::MsgOpenGameADInfo plain = AdPage(1, 3, 1, false);
  ui->ShowUI(&plain);
  clock.StepFrames(3);
  ASSERT_NE(ui->GetShownPage(), nullptr);
  EXPECT_EQ(ui->GetShownPage()->GetIndex(), 3u);
  // The layout is showing, so the button's own flag is what must be off.
  EXPECT_FALSE(JumpButton(3)->gameObject()->activeSelf());
  // ShowUI on an open window would just change its layout, so the window must be closed to prove
  // that the next record does not open it.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  // Layouts run from 1 to 5, so 6 names none.
  const pb::MsgOpenGameADInfo nowhere = AdPage(1, 6);
  ui->ShowUI(&nowhere);
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
}

// The main scene stays closed in this test, so the login's own showing takes no page and the
// openings get them all: layout 2, then 4, then none.
TEST_F(OpenGameADUITest, OpenedByNameItTakesTheNextPageOfTheQueue) {
  Push({AdPage(8, 2), AdPage(9, 4)});
  for (const std::uint32_t layout : {2u, 4u}) {
    ui->CheckLoadResource();
    // Opened without ShowUI, so no page has been given and the window has to fetch one while
    // opening.
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    ASSERT_NE(ui->GetShownPage(), nullptr) << layout;
    EXPECT_EQ(ui->GetShownPage()->GetIndex(), layout);
    ui->SetVisible(false, false);
    clock.StepFrames(3);
  }
  ui->SetVisible(true, false);
  clock.StepFrames(3);
  // With the queue used up the window still opens, but with each layout hidden.
  EXPECT_EQ(ui->GetShownPage(), nullptr);
}

TEST_F(OpenGameADUITest, ALoginsFirstPushShowsItsPagesOneWindowAtATimeThroughTheMainSceneQueue) {
  // Counts entries instead of testing for one, so a window queued twice would show as 2.
  const auto queued = [this] {
    const auto& list = MainSceneOpenUIMgr::Instance().GetReadyOpenUIList();
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), ui));
  };
  // 0 stands for no layout shown; real layouts start at 1.
  const auto shownLayout = [this] { return ui->GetShownPage() != nullptr ? ui->GetShownPage()->GetIndex() : 0u; };
  const auto open = [this] {  // as the open queue does once the main stage is idle
    ui->SetVisible(true, false);
  };
  const auto close = [this] { ui->SetVisible(false, false); };
  // Each step: what happens, then how often the window waits in the queue and the layout shown.
  const struct {
    const char* step;
    std::function<void()> act;
    // Stays 1 while the window is open: opening does not take it off the ready list, closing does.
    std::size_t queued;
    std::uint32_t shown;
  } steps[] = {
      {"an empty push", [] { Push({}); }, 0, 0},
      {"pages while the main scene may not show", [] { Push({AdPage(8, 2), AdPage(9, 6), AdPage(7, 4)}); }, 0, 0},
      {"the main scene may show before the main screen is up", [this] { mainScene.open = true; }, 0, 0},
      {"the main screen comes up", [] {
         // The pages have waited since the second step; this was the last condition missing, and
         // the window is queued without another push.
         BaseUI* main = UIMgr::Instance().GetUI("MainIconUI");
         main->CheckLoadResource();
         main->SetVisible(true, false);
       }, 1, 0},
      {"the queue opens the first page", open, 1, 2},
      {"its close hands out the next page with a layout", close, 1, 0},
      {"the second page", open, 1, 4},
      {"the last close", close, 0, 0},
      {"a quiet reconnect's push", [] { Push({AdPage(8, 2)}); }, 0, 0},
      {"opened by name it still takes that page", open, 0, 2},
      {"closed", close, 0, 0},
      {"back to login and a new login's push", [] {
         // The disconnect ends the login, so this push counts as a first one again and queues the
         // window, unlike the reconnect's push above.
         Disconnect();
         Push({AdPage(8, 3)});
       }, 1, 0},
      {"the new login's page", open, 1, 3},
      {"closed at last", close, 0, 0},
  };
  // The steps build on each other and cannot be reordered. The pushed layouts are 2, 6 and 4; 6
  // does not exist, so the first close leads straight to 4.
  for (const auto& s : steps) {
    s.act();
    clock.StepFrames(3);
    EXPECT_EQ(queued(), s.queued) << s.step;
    EXPECT_EQ(shownLayout(), s.shown) << s.step;
  }
  // Page 6 was used up as well when it was skipped, and the reconnect's page when the window was
  // opened by name.
  EXPECT_FALSE(OpenGameADMgr::Instance().IsHaveAdHandle());
}

}  // namespace
