/*
 * Exercises the UI toolkit from outside: tweens, grids, tables, bounds, templates, animators,
 * labels, input fields and scroll views. Most tests build a small object tree in code or from a
 * JSON template, set fields, then either step a manual clock or call the layout directly and
 * compare positions, sizes or counters. Expected numbers follow from the sizes and durations set
 * in the same test, so a changed input needs its expectations worked out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Googletest makes a new fixture for each test, so each one starts with its own clock. A step is
// 0.1 seconds, and the frame counts in the tests are chosen against that.
class UIWidgetsTest : public ::testing::Test {
 protected:
  engine::ManualClock clock{0.1f};
};

TEST_F(UIWidgetsTest, AlphaTweenReachesItsTargetAndRunsAOneShotFinishOnce) {
  GameObject* go = GameObject::Create("Fade");
  auto* w = go->AddComponent<engine::UIWidget>();
  auto* t = go->AddComponent<engine::TweenAlpha>();
  // The tween stays off while its range and duration are filled in; PlayForward starts it and
  // shows the start value at once, before a frame has passed.
  t->SetEnabled(false);
  t->from = 0.0f;
  t->to = 1.0f;
  t->duration = 0.35f;
  int oneShot = 0;
  int kept = 0;
  t->AddOnFinished([&] { ++oneShot; }, true);
  t->AddOnFinished([&] { ++kept; });
  t->PlayForward();
  EXPECT_FLOAT_EQ(w->alpha(), 0.0f);
  clock.StepFrames(2);
  // Two frames are 0.2 of 0.35 seconds, which is 2 / 3.5 of the way.
  EXPECT_NEAR(w->alpha(), 2.0f / 3.5f, 1e-4f);
  EXPECT_EQ(oneShot, 0);
  // The total is now 0.4 seconds, past the 0.35 the tween lasts, so the value has to stop at 1
  // exactly, the tween switches itself off and both callbacks have run once.
  clock.StepFrames(2);
  EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(kept, 1);
  // Back and forth again: the one-shot is gone, the kept one runs at each end.
  t->PlayReverse();
  clock.StepFrames(4);
  EXPECT_FLOAT_EQ(w->alpha(), 0.0f);
  EXPECT_EQ(oneShot, 1);
  EXPECT_EQ(kept, 2);
}

TEST_F(UIWidgetsTest, TweensOfEachPropertyLandOnTheirTargets) {
  GameObject* go = GameObject::Create("Move");
  // The colour tween needs a widget to write to; the position, scale and rotation tweens work on
  // the transform.
  go->AddComponent<engine::UISprite>();
  engine::TweenPosition::Begin(go, 0.2f, Vector3(10, 20, 0));
  engine::TweenScale::Begin(go, 0.2f, Vector3(2, 2, 2));
  engine::TweenColor::Begin(go, 0.2f, engine::Color::red());
  engine::TweenRotation::Begin(go, 0.2f, engine::Quaternion::Euler(0, 0, 90));
  // Three frames are 0.3 seconds against durations of 0.2. The checks below are exact, so each
  // tween has to land on its target and not merely near it.
  clock.StepFrames(3);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0));
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(go->GetComponent<engine::UISprite>()->color, engine::Color::red());
  EXPECT_EQ(go->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 90));
}

TEST_F(UIWidgetsTest, RotateByTurnsWholeRevolutionsFromTheStartAnglesOnGameTime) {
  GameObject* go = GameObject::Create("Model");
  go->transform()->SetLocalEulerAngles(Vector3(0, -150, 0));
  // The amount is in revolutions for each axis, so 1 on y means 360 degrees added to the start
  // angle.
  engine::TweenRotation* t = engine::TweenRotation::RotateBy(go, 1.0f, Vector3(0, 1, 0));
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->ignoreTimeScale);
  // One whole turn on from the start angles, however they read (-150 reads as 210).
  EXPECT_NEAR(t->to.y - t->from.y, 360.0f, 0.01f);
  // Orientations are compared by the angle between them, because one orientation can be written
  // with different Euler angles, such as -150 and 210.
  EXPECT_LT(engine::Quaternion::Angle(engine::Quaternion::Euler(t->from), engine::Quaternion::Euler(0, -150, 0)), 0.01f);
  // Half way the model faces the other way; at the end it is back where it started.
  t->Sample(0.5f, false);
  EXPECT_LT(engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::Euler(0, 30, 0)), 0.01f);
  t->Sample(1.0f, true);
  EXPECT_LT(engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::Euler(0, -150, 0)), 0.01f);
  EXPECT_EQ(engine::TweenRotation::RotateBy(nullptr, 1.0f, Vector3(0, 1, 0)), nullptr);
}

TEST_F(UIWidgetsTest, GridCoalescesRepositionRequestsAndSortsNamesByCharacterOrder) {
  GameObject* grid = GameObject::Create("Grid");
  auto* g = grid->AddComponent<engine::UIGrid>();
  g->sorting = engine::UISorting::Alphabetic;
  g->cellWidth = 100.0f;
  g->maxPerLine = 2;
  // The names are created out of order, so the expected places come only from sorting. Digits
  // stand before capital letters in character order, which puts "Zed" last.
  for (const char* n : {"990002", "990010", "990001", "Zed"}) GameObject::Create(n, grid);
  // This name would sort first and push the others one cell on if hidden children took part;
  // "990001" at the origin shows that they do not.
  GameObject* hidden = GameObject::Create("000000", grid);
  hidden->SetActive(false);
  int layouts = 0;
  g->onReposition.Add([&] { ++layouts; });
  // Both requests fall before the same frame and must end in a single layout.
  g->repositionNow = true;
  g->repositionNow = true;
  clock.Step();
  EXPECT_EQ(layouts, 1);
  std::vector<std::string> order;
  for (engine::Transform* t : g->GetChildList()) order.push_back(t->gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"990001", "990002", "990010", "Zed"}));
  auto pos = [&](const char* n) { return grid->transform()->Find(n)->localPosition(); };
  EXPECT_EQ(pos("990001"), Vector3(0, 0, 0));
  EXPECT_EQ(pos("990002"), Vector3(100, 0, 0));
  // The third cell has index 2; with two per line that is column 0 of row 1, so it moves down by
  // one cell height, which is 200 here without being set.
  EXPECT_EQ(pos("990010"), Vector3(0, -200, 0));
  clock.Step();
  EXPECT_EQ(layouts, 1);  // nothing asked, nothing done
}

// A layout asked again with nothing changed keeps every child where it is and still reports; after
// any change of what it reads its shown children land where a layout of a copy made afresh puts
// them.
TEST_F(UIWidgetsTest, GridLayoutsAfterEachChangeLandWhereAFreshLayoutDoes) {
  struct Case {
    const char* what;
    // The lambdas capture nothing and so convert to plain function pointers, which lets the cases
    // stand in a constant table. Each one makes a single kind of change to a grid that has already
    // been laid out.
    void (*change)(GameObject* grid, engine::UIGrid* g);
  };
  const Case cases[] = {
      {"nothing", [](GameObject*, engine::UIGrid*) {}},
      {"rename", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(0)->gameObject()->SetName("0"); }},
      {"hide", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(1)->gameObject()->SetActive(false); }},
      {"moved by hand", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(2)->SetLocalPosition({7, 7, 0}); }},
      {"add", [](GameObject* grid, engine::UIGrid*) { GameObject::Create("15", grid); }},
      {"reorder", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(3)->SetAsFirstSibling(); }},
      {"cells per line", [](GameObject*, engine::UIGrid* g) { g->maxPerLine = 3; }},
      {"cell size", [](GameObject*, engine::UIGrid* g) { g->cellHeight = 50.0f; }},
      {"arrangement", [](GameObject*, engine::UIGrid* g) { g->arrangement = engine::UIGrid::Arrangement::Vertical; }},
      {"no sorting", [](GameObject*, engine::UIGrid* g) { g->sorting = engine::UISorting::None; }},
      {"hidden take cells", [](GameObject* grid, engine::UIGrid* g) {
         // The first layout here skips the hidden child. Clearing hideInactive afterwards gives it
         // a cell again, so the layout under test has to work with another set of children.
         grid->transform()->GetChild(1)->gameObject()->SetActive(false);
         g->Reposition();
         g->hideInactive = false;
       }},
  };
  // Collects the active children with their positions and sorts them by name, so two grids compare
  // equal whatever their child order. A hidden child is left out of the list, though it may still
  // shift the others.
  const auto places = [](GameObject* grid) {
    std::vector<std::pair<std::string, Vector3>> out;
    for (engine::Transform* t : grid->transform()->children()) {
      if (t->gameObject()->activeSelf()) out.emplace_back(t->gameObject()->name(), t->localPosition());
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* grid = GameObject::Create("Grid");
    auto* g = grid->AddComponent<engine::UIGrid>();
    g->sorting = engine::UISorting::Alphabetic;
    g->maxPerLine = 2;
    for (const char* n : {"30", "10", "40", "20"}) GameObject::Create(n, grid);
    // Without this layout there would be no earlier state for the change to make stale, and every
    // case would only test a first layout.
    g->Reposition();
    c.change(grid, g);
    int reports = 0;
    // The callback and the count are taken after the change, because a change may itself lay out
    // the grid, as the last case does. Only the next Reposition is measured.
    g->onReposition.Add([&] { ++reports; });
    const std::uint32_t count = g->repositionCount();
    g->Reposition();
    EXPECT_EQ(reports, 1);
    EXPECT_GT(g->repositionCount(), count);
    GameObject* fresh = engine::Instantiate(*grid);
    // The copy starts with the positions of the grid it was made from. Moving each child to (99,
    // 99) forces the fresh layout to place them all, so a child it left alone would show up in the
    // comparison.
    for (engine::Transform* t : fresh->transform()->children()) t->SetLocalPosition({99, 99, 0});
    fresh->GetComponent<engine::UIGrid>()->Reposition();
    EXPECT_EQ(places(grid), places(fresh));
    // Both trees are removed within the case, so the next one does not start with leftover grids.
    engine::DestroyImmediate(grid);
    engine::DestroyImmediate(fresh);
  }
}

// An owner vouches that a custom order's keys are unchanged; the grid still lays out after any
// change of its own: before the first layout, after a child changed or a setting moved.
TEST_F(UIWidgetsTest, AKeptCustomLayoutPlacesNothingUnlessAChildOrASettingChanged) {
  struct Case {
    const char* what;
    void (*change)(GameObject* grid, engine::UIGrid* g);
    // Whether RepositionKept is expected to touch the children. The first two cases share an empty
    // change and differ only in that "never laid out" skips the layout made beforehand.
    bool lays;
  };
  const Case cases[] = {
      {"nothing", [](GameObject*, engine::UIGrid*) {}, false},
      {"never laid out", [](GameObject*, engine::UIGrid*) {}, true},
      {"rename", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(0)->gameObject()->SetName("0"); }, true},
      {"hide", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(1)->gameObject()->SetActive(false); }, true},
      {"moved by hand", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(2)->SetLocalPosition({7, 7, 0}); }, true},
      {"add", [](GameObject* grid, engine::UIGrid*) { GameObject::Create("15", grid); }, true},
      {"reorder", [](GameObject* grid, engine::UIGrid*) { grid->transform()->GetChild(3)->SetAsFirstSibling(); }, true},
      {"cell size", [](GameObject*, engine::UIGrid* g) { g->cellWidth = 50.0f; }, true},
      {"sorting", [](GameObject*, engine::UIGrid* g) { g->sorting = engine::UISorting::Alphabetic; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* grid = GameObject::Create("Grid");
    auto* g = grid->AddComponent<engine::UIGrid>();
    g->sorting = engine::UISorting::Custom;
    g->maxPerLine = 2;
    // Descending by name.
    g->onCustomSortList = [](std::vector<engine::Transform*>& list) {
      std::stable_sort(list.begin(), list.end(), [](const engine::Transform* a, const engine::Transform* b) {
        return b->gameObject()->name() < a->gameObject()->name();
      });
    };
    for (const char* n : {"30", "10", "40", "20"}) GameObject::Create(n, grid);
    if (std::string_view(c.what) != "never laid out") g->Reposition();
    c.change(grid, g);
    int reports = 0;
    g->onReposition.Add([&] { ++reports; });
    const std::uint32_t count = g->repositionCount();
    // Read after the case's own change, so any difference seen later comes from RepositionKept
    // alone.
    const std::uint64_t before = grid->transform()->childChanges();
    // Set by hand to see that RepositionKept also clears a pending request; otherwise the flag
    // would still be asking for a layout.
    g->repositionNow = true;
    g->RepositionKept();
    EXPECT_EQ(reports, 1);
    // A kept layout that places nothing still reports and still counts as one reposition, so an
    // owner can wait on either.
    EXPECT_EQ(g->repositionCount(), count + 1);
    EXPECT_FALSE(g->repositionNow);
    std::vector<engine::Transform*> shown = g->GetChildList();
    EXPECT_EQ(g->placedCount(), shown.size());
    // The transform's change counter shows whether children were really written to: it must move
    // exactly in the cases marked as laying out.
    EXPECT_EQ(grid->transform()->childChanges() != before, c.lays);
    EXPECT_EQ(g->laidOutChildChanges(), grid->transform()->childChanges());
    // Every case must end with the children on their cells, including the one where nothing was
    // placed now. The fourth child has i = 3, so column 1 and row 1, at (cellWidth, -cellHeight).
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto x = static_cast<float>(i % 2);
      const auto y = static_cast<float>(i / 2);
      EXPECT_EQ(shown[i]->localPosition(), Vector3(g->cellWidth * x, -g->cellHeight * y, 0)) << shown[i]->gameObject()->name();
    }
    engine::DestroyImmediate(grid);
  }
}

// Names that tie on their first bytes, run shorter or longer, carry bytes above 0x7f or a zero
// byte, or repeat (kept in child order): the grid's order is a stable sort by name.
TEST_F(UIWidgetsTest, GridAlphabeticOrderIsAStableSortByName) {
  GameObject* grid = GameObject::Create("Grid");
  auto* g = grid->AddComponent<engine::UIGrid>();
  g->sorting = engine::UISorting::Alphabetic;
  // The names with a zero byte are given an explicit length, since a plain literal would end at
  // that byte. "599000012" appears three times to bring out the order of equal names.
  const std::vector<std::string> names = {"599000012",  "59900001",  "599000011", "5990000",   "599000012",
                                          "99999999999", "\xc3\xa9tage", "etage",     std::string("ab\0", 3), "ab",
                                          std::string("ab\0c", 4), "ab\x01",  "",          "599000012"};
  // Holds transforms and not names, so the comparison at the end also tells children with the same
  // name apart; swapped duplicates would fail it.
  std::vector<engine::Transform*> expected;
  for (const std::string& n : names) expected.push_back(GameObject::Create(n, grid)->transform());
  std::stable_sort(expected.begin(), expected.end(), engine::UICompareByName);
  EXPECT_EQ(g->GetChildList(), expected);
}

TEST_F(UIWidgetsTest, TableStacksRowsByTheirWidgetSizes) {
  GameObject* table = GameObject::Create("Table");
  auto* tb = table->AddComponent<engine::UITable>();
  tb->columns = 1;
  for (auto [name, h] : {std::pair{"a", 40}, std::pair{"b", 60}, std::pair{"c", 20}}) {
    auto* w = GameObject::Create(name, table)->AddComponent<engine::UIWidget>();
    w->SetDimensions(100, h);
  }
  tb->Reposition();
  auto y = [&](const char* n) { return table->transform()->Find(n)->localPosition().y; };
  // The widgets are pivoted at their centre, so each sits half its height below the rows before
  // it: a at -40 / 2 = -20, b at -40 - 30 = -70 and c at -40 - 60 - 10 = -110.
  EXPECT_FLOAT_EQ(y("a"), -20.0f);
  EXPECT_FLOAT_EQ(y("b"), -70.0f);
  EXPECT_FLOAT_EQ(y("c"), -110.0f);
}

// With kept row bounds a row's size counts as it was measured until the owner marks the row; a
// table without them measures every row at every layout.
TEST_F(UIWidgetsTest, KeptRowBoundsHoldUntilTheRowIsMarked) {
  const auto build = [](bool keep) {
    GameObject* table = GameObject::Create("Table");
    auto* tb = table->AddComponent<engine::UITable>();
    tb->keepRowBounds = keep;
    for (const char* name : {"a", "b"}) GameObject::Create(name, table)->AddComponent<engine::UIWidget>()->SetDimensions(100, 40);
    tb->Reposition();
    return tb;
  };
  const auto y = [](engine::UITable* tb, const char* n) { return tb->transform()->Find(n)->localPosition().y; };
  // Changes the widget's size without telling the table, which is the situation the two kinds of
  // table treat differently.
  const auto grow = [](engine::UITable* tb, const char* n) { tb->transform()->Find(n)->gameObject()->GetComponent<engine::UIWidget>()->SetDimensions(100, 80); };

  engine::UITable* plain = build(false);
  grow(plain, "a");
  plain->Reposition();
  // Row a now takes 80 and b's centre lies 20 further down, so b is at -100.
  EXPECT_FLOAT_EQ(y(plain, "b"), -100.0f) << "measured again";

  engine::UITable* kept = build(true);
  grow(kept, "a");
  kept->Reposition();
  // The table still counts a as 40 high, so b stays at -40 - 20 = -60 although a has grown.
  EXPECT_FLOAT_EQ(y(kept, "b"), -60.0f) << "not marked: the kept size";
  kept->MarkChanged(kept->transform()->Find("a"));
  kept->Reposition();
  EXPECT_FLOAT_EQ(y(kept, "b"), -100.0f) << "marked";

  // A row that leaves the layout (hidden) is measured again when it comes back.
  GameObject* a = kept->transform()->Find("a")->gameObject();
  a->SetActive(false);
  kept->Reposition();
  // With a hidden, b is the first row and sits at half its own height.
  EXPECT_FLOAT_EQ(y(kept, "b"), -20.0f);
  // The row is resized while hidden and is never marked. The -30 below, from -10 - 20, can only
  // come from measuring it again.
  a->GetComponent<engine::UIWidget>()->SetDimensions(100, 10);
  a->SetActive(true);
  kept->Reposition();
  EXPECT_FLOAT_EQ(y(kept, "b"), -30.0f);
}

// A row's bounds are in its own space: the same wherever the chain above it puts and scales it,
// with its children's offsets and scales, without inactive children, and flat along an axis the row
// is scaled to nothing on.
TEST_F(UIWidgetsTest, RelativeBoundsAreInTheRowsOwnSpace) {
  // Builds the same row under each parent, so the cases differ only in what lies above the row and
  // in its own scale. The row's offset of (17, -5) must not show in its bounds.
  const auto row = [](GameObject* parent, Vector3 scale) {
    GameObject* r = GameObject::Create("Row", parent);
    r->transform()->SetLocalPosition(Vector3(17, -5, 0));
    r->transform()->SetLocalScale(scale);
    GameObject* head = GameObject::Create("Head", r);
    head->transform()->SetLocalPosition(Vector3(10, 20, 0));
    head->AddComponent<engine::UIWidget>()->SetDimensions(40, 30);
    GameObject* body = GameObject::Create("Body", r);
    // The unequal scale tells the axes apart: the label's offset (100, 10) becomes (50, 20) and
    // its size of 60 x 10 becomes 30 x 20 in the row's space.
    body->transform()->SetLocalScale(Vector3(0.5f, 2, 1));
    GameObject* label = GameObject::Create("Label", body);
    label->transform()->SetLocalPosition(Vector3(100, 10, 0));
    auto* w = label->AddComponent<engine::UIWidget>();
    w->SetDimensions(60, 10);
    w->pivot = engine::UIPivot::BottomLeft;
    GameObject* hidden = GameObject::Create("Hidden", r);
    // If inactive children counted, this widget would stretch the bounds to 500 on every side.
    hidden->AddComponent<engine::UIWidget>()->SetDimensions(1000, 1000);
    hidden->SetActive(false);
    return r->transform();
  };
  GameObject* far = GameObject::Create("Far");
  far->transform()->SetLocalPosition(Vector3(300, 200, 0));
  far->transform()->SetLocalScale(Vector3(2, 2, 1));
  GameObject* mid = GameObject::Create("Mid", far);
  mid->transform()->SetLocalPosition(Vector3(-41.3f, 7.7f, 0));
  const struct {
    const char* name;
    engine::Transform* root;
    float xMin, yMin, xMax, yMax;
  } cases[] = {
      // Head: (-10, 5)-(30, 35); Label: origin (50, 20), 30 x 20 from its bottom-left corner.
      {"a root of the scene", row(nullptr, Vector3(1, 1, 1)), -10, 5, 80, 40},
      {"under a moved, scaled chain", row(mid, Vector3(1, 1, 1)), -10, 5, 80, 40},
      {"scaled itself", row(mid, Vector3(3, 3, 1)), -10, 5, 80, 40},
      {"scaled to nothing across", row(mid, Vector3(0, 1, 1)), 0, 5, 0, 40},
  };
  for (const auto& c : cases) {
    const engine::Rect b = engine::CalculateRelativeWidgetBounds(c.root);
    // Compared with a tolerance, since offsets such as -41.3 in the chain above have no exact
    // float value and may leave a small rounding error.
    EXPECT_NEAR(b.xMin(), c.xMin, 1e-4f) << c.name;
    EXPECT_NEAR(b.yMin(), c.yMin, 1e-4f) << c.name;
    EXPECT_NEAR(b.xMax(), c.xMax, 1e-4f) << c.name;
    EXPECT_NEAR(b.yMax(), c.yMax, 1e-4f) << c.name;
  }
}

// The screen the next test works on. Buy and Under lie on the same spot with depths 5 and 1, so
// hits between them are decided by depth. Colliders without a size take that of their widget,
// while the tabs have no widget and give their own. T1 starts active in a group shared with T2.
constexpr const char* kScreen = R"({
  "name": "Shop", "components": [{"type": "UIPanel", "depth": 3}, {"type": "UICamera"}],
  "children": [
    {"name": "Buy", "position": [100, 0, 0], "components": [
      {"type": "UISprite", "width": 80, "height": 40, "depth": 5, "spriteName": "btn"},
      {"type": "UICollider"}, {"type": "UIButton", "disabledSprite": "btn_gray"}]},
    {"name": "Under", "position": [100, 0, 0], "components": [
      {"type": "UIWidget", "width": 80, "height": 40, "depth": 1}, {"type": "UICollider"}, {"type": "UIEventListener"}]},
    {"name": "Title", "active": false, "components": [{"type": "UILabel", "text": "[ff0000]Sale[-]", "supportEncoding": true}]},
    {"name": "Tabs", "children": [
      {"name": "T1", "components": [{"type": "UICollider", "size": [10, 10]}, {"type": "UIToggle", "group": 7, "startsActive": true}]},
      {"name": "T2", "components": [{"type": "UICollider", "size": [10, 10]}, {"type": "UIToggle", "group": 7}]}]},
    {"name": "Volume", "components": [
      {"type": "UIWidget", "width": 200, "height": 20}, {"type": "UICollider"},
      {"type": "UISlider", "value": 0.5, "foreground": "Fill"}],
      "children": [{"name": "Fill", "components": [{"type": "UISprite", "spriteType": "Filled"}]}]}
  ]})";

TEST_F(UIWidgetsTest, TemplateBuildsTheTreeThatTheDriverClicksAndDrags) {
  GameObject* root = engine::UITemplate::Instantiate(kScreen, nullptr, "test");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Shop(Clone)");
  // A built template carries "(Clone)" in its name. The driver finds objects by path, so the root
  // is renamed to make "Shop/Buy" and the other paths match.
  root->SetName("Shop");
  EXPECT_FALSE(root->transform()->Find("Title")->gameObject()->activeSelf());
  // Find also reaches inactive children, so the hidden title can be read. Its colour codes are
  // dropped because the template sets supportEncoding.
  EXPECT_EQ(root->transform()->Find("Title")->gameObject()->GetComponent<engine::UILabel>()->printedText(), "Sale");

  auto* buy = root->transform()->Find("Buy")->gameObject()->GetComponent<engine::UIButton>();
  int clicks = 0;
  buy->onClick.Add([&] { ++clicks; });
  EXPECT_TRUE(engine::UIDriver::Click("Shop/Buy"));
  EXPECT_EQ(clicks, 1);
  // The camera hits the deeper of two overlapping widgets.
  EXPECT_TRUE(engine::UIDriver::ClickAt(Vector2(960 + 100, 540)));
  EXPECT_EQ(clicks, 2);
  buy->SetIsEnabled(false);
  EXPECT_EQ(buy->GetComponent<engine::UISprite>()->spriteName, "btn_gray");
  engine::log::Capture log;
  EXPECT_FALSE(engine::UIDriver::Click("Shop/Buy"));
  EXPECT_FALSE(engine::UIDriver::Click("Shop/Missing"));
  EXPECT_EQ(clicks, 2);
  // Once disabled, the button no longer takes the pointer, and the ray reaches the lower widget on
  // the same spot.
  EXPECT_EQ(engine::UICamera::main()->Raycast(Vector2(960 + 100, 540))->name(), "Under");

  auto* t1 = root->transform()->Find("Tabs/T1")->gameObject()->GetComponent<engine::UIToggle>();
  auto* t2 = root->transform()->Find("Tabs/T2")->gameObject()->GetComponent<engine::UIToggle>();
  // Turning on one toggle of a group turns off the other.
  EXPECT_TRUE(engine::UIDriver::Click("Shop/Tabs/T2"));
  EXPECT_TRUE(t2->value());
  EXPECT_FALSE(t1->value());
  EXPECT_TRUE(engine::UIDriver::Click("Shop/Tabs/T2"));  // the one on stays on
  EXPECT_TRUE(t2->value());

  auto* slider = root->transform()->Find("Volume")->gameObject()->GetComponent<engine::UISlider>();
  // The slider is 200 wide, so a drag of 50 adds a quarter to the starting 0.5. The fill of its
  // foreground sprite must follow the value.
  EXPECT_TRUE(engine::UIDriver::Drag("Shop/Volume", Vector2(50, 0)));
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(root->transform()->Find("Volume/Fill")->gameObject()->GetComponent<engine::UISprite>()->fillAmount, 0.75f);
}

TEST_F(UIWidgetsTest, BadTemplatesAreRefusedAndLeaveNothingBehind) {
  GameObject* parent = GameObject::Create("Parent");
  // Counted after the parent is made, so the later comparison covers only what the refused
  // templates created.
  const std::size_t before = engine::World::Instance().ObjectCount();
  // Each text breaks a rule of the format, among them a misspelt key, an unknown component type, a
  // child without a name, an unknown enum value, a curve with an odd number of values, a
  // transition without a target, a size for an unlisted sprite and a size of zero. Some faults sit
  // in a child or a later component, when part of the tree may already exist.
  for (const char* text : {
           "not json",
           R"({"name": "A", "components": [{"type": "UISprite", "widht": 3}]})",
           R"({"name": "A", "children": [{"name": "B", "components": [{"type": "NoSuchThing"}]}]})",
           R"({"name": "A", "children": [{"components": []}]})",
           R"({"name": "A", "components": [{"type": "UIPanel", "clipping": "Hard"}]})",
           R"({"name": "A", "components": [{"type": "TweenAlpha", "curve": [0, 0, 1]}]})",
           R"({"name": "A", "components": [{"type": "Animator", "clips": {"name": "run"}}]})",
           R"({"name": "A", "components": [{"type": "Animator", "clips": [{"name": "run", "events": [{"fn": "Run"}]}]}]})",
           R"({"name": "A", "components": [{"type": "Animator", "transitions": [{"from": "A", "when": ["B"]}]}]})",
           R"({"name": "A", "components": [{"type": "UIAtlas", "sprites": ["a"], "sizes": [{"sprite": "b", "width": 4, "height": 4}]}]})",
           R"({"name": "A", "components": [{"type": "UIAtlas", "sprites": ["a"], "sizes": [{"sprite": "a", "width": 0, "height": 4}]}]})",
       }) {
    engine::log::Capture log;
    EXPECT_EQ(engine::UITemplate::Instantiate(text, parent, "bad"), nullptr) << text;
    EXPECT_TRUE(log.Contains("refused")) << text;
    // Check has to find a fault in the same text without a parent to build under, so its answer
    // agrees with Instantiate.
    EXPECT_TRUE(engine::UITemplate::Check(text).has_value());
  }
  EXPECT_EQ(parent->transform()->childCount(), 0);
  // The parent is already empty before this step; the count of all objects is compared after one
  // more frame.
  clock.Step();
  EXPECT_EQ(engine::World::Instance().ObjectCount(), before);
}

// A sprite takes its picture's pixel size from the atlas; a picture the atlas gives no size for, or
// no atlas, leaves the widget's size alone, and the scale is never touched.
TEST_F(UIWidgetsTest, PixelPerfectSpritesTakeTheirPicturesSize) {
  // "plain" is listed as a sprite but has no entry among the sizes, which separates a known sprite
  // of unknown size from one with a size.
  GameObject* atlasGo = engine::UITemplate::Instantiate(
      R"({"name": "Atlas", "components": [{"type": "UIAtlas", "sprites": ["star1", "plain"],
          "sizes": [{"sprite": "star1", "width": 24, "height": 22}]}]})",
      nullptr, "test");
  ASSERT_NE(atlasGo, nullptr);
  GameObject* go = GameObject::Create("Star");
  auto* sprite = go->AddComponent<engine::UISprite>();
  go->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
  // A size unlike the picture's 24 x 22, so both a skipped and an applied resize can be seen.
  sprite->SetDimensions(60, 60);
  sprite->MakePixelPerfect();  // no atlas yet
  EXPECT_EQ(sprite->width(), 60);
  sprite->SetAtlas(atlasGo->GetComponent<engine::UIAtlas>());
  sprite->spriteName = "plain";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 60);
  sprite->spriteName = "star1";
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 24);
  EXPECT_EQ(sprite->height(), 22);
  // The width became 24 and not 12: the picture's size is set as it is, and the scale of 0.5 stays
  // a separate matter.
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
}

// A tween's curve is written as time and value pairs, in any order of time.
TEST_F(UIWidgetsTest, TemplateTweensTakeTheirCurveAsTimeValuePairs) {
  GameObject* go = engine::UITemplate::Instantiate(
      R"({"name": "A", "components": [{"type": "TweenScale", "duration": 0.25, "curve": [1, 1, 0, 0, 0.5, 1.2]}]})",
      nullptr, "test");
  ASSERT_NE(go, nullptr);
  const auto* tween = go->GetComponent<engine::TweenScale>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FLOAT_EQ(tween->duration, 0.25f);
  // Six numbers make three keys: (1, 1), (0, 0) and (0.5, 1.2). They are written out of time
  // order, and evaluation still has to find the right neighbours.
  ASSERT_EQ(tween->animationCurve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(tween->animationCurve.Evaluate(0.5f), 1.2f);
  // Halfway between the keys at 0.5 and 1, the value is the middle of 1.2 and 1.
  EXPECT_FLOAT_EQ(tween->animationCurve.Evaluate(0.75f), 1.1f);
}

// Counts the "Run" events of its node's animator.
class RunCounter : public engine::AnimationEventReceiver {
 public:
  bool ReceiveAnimationEvent(const std::string& functionName) override {
    // Events with another name are answered with false and leave the count alone.
    if (functionName != "Run") return false;
    ++runs;
    return true;
  }
  int runs = 0;
};

TEST_F(UIWidgetsTest, TemplateAnimatorsFollowTheirTransitionsAndCallTheirClipEvents) {
  GameObject* go = engine::UITemplate::Instantiate(R"({"name": "Hero", "components": [{"type": "Animator",
      "controller": "hero", "bools": ["IsRun", "IsBike"], "floats": ["Time"],
      "clips": [{"name": "idle", "length": 2, "loop": true},
                {"name": "run", "length": 0.8, "loop": true, "events": [{"function": "Run", "time": 0.2}, {"function": "Run", "time": 0.6}]}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "run", "speed": 2}],
      "transitions": [{"from": "Idle", "to": "Run", "if": ["IsRun"], "ifNot": ["IsBike"]},
                      {"from": "Run", "to": "Idle", "ifNot": ["IsRun"]}]}]})",
                                                   nullptr, "test");
  ASSERT_NE(go, nullptr);
  auto* animator = go->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  // The receiver goes on the animator's own object, which is where the clip events are delivered.
  auto* counter = go->AddComponent<RunCounter>();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
  // Set before IsRun, so there is no moment at which the transition's two conditions both hold.
  animator->SetBool("IsBike", true);
  animator->SetBool("IsRun", true);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");  // the bike holds it
  animator->SetBool("IsBike", false);
  // A step of zero time is enough to take a transition and leaves the clip's time alone, so the
  // events below are counted from the start of the run clip.
  animator->Advance(0.0f);
  ASSERT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Run");
  // The 0.8 seconds of clip time pass both events, at 0.2 and at 0.6, once each.
  animator->Advance(0.4f);  // 0.8 s of the clip at twice its speed
  EXPECT_EQ(counter->runs, 2);
  animator->SetBool("IsRun", false);
  animator->Advance(0.0f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
  animator->Advance(1.0f);
  // The idle clip has no events, so the count would rise here only if the run clip were still
  // playing.
  EXPECT_EQ(counter->runs, 2);
}

TEST_F(UIWidgetsTest, LabelsShowServerTextAsItIs) {
  auto* label = GameObject::Create("Name")->AddComponent<engine::UILabel>();
  label->SetText("[ff0000]King[-]");
  EXPECT_EQ(label->printedText(), "[ff0000]King[-]");
  label->supportEncoding = true;
  // The stored text has not changed. printedText decides at each call whether to strip, so
  // switching supportEncoding needs no new SetText for the printed text.
  EXPECT_EQ(label->printedText(), "King");
}

TEST_F(UIWidgetsTest, AnEscapedTextPrintsAsGivenOnAMarkupLabel) {
  auto* label = GameObject::Create("Name")->AddComponent<engine::UILabel>();
  label->supportEncoding = true;
  // Covers colour, style and link codes, the escape sequence itself and brackets that are no code
  // at all. "[[]" is escaped to "[[][[]]", which strips back to "[[]".
  for (const std::string text : {"[ff0000]King[-]", "[b]bold[/b] [i]x[/i] [u][s][c]", "[url=shop]Buy[/url]", "[[]", "[[ff00ff]]",
                                 "a[-", "[ffffff80]end[", "plain"}) {
    label->SetText(engine::UILabel::EscapeMarkup(text));
    EXPECT_EQ(label->printedText(), text);
    EXPECT_EQ(engine::UILabel::StripSymbols(engine::UILabel::EscapeMarkup(text)), text);
  }
  // The label's own codes around an escaped part still apply.
  label->SetText("[00ff00]" + engine::UILabel::EscapeMarkup("[-]Me") + "[-]");
  EXPECT_EQ(label->printedText(), "[-]Me");
}

TEST_F(UIWidgetsTest, InputKeepsTheCharacterLimitAndSubmitsOnReturn) {
  GameObject* go = GameObject::Create("Input");
  auto* label = GameObject::Create("Label", go)->AddComponent<engine::UILabel>();
  auto* input = go->AddComponent<engine::UIInput>();
  input->characterLimit = 3;
  input->labelPath = "Label";
  int submits = 0;
  input->onSubmit.Add([&] { ++submits; });
  input->Insert("ignored");  // not selected
  EXPECT_EQ(input->value(), "");
  // Clicking selects the field; before that, inserted text is dropped.
  input->OnClick();
  input->Insert("\xC3\xA9t\xC3\xA9s\n");
  // The limit counts characters and not bytes: three characters fill it with five bytes here, and
  // the "s" is dropped. The line break submits and does not become part of the value.
  EXPECT_EQ(input->value(), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(label->text(), input->value());
  EXPECT_EQ(submits, 1);
}

TEST_F(UIWidgetsTest, ScrollViewDragsThenSpringsBackInside) {
  GameObject* view = GameObject::Create("View");
  auto* panel = view->AddComponent<engine::UIPanel>();
  panel->clipping = engine::UIClipping::SoftClip;
  panel->clipSize = Vector2(100, 100);
  auto* sv = view->AddComponent<engine::UIScrollView>();
  sv->movement = engine::UIScrollView::Movement::Vertical;
  // Without momentum the view moves by exactly the dragged distance, so its position can be
  // compared right after the drag.
  sv->momentumAmount = 0.0f;
  auto* content = GameObject::Create("Item", view)->AddComponent<engine::UIWidget>();
  content->SetDimensions(100, 300);
  content->pivot = engine::UIPivot::Top;
  // With its pivot at the top, the item spans y -250 to 50 and its upper edge lines up with the
  // clip region's, which runs from -50 to 50. Any drag downwards therefore opens a gap.
  content->transform()->SetLocalPosition(Vector3(0, 50, 0));
  // The collider is what the drag takes hold of; the panel itself has none.
  content->gameObject()->AddComponent<engine::UICollider>();
  EXPECT_TRUE(engine::UIDriver::Drag("View/Item", Vector2(30, -40)));
  // Vertical movement ignores the 30 across.
  EXPECT_EQ(view->transform()->localPosition(), Vector3(0, -40, 0));
  // The clip region moves against the view by the same amount, so the window stays in place for
  // the parent while the content slides: -40 + 40 = 0.
  EXPECT_EQ(panel->clipOffset, Vector2(0, 40));
  // Three seconds give the spring time to close the gap of 40 at the top and to switch itself off
  // on arrival.
  clock.StepFrames(30);
  EXPECT_EQ(view->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(view->GetComponent<engine::SpringPanel>()->enabled());
}

}  // namespace

// Uses no fixture, since nothing here depends on time.
TEST(UITextureMaterialTest, ATextureHoldsItsOwnMaterialAndACopyGetsItsOwnToo) {
  GameObject* go = GameObject::Create("Mask");
  auto* texture = go->AddComponent<engine::UITexture>();
  texture->material.SetFloat("_Redius", 60.0f);
  texture->material.SetVector("_CenterPoint", {1.0f, 2.0f, 3.0f});
  GameObject* copy = engine::Instantiate(*go);
  auto* copied = copy->GetComponent<engine::UITexture>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->material.GetFloat("_Redius"), 60.0f);
  // Written on the copy after both have held 60. If the two shared one material, the original
  // would read 0 below.
  copied->material.SetFloat("_Redius", 0.0f);
  EXPECT_FLOAT_EQ(texture->material.GetFloat("_Redius"), 60.0f);
  EXPECT_EQ(texture->material.GetVector("_CenterPoint"), engine::Vector3(1.0f, 2.0f, 3.0f));
}
