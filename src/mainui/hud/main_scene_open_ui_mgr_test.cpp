#include "mainui/hud/main_scene_open_ui_mgr.h"

#include <gtest/gtest.h>

#include "login/login_mgr.h"
#include "mainui/hud/enter_game_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/hud/main_ui_test_support.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/message_box_ui.h"

namespace {

// An unset waiting name means the guide is running but waits for no screen.
class FakeGuide : public IMainUIGuidePort {
 public:
  bool guiding = true;
  std::optional<std::string> waiting;
  bool IsGuiding() override { return guiding; }
  std::optional<std::string> GetCurWaitingUIName() override { return waiting; }
};

// One object serves three ports, so a test sets all account state in one place. Answering clears
// the offer, as a settled question must not be asked again.
class FakeAccount : public IMainUIChargePort, public IMainUIFieldPetPort, public IMainUIRuneTowerPort {
 public:
  bool allFirstCharge = false;
  std::optional<FieldPetOffer> offer;
  std::vector<bool> answers;
  bool towerFight = false;
  bool IsGetAllFirstChargeRwd() override { return allFirstCharge; }
  std::optional<FieldPetOffer> GetFieldPetOffer() override { return offer; }
  void ContinueFight(bool c) override {
    answers.push_back(c);
    offer.reset();
  }
  bool IsInFight() override { return towerFight; }
};

class OpenQueueTest : public MainUITest {
 protected:
  void SetUp() override {
    // The names are registered before the base setup runs, so the tests can ask the screen manager
    // for these screens.
    for (const char* name : {"AUI", "BUI", "CUI", "NpcTalkUI", "RewardUI", "RuneTowerNpcTalkUI", "FirstChargeRewardUI",
                             "PetDexUI"}) {
      Register(name);
    }
    MainUITest::SetUp();
    MainUIPorts::Instance().charge = account;
    MainUIPorts::Instance().fieldPet = account;
    MainUIPorts::Instance().runeTower = account;
    for (IGameModule* m : Modules()) m->Init();
    // Runs the modules once a frame; without it the delay in Run would never be checked and
    // nothing queued would open by itself.
    engine::FrameDriver::Instance().update.Add([this] {
      for (IGameModule* m : Modules()) m->Run();
    });
    EnterMain();
    clock.StepSeconds(1.2f);
  }
  void TearDown() override {
    for (IGameModule* m : Modules()) m->Release();
    MainUITest::TearDown();
  }
  // The main-scene manager comes first because the pop-up queue registers its veto with it during
  // Init.
  static std::vector<IGameModule*> Modules() {
    return {&MainSceneUIMgr::Instance(), &MainSceneOpenUIMgr::Instance(), &EnterGameOpenUIMgr::Instance()};
  }
  static BaseUI* UI(const char* name) { return UIMgr::Instance().GetUI(name); }
  // The stand-ins that are open, in the order asked.
  static std::vector<std::string> Open(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) {
      if (UI(n)->IsVisible()) out.emplace_back(n);
    }
    return out;
  }
  // The frames after the close give the next screen time to appear before the test looks.
  void Close(const char* name) {
    UI(name)->SetVisible(false, false);
    clock.StepFrames(3);
  }

  MainSceneOpenUIMgr& queue = MainSceneOpenUIMgr::Instance();
  EnterGameOpenUIMgr& enter = EnterGameOpenUIMgr::Instance();
  std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
};

using Names = std::vector<std::string>;

// Queued with priorities 0, 200 and 300, the screens must open as CUI, BUI, AUI. CUI is queued
// twice but takes one place. The main scene is blocked from the first OpenUI, before anything is
// visible, until the last close.
TEST_F(OpenQueueTest, HigherPrioritiesOpenFirstOnePerCloseAndTheQueueVetoesTheMainScene) {
  queue.OpenUI(StandIn("AUI", 0));
  queue.OpenUI(StandIn("BUI", 200));
  queue.OpenUI(StandIn("CUI", 300));
  queue.OpenUI(UI("CUI"));
  EXPECT_FALSE(MainSceneUIMgr::Instance().IsCanOpenUI());
  clock.StepFrames(3);
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"CUI"});
  Close("CUI");
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"BUI"});
  Close("BUI");
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"AUI"});
  Close("AUI");
  EXPECT_TRUE(queue.GetReadyOpenUIList().empty());
  EXPECT_TRUE(MainSceneUIMgr::Instance().IsCanOpenUI());
}

