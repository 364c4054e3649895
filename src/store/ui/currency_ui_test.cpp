/*
 * Runs the real currency bar on its template and checks which widgets show, what their labels
 * read, where the strip sits and what clicks open. The fixture loads the bar without opening it,
 * and the tests then call its public methods, push currency messages or click by path. Labels and
 * positions are read from the object tree and not from the bar's own fields, so wrong template
 * paths show up as well. Several tests change process-wide singletons, which TearDown or the test
 * itself has to put back.
 */
#include "store/ui/currency_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/loop/screen_mgr.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "proto/currency.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/currency_bar_hosts.h"
#include "ui/dialog/system_tips_ui.h"

namespace {

using T = eCurrencyUIContianerType;

// Stands for the icon screen that SetMiddlePosition looks up as "MainIconUI"; what counts is that
// its template holds TopContainer/MailButton.
class StandInIconsUI : public StandInUI {
 public:
  std::string ResourceName() const override { return "MainIconUI"; }
};

// Answers the bar's question whether the team has a pet. The tests flip hasPet directly; the fight
// power is there because the interface asks for it.
class FakeTeam : public IMainUITeamPort {
 public:
  bool hasPet = true;
  bool HasTeamPet() override { return hasPet; }
  std::uint32_t GetFightPower() override { return 0; }
};

class CurrencyUITest : public MainUITest {
 protected:
  void SetUp() override {
    Register<StandInIconsUI>("MainIconUI");
    // The entry under this name creates the real bar, which is the object under test here.
    standIns.emplace_back("CurrencyUI", [] { return std::unique_ptr<BaseUI>(new CurrencyUI()); });
    MainUITest::SetUp();
    MainUIPorts::Instance().team = team;
    CurrencyMgr::Instance().Init();
    bar = CurrencyUI::Instance();
    ASSERT_NE(bar, nullptr);
    // Loading without opening creates the widgets, so the first test can see which ones show
    // before any call to ShowUIByOtherUI.
    bar->CheckLoadResource();
    bar->Init();
  }
  void TearDown() override {
    // The bar goes first, while the currency manager still exists and its handler can be removed.
    bar->Release();
    CurrencyMgr::Instance().Release();
    // The launcher hook and screen size are global. They are reset here and not in the test, so
    // that a failed assertion cannot leave them changed for the next one.
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    ScreenMgr::Instance().originScreenWidth = 1920;
    ScreenMgr::Instance().originScreenHeight = 1080;
    MainUITest::TearDown();
  }
  std::set<T> Shown() const {
    std::set<T> out;
    // 1 to 15 covers the widget types apart from None; a type added to the enum needs a higher
    // limit, or it goes unnoticed here.
    for (int t = 1; t <= 15; ++t) {
      const CurrencyInfoWidget* w = bar->GetWidget(static_cast<T>(t));
      if (w != nullptr && w->IsVisible()) out.insert(static_cast<T>(t));
    }
    return out;
  }
  engine::Transform* Find(const char* path) const { return bar->GetParentGO()->transform()->Find(path); }
  // Finds the label by its template path and not through the widget, which also proves that each
  // type is bound to the right part. Parts one level deeper need that level in the name, as in
  // "Pvp/PvpTicketContainer".
  std::string Number(const char* container) const {
    return Find((std::string("Container/Container/") + container + "/BgSprite/NumberLabel").c_str())
        ->gameObject()
        ->GetComponent<engine::UILabel>()
        ->text();
  }
  engine::UIAnchor* Anchor() const { return Find("Container")->gameObject()->GetComponent<engine::UIAnchor>(); }
  engine::Vector3 ContainerAt() const { return Find("Container/Container")->localPosition(); }
  static void Push(std::uint32_t type, std::uint64_t number) {
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(type);
    c->set_number(number);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
  }

