/*
 * Exercises the panel base on a small object tree with the child paths its constructor looks up.
 * The hooks are replaced by lambdas that record what was asked and shown, and clicks go through
 * the UI driver, so the button wiring is tested too. The time zone is pinned for each test and
 * restored afterwards, since the expected texts hold local times.
 */
#include "ui/widgets/i_activity_ui_module.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/widgets/ui_widget_hooks.h"

namespace {

constexpr auto kDailyPay = static_cast<eActivityType>(9);
constexpr auto kGrowthFund = static_cast<eActivityType>(IActivityUIModule::kGrowthFundActivityType);

// Records, in order, its open and close steps and whether the root was active when each ran.
class RecordingPanel : public IActivityUIModule {
 public:
  RecordingPanel(engine::GameObject* root, eActivityType type, std::vector<std::string>& steps)
      : IActivityUIModule(root, type), steps_(steps) {}
  // IsVisible reads the root at the moment of the call, so the recorded text shows whether the
  // step ran before or after the switch.
  void OnPreOpen() override { steps_.push_back(std::string("open, root ") + (IsVisible() ? "on" : "off")); }
  void OnPreClose() override { steps_.push_back(std::string("close, root ") + (IsVisible() ? "on" : "off")); }

 private:
  std::vector<std::string>& steps_;
};

class IActivityUIModuleTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Copied into a string before setenv replaces the value; it stays empty when TZ was not set,
    // and TearDown then unsets it again.
    if (const char* old = std::getenv("TZ")) oldZone = old;
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    root = engine::GameObject::Create("Panel", uiRoot);
    // The names must match the constructor's look-up path, or the panel ends up without a label.
    label = engine::GameObject::Create("AtyTimeLabel", engine::GameObject::Create("AtyTimeContainer", root))
                ->AddComponent<engine::UILabel>();
    engine::GameObject* button = engine::GameObject::Create("AtyDescButton", engine::GameObject::Create("AtyDescContainer", root));
    button->AddComponent<engine::UIWidget>();
    button->AddComponent<engine::UICollider>();
    button->AddComponent<engine::UIButton>();
  }
  void TearDown() override {
    if (oldZone) {
      setenv("TZ", oldZone->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    DialogTest::TearDown();
  }
  static bool ClickDescription() { return engine::UIDriver::Click("UI Root/Panel/AtyDescContainer/AtyDescButton"); }

  engine::GameObject* root = nullptr;
  engine::UILabel* label = nullptr;
  std::optional<std::string> oldZone;
};

TEST_F(IActivityUIModuleTest, CreationHidesTheRootAndShowingRunsTheStepBeforeTheRoot) {
  // Declared before the panel, which keeps a reference to it.
  std::vector<std::string> steps;
  RecordingPanel panel(root, kDailyPay, steps);
  // The root was created active; no step is recorded for this hiding, as the list below starts
  // with an open step.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(panel.ActivityType(), kDailyPay);
  EXPECT_FALSE(panel.IsHaveRedPoint());
  panel.SetVisible(true);
  panel.SetVisible(true);
  panel.SetVisible(false);
  panel.SetVisible(false);
  // Four calls give four steps, since a repeated call is not filtered out. The second open already
  // finds the root on because the first call activated it.
  EXPECT_EQ(steps, (std::vector<std::string>{"open, root off", "open, root on", "close, root on", "close, root off"}));

  IActivityUIModule none(nullptr, kDailyPay);
  EXPECT_EQ(none.ActivityType(), static_cast<eActivityType>(0));
  EXPECT_FALSE(none.IsVisible());
  // Nothing is checked after these two calls; the point is that they run through without a root or
  // a label.
  none.SetVisible(true);
  none.Refresh();
}

TEST_F(IActivityUIModuleTest, RefreshWritesTheSpanOfTheFirstEntryOfItsTypeInLocalTime) {
  Messages("IActivityUIModule_0\tfrom {0} to {1}\n");
  IActivityUIModule panel(root, kDailyPay);
  label->SetText("before");
  panel.Refresh();  // no activity list at all
  EXPECT_EQ(label->text(), "before");

  std::vector<std::int32_t> asked;
  // Stands in for the activity list: it has an entry for type 9 alone and notes each type it is
  // asked for.
  UIWidgetHooks::Instance().activityTimeSpan = [&](std::int32_t type) -> std::optional<std::pair<std::uint32_t, std::uint32_t>> {
    asked.push_back(type);
    if (type != 9) return std::nullopt;
    return std::make_pair(1704164640u, 1704434820u);  // 2024-01-02 03:04 and 2024-01-05 06:07 UTC
  };
  panel.Refresh();
  // The end time has two spaces between date and time, as its format string does.
  EXPECT_EQ(label->text(), "from 2024/01/02 03:04 to 2024/01/05  06:07");
  EXPECT_EQ(asked, std::vector<std::int32_t>{9});

  // This root has no children, so the label look-up finds nothing and Refresh returns before it
  // asks for a span. The first panel's label must keep its text.
  IActivityUIModule fund(engine::GameObject::Create("Fund", uiRoot), kGrowthFund);
  fund.Refresh();  // no label of its own, and no entry of its type
  EXPECT_EQ(label->text(), "from 2024/01/02 03:04 to 2024/01/05  06:07");
}

TEST_F(IActivityUIModuleTest, DescriptionButtonShowsTheServersTextAndNothingOnceThePanelIsGone) {
  std::vector<std::int32_t> requested;
  std::function<void(const std::string&)> answer;
  std::vector<std::string> shown;
  UIWidgetHooks& hooks = UIWidgetHooks::Instance();
  // Keeps the callback instead of calling it, so the test decides when the server's answer
  // arrives.
  hooks.activityDetailInfoReq = [&](std::int32_t type, std::function<void(const std::string&)> callback) {
    requested.push_back(type);
    answer = std::move(callback);
  };
  hooks.showActivityDesc = [&](const std::string& text) { shown.push_back(text); };
  auto panel = std::make_unique<IActivityUIModule>(root, kDailyPay);
  panel->SetVisible(true);
  ASSERT_TRUE(ClickDescription());
  EXPECT_EQ(requested, std::vector<std::int32_t>{9});
  EXPECT_TRUE(shown.empty());  // only once the server answers
  ASSERT_TRUE(answer);
  answer("Pay daily, win daily");
  EXPECT_EQ(shown, std::vector<std::string>{"Pay daily, win daily"});

  // Destroys the panel but not its objects: the button and its click handler remain.
  panel.reset();
  root->SetActive(true);
  // The result is left unchecked, because what matters is that the request count stays at the 1
  // from the first click.
  ClickDescription();
  EXPECT_EQ(requested.size(), 1u);
}

TEST_F(IActivityUIModuleTest, GrowthFundDescriptionIsTheRuleScreensGrowthFundPage) {
  // Loads a single rule row of type 19, named Fund; that name is the title expected at the end.
  ConfigUtility::FilleConfig<eRuleUIType, CommonRuleConfig>(
      "n\nRuleType\tRuleName\tDescription\tTitleAtlas\tTitleBg\n19\tFund\ta;b\t-\t-\n",
      CommonRuleConfigMgr::Instance().config, "CommonRule");
  int requests = 0;
  // Set so that a request would be counted; with the hook unset, a count of 0 would prove nothing.
  UIWidgetHooks::Instance().activityDetailInfoReq = [&](std::int32_t, std::function<void(const std::string&)>) { ++requests; };
  IActivityUIModule panel(root, kGrowthFund);
  panel.SetVisible(true);
  ASSERT_TRUE(ClickDescription());
  EXPECT_EQ(requests, 0);
  ASSERT_TRUE(CommonRuleUI::Instance()->IsVisible());
  EXPECT_EQ(CommonRuleUI::Instance()->GetTitleLabel()->text(), "Fund");
}

}  // namespace
