/*
 * Exercises the keyed grid list with recording items: which pooled object an add takes, what a
 * refused add leaves behind, when a layout is asked for, and how keys and objects are matched.
 * Most tests pool objects with Remove or RemoveAll and then compare object pointers after new
 * adds, since reuse shows only in the identity of the object. Layout and scrolling take effect
 * when the manual clock steps.
 */
#include "ui/widgets/ui_grid_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "ui/widgets/list_template_test_support.h"

namespace {

using Item = RecordingItem<IGridItemValue>;

// The order of the members matters: the grid is added to the fixture's layout object, and the
// list's constructor needs both that grid and the prefab.
class UIGridTemplateTest : public ::testing::Test {
 protected:
  ListFixture f;
  engine::UIGrid* grid = f.layout->AddComponent<engine::UIGrid>();
  UIGridTemplate<std::int32_t, Item> list{grid, f.prefab, engine::UISorting::Alphabetic};
  std::vector<std::string> log;
  engine::ManualClock clock{0.1f};

  Item* AddItem(std::int32_t key) { return list.Add(key, std::make_unique<Item>(&log)); }
  static void SetX(Item* item, float x) { item->GetGameObject()->transform()->SetLocalPosition(engine::Vector3(x, 0, 0)); }
};

// The pool holds the objects of 1, 2 and 3 in that order at x = 0, 0 and -10. The first add takes
// the third; the next has to choose between two equals and takes the second, which was pooled
// later.
TEST_F(UIGridTemplateTest, ReusesTheLeftmostPooledObjectAndTheLatestAmongEquals) {
  Item* a = AddItem(1);
  Item* b = AddItem(2);
  Item* c = AddItem(3);
  engine::GameObject* goB = b->GetGameObject();
  engine::GameObject* goC = c->GetGameObject();
  SetX(a, 0);
  SetX(b, 0);
  SetX(c, -10);
  ASSERT_TRUE(list.Remove(1, false));
  ASSERT_TRUE(list.Remove(2, false));
  ASSERT_TRUE(list.Remove(3, false));
  EXPECT_EQ(log, (std::vector<std::string>{"Clear", "Clear", "Clear"}));
  EXPECT_FALSE(goC->activeSelf());

  Item* d = AddItem(4);
  EXPECT_EQ(d->GetGameObject(), goC);  // x = -10 wins
  // The pooled object still bears the name Remove gave it when the new item is bound to it.
  EXPECT_EQ(d->nameAtInit, "99999999999");
  EXPECT_TRUE(d->IsVisible());
  Item* e = AddItem(5);
  EXPECT_EQ(e->GetGameObject(), goB);  // both left at x = 0: the one pooled later
  // Still the three first objects: both adds reused one and no copy of the template was made.
  EXPECT_EQ(f.layout->transform()->childCount(), 3);
}

// A pooled object destroyed meanwhile is passed over; with none left of the start bound, the
// earliest live one is taken.
TEST_F(UIGridTemplateTest, ThePoolPassesOverDestroyedObjectsAndFallsBackToTheEarliest) {
  Item* a = AddItem(1);
  Item* b = AddItem(2);
  Item* c = AddItem(3);
  engine::GameObject* goA = a->GetGameObject();
  engine::GameObject* goB = b->GetGameObject();
  engine::GameObject* goC = c->GetGameObject();
  SetX(a, -50);
  SetX(b, std::numeric_limits<float>::infinity());
  SetX(c, std::numeric_limits<float>::infinity());
  list.RemoveAll();
  // At x = -50 this object would have been the first choice, so the next add shows that destroyed
  // objects are skipped.
  engine::DestroyImmediate(goA);
  EXPECT_EQ(AddItem(4)->GetGameObject(), goB);
  EXPECT_EQ(AddItem(5)->GetGameObject(), goC);
  // The pool is used up by now, so this item gets a new copy of the template.
  Item* fresh = AddItem(6);
  ASSERT_NE(fresh->GetGameObject(), nullptr);
  EXPECT_EQ(list.GetCount(), 3);
}

// A refill takes the pooled objects one by one, leftmost (latest among equals) first, unplaced
// ones (infinite or NaN x) last in pool order; a pooled object moved, or one returned, between
// two takes counts at the next take.
TEST_F(UIGridTemplateTest, SuccessiveTakesFollowTheCurrentPositionsOfThePool) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::vector<float> xs;                 // of the objects pooled, in pool order
    int betweenFirstAndSecond;             // 0 nothing, 1 the first pooled moves to -5, 2 the first taken returns
    std::vector<std::size_t> takenOrder;   // indexes into the pooled objects
  };
  // In "returned", object 3 wins the tie at 10, goes back to the end of the pool and wins again,
  // followed by 1, 2 and 0 at 10, 20 and 30. In "moved", object 0 goes to -5 after the first take
  // and so comes second. In "unplaced", negative infinity still counts as leftmost; NaN and
  // positive infinity come last, in pool order.
  const std::vector<Case> cases = {
      {"quiet", {30, 10, 20, 10}, 0, {3, 1, 2, 0}},
      {"moved", {30, 10, 20, 10}, 1, {3, 0, 1, 2}},
      {"returned", {30, 10, 20, 10}, 2, {3, 3, 1, 2, 0}},
      {"unplaced", {nan, inf, 5, -inf}, 0, {3, 2, 0, 1}},
  };
  std::int32_t key = 0;
  for (const Case& c : cases) {
    // Each case ends with its four objects in use, and this pools them all. The four adds below
    // then empty the pool, so the case starts with exactly its own objects.
    list.RemoveAll();
    std::vector<engine::GameObject*> pooled;
    std::vector<std::int32_t> keys;
    for (float x : c.xs) {
      Item* item = AddItem(++key);
      keys.push_back(key);
      SetX(item, x);
      pooled.push_back(item->GetGameObject());
    }
    for (std::int32_t k : keys) list.Remove(k, false);
    std::vector<std::size_t> taken;
    for (std::size_t n = 0; n < c.takenOrder.size(); ++n) {
      Item* item = AddItem(++key);
      // An object from outside the pool would give the index 4, which no expected order contains.
      taken.push_back(static_cast<std::size_t>(std::find(pooled.begin(), pooled.end(), item->GetGameObject()) - pooled.begin()));
      if (n == 0 && c.betweenFirstAndSecond == 1) pooled[0]->transform()->SetLocalPosition(engine::Vector3(-5, 0, 0));
      if (n == 0 && c.betweenFirstAndSecond == 2) list.Remove(key, false);
    }
    EXPECT_EQ(taken, c.takenOrder) << c.name;
  }
}

