/*
 * Drives the notice dialog the way the login does, by raising the login manager's notice event,
 * and checks titles, selection, text and what closing triggers. The fixture counts connect
 * attempts in roadSteps, which stands for the login road being continued. Frames are stepped after
 * opening and closing so that visibility and the spring movement can settle before they are
 * checked.
 */
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "login/notice/notice_title_grid.h"
#include "login/notice/notice_ui.h"
#include "login/ui/login_screen_test_support.h"

namespace {

using login_test::LoginScreenTest;
using Notice = TirqPHPReturn_GameBeforeNoticeItem;

class NoticeUITest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    ui = NoticeUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    // Without the notice fetch, every continuation of the road is one connect attempt.
    host.vask = true;
    login.OnTryConnectAction.Add([this] { ++roadSteps; });
  }
  engine::GameObject* Root() const { return ui->GetParentGO(); }
  // These pointers are good until the next ShowUI with notices, which removes the items and
  // creates new ones.
  std::vector<NoticeTitleGridItem*> Items() const { return ui->GetTitleGrid()->GetTitleGrid()->GetValues(); }
  engine::GameObject* Item(std::int32_t index) const {
    return ui->GetTitleGrid()->GetTitleGrid()->GetValue(index)->GetGameObject();
  }
  engine::Vector3 TextPanelPosition() const {
    return ui->GetScrollViewPanel()->gameObject()->transform()->localPosition();
  }
  // A failed ASSERT leaves only this helper; the test that called it runs on.
  void Close() {
    ASSERT_TRUE(Click("NoticeUI/BgContainer/CloseButton"));
    clock.StepFrames(60);
    ASSERT_FALSE(ui->IsVisible());
  }

  NoticeUI* ui = nullptr;
  int roadSteps = 0;
  // Types 1 and 2 have a tag each and 5 has none. The first text contains markup so that the
  // plain-text rule can be checked.
  const std::vector<Notice> notices = {{"Patch", "[b]new pets[/b]", 1}, {"Festival", "lanterns", 2}, {"Misc", "other", 5}};
};

TEST_F(NoticeUITest, TitlesCarryTheirTagsAndAreNamedInListOrder) {
  login.OnShowNoticeAction.Invoke(notices);
  clock.StepFrames(20);
  ASSERT_TRUE(ui->IsVisible());
  const auto items = Items();
  ASSERT_EQ(items.size(), 3u);
  const struct {
    const char* name;
    bool game;
    bool activity;
  } expected[] = {{"10001", true, false}, {"10002", false, true}, {"10003", false, false}};
  // Items are compared by position: the first notice must be named 10001 and show the game tag
  // alone, while the third, 10003, shows no tag.
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* go = items[i]->GetGameObject();
    EXPECT_EQ(go->name(), expected[i].name);
    EXPECT_EQ(Shown(go, "TagContainer/TagSprite1"), expected[i].game) << i;
    EXPECT_EQ(Shown(go, "TagContainer/TagSprite2"), expected[i].activity) << i;
    EXPECT_EQ(Text(go, "SelectLabel"), notices[i].title);
    EXPECT_EQ(Text(go, "UnSelectLabel"), notices[i].title);
  }
  // The grid's name order is the list order.
  engine::Transform* grid = Root()->transform()->Find("TitleContainer/ScrollView/Grid");
  ASSERT_EQ(grid->childCount(), 3);
  EXPECT_EQ(grid->GetChild(0)->gameObject()->name(), "10001");
  EXPECT_EQ(grid->GetChild(2)->gameObject()->name(), "10003");
}

TEST_F(NoticeUITest, OpeningAlwaysSelectsTheFirstNoticeAndSpringsItsTextIntoView) {
  login.OnShowNoticeAction.Invoke(notices);
  clock.StepFrames(60);
  // Backend texts are plain text.
  EXPECT_EQ(ui->GetNoticeLabel()->text(), "[b]new pets[/b]");
  // The printed text keeps its brackets as well, which depends on the label's supportEncoding
  // being off.
  EXPECT_EQ(ui->GetNoticeLabel()->printedText(), "[b]new pets[/b]");
  EXPECT_EQ(ui->GetTitleGrid()->GetCurIndex(), 0);
  // The spring approaches its target over time, so the position is read after 60 frames and
  // compared with a tolerance of half a unit.
  const engine::Vector3 sprung = TextPanelPosition();
  EXPECT_NEAR(sprung.x, 4.0f, 0.5f);
  EXPECT_NEAR(sprung.y, -100.0f, 0.5f);
  // Moves the selection to index 1 first; otherwise the reopening below could not show that it
  // returns to index 0.
  ASSERT_TRUE(engine::UIDriver::Click(Items()[1]->GetGameObject()->transform()->Find("ClickButton")->gameObject()));
  EXPECT_EQ(ui->GetNoticeLabel()->text(), "lanterns");
  EXPECT_TRUE(Shown(Items()[1]->GetGameObject(), "SelectLabel"));
  EXPECT_FALSE(Shown(Items()[1]->GetGameObject(), "UnSelectLabel"));
  EXPECT_FALSE(Shown(Items()[0]->GetGameObject(), "SelectLabel"));
  Close();
  // An empty action is allowed: the stored notices are shown and closing has nothing extra to run.
  ui->ShowUI(NoticeUI::Action());
  clock.StepFrames(20);
  EXPECT_EQ(ui->GetTitleGrid()->GetCurIndex(), 0);
  EXPECT_EQ(ui->GetNoticeLabel()->text(), "[b]new pets[/b]");
  // The list was built anew: look the titles up by index.
  EXPECT_TRUE(Shown(Item(0), "SelectLabel"));
  EXPECT_FALSE(Shown(Item(1), "SelectLabel"));
}

TEST_F(NoticeUITest, OnlyAClosingAfterTheEventContinuesTheRoadAndOnlyOnce) {
  login.OnShowNoticeAction.Invoke(notices);
  clock.StepFrames(20);
  EXPECT_EQ(roadSteps, 0);
  // The event set isOpenByEvent, so this close continues the road and takes the count from 0 to 1.
  Close();
  EXPECT_EQ(roadSteps, 1);
  int closed = 0;
  // Opened without the event, the dialog clears isOpenByEvent. The next close runs the given
  // action and leaves roadSteps at 1.
  ui->ShowUI([&] { ++closed; });
  clock.StepFrames(20);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(closed, 0);
  Close();
  EXPECT_EQ(roadSteps, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(NoticeUITest, WithoutNoticesTheButtonActionRunsAtOnceAndNothingOpens) {
  EXPECT_FALSE(ui->IsHaveNoticeInfo());
  int closed = 0;
  ui->ShowUI([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  // An empty list passed as if from the event neither opens the dialog nor gets stored, and the
  // road does not move.
  const std::vector<Notice> none;
  ui->ShowUI(&none, true);
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_FALSE(ui->IsHaveNoticeInfo());
  EXPECT_EQ(roadSteps, 0);
}

}  // namespace
