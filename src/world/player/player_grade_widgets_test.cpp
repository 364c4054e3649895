/*
 * Checks the grade and title widgets on object trees built by hand, reading the active flag of
 * each picture. Make() and GradeLayout() create the paths the widgets look up, and ExpectLook()
 * compares a grade widget with an expected Look. The grade tests take their rows from a table
 * filled in SetUp and pin the top grade to 7. The title tests need neither and use a plain test
 * suite.
 */
#include "world/player/player_grade_widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"

namespace {

// Walks the path one name at a time and creates only what is absent, so two paths with the same
// start share their containers. After "A/B", a call with "A/C" reuses A and adds C beside B. It
// returns the last object of the path.
engine::GameObject* Make(const std::string& path, engine::GameObject* root) {
  engine::GameObject* at = root;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    engine::GameObject* next = nullptr;
    for (engine::Transform* child : at->transform()->children()) {
      if (child->gameObject()->name() == name) next = child->gameObject();
    }
    at = next != nullptr ? next : engine::GameObject::Create(name, at);
    // Must come before the step below: npos + 1 wraps to 0 and would start the walk again from the
    // first name.
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// A grade widget's layout: eight grade sprites and labels and the five stars with backgrounds.
engine::GameObject* GradeLayout() {
  engine::GameObject* root = engine::GameObject::Create("Grade");
  for (int i = 0; i < 8; ++i) {
    Make("GradeSpriteContainer/GradeLevelSprite" + std::to_string(i), root);
    Make("GradeLabelContainer/GradeLevelLabel" + std::to_string(i), root);
  }
  for (int i = 1; i <= 5; ++i) {
    Make("PlayerStarContainer/EnableStarContainer/StarSprite" + std::to_string(i), root);
    Make("PlayerStarContainer/EnableStarContainer/StarBgSprite" + std::to_string(i), root);
  }
  return root;
}

// What a grade widget should show. The two counts matter only while stars is true.
struct Look {
  int grade;  // the only grade shown
  bool stars;
  int backgrounds;
  int earned;
};

void ExpectLook(const PlayerGradeContainer& widget, const Look& look) {
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(widget.GetGradeSprite(i)->activeSelf(), i == look.grade) << i;
    EXPECT_EQ(widget.GetGradeLabel(i)->activeSelf(), i == look.grade) << i;
  }
  PlayerStarContainer* stars = widget.GetStarContainer();
  EXPECT_EQ(stars->IsActive(), look.stars);
  // A hidden container keeps the flags its stars had before, so they say nothing about the look.
  if (!look.stars) return;
  for (std::size_t i = 0; i < PlayerStarContainer::kStars; ++i) {
    EXPECT_EQ(stars->GetStarBg(i)->activeSelf(), static_cast<int>(i) < look.backgrounds) << i;
    EXPECT_EQ(stars->GetStar(i)->activeSelf(), static_cast<int>(i) < look.earned) << i;
  }
}

class PlayerGradeWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each entry is id, grade and UpStar. The last one gives the top grade an UpStar of 9, unlike
    // the five stars expected for it, so a test can tell which number was used.
    for (const auto& [id, grade, upStar] : std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>{
             {1, 1, 3}, {2, 3, 4}, {3, 7, 9}}) {
      auto row = std::make_shared<PvpLeagueGradeConfig>();
      row->ID = id;
      row->Grade = grade;
      row->UpStar = upStar;
      PvpLeagueGradeConfigMgr::Instance().config.Set(id, row);
    }
    // MAX_GRADE is shared by the whole program, so the old value is put back in TearDown.
    savedMaxGrade = PvpLeagueGradeConfig::MAX_GRADE;
    PvpLeagueGradeConfig::MAX_GRADE = 7;
  }
  void TearDown() override {
    PvpLeagueGradeConfigMgr::Instance().config.Clear();
    PvpLeagueGradeConfig::MAX_GRADE = savedMaxGrade;
  }
  std::uint32_t savedMaxGrade = 0;
};