TEST_F(UIGridTemplateTest, RefusedAddLeavesTheCallerItsItemAndTheListUnchanged) {
  Item* first = AddItem(7);
  auto again = std::make_unique<Item>();
  // std::move only casts to a reference here. Add returns on the taken key before it moves from
  // the pointer, so the caller still owns the item.
  EXPECT_EQ(list.Add(7, std::move(again)), nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetGameObject(), nullptr);
  EXPECT_EQ(list.GetValue(7), first);
  EXPECT_EQ(list.Add(8, nullptr), nullptr);
  EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(UIGridTemplateTest, AddsAskOneLayoutAndRemoveAllAsksNone) {
  // Each add only sets the grid's flag, so four adds in one frame lead to a single layout at the
  // next step.
  for (std::int32_t k = 0; k < 4; ++k) AddItem(k);
  const std::uint32_t before = grid->repositionCount();
  clock.Step();
  EXPECT_EQ(grid->repositionCount(), before + 1);

  list.RemoveAll();
  EXPECT_FALSE(grid->repositionNow);
  EXPECT_EQ(list.GetCount(), 0);
  // The objects remain as hidden children of the layout, ready for reuse, instead of being
  // destroyed.
  for (engine::Transform* child : f.layout->transform()->children()) EXPECT_FALSE(child->gameObject()->activeSelf());
  list.RemoveAll();  // empty: nothing happens
  EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UIGridTemplateTest, DeleteNoInListPrunesOnlyMissingKeys) {
  struct Case {
    std::vector<std::int32_t> keep;
    bool removed;
    std::int32_t left;
  };
  // With {2, 9} the keys 1 and 3 go and the unknown 9 is ignored, leaving one item. An empty keep
  // list removes everything, whereas a null one removes nothing.
  for (const Case& c : {Case{{1, 2, 3}, false, 3}, Case{{2, 9}, true, 1}, Case{{}, true, 0}}) {
    list.RemoveAll();
    for (std::int32_t k = 1; k <= 3; ++k) AddItem(k);
    EXPECT_EQ(list.DeleteNoInList(c.keep), c.removed);
    EXPECT_EQ(list.GetCount(), c.left);
  }
  EXPECT_FALSE(list.DeleteNoInList(nullptr));
  EXPECT_EQ(list.GetCount(), 0);
  // The same keys asked again after the list changed are answered afresh.
  for (std::int32_t k = 1; k <= 2; ++k) AddItem(k);
  const std::vector<std::int32_t> keep = {1, 2};
  EXPECT_FALSE(list.DeleteNoInList(keep));
  AddItem(3);
  EXPECT_TRUE(list.DeleteNoInList(keep));
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_FALSE(list.DeleteNoInList(keep));
}

TEST_F(UIGridTemplateTest, LookupByObjectFindsOnlyLiveItems) {
  AddItem(5);
  Item* six = AddItem(6);
  engine::GameObject* goSix = six->GetGameObject();
  EXPECT_EQ(list.GetKeyByGameObject(goSix), 6);
  EXPECT_EQ(list.GetValueByGameObject(goSix), six);
  list.Remove(6, true);
  EXPECT_TRUE(grid->repositionNow);
  // A failed lookup gives the key type's default value: 0 for this list, null for the list keyed
  // by pointers below.
  EXPECT_EQ(list.GetKeyByGameObject(goSix), 0);  // pooled: belongs to no item
  EXPECT_EQ(list.GetValueByGameObject(goSix), nullptr);

  struct Row {};
  const Row row;
  UIGridTemplate<const Row*, Item> byRow{grid, f.prefab, engine::UISorting::None};
  byRow.Add(&row, std::make_unique<Item>());
  EXPECT_EQ(byRow.GetKeyByGameObject(goSix), nullptr);
}

TEST_F(UIGridTemplateTest, ScrollToPosWaitsForTheNextFrame) {
  list.ScrollToPos(engine::Vector3(0, 250, 0), engine::Vector2(0, -250));
  list.RemoveAll();
  AddItem(1);  // a refill in the same frame does not undo the stored place
  // Nothing has moved yet, because the place is only stored until the next frame.
  EXPECT_EQ(f.view->transform()->localPosition(), engine::Vector3::zero());
  clock.Step();
  EXPECT_EQ(f.view->transform()->localPosition(), engine::Vector3(0, 250, 0));
  EXPECT_EQ(f.panel->clipOffset, engine::Vector2(0, -250));
}

// The grid object has no parent, so the search for a scroll view yields null and the constructor
// throws before it reaches the panel or hides the template. The interface can serve as its own
// value type because std::is_base_of holds for a class and itself.
TEST(UIGridTemplateSetupTest, RefusesAGridOutsideAScrollView) {
  engine::GameObject* lone = engine::GameObject::Create("Grid");
  auto* grid = lone->AddComponent<engine::UIGrid>();
  engine::GameObject* prefab = engine::GameObject::Create("Item");
  EXPECT_THROW((UIGridTemplate<std::int32_t, IGridItemValue>(grid, prefab, engine::UISorting::None)), std::logic_error);
}

}  // namespace