TEST_F(OpenQueueTest, EqualPrioritiesOpenInTheOrderQueuedAndALateScreenWaitsForTheShownOne) {
  queue.OpenUI(StandIn("AUI", 0));
  queue.OpenUI(StandIn("BUI", 0));
  clock.StepFrames(3);
  EXPECT_EQ(Open({"AUI", "BUI"}), Names{"AUI"});
  // The timer is already zero because AUI was shown, so even a full second and a priority of 300
  // do not bring CUI up. Closing AUI sorts the queue again, and CUI passes BUI.
  queue.OpenUI(StandIn("CUI", 300));
  clock.StepSeconds(1.0f);
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"AUI"});
  Close("AUI");
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"CUI"});
  Close("CUI");
  EXPECT_EQ(Open({"AUI", "BUI", "CUI"}), Names{"BUI"});
}

// Follows a reward through both lists: the tutorial moves it out of the queue unseen, entering the
// fight leaves it there, and the return shows it.
TEST_F(OpenQueueTest, DuringTheTutorialTheRewardWaitsInTheBufferUntilTheWayBackFromAFight) {
  auto guide = std::make_shared<FakeGuide>();
  MainUIPorts::Instance().guide = guide;
  queue.OpenUI(StandIn("RewardUI", 200));
  clock.StepFrames(3);
  EXPECT_TRUE(queue.GetReadyOpenUIList().empty());
  EXPECT_EQ(queue.GetSecondBufferList(), std::vector<BaseUI*>{UI("RewardUI")});
  EXPECT_FALSE(UI("RewardUI")->IsVisible());
  // The guide has to be finished by the return, because openUI does not show the buffer while
  // guiding.
  guide->guiding = false;
  StageMgr::Instance().SwitchStage(eGS_Fight, "Fight");
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  EXPECT_FALSE(UI("RewardUI")->IsVisible());
  // The queue is empty and the fight is still the current stage when this switch starts, the one
  // combination in which openUI shows the front of the second buffer.
  StageMgr::Instance().SwitchStage(eGS_Main, "Main");
  clock.StepFrames(3);
  EXPECT_TRUE(UI("RewardUI")->IsVisible());
}

TEST_F(OpenQueueTest, TheTutorialShowsTheScreenItWaitsForOnceAndOnlyAmongExistingScreens) {
  auto guide = std::make_shared<FakeGuide>();
  MainUIPorts::Instance().guide = guide;
  int opens = 0;
  // Counts openings of BUI, since Run asks for it again on each frame while the guide waits.
  UIMgr::Instance().OnOpenUIAction.Add([&](BaseUI* ui) { opens += ui == UI("BUI") ? 1 : 0; });
  // A waited-for name without a screen must neither create one nor let AUI open in its place.
  guide->waiting = "NoSuchScreenUI";
  queue.OpenUI(StandIn("AUI"));
  clock.StepFrames(5);
  EXPECT_FALSE(UIMgr::Instance().IsContainUI("NoSuchScreenUI"));
  EXPECT_FALSE(UI("AUI")->IsVisible());
  guide->waiting = "BUI";
  queue.OpenUI(StandIn("BUI"));
  clock.StepFrames(10);
  EXPECT_EQ(Open({"AUI", "BUI"}), Names{"BUI"});
  EXPECT_EQ(opens, 1);
  // Both are still queued: BUI stays until it closes, and AUI has not been shown.
  EXPECT_EQ(queue.GetReadyOpenUIList().size(), 2u);
}

// NpcTalkUI is shown first and keeps the tower talk waiting behind it. In a tower fight both
// survive the switch, otherwise only one does, and closing NpcTalkUI then shows whether the tower
// talk was still there.
TEST_F(OpenQueueTest, ATowerTalkIsDroppedOnTheWayToTheMainStageOutsideATowerFight) {
  for (const bool towerFight : {true, false}) {
    account->towerFight = towerFight;
    queue.OpenUI(StandIn("NpcTalkUI", 300));
    clock.StepFrames(3);
    queue.OpenUI(StandIn("RuneTowerNpcTalkUI"));
    StageMgr::Instance().SwitchStage(eGS_Main, "Main");
    // Checked before any frame is stepped, so the talk must be dropped as the switch starts, not
    // when it ends.
    EXPECT_EQ(queue.GetReadyOpenUIList().size(), towerFight ? 2u : 1u) << "tower fight " << towerFight;
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    Close("NpcTalkUI");
    EXPECT_EQ(UI("RuneTowerNpcTalkUI")->IsVisible(), towerFight);
    // Empties the queue for the second pass of the loop.
    if (towerFight) Close("RuneTowerNpcTalkUI");
  }
}