// The row overload takes the earned stars from the caller: row 2 with 1 earned gives four
// backgrounds and one star. The id overload has no such number and shows id 1 as 3 of 3.
TEST_F(PlayerGradeWidgetsTest, GradesShowTheirSpriteAndTheStarsTheGradeHasAndEarned) {
  struct Case {
    const char* what;
    std::function<void(PlayerGradeContainer&)> act;
    Look look;
  };
  const std::vector<Case> cases = {
      {"no grade", [](PlayerGradeContainer& w) { w.setPlayerGrade(0, 0, 0); }, {0, false, 0, 0}},
      {"grade 3, none earned", [](PlayerGradeContainer& w) { w.setPlayerGrade(3, 0, 4); }, {3, true, 4, 0}},
      {"the top grade's row", [](PlayerGradeContainer& w) { w.Refresh(PvpLeagueGradeConfigMgr::Instance().GetConfig(3), 2); },
       {7, true, 5, 2}},
      {"a row below the top", [](PlayerGradeContainer& w) { w.Refresh(PvpLeagueGradeConfigMgr::Instance().GetConfig(2), 1); },
       {3, true, 4, 1}},
      {"grade id 0", [](PlayerGradeContainer& w) { w.Refresh(0u); }, {0, false, 0, 0}},
      {"grade id 1", [](PlayerGradeContainer& w) { w.Refresh(1u); }, {1, true, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new layout for each case, so that no flag left by the case before can make it pass.
    PlayerGradeContainer widget(GradeLayout());
    c.act(widget);
    ExpectLook(widget, c.look);
  }
}

TEST_F(PlayerGradeWidgetsTest, AnUnknownGradeIdOrNoRowChangesNothing) {
  PlayerGradeContainer widget(GradeLayout());
  // Sets a look that differs from the ungraded one, so a call that wrongly reset the widget would
  // be noticed.
  widget.setPlayerGrade(3, 2, 4);
  widget.SetVisible(false);
  widget.Refresh(99u);
  widget.Refresh(nullptr, 5);
  ExpectLook(widget, {3, true, 4, 2});
}

TEST(PlayerTitleWidgetsTest, TheTitleContainerShowsOnlyLeagueTitlesAndStartsOnNone) {
  engine::GameObject* root = engine::GameObject::Create("Titles");
  for (int i = 0; i <= 10; ++i) engine::GameObject::Create("TitleLevelSprite" + std::to_string(i), root);
  PlayerTitleContainer titles(root);
  struct Case {
    std::uint32_t type;
    int shown;  // -1: none
  };
  // The order counts: 105 follows 10, so it has to switch off a picture that is on.
  for (const Case c : {Case{0, 0}, Case{7, 7}, Case{10, 10}, Case{105, -1}}) {
    SCOPED_TRACE(c.type);
    // Type 0 is checked without a call, which tests the state the constructor leaves.
    if (c.type != 0) titles.Refresh(c.type);
    for (std::uint32_t i = 0; i <= 10; ++i) EXPECT_EQ(titles.GetTitleSprite(i)->activeSelf(), static_cast<int>(i) == c.shown) << i;
  }
}

TEST(PlayerTitleWidgetsTest, ATitleItemShowsWhetherItIsOwnedAndReportsItsTypeOnATap) {
  engine::GameObject* root = engine::GameObject::Create("Title");
  engine::GameObject* have = engine::GameObject::Create("HaveTitleSprite", root);
  engine::GameObject* missing = engine::GameObject::Create("UnHaveTitleSprite", root);
  auto* button = engine::GameObject::Create("Button", root)->AddComponent<engine::UIButton>();
  // Declared before the item, so it outlives the callback that refers to it.
  std::vector<ePlayerTitleType> tapped;
  PlayerTitleItem item(root, ePlayerTitleType::ePTT_TitleLevel_3, [&tapped](ePlayerTitleType t) { tapped.push_back(t); });
  item.Refresh(true);
  EXPECT_TRUE(have->activeSelf());
  EXPECT_FALSE(missing->activeSelf());
  item.Refresh(false);
  EXPECT_FALSE(have->activeSelf());
  EXPECT_TRUE(missing->activeSelf());
  button->onClick.Invoke();
  EXPECT_EQ(tapped, std::vector<ePlayerTitleType>{ePlayerTitleType::ePTT_TitleLevel_3});
  // Without a callback or a root nothing is called and nothing is bound.
  PlayerTitleItem silent(root, ePlayerTitleType::ePTT_TitleLevel_1, nullptr);
  // Calling an empty std::function throws, so this tap passes only if the handler tests the
  // callback first.
  button->onClick.Invoke();
  // Without a root the constructor stops before it stores the type, hence ePTT_None and not the
  // type passed in.
  PlayerTitleItem unbound(nullptr, ePlayerTitleType::ePTT_TitleLevel_2, nullptr);
  EXPECT_EQ(unbound.getPlayerTitleType(), ePlayerTitleType::ePTT_None);
  unbound.Refresh(true);
}

}  // namespace