  CurrencyUI* bar = nullptr;
  std::shared_ptr<FakeTeam> team = std::make_shared<FakeTeam>();
};

TEST_F(CurrencyUITest, EachBarTypeShowsGoldDiamondsAndItsTwoWidgets) {
  EXPECT_EQ(Shown(), (std::set<T>{T::eUICT_Gold, T::eUICT_Diamond, T::eUICT_Power})) << "as the template loads";
  struct Case {
    // A plain number, so that the table can hold values outside the enum; it also pins the number
    // of each bar type.
    std::int32_t type;
    std::set<T> extra;
  };
  const Case cases[] = {
      {0, {T::eUICT_Fatigue, T::eUICT_Power}},
      {1, {T::eUICT_ArenaStorePoint, T::eUICT_Power}},
      {2, {T::eUICT_PvpStorePoint, T::eUICT_PvpTicket}},
      {3, {T::eUICT_FestivalPointFree, T::eUICT_FestivalPointRMB}},
      {4, {T::eUICT_ConsortiaCoin, T::eUICT_Power}},
      {5, {T::eUICT_CrossLeaguePoint, T::eUICT_Power}},
      {6, {T::eUICT_ConsortiaTechPoint, T::eUICT_Power}},
      {7, {T::eUICT_LotteryStorePoint, T::eUICT_Power}},
      {8, {T::eUICT_WarToken, T::eUICT_Power}},
      {9, {T::eUICT_Stylish, T::eUICT_Power}},
      {10, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The bar is not closed between cases, so a widget left over from the type before would appear
    // in Shown.
    bar->ShowUIByOtherUI(true, static_cast<eCurrencyUIType>(c.type));
    std::set<T> expected = c.extra;
    expected.insert({T::eUICT_Gold, T::eUICT_Diamond});
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(bar->IsOpenByOtherUI());
  }
  bar->ShowUIByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
  // Lets the closing run its course before visibility is read.
  clock.StepFrames(30);
  EXPECT_FALSE(bar->IsOpenByOtherUI());
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(CurrencyUITest, NumbersFollowTheirCurrencyInShortFormForGoldAndDiamonds) {
  bar->ShowUIByOtherUI(true, eCurrencyUIType::eCUIT_Stylish);
  clock.StepFrames(5);
  // Types 1, 2 and 14 are gold, diamonds and stylish. The last one is written out in full, 12345,
  // where gold is shortened.
  Push(1, 25'000'000'000ull);
  Push(2, 9'999);
  Push(14, 12'345);
  EXPECT_EQ(Number("GoldContainer"), "25B");
  EXPECT_EQ(Number("DiamondContainer"), "9999");
  EXPECT_EQ(Number("StylishContainer"), "12345");
  // A type without a widget and the power without its stamina manager leave the labels alone.
  Push(9, 7);
  // The "0" is the template's own text: getPower is unset, so there has been no number to write.
  EXPECT_EQ(Number("PowerContainer"), "0");
  // Setting the function changes no label by itself; the event after it makes the bar read 12 and
  // 60.
  CurrencyBarHosts::Instance().getPower = [] { return std::pair<std::uint32_t, std::uint32_t>{12, 60}; };
  CurrencyBarHosts::Instance().OnPowerInfoSyncAction.Invoke();
  EXPECT_EQ(Number("PowerContainer"), "12/60");
  // The hosts are a singleton, so a function left here would still answer in later tests.
  CurrencyBarHosts::Instance().getPower = nullptr;
}

TEST_F(CurrencyUITest, ThePlacementsBesideTheMailButtonAtTheRightAndOnANarrowScreen) {
  bar->SetRightPosition();
  EXPECT_TRUE(Anchor()->enabled());
  EXPECT_EQ(Anchor()->target.Get(), nullptr);
  EXPECT_EQ(Anchor()->side, engine::UIAnchor::Side::Top);
  EXPECT_EQ(ContainerAt(), engine::Vector3(1330, 0, 0));
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  bar->SetRightPosition();
  EXPECT_EQ(ContainerAt(), engine::Vector3(1200, 0, 0));
  // In the second edition this returns before touching anchor or strip, so the 1200 set just
  // before must still stand.
  bar->SetMiddlePosition();
  EXPECT_EQ(ContainerAt(), engine::Vector3(1200, 0, 0)) << "the second edition keeps the bar where it is";
  UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;

  // The icon screen has to be there before the call, or the anchor would get no target.
  BaseUI* icons = StandIn<StandInIconsUI>("MainIconUI");
  ASSERT_NE(icons, nullptr);
  bar->SetMiddlePosition();
  engine::Transform* mail = icons->GetParentGO()->transform()->Find("TopContainer/MailButton");
  EXPECT_EQ(Anchor()->target.Get(), mail);
  EXPECT_EQ(Anchor()->side, engine::UIAnchor::Side::TopLeft);
  EXPECT_EQ(Anchor()->pixelOffset, engine::Vector2(380, 10));
  EXPECT_EQ(ContainerAt(), engine::Vector3(20, 0, 0));

  // Narrower than the design's ratio: the anchor lets go and the strip sits at fixed places.
  ScreenMgr::Instance().originScreenWidth = 1024;
  // 1024 by 768 is a ratio of about 1.33, against about 1.78 for the 1920 by 1080 that TearDown
  // restores.
  ScreenMgr::Instance().originScreenHeight = 768;
  bar->ShowUIByOtherUI(true, eCurrencyUIType::eCUIT_Normal);
  EXPECT_FALSE(Anchor()->enabled());
  EXPECT_EQ(Find("Container")->localPosition(), engine::Vector3(0, 520, 0));
  EXPECT_EQ(ContainerAt(), engine::Vector3(1200, 0, 0));
  bar->ShowUIByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
  EXPECT_TRUE(Anchor()->enabled()) << "only an opening on a narrow screen lets go";
}

TEST_F(CurrencyUITest, ClicksOpenTheirScreensOnlyWithATeamPet) {
  Messages("StartGameNoGetFirstPet\tFind your first pet first\n");
  std::vector<std::string> opened;
  CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  // The functions only log their name and, where it matters, the position, so a case can compare
  // the complete list of what a click opened.
  hosts.showFatigueInfo = [&](engine::Vector3 at) { opened.push_back("fatigue " + std::to_string(static_cast<int>(at.x))); };
  hosts.showPowerInfo = [&](engine::Vector3) { opened.push_back("power info"); };
  hosts.showBuyPower = [&] { opened.push_back("buy power"); };
  hosts.showBuyGold = [&] { opened.push_back("buy gold"); };
  hosts.showPvpTicketInfo = [&](engine::Vector3 at) {
    opened.push_back("tickets " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
  };
  struct Case {
    eCurrencyUIType bar;
    const char* path;
    std::vector<std::string> withPet;
  };
  // An empty list means that the button exists and takes the click but opens nothing, even with a
  // pet.
  const Case cases[] = {
      {eCurrencyUIType::eCUIT_Normal, "FatigueContainer", {"fatigue 0"}},
      {eCurrencyUIType::eCUIT_Normal, "FatigueContainer/AddButton", {}},
      {eCurrencyUIType::eCUIT_Normal, "PowerContainer", {"power info"}},
      {eCurrencyUIType::eCUIT_Normal, "PowerContainer/AddButton", {"buy power"}},
      {eCurrencyUIType::eCUIT_Normal, "GoldContainer", {"buy gold"}},
      {eCurrencyUIType::eCUIT_Normal, "GoldContainer/AddButton", {"buy gold"}},
      {eCurrencyUIType::eCUIT_PvpLeague, "PvpStorePointContainer", {}},
      // The widget's x, 75 and the strip's 1330 along; its y less 155.
      {eCurrencyUIType::eCUIT_PvpLeague, "Pvp/PvpTicketContainer", {"tickets 965 -155"}},
  };
  // The round without a pet comes second, so the tip checked at the end stems from its refused
  // clicks.
  for (const bool hasPet : {true, false}) {
    team->hasPet = hasPet;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.path) + (hasPet ? " with a pet" : " without"));
      bar->ShowUIByOtherUI(true, c.bar);
      // The opening must finish before SetRightPosition. If it placed the strip afterwards, at x
      // 20 beside the mail button, the ticket pop-up would come out at -345 instead of 965.
      clock.StepFrames(3);
      // As a full screen's back bar puts it; the open itself placed it by the main scene's HUD.
      bar->SetRightPosition();
      opened.clear();
      std::string path = std::string("UI Root/CurrencyUI/Container/Container/") + c.path;
      if (c.bar == eCurrencyUIType::eCUIT_PvpLeague && std::string(c.path) == "PvpStorePointContainer") {
        path = "UI Root/CurrencyUI/Container/Container/Pvp/PvpStorePointContainer";
      }
      ASSERT_TRUE(engine::UIDriver::Click(path));
      // Without a pet the same clicks must open nothing at all, whatever the widget.
      EXPECT_EQ(opened, hasPet ? c.withPet : std::vector<std::string>{});
    }
  }
  clock.StepFrames(30);
  SystemTipsUI* tips = SystemTipsUI::Instance();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "Find your first pet first");
  // The functions hold references to the local list, so they must be gone from the singleton
  // before the test returns.
  hosts.showFatigueInfo = nullptr;
  hosts.showPowerInfo = nullptr;
  hosts.showBuyPower = nullptr;
  hosts.showBuyGold = nullptr;
  hosts.showPvpTicketInfo = nullptr;
}

}  // namespace