// Level 14 adds nothing and level 15 adds one screen, which fixes the limit from both sides. Once
// all first-charge rewards are taken, entering again leaves nothing to show.
TEST_F(OpenQueueTest, EnteringQueuesTheFirstChargeOfferFromLevelFifteen) {
  StandIn("FirstChargeRewardUI");
  for (const std::int32_t level : {14, 15}) {
    world->level = level;
    enter.OnEnterMainGameAction();
    EXPECT_EQ(enter.GetBaseUIList().size(), level == 15 ? 1u : 0u) << "level " << level;
  }
  account->allFirstCharge = true;
  enter.clear();
  enter.OnEnterMainGameAction();
  EXPECT_TRUE(enter.IsHandleFinished()) << "taken, and no activity open";
}

TEST_F(OpenQueueTest, TheEnterGameQueueShowsOneScreenPerCloseAndHoldsTheMainSceneUntilDone) {
  enter.addBaseUI(StandIn("AUI"));
  enter.addBaseUI(StandIn("BUI"));
  // The repeated AUI must not come up again, as the queue is done after two closes.
  enter.addBaseUI(UI("AUI"));
  EXPECT_FALSE(MainSceneUIMgr::Instance().IsMainSceneUIVisible());
  clock.StepFrames(3);
  EXPECT_TRUE(enter.IsStart());
  EXPECT_EQ(Open({"AUI", "BUI"}), Names{"AUI"});
  Close("AUI");
  EXPECT_EQ(Open({"AUI", "BUI"}), Names{"BUI"});
  Close("BUI");
  EXPECT_TRUE(enter.IsHandleFinished());
  EXPECT_TRUE(MainSceneUIMgr::Instance().IsMainSceneUIVisible());
  // Losing the connection resets the started state, so the next login begins afresh.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_FALSE(enter.IsStart());
}

TEST_F(OpenQueueTest, TheOfferComesAgainOnlyWithinThirteenHoursOfTheQueueLastFinishing) {
  world->level = 20;
  StandIn("FirstChargeRewardUI");
  StandIn("PetDexUI");
  // No finish time has been stamped yet, and the offer is allowed.
  EXPECT_TRUE(enter.isShowEnterADUI());
  UI("PetDexUI")->SetVisible(true, false);
  clock.StepFrames(3);
  Close("PetDexUI");  // a close after the queue finished stamps the time
  // Thirteen hours are 46,800 seconds. The first step of 46,790 stays just inside the limit, and
  // 20 more go past it.
  clock.Step(46790.0f);
  EXPECT_TRUE(enter.isShowEnterADUI());
  clock.Step(20.0f);
  EXPECT_FALSE(enter.isShowEnterADUI());
  enter.OnEnterMainGameAction();
  EXPECT_TRUE(enter.IsHandleFinished());
}

TEST_F(OpenQueueTest, TheFieldPetQuestionBlocksTheRestOfTheEnterGameQueue) {
  Messages("FieldPet_IsContinueFight\tGo on with the level {0} {1}?\nNpcFightFacade_3\tNote\nTirqSDKGameOrderIdMgr_5\tYes\nTirqSDKAPIPayMgr_12\tNo\n");
  world->level = 20;
  StandIn("FirstChargeRewardUI");
  enter.OnEnterMainGameAction();
  // The offer appears only after the first-charge screen was queued, so the test can see that the
  // question clears a queue that already holds something.
  account->offer = FieldPetOffer{7, "Mossling"};
  clock.StepFrames(20);
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_TRUE(box->IsVisible());
  EXPECT_TRUE(enter.IsHandleFinished()) << "the queue was emptied";
  EXPECT_FALSE(UI("FirstChargeRewardUI")->IsVisible());
  engine::Transform* content = box->GetParentGO()->transform()->Find("ContentLabel");
  ASSERT_NE(content, nullptr);
  // The level and the pet's name fill {0} and {1} of the message set above.
  EXPECT_EQ(content->gameObject()->GetComponent<engine::UILabel>()->text(), "Go on with the level 7 Mossling?");
  // Clicking No must reach the account port as exactly one false.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/NoButton"));
  EXPECT_EQ(account->answers, std::vector<bool>{false});
}

}  // namespace
