#include "mainui/hud/main_ui_back_widget.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "mainui/hud/main_ui_test_support.h"

namespace {

// Lets a screen reach the running test's call list; null outside a test, when a closing screen
// records nothing.
std::vector<std::string>* gCalls = nullptr;

// A full screen with a back bar, on a template that has one.
class FullUI : public StandInUI {
 public:
  std::unique_ptr<MainUIBackWidget> bar;
  bool showCurrency = false;
  std::string tag;
  std::string ResourceName() const override { return "PetNewUI"; }
  void OnInitUICtrl() override {
    BaseUI::OnInitUICtrl();
    bar = std::make_unique<MainUIBackWidget>(GetParentGO()->transform()->Find("BackContainer")->gameObject(), this,
                                             eCurrencyUIType::eCUIT_Arena);
  }
  void OnPreOpen() override {
    BaseUI::OnPreOpen();
    bar->PreOpen();
  }
  void OnAfterOpen() override {
    BaseUI::OnAfterOpen();
    bar->RightOpen(showCurrency);
  }
  void OnPreClose() override {
    BaseUI::OnPreClose();
    // Recorded before the bar's own PreClose, so the list shows the screen's close ahead of the
    // currency release that the bar makes.
    if (gCalls != nullptr) gCalls->push_back(tag + " closes");
    bar->PreClose();
  }
};

class MainUIBackWidgetTest : public MainUITest {
 protected:
  void SetUp() override {
    // Both names must be registered before the base SetUp, which hands the collected factories to
    // the manager.
    Register<FullUI>("PetScreen");
    Register<FullUI>("BagScreen");
    MainUITest::SetUp();
    gCalls = &calls;
    MainUIBackHosts& hosts = MainUIBackHosts::Instance();
    hosts.isAutoWalk = [this] { return autoWalk; };
    hosts.stopAutoWalk = [this] {
      calls.emplace_back("walk stopped");
      // Clearing the flag makes the fake behave like a walk that really ended, so a later query no
      // longer finds one running.
      autoWalk = false;
    };
    hosts.closeCurrencyUI = [this] { calls.emplace_back("currency closed"); };
    hosts.setCurrencyRightPosition = [this] { calls.emplace_back("currency right"); };
    hosts.showCurrencyByOtherUI = [this](bool show, eCurrencyUIType type) {
      calls.push_back(std::string(show ? "currency for " : "currency back ") + std::to_string(static_cast<int>(type)));
    };
    pet = Screen("PetScreen");
    bag = Screen("BagScreen");
  }
  void TearDown() override {
    gCalls = nullptr;
    MainUITest::TearDown();
  }
  // The name must belong to a registered FullUI, because the cast result is used unchecked.
  // Loading here builds the bar, so both screens are in the shared list before a test body starts.
  static FullUI* Screen(const char* name) {
    auto* ui = dynamic_cast<FullUI*>(UIMgr::Instance().GetUI(name));
    ui->tag = name;
    ui->CheckLoadResource();
    return ui;
  }
  void Show(FullUI* ui) {
    ui->SetVisible(true, false);
    clock.StepFrames(3);
  }

  std::vector<std::string> calls;
  bool autoWalk = false;
  FullUI* pet = nullptr;
  FullUI* bag = nullptr;
};

TEST_F(MainUIBackWidgetTest, OpeningOneFullScreenClosesTheOtherAndStopsTheAutoWalk) {
  EXPECT_EQ(pet->GetBaseUIInfo()->openAnimTypeMask, 0) << "full screens open without animation";
  Show(pet);
  ASSERT_TRUE(pet->IsVisible());
  EXPECT_TRUE(MainUIBackWidget::IsOpenFullScreenUI());
  // Drops what opening the pet screen recorded, so the list below holds the bag's opening alone.
  calls.clear();
  autoWalk = true;
  bag->showCurrency = true;
  Show(bag);
  EXPECT_FALSE(pet->IsVisible());
  EXPECT_TRUE(bag->IsVisible());
  // The pet's release passes type 0 although its bar was built with Arena; the bag's opening then
  // places the currency bar before showing it with Arena, which is 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"PetScreen closes", "currency back 0", "walk stopped", "currency right", "currency for 1"}));
  // The closed screen's close cleared the shared flag after the bag's open set it.
  EXPECT_FALSE(MainUIBackWidget::IsOpenFullScreenUI());
}

TEST_F(MainUIBackWidgetTest, BackClosesTheScreenBeforeItsActionAndAClosedCurrencyBarStaysClosed) {
  Show(pet);
  EXPECT_EQ(calls, (std::vector<std::string>{"currency closed"}));
  calls.clear();
  // The text is chosen when the action runs, so it tells whether the screen was still visible at
  // that moment.
  pet->bar->SetBackButtonAction([this] { calls.push_back(pet->IsVisible() ? "action while open" : "action after close"); });
  ASSERT_TRUE(engine::UIDriver::Click(pet->GetParentGO()->transform()->Find("BackContainer/BackButton")->gameObject()));
  clock.StepFrames(3);
  EXPECT_FALSE(pet->IsVisible());
  EXPECT_EQ(calls, (std::vector<std::string>{"PetScreen closes", "currency back 0", "action after close"}));
}

TEST_F(MainUIBackWidgetTest, AScreenAddedByHandJoinsOnceAndADyingScreenLeaves) {
  // Sizes are compared with this starting count because the list is static and already holds both
  // screens of the fixture.
  const std::size_t before = MainUIBackWidget::GetMutexBaseUIList().size();
  MainUIBackWidget::AddMutexBack(pet);
  EXPECT_EQ(MainUIBackWidget::GetMutexBaseUIList().size(), before);
  pet->bar.reset();
  EXPECT_EQ(MainUIBackWidget::GetMutexBaseUIList().size(), before - 1);
}

}  // namespace
