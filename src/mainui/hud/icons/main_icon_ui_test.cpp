/*
 * Runs the real icon screen on the shared main-UI fixture and checks which icons show, where they
 * sit, how the fold button works, what clicks open and when dots light. Tests feed state in
 * through server sync messages, the host callbacks and a fake team, then read icons back through
 * the screen's getters or press buttons by path. Positions are compared as whole maps, so an extra
 * visible icon fails a test just as a missing one does. SetUp leaves the screen initialised and
 * visible with no functions opened and no team pet.
 */
#include "mainui/hud/icons/main_icon_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/services/local_save.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/icons/main_bottom_icon_container.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "mainui/hud/main_ui_test_support.h"
#include "ui/dialog/redpoint_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/currency.pb.h"
#include "proto/function_token.pb.h"
#include "proto/value.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/system_tips_ui.h"

namespace {

using Top = eMainTopIconItemType;
using Bottom = eMainBottomIconItemType;

// Stands in for the team port. Tests flip hasPet directly, which raises no event, so a later
// update must make the icons notice it.
class FakeTeam : public IMainUITeamPort {
 public:
  bool hasPet = false;
  bool HasTeamPet() override { return hasPet; }
  std::uint32_t GetFightPower() override { return 0; }
};

class MainIconUITest : public MainUITest {
 protected:
  void SetUp() override {
    for (const char* name : {"BagUI", "PetNewUI", "LeagueEnterUI"}) Register(name);
    standIns.emplace_back("MainIconUI", [] { return std::unique_ptr<BaseUI>(new MainIconUI()); });
    MainUITest::SetUp();
    MainUIPorts::Instance().team = team;
    FunctionTokenMgr::Instance().Init();
    // Supplies the text behind the message id, which the click test later compares with the tip on
    // screen.
    Messages("StartGameNoGetFirstPet\tMeet your first pet first\n");
    ui = MainIconUI::Instance();
    ASSERT_NE(ui, nullptr);
    // The order follows the screen's life: load its resources, subscribe in Init, then show it.
    // The three frames let the opening finish before a test looks at it.
    ui->CheckLoadResource();
    ui->Init();
    ui->SetVisible(true, false);
    clock.StepFrames(3);
  }
  void TearDown() override {
    // The screen unsubscribes while the function manager and the base fixture are still up.
    ui->Release();
    FunctionTokenMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Opens the given function types through a sync message, the same route the server uses, so the
  // manager's update event drives the icons. For example, Open({2, 17}) sends two entries, both
  // with isopen 1.
  static void Open(std::initializer_list<std::int32_t> funcs) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(true);
    for (std::int32_t f : funcs) {
      pb::FunctionTokenInfo& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(f));
      info.set_isopen(1u);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Maps each visible top icon to its local x. Hidden icons are left out, so an empty map means
  // that no icon of the two priority lists is showing.
  std::map<Top, float> TopSlots() const {
    std::map<Top, float> out;
    for (Top t : MainTopIconContainer::Middle_Priority) Add(out, t);
    for (Top t : MainTopIconContainer::Bottom_Priority) Add(out, t);
    return out;
  }
  void Add(std::map<Top, float>& out, Top t) const {
    MainTopIconItem* item = ui->GetTopIconItem(t);
    if (item != nullptr && item->IsVisible()) out[t] = item->GetLocalPosition().x;
  }
  std::map<Bottom, engine::Vector3> BottomSlots() const {
    std::map<Bottom, engine::Vector3> out;
    for (Bottom b : {Bottom::eMBIIT_Computer, Bottom::eMBIIT_Bag, Bottom::eMBIIT_Research, Bottom::eMBIIT_Team,
                     Bottom::eMBIIT_Consortia, Bottom::eMBIIT_Friend, Bottom::eMBIIT_Stylish, Bottom::eMBIIT_RankList,
                     Bottom::eMBIIT_Quest, Bottom::eMBIIT_Fight, Bottom::eMBIIT_League}) {
      MainBottomIconItem* item = ui->GetBottomIconItem(b);
      if (item != nullptr && item->IsVisible()) out[b] = item->GetLocalPosition();
    }
    return out;
  }
  engine::GameObject* Find(const char* path) const { return ui->GetParentGO()->transform()->Find(path)->gameObject(); }
  // Takes a path relative to the screen and returns whether the click was delivered. Three frames
  // then pass, so results can be checked right after the call.
  bool Click(const std::string& path) {
    const bool ok = engine::UIDriver::Click("UI Root/MainIconUI/" + path);
    clock.StepFrames(3);
    return ok;
  }

  MainIconUI* ui = nullptr;
  std::shared_ptr<FakeTeam> team = std::make_shared<FakeTeam>();
};

TEST_F(MainIconUITest, IconsFollowTheirFunctionsAndActivitiesAndPackIntoSlots) {
  // A new account: the charge icon alone in the middle row; the guild icon is always shown.
  EXPECT_EQ(TopSlots(), (std::map<Top, float>{{Top::eMTIIT_Charge, 330}}));
  EXPECT_EQ(BottomSlots(), (std::map<Bottom, engine::Vector3>{{Bottom::eMBIIT_Consortia, {100, 0, 0}}}));
  // With no functions open the right panel has no icon to hold, and the whole panel is switched
  // off.
  EXPECT_FALSE(Find("RightBottomContainer/RightPanel")->activeSelf());
  EXPECT_FALSE(ui->GetTopIconItem(Top::eMTIIT_Mail)->IsVisible()) << "no team pet";

  bool leaguePwd = false;
  // Activity 38 runs from the start, while 40 waits for the flag. The flag is captured by
  // reference, so setting it later changes the answer without installing a new callback.
  MainIconHosts::Instance().isActivityOpen = [&leaguePwd](std::int32_t type) { return type == 38 || (leaguePwd && type == 40); };
  // Set before Open, because the update that Open triggers is what reads it.
  team->hasPet = true;
  Open({2, 13, 22, 24, 19, 1, 21, 33, 18});
  // The first-charge icon stays off while the charge service says every reward is taken.
  EXPECT_EQ(TopSlots(), (std::map<Top, float>{{Top::eMTIIT_Charge, 330},
                                              {Top::eMTIIT_Activity, 195},
                                              {Top::eMTIIT_ShinyPetCome, 60},
                                              {Top::eMTIIT_Store, 185},
                                              {Top::eMTIIT_Rank, 50}}));
  EXPECT_TRUE(ui->GetTopIconItem(Top::eMTIIT_Mail)->IsVisible());
  // The bottom row steps left by 130 (100, -30, -160, -290), and the right panel steps up by 150
  // (-180, -30, 120). The guild icon, at 100 when alone, has moved to the third slot because icons
  // ahead of it opened.
  EXPECT_EQ(BottomSlots(), (std::map<Bottom, engine::Vector3>{{Bottom::eMBIIT_Computer, {100, 0, 0}},
                                                              {Bottom::eMBIIT_Bag, {-30, 0, 0}},
                                                              {Bottom::eMBIIT_Consortia, {-160, 0, 0}},
                                                              {Bottom::eMBIIT_RankList, {-290, 0, 0}},
                                                              {Bottom::eMBIIT_Quest, {0, -180, 0}},
                                                              {Bottom::eMBIIT_Fight, {0, -30, 0}},
                                                              {Bottom::eMBIIT_League, {0, 120, 0}}}));
  EXPECT_TRUE(Find("RightBottomContainer/RightPanel")->activeSelf());
  EXPECT_TRUE(ui->GetTopIconContainer()->GetHideShowButton()->activeSelf());

  // An event that starts shows on the next update (a charge info, here).
  leaguePwd = true;
  // Setting the flag alone changes nothing on screen; this event makes the top bar ask again.
  MainIconHosts::Instance().OnChargeInfoAction.Invoke();
  EXPECT_EQ(TopSlots().at(Top::eMTIIT_Rank), 50);
  // The new icon takes the next slot of its row, -85, and the rank icon before it keeps its place
  // at 50.
  EXPECT_EQ(TopSlots().at(Top::eMTIIT_LeaguePwd), 50 - 135);
}

TEST_F(MainIconUITest, AGymOrRepetitionLeavesOnlyThePetAndBagIcons) {
  team->hasPet = true;
  Open({1, 2, 13, 19, 21, 33});
  for (eRegionLogicType region : {eRegionLogicType::eRLT_Gym, eRegionLogicType::eRLT_Repetiton}) {
    world->scene->RegionType = region;
    // Changing the region on the scene raises no event, so the update is called by hand.
    ui->OnSystemFunctionUpdateAction();
    EXPECT_TRUE(TopSlots().empty());
    EXPECT_FALSE(ui->GetTopIconContainer()->GetHideShowButton()->activeSelf());
    EXPECT_EQ(BottomSlots(), (std::map<Bottom, engine::Vector3>{{Bottom::eMBIIT_Computer, {100, 0, 0}}, {Bottom::eMBIIT_Bag, {-30, 0, 0}}}));
    EXPECT_FALSE(Find("RightBottomContainer/RightPanel")->activeSelf());
  }
  world->scene->RegionType = eRegionLogicType::eRLT_Normal;
  ui->OnSystemFunctionUpdateAction();
  // Back in a normal region the top icons return without the functions being opened again.
  EXPECT_EQ(TopSlots().size(), 3u);
}

TEST_F(MainIconUITest, TheFoldButtonFoldsTheRowsAndLightsForAHiddenIconsDot) {
  MainTopIconContainer* top = ui->GetTopIconContainer();
  ASSERT_TRUE(top->IsExpand()) << "starts unfolded";
  // The default passed in is true, so reading false proves that a value was really stored.
  EXPECT_FALSE(LocalSave::GetBool("IS_OPEN_MAINICON_TOP_UI", true)) << "the value before the first click";
  // The war-token icon is hidden (its function is closed), but its dot still counts.
  ui->GetTopIconItem(Top::eMTIIT_WarToken)->SetRedPoint(true);
  EXPECT_FALSE(top->IsFoldDotOn()) << "no dot while unfolded";
  ASSERT_TRUE(Click("TopContainer/HideShowButton"));
  EXPECT_FALSE(top->IsExpand());
  // The default is now false, for the same reason: true can only come from the stored value.
  EXPECT_TRUE(LocalSave::GetBool("IS_OPEN_MAINICON_TOP_UI", false));
  EXPECT_TRUE(top->IsFoldDotOn());
  // Clearing the dot while the rows are folded must reach the fold button at once, without another
  // click.
  ui->GetTopIconItem(Top::eMTIIT_WarToken)->SetRedPoint(false);
  EXPECT_FALSE(top->IsFoldDotOn());
  ASSERT_TRUE(Click("TopContainer/HideShowButton"));
  EXPECT_TRUE(top->IsExpand());
}

TEST_F(MainIconUITest, ClicksNeedATeamPetAndTheLeagueIconsDoNothing) {
  MainIconHosts::Instance().isActivityOpen = [](std::int32_t type) { return type == 41; };
  Open({2, 17});
  SystemTipsUI* tips = SystemTipsUI::Instance();
  BaseUI* bag = StandIn("BagUI");
  // Without a team pet the click is delivered, but it brings up the tip instead of the bag.
  ASSERT_TRUE(Click("RightBottomContainer/BottomPanel/Container/BagButton"));
  EXPECT_FALSE(bag->IsVisible());
  ASSERT_TRUE(tips->IsVisible());
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "Meet your first pet first");
  // The tip is put away so that the checks below can only see one raised by a later click.
  tips->SetVisible(false, false);
  clock.StepFrames(3);

  team->hasPet = true;
  ui->OnSystemFunctionUpdateAction();
  // This icon shows because activity 41 is running. Pressing it must open no screen and raise no
  // tip, even with a pet in the team.
  ASSERT_TRUE(Click("TopContainer/DownContainer/Container/LeagueLottoButton"));
  EXPECT_FALSE(tips->IsVisible());
  for (BaseUI* open : UIMgr::Instance().GetAllOpenUIList()) EXPECT_EQ(open, ui) << "only the icon screen is open";
  ASSERT_TRUE(Click("RightBottomContainer/BottomPanel/Container/BagButton"));
  EXPECT_TRUE(bag->IsVisible());
  EXPECT_FALSE(tips->IsVisible());
}

TEST_F(MainIconUITest, BagAndGuildDotsFollowTheRedPointsWhileShown) {
  // The handler is called directly, so this covers how a red-point type maps to an icon, not the
  // subscription to the manager.
  ui->OnChangeStateAction(eRedpointType::Bag, true);
  EXPECT_TRUE(ui->GetBottomIconItem(Bottom::eMBIIT_Bag)->IsHaveRedPoint());
  EXPECT_TRUE(ui->GetBottomIconContainer()->IsHaveRedPoint());
  ui->OnChangeStateAction(eRedpointType::Bag, false);
  ui->OnChangeStateAction(eRedpointType::Consortia, true);
  EXPECT_TRUE(ui->GetBottomIconItem(Bottom::eMBIIT_Consortia)->IsHaveRedPoint());
  // Lighting the guild dot must not bring back the bag dot cleared just before.
  EXPECT_FALSE(ui->GetBottomIconItem(Bottom::eMBIIT_Bag)->IsHaveRedPoint());
}

TEST_F(MainIconUITest, TheLotteryDotShowsForEggPointsOrAnUnusedFreeDraw) {
  CurrencyMgr::Instance().Init();
  ValueMgr::Instance().Init();
  MainTopIconItem* lottery = ui->GetTopIconItem(Top::eMTIIT_LotteryEgg);
  const auto points = [](std::uint64_t n) {
    pb::MsgCurrencyNumberSync sync;
    pb::MsgCurrencyNumber* c = sync.add_currencynumber();
    c->set_type(5);
    c->set_number(n);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  };
  const auto freeDrawsUsed = [](std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    pb::MsgValueInfo* v = sync.add_valueinfo();
    v->set_valuekey(1);
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  };
  // Using up the free draw first leaves the points as the one thing that can light the dot. The
  // steps then go: 3 points on, 0 points off, 0 draws used on again with no points at all.
  freeDrawsUsed(1);
  EXPECT_FALSE(lottery->IsHaveRedPoint());
  points(3);
  EXPECT_TRUE(lottery->IsHaveRedPoint());
  points(0);
  EXPECT_FALSE(lottery->IsHaveRedPoint());
  freeDrawsUsed(0);
  EXPECT_TRUE(lottery->IsHaveRedPoint()) << "a free draw is left";
  // These two managers are started by this test and not by SetUp, so it also releases them, in
  // reverse order.
  ValueMgr::Instance().Release();
  CurrencyMgr::Instance().Release();
}

}  // namespace
